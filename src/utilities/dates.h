// Dates and times as they travel on the wire, and comparison of whole dates.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <compare>
#include <optional>

// "yyyy-MM-dd"; an invalid date gives the empty text.
QString wireDate(const QDate& date);
// "yyyy-MM-dd HH:mm:ss"; an invalid date and time gives the empty text.
QString wireDateTime(const QDateTime& dateTime);

// Reads "yyyy-MM-dd"; anything else, or a day that does not exist, gives no date.
std::optional<QDate> parseWireDate(QStringView text);
// Reads "yyyy-MM-dd HH:mm:ss", and also a text that starts with a wire date (the time then is midnight).
std::optional<QDateTime> parseWireDateTime(QStringView text);

// Orders two dates by year, month and day together, never by the day of the month alone.
std::strong_ordering compareDates(const QDate& a, const QDate& b);
bool sameDate(const QDate& a, const QDate& b);
