/*
 * Checks how barcode scans and direct writes turn order lines into picked quantities. A scan looks
 * for an order line whose product carries the code, adds that code's ratioBase to the line's pick
 * and reports the outcome. The order and the picks live in two separate in-memory XML documents,
 * and the tests read the result back through the picking document or straight from its XML. Each
 * test builds its own documents, so no pick carries over.
 */
#include "documents/picking/warehouse_picking.h"

#include <gtest/gtest.h>

namespace {

// Two lots of one product share a barcode; a second product has a code with capitals.
const char* const orderXml = R"(<lines>
  <l i="L1"><p i="P1" c="C1" n="Water &amp; ice"><bc><c ratioBase="1">4800001</c></bc></p>
    <lot i="7">A</lot><sb i=""/><sn i="s1"/><q>10</q><neq>2</neq><mu i="u1">pcs</mu></l>
  <l i="L2"><p i="P1" c="C1" n="Water &amp; ice"><bc><c ratioBase="1">4800001</c></bc></p>
    <lot i="8">B</lot><sb i="b2"/><sn i="s2"/><q>12</q><neq>3</neq><mu i="u1">pcs</mu></l>
  <l i="L3"><p i="P2" c="C2" n="Juice"><bc><c ratioBase="2">ABC9</c><c ratioBase="2">abc9x</c><c ratioBase="0">Z1</c><c>Z2</c></bc></p>
    <lot i=""/><sb i=""/><sn i=""/><q>5</q><neq>5</neq><mu i="u2">box</mu></l>
</lines>)";

// picksXml must stay declared above picks: members are built in declaration order, and picks is
// constructed on that document and writes into it.
struct Fixture {
    pugi::xml_document order;
    pugi::xml_document picksXml;
    PickingDocument picks{picksXml};
    pugi::xml_node lines;

    Fixture()
    {
        order.load_string(orderXml);
        lines = order.child("lines");
    }
    // The index counts from 0 in document order, so line(2) is L3. Stepping past the last line
    // gives a view on an empty node, as pugixml returns null siblings instead of failing.
    WarehouseOrderLineView line(int index) const
    {
        pugi::xml_node node = lines.first_child();
        for (int i = 0; i < index; ++i)
            node = node.next_sibling();
        return WarehouseOrderLineView(node);
    }
};

TEST(WarehousePicking, ScansFillMatchingLinesOneAfterTheOther)
{
    Fixture f;
    // The limit is neq, not q. L1 takes 2 scans of 1 (Added, Completed), L2 takes the next 3
    // (Added, Added, Completed), and the sixth finds both lots full.
    const ScanOutcome expected[] = {ScanOutcome::Added, ScanOutcome::Completed, ScanOutcome::Added, ScanOutcome::Added,
        ScanOutcome::Completed, ScanOutcome::AlreadyFulfilled};
    for (const ScanOutcome outcome : expected)
        EXPECT_EQ(scanIntoOrder(f.picks, "W1", f.lines, "4800001"), outcome);
    EXPECT_EQ(f.picks.picked("W1", f.line(0)), 2);
    EXPECT_EQ(f.picks.picked("W1", f.line(1)), 3);
}

TEST(WarehousePicking, RefusedScansChangeNothing)
{
    Fixture f;
    EXPECT_EQ(scanIntoOrder(f.picks, "W1", f.lines, "0000000"), ScanOutcome::UnknownBarcode);
    // A code without a step above 0 would write an empty pick: it is no match.
    EXPECT_EQ(scanIntoOrder(f.picks, "W1", f.lines, "z1"), ScanOutcome::UnknownBarcode);
    EXPECT_EQ(scanIntoOrder(f.picks, "W1", f.lines, "z2"), ScanOutcome::UnknownBarcode);
    EXPECT_FALSE(f.picks.hasPick("W1", f.line(2)));
    // 4 of the 5 requested are picked, and the code adds 2: 6 is over the limit, so the scan is
    // refused whole and the pick stays 4 rather than being filled up to 5.
    f.picks.setPick("W1", f.line(2), "4");
    EXPECT_EQ(scanIntoOrder(f.picks, "W1", f.lines, "abc9x"), ScanOutcome::ExceedsRequested);
    EXPECT_EQ(f.picks.picked("W1", f.line(2)), 4);
}

TEST(WarehousePicking, ScannedCodesMatchStoredCapitalsAndSumsAreRounded)
{
    Fixture f;
    // Scanned codes arrive in lower case; the stored "ABC9" still matches.
    EXPECT_EQ(scanIntoOrder(f.picks, "W1", f.lines, "abc9"), ScanOutcome::Added);
    EXPECT_EQ(f.picks.picked("W1", f.line(2)), 2);

    pugi::xml_document tenths;
    tenths.load_string(R"(<lines><l i="T"><p i="P9" c="C9" n="Nails"><bc><c ratioBase="0.1">n1</c></bc></p>
        <lot i=""/><sb i=""/><sn i=""/><q>1</q><neq>0.3</neq><mu i="u3">kg</mu></l></lines>)");
    // 0.1 + 0.1 + 0.1 in doubles is above 0.3; rounded to the quantity format it completes the line.
    EXPECT_EQ(scanIntoOrder(f.picks, "W1", tenths.child("lines"), "n1"), ScanOutcome::Added);
    EXPECT_EQ(scanIntoOrder(f.picks, "W1", tenths.child("lines"), "n1"), ScanOutcome::Added);
    EXPECT_EQ(scanIntoOrder(f.picks, "W1", tenths.child("lines"), "n1"), ScanOutcome::Completed);
}

TEST(WarehousePicking, PicksAreKeyedByOrderLineAndProduct)
{
    Fixture f;
    f.picks.setPick("W1", f.line(0), "1");
    f.picks.setPick("W2", f.line(0), "2");
    f.picks.setPick("W1", f.line(1), "3");
    f.picks.setPick("W1", f.line(0), "2"); // replaced in place: keeps its place
    std::vector<std::string> order;
    for (pugi::xml_node pick : f.picks.picksNewestFirst("W1"))
        order.emplace_back(pick.attribute("li").value());
    // L1 was written first and then replaced, so L2 still counts as newer. The W2 pick of L1 does
    // not show up under W1.
    EXPECT_EQ(order, (std::vector<std::string>{"L2", "L1"}));
    EXPECT_STREQ(f.picksXml.child("data").child("ps").first_child().child_value(), "Water & ice");

    f.picks.removePick("W1", f.line(0));
    f.picks.setPick("W1", f.line(0), "1"); // written again: now the newest
    EXPECT_STREQ(f.picks.picksNewestFirst("W1").front().attribute("li").value(), "L1");

    f.picks.clearOrder("W1");
    EXPECT_TRUE(f.picks.picksNewestFirst("W1").empty());
    // W2 picked the same line, so clearing by line instead of by order would lose this 2.
    EXPECT_EQ(f.picks.picked("W2", f.line(0)), 2);
}

TEST(WarehousePicking, ReceiptListsCarryTheOrderedQuantitiesOfPickedLines)
{
    Fixture f;
    f.picks.setPick("W1", f.line(2), "1");
    f.picks.setPick("W1", f.line(0), "2");
    const PickedReceiptLists lists = pickedReceiptLists(f.picks, "W1", f.lines);
    EXPECT_EQ(lists.products, (QStringList{"P1", "P2"}));
    // These are the q values of L1 and L3, not the picked 2 and 1. L2 has no pick and so no entry.
    EXPECT_EQ(lists.orderedQuantities, (QStringList{"10", "5"}));
    EXPECT_EQ(lists.units, (QStringList{"u1", "u2"}));
    // The lists run in parallel by index: L3's empty lot must stay as an empty string, or later
    // entries would shift against their products.
    EXPECT_EQ(lists.lots, (QStringList{"7", ""}));
    EXPECT_EQ(lists.serials, (QStringList{"s1", ""}));
    EXPECT_EQ(lists.orderLines, (QStringList{"L1", "L3"}));
    EXPECT_TRUE(pickedReceiptLists(f.picks, "W9", f.lines).products.isEmpty());
}

TEST(WarehousePicking, FractionalStepsCompleteExactly)
{
    pugi::xml_document order;
    order.load_string(R"(<lines><l i="L"><p i="P"><bc><c ratioBase="0.1">x</c></bc></p><neq>0.3</neq></l></lines>)");
    pugi::xml_document picksXml;
    PickingDocument picks(picksXml);
    EXPECT_EQ(scanIntoOrder(picks, "W", order.child("lines"), "x"), ScanOutcome::Added);
    EXPECT_EQ(scanIntoOrder(picks, "W", order.child("lines"), "x"), ScanOutcome::Added);
    EXPECT_EQ(scanIntoOrder(picks, "W", order.child("lines"), "x"), ScanOutcome::Completed);
    // The quantity is stored as text, so an unrounded sum would show here as a long fraction
    // instead of 0.3.
    EXPECT_STREQ(picksXml.child("data").child("ps").first_child().attribute("q").value(), "0.3");
}

} // namespace
