/*
 * These tests cover writes to single lines of a document: removing a product, replacing or
 * dropping a package, taking prices from an answer and spreading a document discount. The lines
 * live in an XML tree that the functions change in place, and the tests compare attributes or the
 * saved text. Removal also writes to a second tree, the edit state, which notes the server lines
 * to delete. Totals follow the net price, so a line without one gets no freshly computed total.
 */
#include "documents/line_writes.h"
#include "documents/xml_fixture.h"

TEST(LineWrites, RemovalMatchesTheLotAndRecordsEachServerProductOnce)
{
    pugi::xml_document items;
    loadXml(items, R"(<data><ps><p i="P1" l="auto"/><p i="P1" l="one"/><p i="NEW" l="auto"/></ps></data>)");
    pugi::xml_document edit;
    // Of the three server lines only L1 can be recorded here: K1 has p set and belongs to PK,
    // which is not removed, and L2 is a bonus line.
    loadXml(edit, R"(<data><eo><o i="O1"><ls><l li="K1" pi="PK" b="" p="1"/><l li="L1" pi="P1" b="" p="0"/>
        <l li="L2" pi="NEW" b="P" p="0"/></ls></o></eo><dls/></data>)");

    EXPECT_TRUE(removeProductLine(items, &edit, QStringLiteral("P1"), QStringLiteral("one")));
    EXPECT_EQ(attributeOf(productLines(items).first_child(), "l"), QStringLiteral("auto"));
    // L1 was already recorded when lot "one" went, so removing the second P1 line adds no further
    // entry.
    EXPECT_TRUE(removeProductLine(items, &edit, QStringLiteral("P1"), QStringLiteral("auto")));
    // A product whose only server line is a bonus records nothing; an id the document lacks removes nothing.
    EXPECT_TRUE(removeProductLine(items, &edit, QStringLiteral("NEW"), QStringLiteral("auto")));
    EXPECT_FALSE(removeProductLine(items, &edit, QStringLiteral("P9"), QStringLiteral("auto")));
    EXPECT_FALSE(productLines(items).first_child());
    // The single record carries the lot of the first removal, "one", which shows that the later
    // one did not overwrite it.
    EXPECT_EQ(
        savedText(edit).substr(savedText(edit).find("<dls>")), R"(<dls><l li="L1" pi="P1" l="one"/></dls></data>)");

    // A new document has no edit state to record in.
    loadXml(items, R"(<data><ps><p i="P1" l=""/></ps></data>)");
    EXPECT_TRUE(removeProductLine(items, nullptr, QStringLiteral("P1"), QString()));
}

TEST(LineWrites, PackagesReplaceInPlaceAndZeroRemoves)
{
    pugi::xml_document items;
    loadXml(items, R"(<data><ps/><bps/><pps><pp i="K1"/><pp i="K2"/></pps></data>)");
    const pugi::xml_node packages = items.child("data").child("pps");
    // K1 already exists, so its node is rewritten where it stands, ahead of K2. The smallest free
    // quantity is -2, which is raised to 0, and the total is 2 x 10 = 20 from the net price, not
    // the list price.
    upsertPackageLine(packages,
        {.packageId = QStringLiteral("K1"),
            .code = QStringLiteral("PK"),
            .freeQuantity = packageFreeQuantity({4, -2, 9}),
            .quantity = 2,
            .listPrice = 12.5,
            .netPrice = 10,
            .unitText = QStringLiteral("qty."),
            .name = QStringLiteral("Summer")});
    EXPECT_EQ(savedText(items),
        R"(<?xml version="1.0"?><data><ps/><bps/><pps><pp i="K1" c="PK" aq="0" q="2" p="12.5" d="10" t="20" )"
        R"(mu="qty."><n>Summer</n></pp><pp i="K2"/></pps></data>)");
    // Zero removes the existing K2, while for the unknown K3 it must not create an empty line;
    // only K1 is left.
    upsertPackageLine(packages, {.packageId = QStringLiteral("K2"), .quantity = 0});
    upsertPackageLine(packages, {.packageId = QStringLiteral("K3"), .quantity = 0});
    EXPECT_EQ(std::distance(packages.children().begin(), packages.children().end()), 1);
    // A package without parts has nothing free, so the minimum over an empty list is 0.
    EXPECT_EQ(packageFreeQuantity({}), 0);
    EXPECT_EQ(packageFreeQuantity({3, 7}), 3);
}

TEST(LineWrites, PriceAnswerFillsLinesOfTheSameProductAndUnit)
{
    pugi::xml_document items;
    // The unit is part of the match: the answer prices P1 in PCS only, so the BOX line of the same
    // product has to stay as it is.
    loadXml(items, R"(<data><ps>
        <p i="P1" q="3" mu="PCS" p="null" d="null" t="null"/>
        <p i="P1" q="1" mu="BOX" p="null" d="null" t="null"/>
        <p i="P2" q="2" mu="PCS" p="5" d="4" t="8"><ccs><x>old</x></ccs></p></ps></data>)");
    pugi::xml_document answer;
    loadXml(answer, R"(<data><p i="P1" m="PCS" p="2.5" d="2.2" atp="9" aq="8"><ccs><dg>B</dg></ccs></p>
        <p i="P2" m="PCS" p="5" d="null" atp="1" aq="1"/></data>)");
    applyProductPrices(productLines(items), answer.child("data"));

    const pugi::xml_node pieces = productLines(items).first_child();
    EXPECT_EQ(attributeOf(pieces, "d"), QStringLiteral("2.2"));
    // 3 x 2.2 = 6.6, again from the net price; the list price of 2.5 would give 7.5.
    EXPECT_EQ(attributeOf(pieces, "t"), QStringLiteral("6.6"));
    EXPECT_EQ(attributeOf(pieces, "atp"), QStringLiteral("9"));
    EXPECT_STREQ(pieces.child("ccs").child_value("dg"), "B");
    EXPECT_EQ(attributeOf(pieces.next_sibling(), "d"), QStringLiteral("null")) << "another unit stays unpriced";
    const pugi::xml_node unpriced = pieces.next_sibling().next_sibling();
    // The stored total of 8 is replaced by null, because it came from the earlier net price of 4
    // that the answer withdrew.
    EXPECT_EQ(attributeOf(unpriced, "t"), QStringLiteral("null")) << "no total from a price still unknown";
    // The old ccs block goes even though the answer brings none, so data from an earlier answer
    // does not linger.
    EXPECT_FALSE(unpriced.child("ccs"));
}

TEST(LineWrites, APriceAnswerFigureThatIsNoPlainDecimalIsNotTaken)
{
    // Each text a lenient reader would take as a number (1.5, 26, 3, 2, 1.2, nan, inf) or as 0.
    for (const char* bad : {"1,5", "0x1A", "+3", " 2 ", "1.2.3", "nan", "inf", "1e3", ""}) {
        pugi::xml_document items;
        loadXml(items, R"(<data><ps><p i="P1" q="3" mu="PCS" p="null" d="null" t="null"/></ps></data>)");
        pugi::xml_document answer;
        // The same bad text goes into p, d and atp, while aq keeps a good value to prove that one
        // unreadable figure does not block the others.
        const std::string xml = std::string(R"(<data><p i="P1" m="PCS" p=")") + bad + R"(" d=")" + bad + R"(" atp=")"
            + bad + R"(" aq="8"/></data>)";
        loadXml(answer, xml.c_str());
        const QStringList unreadable = applyProductPrices(productLines(items), answer.child("data"));

        const pugi::xml_node line = productLines(items).first_child();
        EXPECT_EQ(attributeOf(line, "d"), QStringLiteral("null")) << "unpriced, as before the answer: " << bad;
        EXPECT_EQ(attributeOf(line, "t"), QStringLiteral("null")) << bad;
        EXPECT_EQ(attributeOf(line, "aq"), QStringLiteral("8")) << "a readable figure is still taken: " << bad;
        // An empty text is reported only for d; for p and atp it is passed over. Otherwise the
        // names come in the order d, p, atp, and the comparison depends on that order.
        const QStringList expected = *bad ? QStringList{"d", "p", "atp"} : QStringList{"d"};
        EXPECT_EQ(unreadable, expected) << "each figure named once: " << bad;
    }
}

TEST(LineWrites, DocumentDiscountReachesEveryPricedLine)
{
    pugi::xml_document items;
    // P2 has no net price, and its total of 8 is list price x quantity, 4 x 2.
    loadXml(items, R"(<data><ps><p i="P1" q="3" d="10" sd="0" t="30"/><p i="P2" q="2" p="4" d="null" sd="0" t="8"/>
        </ps><bps><bp i="B" sd="0" t="1"/></bps></data>)");
    applySpecificDiscountToLines(productLines(items), -5);
    // 10 with a 5 % overcharge is 10.5, times 3 is 31.5; the unpriced line keeps its total until priced.
    EXPECT_EQ(attributeOf(productLines(items).first_child(), "t"), QStringLiteral("31.5"));
    // The unpriced line still stores the discount, so it is there once a price arrives. A negative
    // value means an overcharge.
    EXPECT_EQ(attributeOf(productLines(items).last_child(), "sd"), QStringLiteral("-5"));
    EXPECT_EQ(attributeOf(productLines(items).last_child(), "t"), QStringLiteral("8"));
    // Only the list passed in is touched; bonus lines sit in their own list and keep their
    // discount.
    EXPECT_EQ(attributeOf(items.child("data").child("bps").child("bp"), "sd"), QStringLiteral("0"));
}
