/*
 * Checks known cells of two lookup tables and the places just outside them. Translated text is
 * read by row and language index, while ids and labels are read by language index alone.
 */
#include "languages/languages.h"
#include "translations/translations.h"

#include <gtest/gtest.h>

TEST(Translations, MonthNamesAndMinimumDateCaption)
{
    constexpr int english = languageIndex(Language::English);
    constexpr int bulgarian = languageIndex(Language::Bulgarian);
    // Months fill rows 0 to 11, so row 12 is the first to hold another kind of text.
    EXPECT_EQ(Translations::read(0, bulgarian), QStringLiteral("Яну"));
    EXPECT_EQ(Translations::read(0, english), QStringLiteral("Jan"));
    EXPECT_EQ(Translations::read(11, english), QStringLiteral("Dec"));
    EXPECT_EQ(Translations::read(MonthText::November, bulgarian), QStringLiteral("Ное"));
    EXPECT_EQ(Translations::read(12, english), QStringLiteral("Minimum allowed date"));
    EXPECT_EQ(Translations::read(MonthText::MinimumAllowedDate, bulgarian), QStringLiteral("Минимална позволена дата"));
}

TEST(Translations, OutsideTheTableGivesEmptyText)
{
    EXPECT_TRUE(Translations::read(13, 0).isEmpty());
    EXPECT_TRUE(Translations::read(-1, 1).isEmpty());
    // Row 0 exists, so here the language index is what fails, whereas 13 and -1 above fail as
    // rows.
    EXPECT_TRUE(Translations::read(0, 2).isEmpty());
    EXPECT_TRUE(Translations::read(0, -1).isEmpty());
}

TEST(Languages, IdsAndNames)
{
    EXPECT_EQ(Languages::getId(0), QStringLiteral("en"));
    EXPECT_EQ(Languages::getId(1), QStringLiteral("bg"));
    EXPECT_EQ(Languages::getLabel(0), QStringLiteral("English"));
    EXPECT_EQ(Languages::getLabel(1), QStringLiteral("Български"));
    EXPECT_TRUE(Languages::getId(2).isEmpty());
    EXPECT_TRUE(Languages::getLabel(-1).isEmpty());
}
