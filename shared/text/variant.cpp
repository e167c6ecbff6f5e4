/*
 * Converts the held value to text, to a double or to a whole number within 32 bits. toNumber
 * relies on numeric for empty and text values, but clamps a stored whole number directly.
 */
#include "shared/text/variant.h"

#include <algorithm>
#include <cmath>
#include <limits>

QString Variant::toText() const
{
    if (isNumber())
        return QString::number(std::get<long long>(m_value));
    if (isText())
        return std::get<QString>(m_value);
    return QString();
}

std::optional<double> Variant::numeric() const
{
    if (isEmpty())
        return 0.0;
    if (isNumber())
        return static_cast<double>(std::get<long long>(m_value));
    bool ok = false;
    const double value = std::get<QString>(m_value).trimmed().toDouble(&ok);
    // Texts such as "inf" and "nan" parse successfully, so they are turned away here.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

long long Variant::toNumber() const
{
    constexpr double lowest = std::numeric_limits<qint32>::min();
    constexpr double highest = std::numeric_limits<qint32>::max();
    if (isNumber())
        return std::clamp<long long>(std::get<long long>(m_value), std::numeric_limits<qint32>::min(),
                                     std::numeric_limits<qint32>::max());
    const double value = numeric().value_or(0.0);
    // Clamping comes first because casting a double like 1e300 to long long is undefined.
    return static_cast<long long>(std::nearbyint(std::clamp(value, lowest, highest)));
}

void PrintTo(const Variant& value, std::ostream* os)
{
    // The quotes tell the text "2" from the number 2.
    if (value.isEmpty())
        *os << "<empty>";
    else if (value.isNumber())
        *os << value.toText().toStdString();
    else
        *os << '"' << value.toText().toStdString() << '"';
}
