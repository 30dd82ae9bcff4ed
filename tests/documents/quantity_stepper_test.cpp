/*
 * Covers the plus and minus steps that change a product's quantity in the open document.
 * stepperStartingTotal and stepperRunningTotal give the total to show over the product's lots,
 * while stepperWriteLine changes just the line of the chosen lot and reports whether it appended,
 * replaced, removed or wrote nothing. When the document is an edited order, a removal is also
 * recorded among its deleted lines. The two figures must not be mixed: writing the shown total
 * into one lot would count the other lots twice.
 */
#include "documents/line_index.h"
#include "documents/quantity_stepper.h"
#include "documents/xml_fixture.h"
#include "utilities/numbers/number_format.h"

namespace {

class StepperTest : public ::testing::Test {
protected:
    OpenDocumentFields basket() { return openDocument(documents, OrderType::Basket); }
    // Walks down from the document on each call, so it stays right after a test loads new XML.
    pugi::xml_node lines() { return documents.basket.items.child("data").child("ps"); }
    int lineCount()
    {
        return static_cast<int>(std::distance(lines().children("p").begin(), lines().children("p").end()));
    }
    // Searches by lot alone, so it suits baskets that hold a single product; without a match it
    // returns a null node.
    pugi::xml_node lineIn(const char* lot) { return lines().find_child_by_attribute("p", "l", lot); }

    SteppedProduct product(const char* lot = "auto")
    {
        return {.productId = QStringLiteral("P1"),
            .code = QStringLiteral("C1"),
            .name = QStringLiteral("Tea"),
            .unit = QStringLiteral("PCS"),
            .standardPrice = 1.5,
            .lot = QString::fromLatin1(lot),
            .lotName = QStringLiteral("Automatically"),
            .store = QStringLiteral("S1"),
            .storageLocation = QStringLiteral("L1"),
            .specificDiscount = 3};
    }

    DocumentsState documents;
};

} // namespace

TEST_F(StepperTest, TapOnANewProductAppendsAnUnpricedLineThatSurvivesASaveAndReload)
{
    // Aimed at a basket the test has not loaded, the first step also yields the surrounding ps,
    // bps and pps. The standard price and specific discount are written, but p, d and t stay null
    // until a price is known.
    EXPECT_EQ(stepperWriteLine(basket(), product(), 1), StepperWrite::Appended);
    const std::string saved = savedText(documents.basket.items);
    EXPECT_EQ(saved,
        R"(<?xml version="1.0"?><data><ps><p i="P1" c="C1" aq="null" q="1" dq="1" sp="1.5" p="null" d="null" )"
        R"(sd="3" t="null" s="S1" sl="L1" l="auto" ln="Automatically" mu="PCS" dmu="PCS">Tea</p></ps>)"
        R"(<bps/><pps/></data>)");
    pugi::xml_document reloaded;
    loadXml(reloaded, saved.c_str());
    EXPECT_EQ(savedText(reloaded), saved);
}

TEST_F(StepperTest, StepsChangeOnlyTheLineOfTheLotMode)
{
    loadXml(documents.basket.items,
        R"(<data><ps><p i="P1" l="auto" q="5" dq="5" mu="PCS"/><p i="P1" l="one" q="3" dq="3"/></ps></data>)");
    const ProductLineIndex index(lines());
    // The total spans the lots, 5 and 3, and is read before a write changes the lines under the
    // index. The step of 2 then makes 10 on display but 5 + 2 = 7 in the auto line.
    const double start = stepperStartingTotal(index, QStringLiteral("P1"));
    EXPECT_EQ(start, 8);
    EXPECT_EQ(stepperRunningTotal(start, 2), 10);

    EXPECT_EQ(stepperWriteLine(basket(), product("auto"), 2), StepperWrite::Replaced);
    EXPECT_EQ(attributeOf(lineIn("auto"), "q"), QStringLiteral("7"));
    EXPECT_EQ(attributeOf(lineIn("one"), "q"), QStringLiteral("3"));
    EXPECT_EQ(lines().first_child(), lineIn("auto")) << "replaced in place";

    // A lot mode without a line gets the steps alone, negative when stepped down.
    EXPECT_EQ(stepperWriteLine(basket(), product("old"), -2), StepperWrite::Appended);
    EXPECT_EQ(attributeOf(lineIn("old"), "q"), QStringLiteral("-2"));
    EXPECT_EQ(lineCount(), 3);
}

TEST_F(StepperTest, ResidueOfFractionsDoesNotKeepALine)
{
    // A whole line beside a fractional one: one step down empties the whole line exactly.
    loadXml(documents.basket.items,
        R"(<data><ps><p i="P1" l="auto" q="1" dq="1"/><p i="P1" l="one" q="0.1" dq="0.1"/></ps></data>)");
    // The line's own quantity decides: 1 - 1 is 0, so it goes, although the product still has 0.1
    // in the other lot.
    EXPECT_EQ(stepperWriteLine(basket(), product("auto"), -1), StepperWrite::Removed);
    EXPECT_EQ(lineCount(), 1);
    EXPECT_EQ(attributeOf(lineIn("one"), "dq"), QStringLiteral("0.1"));

    // A fractional line keeps its fraction: 0.1 + 2 steps is 2.1.
    EXPECT_EQ(stepperWriteLine(basket(), product("one"), 2), StepperWrite::Replaced);
    EXPECT_EQ(attributeOf(lineIn("one"), "q"), QStringLiteral("2.1"));
    EXPECT_EQ(wireNumber(stepperRunningTotal(0.1 + 0.2, 2)), QStringLiteral("2.3"));
    // One step up and one down must restore 0.1 exactly; plain double arithmetic gives 1.1 - 1 =
    // 0.10000000000000009.
    EXPECT_EQ(stepperRunningTotal(stepperRunningTotal(stepperRunningTotal(0.1, 1), -1), 0), 0.1);
}

TEST_F(StepperTest, SteppingToZeroInAnEditedOrderRecordsTheRemovedLine)
{
    loadXml(documents.basket.items, R"(<data><ps><p i="P1" l="auto" q="1" dq="1"/></ps><bps/><pps/></data>)");
    // Two entries belong to P1, and the one with b="P" has to be passed over, so L7 is recorded
    // and not L6.
    loadXml(documents.basket.editOrder, R"(<data><eo><o i="O9"><ls>
        <l li="L6" pi="P1" b="P" p="0"/><l li="L7" pi="P1" b="" p="0"/></ls></o></eo><dls/></data>)");
    EXPECT_EQ(stepperWriteLine(basket(), product("auto"), -1), StepperWrite::Removed);
    EXPECT_EQ(lineCount(), 0);
    const pugi::xml_node removed = documents.basket.editOrder.child("data").child("dls").child("l");
    EXPECT_EQ(attributeOf(removed, "li"), QStringLiteral("L7"));
    EXPECT_EQ(attributeOf(removed, "pi"), QStringLiteral("P1"));
    EXPECT_EQ(attributeOf(removed, "l"), QStringLiteral("auto"));

    // Stepping to 0 where the lot has no line writes nothing.
    EXPECT_EQ(stepperWriteLine(basket(), product("one"), 0), StepperWrite::Nothing);
    EXPECT_EQ(lineCount(), 0);
}

TEST_F(StepperTest, AddedQuantitySumsEveryLot)
{
    loadXml(documents.basket.items, R"(<data><ps><p i="P1" l="auto" dq="0.1" dmu="PCS"/><p i="P2" dq="4"/>
        <p i="P1" l="one" dq="0.2" dmu="BOX"/></ps></data>)");
    const ProductLineIndex index(lines());
    const std::optional<AddedQuantity> added = addedQuantity(index, QStringLiteral("P1"));
    ASSERT_TRUE(added);
    // Exact again: 0.1 + 0.2 in plain doubles is 0.30000000000000004. The line of P2 must not
    // count.
    EXPECT_EQ(added->total, 0.3);
    // The unit comes from the first line found, although the second one names BOX.
    EXPECT_EQ(added->unit, QStringLiteral("PCS"));
    EXPECT_FALSE(addedQuantity(index, QStringLiteral("P3")));
}
