// The two interface languages by index: their ids (the column names of every bilingual table) and own names.
#pragma once

#include <QString>
#include <array>
#include <cstddef>

// The index of an interface language; the value is what the `language` setting stores.
enum class Language : int {
    English = 0,
    Bulgarian = 1,
};

// Bulgarian until the user picks another language.
inline constexpr Language defaultLanguage = Language::Bulgarian;

constexpr int languageIndex(Language language)
{
    return static_cast<int>(language);
}

// Texts are picked by the stored index; anything but English reads as the default language.
constexpr bool languageIsEnglish(int language)
{
    return language == languageIndex(Language::English);
}

// One interface language: the index that `language` stores, the id that names each bilingual table's column and
// is sent to the servers, and the language's own name for the language picker.
struct LanguageRow {
    Language index;
    const char* id;
    const char* label;
};

inline constexpr std::array<LanguageRow, 2> languagesList{{
    {Language::English, "en", "English"},
    {Language::Bulgarian, "bg", "Български"},
}};

// The row of a stored language index, or none for an index without a language.
constexpr const LanguageRow* languageRowIfAny(int language)
{
    for (const LanguageRow& row : languagesList)
        if (languageIndex(row.index) == language)
            return &row;
    return nullptr;
}

// The row of a stored language index; an index without a row gives the default language's row.
constexpr const LanguageRow& languageRow(int language)
{
    const LanguageRow* row = languageRowIfAny(language);
    return row ? *row : languagesList[static_cast<std::size_t>(languageIndex(defaultLanguage))];
}

class Languages {
public:
    // "en" or "bg"; the empty text for an index without a language.
    static QString getId(int index);
    // "English" or "Български"; the empty text for an index without a language.
    static QString getLabel(int index);
};
