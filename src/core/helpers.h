// Small clock, text and browser helpers that several feature screens share.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QUrl>

struct Core;

// The application clock's date and time, so that tests run time at will; the system's where no clock is set up.
QDateTime currentDateTime(const Core& core);
QDate currentDate(const Core& core);

// "5 Jan 2025": the day (two digits with `twoDigitDay`), the month's abbreviation in the language, the year.
QString dayMonthYearText(const QDate& date, int language, bool twoDigitDay = false);

// "-" for a discount (above 0), "+" for an overcharge (below 0), nothing for 0.
QString descountOrOverchargeSymbol(Core& core, double percentage);

// The first character in upper case and the rest in lower case, Cyrillic included.
QString firstLetterUppercase(Core& core, const QString& text);
QString firstLetterUppercase(const QString& text);

// The map search address with the query escaped, so that no character of it can change the address.
QUrl mapSearchUrl(const QString& mapSearchAddress, const QString& query);

// Opens the map search for an object's place in the system's browser.
void mapOpen(Core& core, const QString& mapSearchAddress, const QString& query);
