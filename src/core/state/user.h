// The user's choices and settings: language, theme, company, store, affiliate and the pickers' temporary values.
#pragma once

#include "core/tables/theme_tables.h"
#include "languages/languages.h"

#include <QString>
#include <optional>

// Rows of the language and theme tables that a fresh installation starts with.
inline constexpr int defaultLanguageRow = languageIndex(defaultLanguage);
inline constexpr int defaultThemeRow = static_cast<int>(Theme::Dark);

struct UserState {
    int language = defaultLanguageRow;
    int uiTheme = defaultThemeRow;
    // Empty means not chosen; none means not yet read from the user's stored settings.
    std::optional<QString> company;
    std::optional<QString> store;
    QString storageLocation;
    std::optional<QString> affiliate;
    QString productsCategories;
    bool stats = false;
    bool errorReporting = true;
    int getAvailableQuantities = 0;
    int printer = 0;
    std::optional<QString> storeSelectType;
    std::optional<QString> storeTemp;
    std::optional<QString> storeTemp2;
    QString storageLocationTemp;
};
