// The search over a product list: case-blind, anywhere in name or code, never across the two, "%" as typed.
#include "screens/products/product_catalogue.h"

#include <gtest/gtest.h>

TEST(ProductCatalogue, MatchesNameOrCodeCaseBlind)
{
    pugi::xml_document answer;
    answer.load_string("<data><ps>"
                       "<p i='1' c='AB-100'>Мляко прясно</p>"
                       "<p i='2' c='x7'>Water 100%</p>"
                       "<p i='3' c='Q'>Sugar</p>"
                       "</ps></data>");
    const ProductCatalogue catalogue(answer.child("data"));
    ASSERT_EQ(catalogue.count(), 3);
    struct Case {
        const char* query;
        std::vector<int> want;
    };
    const Case cases[] = {
        {"", {0, 1, 2}},
        {"b-1", {0}}, // the middle of a code, in other case
        {"МЛЯКО", {0}}, // Cyrillic case-blind
        {"100", {0, 1}},
        {"0%", {1}}, // "%" is a character like any other
        {"rq", {}}, // the end of a name and the start of its code never join
        {"100water", {}}, // nor one product's code and the next one's name
        {"0", {0, 1}}, // a product that holds the text twice comes once
        {"nothing", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(catalogue.matching(QString::fromUtf8(c.query)), c.want) << c.query;
    EXPECT_EQ(productName(catalogue.product(1)), "Water 100%");
}
