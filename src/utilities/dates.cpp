/*
 * Converts dates and times to and from fixed text patterns and compares whole dates. Parsing
 * checks the length first and then whether the result is valid, and reports failure as an empty
 * optional.
 */
#include "utilities/dates.h"

namespace {
constexpr QStringView dateFormat = u"yyyy-MM-dd";
constexpr QStringView dateTimeFormat = u"yyyy-MM-dd HH:mm:ss";
// These lengths must match the patterns above, as the parsers choose by them.
constexpr qsizetype dateLength = 10;
constexpr qsizetype dateTimeLength = 19;
} // namespace

QString wireDate(const QDate& date)
{
    return date.isValid() ? date.toString(dateFormat) : QString();
}

QString wireDateTime(const QDateTime& dateTime)
{
    return dateTime.isValid() ? dateTime.toString(dateTimeFormat) : QString();
}

std::optional<QDate> parseWireDate(QStringView text)
{
    if (text.size() != dateLength)
        return std::nullopt;
    const QDate date = QDate::fromString(text.toString(), dateFormat);
    return date.isValid() ? std::optional(date) : std::nullopt;
}

std::optional<QDateTime> parseWireDateTime(QStringView text)
{
    // A text of exactly 19 characters must match the full pattern, with no fallback:
    // "2024-03-05T10:00:00" gives nothing, while "2024-03-05 10:00", with 16, is read as midnight
    // of that day.
    if (text.size() == dateTimeLength) {
        const QDateTime dateTime = QDateTime::fromString(text.toString(), dateTimeFormat);
        return dateTime.isValid() ? std::optional(dateTime) : std::nullopt;
    }
    if (text.size() < dateLength)
        return std::nullopt;
    const auto date = parseWireDate(text.first(dateLength));
    if (!date)
        return std::nullopt;
    return QDateTime(*date, QTime(0, 0));
}

std::strong_ordering compareDates(const QDate& a, const QDate& b)
{
    return a.toJulianDay() <=> b.toJulianDay();
}

bool sameDate(const QDate& a, const QDate& b)
{
    return compareDates(a, b) == std::strong_ordering::equal;
}
