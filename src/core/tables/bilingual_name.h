// A constant text of a table in the two languages of the application.
#pragma once

#include <string_view>

struct BilingualName {
    const char* en;
    const char* bg;

    // The text in the language of this id ("bg" or "en"); any other id gives Bulgarian, the default language.
    constexpr const char* in(std::string_view languageId) const { return languageId == "en" ? en : bg; }
};
