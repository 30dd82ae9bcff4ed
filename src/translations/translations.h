// Month abbreviations and the date picker's minimum-date caption in both interface languages.
#pragma once

#include <QString>

// Rows of the month table: January to December, then the minimum-date caption.
enum class MonthText : int {
    January = 0,
    February,
    March,
    April,
    May,
    June,
    July,
    August,
    September,
    October,
    November,
    December,
    MinimumAllowedDate,
};

class Translations {
public:
    // The text of a row in the language of that `languagesList` index; the empty text for a row or language
    // outside the table (a month index of -1 comes from an empty date text).
    static QString read(int index, int language);
    static QString read(MonthText row, int language) { return read(static_cast<int>(row), language); }
};
