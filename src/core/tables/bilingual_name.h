// A constant text of a table in the two languages of the application.
#pragma once

#include "languages/languages.h"

#include <QString>
#include <string_view>

struct BilingualName {
    const char* en;
    const char* bg;

    // The text in the language of this id ("bg" or "en"); any other id gives Bulgarian, the default language.
    constexpr const char* in(std::string_view languageId) const { return languageId == "en" ? en : bg; }
    // The text in the language of a stored index (`core.user.language`); an index that is not English gives
    // Bulgarian, the default language.
    constexpr const char* in(int language) const { return languageIsEnglish(language) ? en : bg; }
};

// The name as shown text in the language of a stored index; the one way screens read a table's name.
inline QString bilingualText(const BilingualName& name, int language)
{
    return QString::fromUtf8(name.in(language));
}
