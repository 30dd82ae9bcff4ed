/*
 * These tests cover edits that run over the product lines of a document held as XML: merging a lot
 * into the automatic one, clearing net prices, and setting a store or lot. Each test loads a small
 * document, changes it in place and reads attributes back as text. An unknown price is the text
 * "null", and it has to pass through the arithmetic as unknown instead of turning into zero.
 */
#include "documents/line_bulk_changes.h"
#include "documents/xml_fixture.h"

TEST(LineBulkChanges, LotMergeMovesTheLineToTheDefaultUnitWithItsPrices)
{
    // 2 boxes of 12 priced per box (110 / 100 / 90) and 6 pieces automatic: 30 pieces at 110 / 12, 100 / 12 and
    // 90 / 12 = 7.5, so 225 in total, not 30 boxes' worth.
    pugi::xml_document items;
    loadXml(items, R"(<data><ps>
        <p i="P1" l="auto" q="6" dq="6" mu="PCS" dmu="PCS" sp="9" p="8" d="7" t="42"/>
        <p i="P2" l="one" q="1" dq="1" mu="PCS" dmu="PCS" d="5"/>
        <p i="P1" l="one" q="2" dq="24" mu="BOX" dmu="PCS" sp="110" p="100" d="90" t="180"/></ps></data>)");
    // The true result reports that a merge took place; a product without lines gives false, as the
    // last check shows.
    ASSERT_TRUE(mergeLotIntoAutomatic(productLines(items), QStringLiteral("P1"), QStringLiteral("Automatically")));
    ASSERT_EQ(std::distance(productLines(items).children().begin(), productLines(items).children().end()), 2);
    // The merged line stands where the lot line stood, behind P2, and not where the automatic line
    // was.
    const pugi::xml_node merged = productLines(items).last_child();
    // The total is worked out anew as 30 x 7.5 = 225; adding the stored totals would give 180 + 42
    // = 222.
    const char* expected[][2] = {{"q", "30"}, {"dq", "30"}, {"mu", "PCS"}, {"l", "auto"}, {"ln", "Automatically"},
        {"sp", "9.16666666666667"}, {"p", "8.33333333333333"}, {"d", "7.5"}, {"t", "225"}};
    for (const auto& [name, value] : expected)
        EXPECT_EQ(attributeOf(merged, name), QString::fromLatin1(value)) << name;

    EXPECT_FALSE(mergeLotIntoAutomatic(productLines(items), QStringLiteral("P9"), QStringLiteral("Automatically")));
}

TEST(LineBulkChanges, UnknownPricesStayNull)
{
    pugi::xml_document items;
    loadXml(items, R"(<data><ps><p i="P1" l="one" q="3" dq="3" mu="PCS" dmu="PCS" sp="1" p="null" d="null" t="null"/>
        <p i="P1" l="auto" q="2" dq="2" d="null"/><p i="P2" q="3" p="4" d="3.5" t="10.5"/></ps></data>)");
    ASSERT_TRUE(mergeLotIntoAutomatic(productLines(items), QStringLiteral("P1"), QStringLiteral("Automatically")));
    const pugi::xml_node merged = productLines(items).first_child();
    EXPECT_EQ(attributeOf(merged, "q"), QStringLiteral("5"));
    // The quantities still add up, 3 + 2, but a null net price leaves no total to compute.
    EXPECT_EQ(attributeOf(merged, "t"), QStringLiteral("null"));

    // Clearing the net price falls back to list price x quantity for the total: 4 x 3 = 12 for P2,
    // while the merged line has no list price and stays null.
    clearNetPricesOfLines(productLines(items));
    EXPECT_EQ(attributeOf(merged, "d"), QStringLiteral("null"));
    EXPECT_EQ(attributeOf(merged, "t"), QStringLiteral("null"));
    EXPECT_EQ(attributeOf(productLines(items).last_child(), "d"), QStringLiteral("null"));
    EXPECT_EQ(attributeOf(productLines(items).last_child(), "t"), QStringLiteral("12"));

    setStoreOfLines(productLines(items), QStringLiteral("S2"), {});
    setLotOfLines(productLines(items), QStringLiteral("old"), QStringLiteral("From the oldest/s"));
    for (pugi::xml_node line : productLines(items).children("p")) {
        EXPECT_EQ(attributeOf(line, "s"), QStringLiteral("S2"));
        EXPECT_EQ(attributeOf(line, "sl"), QString());
        EXPECT_EQ(attributeOf(line, "l"), QStringLiteral("old"));
    }
}
