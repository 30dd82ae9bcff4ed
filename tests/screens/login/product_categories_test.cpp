/*
 * Checks how chosen categories are stored as ids joined by commas, and how such a text is tested
 * and split again.
 */
#include "screens/login/product_categories.h"

#include <gtest/gtest.h>

namespace {

TEST(ProductCategories, WholeIdsAreCompared)
{
    struct Case {
        const char* stored;
        const char* id;
        bool chosen;
    };
    // A plain text search would find "1" in "12" and "a-1" in "a-10". The gap in "1,,2" does not
    // count as an empty id.
    const Case cases[] = {
        {"12", "1", false},
        {"12", "2", false},
        {"12", "12", true},
        {"3,12,7", "12", true},
        {"3,12,7", "7", true},
        {"3,12,7", "31", false},
        {"", "1", false},
        {"1,,2", "", false},
        {"a-1,b-2", "a-1", true},
        {"a-10", "a-1", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(productCategoryChosen(QString::fromUtf8(c.stored), QString::fromUtf8(c.id)), c.chosen)
            << c.stored << " / " << c.id;
}

TEST(ProductCategories, JoinedInListOrderWithoutBlanks)
{
    EXPECT_EQ(productCategoriesJoined({"7", "12", "3"}), QStringLiteral("7,12,3"));
    EXPECT_EQ(productCategoriesJoined({}), QString());
    // Blanks around ids and empty parts are dropped on splitting.
    EXPECT_EQ(productCategoryIds(QStringLiteral(" 7, 12 ,,3")), (QStringList{"7", "12", "3"}));
}

} // namespace
