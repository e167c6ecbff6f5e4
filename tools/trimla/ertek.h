#pragma once

#include <QString>

#include <ostream>
#include <variant>

namespace szövegosztály_szerver {

// A value as outside callers hand it over: nothing, the null value, a
// 32-bit number, a text or a Boolean. The games' own value type has neither
// null nor Booleans, and reads a text that is no number as 0; a caller of
// the server is told instead.
class Érték {
public:
    struct Null {
        friend bool operator==(Null, Null) = default;
    };

    Érték() = default;
    Érték(Null) : érték_(Null{}) {}
    Érték(qint32 szám) : érték_(szám) {}
    Érték(const QString& szöveg) : érték_(szöveg) {}
    Érték(const char* utf8) : érték_(QString::fromUtf8(utf8)) {}
    static Érték logikai(bool igaz) { return Érték(Logikai{igaz}); }

    bool semmi() const { return std::holds_alternative<std::monostate>(érték_); }
    bool null() const { return std::holds_alternative<Null>(érték_); }
    bool szám() const { return std::holds_alternative<qint32>(érték_); }
    bool szöveg() const { return std::holds_alternative<QString>(érték_); }
    bool logikai() const { return std::holds_alternative<Logikai>(érték_); }

    // Nothing gives "", a number its digits, a Boolean "True" or "False";
    // the null value raises an error.
    QString szövegként() const;

    // Nothing counts as 0 and a Boolean as -1 or 0; a text must read as a
    // number (a fraction is rounded half to even) and the number must fit in
    // 32 bits, else an error; so must anything but null.
    qint32 számként() const;

    // The stored number or Boolean as it is, for results.
    qint32 számérték() const;
    bool logikai_érték() const;

    friend bool operator==(const Érték&, const Érték&) = default;

private:
    struct Logikai {
        bool igaz;
        friend bool operator==(Logikai, Logikai) = default;
    };
    explicit Érték(Logikai l) : érték_(l) {}

    std::variant<std::monostate, Null, qint32, QString, Logikai> érték_;
};

// Readable test failures.
void PrintTo(const Érték& érték, std::ostream* os);

} // namespace szövegosztály_szerver
