#include "documents/decimal_text.h"

#include "utilities/numbers/number_format.h"

#include <QByteArray>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

constexpr int significantDigits = 15;
constexpr std::size_t bufferSize = 64;

// Digits after the point of the value taken to 15 significant digits, trailing zeros dropped.
int fractionDigits(double value)
{
    if (value == 0)
        return 0;
    char buffer[bufferSize];
    const auto written
        = std::to_chars(buffer, buffer + bufferSize, value, std::chars_format::scientific, significantDigits - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(written.ptr - buffer));
    const std::size_t exponentAt = text.find('e');
    int exponent = 0;
    const char* exponentText = text.data() + exponentAt + 1;
    if (*exponentText == '+')
        ++exponentText;
    std::from_chars(exponentText, text.data() + text.size(), exponent);
    std::string_view mantissa = text.substr(0, exponentAt);
    while (mantissa.size() > 1 && mantissa.back() == '0')
        mantissa.remove_suffix(1);
    const std::size_t point = mantissa.find('.');
    const int mantissaFraction = point == std::string_view::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
    return std::max(0, mantissaFraction - exponent);
}

double roundedTo(double value, int fractionDigits)
{
    char buffer[bufferSize * 8];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, fractionDigits);
    if (written.ec != std::errc())
        return value;
    double result = value;
    std::from_chars(buffer, written.ptr, result);
    return result == 0 ? 0.0 : result;
}

} // namespace

std::optional<double> parseDecimal(std::string_view text)
{
    std::size_t at = 0;
    if (at < text.size() && text[at] == '-')
        ++at;
    int digits = 0;
    bool point = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c >= '0' && c <= '9')
            ++digits;
        else if (c == '.' && !point)
            point = true;
        else
            return std::nullopt;
    }
    if (digits == 0)
        return std::nullopt;
    double value = 0;
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    if (error != std::errc() || end != last) {
        // A point with no digit before or after it ("5.", "-.5"): read it with a zero added.
        QByteArray padded(text.data(), static_cast<qsizetype>(text.size()));
        padded.insert(padded.front() == '-' ? 1 : 0, '0');
        if (padded.back() == '.')
            padded.chop(1);
        const char* const paddedLast = padded.constData() + padded.size();
        const auto [paddedEnd, paddedError] = std::from_chars(padded.constData(), paddedLast, value);
        if (paddedError != std::errc() || paddedEnd != paddedLast)
            return std::nullopt;
    }
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<double> parseDecimal(QStringView text)
{
    for (QChar c : text) {
        if (c.unicode() > 0x7f)
            return std::nullopt;
    }
    const QByteArray latin = text.toLatin1();
    return parseDecimal(std::string_view(latin.constData(), static_cast<std::size_t>(latin.size())));
}

double decimalOr(std::string_view text, double fallback)
{
    return parseDecimal(text).value_or(fallback);
}

double decimalOr(QStringView text, double fallback)
{
    return parseDecimal(text).value_or(fallback);
}

bool readableFigure(std::string_view text)
{
    return text == "null" || parseDecimal(text).has_value();
}

bool beyondSignificantDigits(std::string_view text)
{
    int digits = 0;
    bool leading = true;
    for (const char c : text) {
        if (c < '0' || c > '9')
            continue;
        if (c == '0' && leading)
            continue;
        leading = false;
        ++digits;
    }
    // Zeros at the end of the fraction carry nothing.
    const std::size_t point = text.find('.');
    if (point != std::string_view::npos)
        for (std::size_t at = text.size(); at > point + 1 && text[at - 1] == '0'; --at)
            --digits;
    return digits > significantDigits;
}

QString decimalText(double value)
{
    return wireNumber(value);
}

double significantValue(double value)
{
    if (!std::isfinite(value) || value == 0)
        return value == 0 ? 0.0 : value;
    char buffer[bufferSize];
    const auto written
        = std::to_chars(buffer, buffer + bufferSize, value, std::chars_format::scientific, significantDigits - 1);
    double result = value;
    std::from_chars(buffer, written.ptr, result);
    return result;
}

double decimalSum(double a, double b)
{
    if (!std::isfinite(a) || !std::isfinite(b))
        return a + b;
    return roundedTo(a + b, std::max(fractionDigits(a), fractionDigits(b)));
}
