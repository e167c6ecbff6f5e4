#pragma once

#include <QString>

#include <concepts>
#include <optional>
#include <ostream>
#include <variant>

// The loosely typed value that several word-data members take and return:
// nothing, a whole number or a text. Nothing reads as 0 in arithmetic and as
// "" as text, so a caller may hand over whichever it has at hand.
class Variant {
public:
    Variant() = default;
    // Whole numbers of any width; a bool is no number here, and a character is
    // a one-character text (through QChar), not its code.
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, char8_t> &&
                 !std::same_as<T, char16_t> && !std::same_as<T, char32_t> && !std::same_as<T, wchar_t>)
    Variant(T number) : m_value(static_cast<long long>(number))
    {
    }
    Variant(const QString& text) : m_value(text) {}
    Variant(const char* utf8) : m_value(QString::fromUtf8(utf8)) {}
    Variant(QChar character) : m_value(QString(character)) {}

    bool isEmpty() const { return std::holds_alternative<std::monostate>(m_value); }
    bool isNumber() const { return std::holds_alternative<long long>(m_value); }
    bool isText() const { return std::holds_alternative<QString>(m_value); }

    // Nothing gives "", a number its decimal digits.
    QString toText() const;

    // The value as a number when it is one or is a text that reads as one
    // (blanks around it allowed, decimals and exponents as well); nothing
    // reads as 0; any other text has no numeric value.
    std::optional<double> numeric() const;

    // A whole number for counts and positions: a fraction is rounded half to
    // even, a text that is no number counts as 0, and the result stays within
    // 32 bits so that no later arithmetic on it can overflow.
    long long toNumber() const;

    friend bool operator==(const Variant&, const Variant&) = default;

private:
    std::variant<std::monostate, long long, QString> m_value;
};

// Readable test failures.
void PrintTo(const Variant& value, std::ostream* os);
