#include "documents/decimal_text.h"

#include "utilities/numbers/number_format.h"

#include <algorithm>
#include <cmath>

namespace {

// Digits after the point of a value once taken to 15 significant digits.
int fractionDigits(double value)
{
    const QString text = wireNumber(value);
    const qsizetype point = text.indexOf(u'.');
    return point < 0 ? 0 : static_cast<int>(text.size() - point - 1);
}

} // namespace

std::optional<double> parseDecimal(QStringView text)
{
    qsizetype at = 0;
    if (at < text.size() && text[at] == u'-')
        ++at;
    int digits = 0;
    bool point = false;
    for (; at < text.size(); ++at) {
        const QChar c = text[at];
        if (c >= u'0' && c <= u'9') {
            ++digits;
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0)
        return std::nullopt;
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString decimalText(double value)
{
    return wireNumber(value);
}

double decimalSum(double a, double b)
{
    if (!std::isfinite(a) || !std::isfinite(b))
        return a + b;
    return roundDecimal(a + b, std::max(fractionDigits(a), fractionDigits(b)));
}

double significantValue(double value)
{
    if (!std::isfinite(value))
        return value;
    return wireNumber(value).toDouble();
}
