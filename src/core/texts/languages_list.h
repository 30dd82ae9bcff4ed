// The table of interface languages: the index that `language` stores, the id that names each bilingual
// table's column, and the language's own name for the language picker.
#pragma once

#include "languages/languages.h"

#include <array>

struct LanguageRow {
    Language index;
    const char* id;
    const char* label;
};

inline constexpr std::array<LanguageRow, 2> languagesList{{
    {Language::English, "en", "English"},
    {Language::Bulgarian, "bg", "Български"},
}};

// The row of a stored language index; an index without a row gives the default language's row.
constexpr const LanguageRow& languageRow(int language)
{
    for (const LanguageRow& row : languagesList)
        if (languageIndex(row.index) == language)
            return row;
    return languagesList[static_cast<std::size_t>(languageIndex(defaultLanguage))];
}
