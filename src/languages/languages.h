// The two interface languages by index: their ids (the column names of every bilingual table) and own names.
#pragma once

#include <QString>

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

class Languages {
public:
    // "en" or "bg"; the empty text for an index without a language.
    static QString getId(int index);
    // "English" or "Български"; the empty text for an index without a language.
    static QString getLabel(int index);
};
