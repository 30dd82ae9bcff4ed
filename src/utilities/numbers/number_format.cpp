/*
 * Turns a double into a string of decimal digits and does its rounding and layout on that string,
 * so the binary form of a fraction does not disturb the result. toSignificantDigits makes the
 * Decimal, roundTo shortens it in place, and render lays it out as text. NumberFormat::format runs
 * all three, wireNumber leaves the rounding out, and roundDecimal reads the text back into a
 * double. An empty digit string stands for zero, so the steps after the first need no special case
 * for it.
 */
#include "utilities/numbers/number_format.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

constexpr int significantDigits = 15;
constexpr char16_t noBreakSpace = u'\u00A0';
constexpr int groupSize = 3;
constexpr double bytesPerUnit = 1024.0;
constexpr int byteSizeDecimals = 2;
constexpr const char* byteUnits[] = {"bytes", "kb", "MB", "GB", "TB", "PB"};
constexpr int byteUnitCount = std::size(byteUnits);

// A decimal value as its digits: value = 0.digits x 10^pointPosition, so `pointPosition` digits stand before the
// decimal point (zeros are implied beyond either end of `digits`).
struct Decimal {
    bool negative = false;
    std::string digits;
    int pointPosition = 0;
};

Decimal toSignificantDigits(double value)
{
    Decimal result;
    // NaN and the infinities take the same way out as zero: no digits, which render writes as 0.
    if (!std::isfinite(value) || value == 0.0)
        return result;
    char buffer[64];
    // The precision counts digits after the first, hence 14 for 15 in all. 1.1 / 100 gives
    // "1.10000000000000e-02": the digits become 110000000000000 and pointPosition -2 + 1 = -1,
    // which reads 0.11 x 10^-1.
    const auto written
        = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, significantDigits - 1);
    std::string text(buffer, written.ptr);
    if (text.front() == '-') {
        result.negative = true;
        text.erase(0, 1);
    }
    const auto exponentAt = text.find('e');
    const int exponent = std::stoi(text.substr(exponentAt + 1));
    text.resize(exponentAt);
    std::erase(text, '.');
    result.digits = text;
    result.pointPosition = exponent + 1;
    return result;
}

// Rounds half away from zero to `fractionDigits` digits after the point; the magnitude is rounded, so the sign
// plays no part.
void roundTo(Decimal& decimal, int fractionDigits)
{
    const int keep = decimal.pointPosition + fractionDigits;
    if (keep >= static_cast<int>(decimal.digits.size()))
        return;
    if (keep < 0) {
        decimal.digits.clear();
        return;
    }
    // keep may be 0 here: 0.5 to no fraction digits is judged by its first digit, loses all digits
    // and gets a 1 from the carry below.
    const bool roundUp = decimal.digits[keep] >= '5';
    decimal.digits.resize(keep);
    if (roundUp) {
        int at = keep - 1;
        while (at >= 0 && decimal.digits[at] == '9') {
            decimal.digits[at] = '0';
            --at;
        }
        if (at >= 0) {
            ++decimal.digits[at];
        } else {
            // The carry ran past the front. 9.996 to 2 digits keeps "999", turns it into "000" and
            // becomes "1000" with the point moved from 1 to 2, so it reads 10.
            decimal.digits.insert(decimal.digits.begin(), '1');
            ++decimal.pointPosition;
        }
    }
    while (!decimal.digits.empty() && decimal.digits.back() == '0')
        decimal.digits.pop_back();
    if (decimal.digits.empty())
        decimal.pointPosition = 0;
}

char digitAt(const Decimal& decimal, int index)
{
    return index >= 0 && index < static_cast<int>(decimal.digits.size()) ? decimal.digits[index] : '0';
}

QString render(const Decimal& decimal, int minFraction, int maxFraction, bool grouping)
{
    QString integerPart;
    // Values below 1 still show one integer digit: for 0.011 firstIndex is -1 - 1 = -2, where
    // digitAt gives '0'.
    const int integerDigits = std::max(decimal.pointPosition, 1);
    const int firstIndex = decimal.pointPosition - integerDigits;
    for (int i = 0; i < integerDigits; ++i) {
        if (grouping && integerDigits > groupSize && i > 0 && (integerDigits - i) % groupSize == 0)
            integerPart += QChar(noBreakSpace);
        integerPart += QChar::fromLatin1(digitAt(decimal, firstIndex + i));
    }
    QString fractionPart;
    for (int k = 0; k < maxFraction; ++k)
        fractionPart += QChar::fromLatin1(digitAt(decimal, decimal.pointPosition + k));
    while (fractionPart.size() > minFraction && fractionPart.endsWith(u'0'))
        fractionPart.chop(1);
    QString text;
    // The sign goes with the digits: -0.001 rounded to 2 places has none left and is written 0.00.
    if (decimal.negative && !decimal.digits.empty())
        text += u'-';
    text += integerPart;
    if (!fractionPart.isEmpty())
        text += u'.' + fractionPart;
    return text;
}

} // namespace

QString NumberFormat::format(double value) const
{
    Decimal decimal = toSignificantDigits(value);
    roundTo(decimal, maxFractionDigits);
    return render(decimal, minFractionDigits, maxFractionDigits, grouping);
}

QString amountWithCurrency(const QString& amount, const QString& currency, CurrencyGap gap)
{
    return gap == CurrencyGap::Blank ? amount + u' ' + currency : amount + currency;
}

QString amountWithCurrency(double value, const NumberFormat& format, const QString& currency, CurrencyGap gap)
{
    return amountWithCurrency(format.format(value), currency, gap);
}

QString wireNumber(double value)
{
    const Decimal decimal = toSignificantDigits(value);
    const int fractionDigits = std::max(0, static_cast<int>(decimal.digits.size()) - decimal.pointPosition);
    return render(decimal, 0, fractionDigits, false);
}

double roundDecimal(double value, int fractionDigits)
{
    Decimal decimal = toSignificantDigits(value);
    roundTo(decimal, fractionDigits);
    const int shown = std::max(0, static_cast<int>(decimal.digits.size()) - decimal.pointPosition);
    const QString text = render(decimal, 0, shown, false);
    // Reading the text back gives the double nearest to the rounded decimal, so 2.675 to 2 places
    // is 2.68.
    return text.toDouble();
}

QString convertBytes(double bytes, bool withUnit)
{
    int unit = 0;
    // The comparison is also false for NaN, which therefore counts as 0.
    double scaled = bytes >= 1.0 ? bytes : 0.0;
    while (unit + 1 < byteUnitCount && scaled >= bytesPerUnit) {
        scaled /= bytesPerUnit;
        ++unit;
    }
    QString text = NumberFormat{byteSizeDecimals, byteSizeDecimals, false}.format(scaled);
    if (withUnit)
        text += u' ' + QString::fromLatin1(byteUnits[unit]);
    return text;
}
