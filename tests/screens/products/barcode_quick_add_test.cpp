// One scan more of a product: the line it writes from nothing, from a line in the scanned unit and from one in
// the default unit.
#include "core/state/documents.h"
#include "documents/line_index.h"
#include "documents/order_line.h"
#include "screens/products/barcode_quick_add.h"

#include <gtest/gtest.h>

namespace {

// One starting line and the line expected after a single scan. Quantities are text because the
// test compares the written attributes character by character.
struct QuickAddCase {
    const char* name;
    const char* existingUnit; // null: no line yet
    const char* existingQ;
    const char* existingDq;
    const char* wantQ;
    const char* wantDq;
    const char* wantUnit;
};

class BarcodeQuickAdd : public ::testing::TestWithParam<QuickAddCase> { };

TEST_P(BarcodeQuickAdd, AddsOneScannedUnit)
{
    const QuickAddCase& c = GetParam();
    DocumentsState documents;
    documents.orderType = OrderType::Basket;
    documents.basket.specificDiscount = 5;
    pugi::xml_node lines = DocumentItemsView(documents.basket.items).productLines();
    // Neighbours on both sides of the product make its position visible: an extended line must
    // still stand before LAST, a new one after it.
    lines.append_child("p").append_attribute("i") = "OTHER";
    // The existing quantities are read only in this branch, so they may be null only when the unit
    // is null too.
    if (c.existingUnit) {
        pugi::xml_node line = lines.append_child("p");
        line.append_attribute("i") = "P1";
        line.append_attribute("q") = c.existingQ;
        line.append_attribute("dq") = c.existingDq;
        line.append_attribute("mu") = c.existingUnit;
        // Differs from the target's value on purpose: the check for "auto" below proves that the
        // scan rewrites this attribute.
        line.append_attribute("l") = "one";
    }
    lines.append_child("p").append_attribute("i") = "LAST";

    pugi::xml_document answer;
    // The scanned code stands for one BOX of 12, while the product's default unit is PCS. The
    // escaped ampersand checks that the name is written decoded.
    answer.load_string("<p i='P1' c='C-1' mu='PCS' stdp='1.5' bcc='12' bcmu='BOX' bc='4711'>Water &amp; co</p>");
    const QuickAddTarget target{openDocument(documents, OrderType::Basket), "auto", "Automatically", "S1", "", 5};
    const pugi::xml_node written = barcodeQuickAdd(target, answer.child("p"));

    ASSERT_TRUE(written);
    // Built after the add, so that it counts the lines as the scan left them.
    const ProductLineIndex index(lines);
    ASSERT_EQ(index.linesOf("P1").size(), 1) << "the scan extends the product's line, never adds a second";
    // A replaced line keeps its place between the others; a new one goes last.
    EXPECT_STREQ((c.existingUnit ? written.next_sibling() : written.previous_sibling()).attribute("i").value(), "LAST");
    EXPECT_STREQ(written.attribute("q").value(), c.wantQ);
    EXPECT_STREQ(written.attribute("dq").value(), c.wantDq);
    EXPECT_STREQ(written.attribute("mu").value(), c.wantUnit);
    EXPECT_STREQ(written.attribute("dmu").value(), "PCS");
    // These attributes must hold the word null as text; a missing or empty attribute fails the
    // comparison.
    for (const char* unknown : {"aq", "p", "d", "t"})
        EXPECT_STREQ(written.attribute(unknown).value(), "null") << unknown;
    EXPECT_STREQ(written.attribute("sd").value(), "5");
    EXPECT_STREQ(written.attribute("sp").value(), "1.5");
    EXPECT_STREQ(written.attribute("s").value(), "S1");
    EXPECT_STREQ(written.attribute("l").value(), "auto");
    EXPECT_STREQ(written.child_value(), "Water & co");
}

// A scan adds 12 pieces, counted in the unit the line already has. Two boxes become 3, with 24 +
// 12 = 36 pieces; a line of 5 pieces stays in pieces and becomes 17. In the fractional case 1.2 +
// 12 must be written as 13.2, with no rounding tail. The last argument names each case, and
// GoogleTest accepts only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Cases, BarcodeQuickAdd,
    ::testing::Values(QuickAddCase{"NewLine", nullptr, nullptr, nullptr, "1", "12", "BOX"},
        QuickAddCase{"LineInBoxes", "BOX", "2", "24", "3", "36", "BOX"},
        QuickAddCase{"LineInPieces", "PCS", "5", "5", "17", "17", "PCS"},
        QuickAddCase{"FractionsStayExact", "BOX", "0.1", "1.2", "1.1", "13.2", "BOX"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
