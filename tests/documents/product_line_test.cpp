/*
 * Checks how a typed product entry becomes a stored document line. The fixture parses a details
 * tree and a login tree, and its input() builds an entry that the tests then vary. Unit figures
 * are tested through productLineValues, refusals through productLineRefusal, and whole adds
 * through addProductLine, whose result is read back from the XML in a DocumentsState. Picks take a
 * further path: they are held against a warehouse order line and land in the closed warehouse
 * order. Inputs hold node handles into the parsed trees, so those trees must stay loaded while an
 * input is in use.
 */
#include "documents/product_line.h"
#include "documents/xml_fixture.h"
#include "utilities/numbers/number_format.h"

namespace {

// The order of the units matters, since an empty unit id picks the first one, PCS. PAL has a
// factor that is no number, so a quantity in it cannot be converted and the entry is refused. From
// the aq element the text 35 ends up in the line's aq attribute and the attribute 40 in its atp.
const char* detailsXml = R"(<data>
  <mus><mu i="PCS" p="10" stdp="12" d="9" c="1"/><mu i="BOX" p="100" stdp="110" d="90" c="12"/>
       <mu i="PAL" p="1000" stdp="0" d="900" c="x"/></mus>
  <aq mu="PCS" aq="40">35</aq>
  <ccs><dg>A</dg><stok>1</stok></ccs>
</data>)";

// Source of the display names on a line: store S1 gives sn "Main", shelf L1 gives sln "Shelf 1"
// and unit PCS gives dmun "pieces". The details tree has none of these names.
const char* loginXml = R"(<data><ss><s i="S1">Main<sb i="L1">Shelf 1</sb></s></ss>
  <mus><mu i="PCS">pieces</mu><mu i="BOX">box</mu></mus></data>)";

class ProductLineTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test and calls this first, so a test may alter the
    // details tree, as the one on unreadable net prices does, without affecting the next.
    void SetUp() override
    {
        loadXml(details, detailsXml);
        loadXml(login, loginXml);
    }

    // With a usable quantity and unit the result is accepted for an order as it stands, so a test
    // changes just the fields it is about. Specific discount, price answer and switches keep their
    // defaults. OrderType::Basket is what sends an OpenOrder entry to documents.basket.
    ProductLineInput input(ProductContext context, QuantityEntry quantity, const char* unit = "PCS")
    {
        ProductLineInput in;
        in.context = context;
        in.orderType = OrderType::Basket;
        // Both nodes are handles into the fixture's documents and own nothing, so loading or
        // resetting those documents would leave the input dangling.
        in.details = details.child("data");
        in.loginData = login.child("data");
        in.productId = QStringLiteral("P1");
        in.code = QStringLiteral("C-1");
        in.name = QStringLiteral("Tea");
        in.quantity = quantity;
        in.unit = QString::fromLatin1(unit);
        in.store = QStringLiteral("S1");
        in.storageLocation = QStringLiteral("L1");
        in.lot = QStringLiteral("auto");
        in.lotName = QStringLiteral("Automatically");
        return in;
    }

    pugi::xml_document details;
    pugi::xml_document login;
    DocumentsState documents;
};

// One row of input and expected output for productLineValues. An empty answeredNetPrice lets the
// unit's own net price count. The three prices are per chosen unit, defaultQuantity is in the
// first unit, and total is the net price less the specific discount, times the quantity: 8 less 5
// % is 7.6, times 2 is 15.2.
struct ValuesCase {
    const char* name;
    const char* unit;
    std::optional<double> answeredNetPrice;
    double specificDiscount, quantity;
    PricingSwitches switches;
    double standard, list, net, defaultQuantity, total;
};

// Worked out by hand. Units: PCS list 10, standard 12, net 9; BOX of 12 PCS list 100, standard 110, net 90.
// Stored figures are unrounded and the list price is the unit's own whatever switch 50 says; switch 48 with a
// specific discount lifts a net price below the standard price, and the list price with it, to the standard.
const ValuesCase valuesCases[] = {
    {"48 off", "PCS", {}, 5, 2, {}, 12, 10, 9, 2, 17.1},
    {"48 on lifts to standard", "PCS", {}, 5, 2, {.discountLimits = true}, 12, 12, 12, 2, 22.8},
    {"48 on without specific discount", "PCS", {}, 0, 2, {.discountLimits = true}, 12, 10, 9, 2, 18},
    {"50 on keeps the unit's own list price", "PCS", {}, 0, 2, {.keepListPrice = true}, 12, 10, 9, 2, 18},
    {"price answer", "PCS", 8, 5, 2, {}, 12, 10, 8, 2, 15.2},
    {"price answer below standard, 48 on", "PCS", 8, 5, 2, {.discountLimits = true}, 12, 12, 12, 2, 22.8},
    {"boxes", "BOX", {}, 0, 0.5, {}, 110, 100, 90, 6, 45},
    {"negative boxes", "BOX", {}, 10, -1, {}, 110, 100, 90, -12, -81},
};

} // namespace

TEST_F(ProductLineTest, StoredValuesTable)
{
    for (const ValuesCase& c : valuesCases) {
        // Dereferenced without a check, so a unit named in the table has to exist in detailsXml.
        const ProductUnit chosen = *productUnit(details.child("data"), QString::fromLatin1(c.unit));
        // A negative quantity goes through the same arithmetic: -1 box of 12 is -12 pieces, and 90
        // less 10 % is 81, which gives a total of -81.
        const std::optional<ProductLineValues> values
            = productLineValues(chosen, c.answeredNetPrice, c.specificDiscount, c.quantity, c.switches);
        // ASSERT rather than EXPECT, because the checks below dereference the optional.
        ASSERT_TRUE(values) << c.name;
        // Both sides are compared as wireNumber text, so the hand-worked decimals have to agree in
        // that form and not bit by bit as doubles.
        EXPECT_EQ(wireNumber(values->standardPrice), wireNumber(c.standard)) << c.name;
        EXPECT_EQ(wireNumber(values->listPrice), wireNumber(c.list)) << c.name;
        EXPECT_EQ(wireNumber(values->netPrice), wireNumber(c.net)) << c.name;
        EXPECT_EQ(wireNumber(values->defaultQuantity), wireNumber(c.defaultQuantity)) << c.name;
        EXPECT_EQ(wireNumber(values->total), wireNumber(c.total)) << c.name;
    }
}

// Zero and malformed text must stay distinct: an inventory accepts 0 as a count but still refuses
// malformed text, while an order refuses both.
TEST_F(ProductLineTest, Refusals)
{
    struct Case {
        const char* name;
        ProductContext context;
        QuantityEntry quantity;
        const char* unit;
        // Empty means that the entry is accepted.
        std::optional<Label> refusal;
    };
    const Case cases[] = {
        {"zero in an order", ProductContext::OpenOrder, QuantityEntry::number(0), "PCS", Label::PleaseEnterQuantity},
        {"zero counted", ProductContext::Inventory, QuantityEntry::number(0), "PCS", {}},
        {"malformed text counted", ProductContext::Inventory, QuantityEntry::malformed(), "PCS",
            Label::PleaseEnterQuantity},
        {"malformed text in an order", ProductContext::OpenOrder, QuantityEntry::malformed(), "PCS",
            Label::PleaseEnterQuantity},
        {"nothing typed", ProductContext::OpenTransfer, QuantityEntry(), "PCS", Label::PleaseEnterQuantity},
        {"negative", ProductContext::OpenOrder, QuantityEntry::number(-3), "PCS", {}},
        {"unit id too short", ProductContext::OpenOrder, QuantityEntry::number(1), "PC", Label::ErrorTryAgain},
        {"unit the details lack", ProductContext::OpenOrder, QuantityEntry::number(1), "KGS", Label::ErrorTryAgain},
        {"unit without a factor", ProductContext::OpenOrder, QuantityEntry::number(1), "PAL", Label::ErrorTryAgain},
        {"empty unit is the first", ProductContext::OpenOrder, QuantityEntry::number(1), "", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(productLineRefusal(input(c.context, c.quantity, c.unit)), c.refusal) << c.name;
    }

    pugi::xml_document order;
    loadXml(order, R"(<lines><l i="7"><p i="P1" c="C-1" n="Tea"/><neq>2.00004</neq></l></lines>)");
    // The requested amount is rounded before the comparison. Taken raw, 2.00003 would be under
    // 2.00004 and pass; against the rounded 2 it is over and refused.
    ProductLineInput pick = input(ProductContext::Picking, QuantityEntry::number(2.00003));
    pick.warehouseOrderLine = order.child("lines").child("l"); // requested, taken with 4 decimals: 2
    EXPECT_EQ(productLineRefusal(pick), Label::QuantityExceedsRequested);
    // Picking exactly the requested amount is allowed, so the limit is inclusive.
    pick.quantity = QuantityEntry::number(2);
    EXPECT_EQ(productLineRefusal(pick), std::nullopt);
    pick.quantity = QuantityEntry::number(-1); // a negative pick would travel as the whole ordered line
    EXPECT_EQ(productLineRefusal(pick), Label::PleaseEnterQuantity);
}

// The product's old line with lot auto stands between two others. The add has to swap it for a
// rebuilt element at the same position, without carrying over the old attributes or children.
TEST_F(ProductLineTest, AddReplacesTheProductsLineInPlace)
{
    loadXml(documents.basket.items, R"(<data><ps>
        <p i="X" l="auto" dq="1"/>
        <p i="P1" l="auto" q="3" dq="3" atp="7" d="8"><ccs><dg>OLD</dg></ccs>Tea</p>
        <p i="Y" l="auto" dq="1"/>
      </ps><bps/><pps/></data>)");
    ProductLineInput in = input(ProductContext::OpenOrder, QuantityEntry::number(0.5), "BOX");
    in.specificDiscount = 10;
    in.preferredLots = {QStringLiteral("auto")};
    ASSERT_EQ(addProductLine(documents, in), std::nullopt);

    const pugi::xml_node lines = documents.basket.items.child("data").child("ps");
    // A count of four would mean that the new line was put beside the old one instead of replacing
    // it.
    ASSERT_EQ(std::distance(lines.children("p").begin(), lines.children("p").end()), 3);
    const pugi::xml_node line = lines.first_child().next_sibling();
    // Whole new element: 0.5 box of 12 is 6 pieces; 90 less 10 % is 81, times 0.5 is 40.5.
    EXPECT_EQ(savedText(documents.basket.items).find("OLD"), std::string::npos);
    // The prices sp, p and d are per box and q counts boxes, while dq counts in the default unit
    // named by dmu. Here atp is 40 from the details, so the old line's 7 must not survive.
    const char* expected[][2] = {{"i", "P1"}, {"c", "C-1"}, {"aq", "35"}, {"atp", "40"}, {"q", "0.5"}, {"dq", "6"},
        {"sp", "110"}, {"p", "100"}, {"d", "90"}, {"sd", "10"}, {"t", "40.5"}, {"s", "S1"}, {"sn", "Main"},
        {"sl", "L1"}, {"sln", "Shelf 1"}, {"l", "auto"}, {"ln", "Automatically"}, {"mu", "BOX"}, {"dmu", "PCS"},
        {"dmun", "pieces"}};
    for (const auto& [name, value] : expected)
        EXPECT_EQ(attributeOf(line, name), QString::fromUtf8(value)) << name;
    EXPECT_STREQ(line.child("ccs").child_value("dg"), "A");
    EXPECT_STREQ(line.child_value(), "Tea");
    // An entry for the basket must leave the offer alone. This also holds if the offer has no ps
    // element, since pugixml answers child() on a null node with another null node.
    EXPECT_EQ(documents.offer.items.child("data").child("ps").first_child(), pugi::xml_node());
}

// An unreadable net price does not block the add. The line goes in with the text null for d and t,
// and a later add that carries a price answer fills both.
TEST_F(ProductLineTest, AUnitWithoutAReadableNetPriceWritesAnUnpricedLine)
{
    for (const char* bad : {"null", "0x1A", "1,5", "nan", ""}) {
        // The first mu is PCS, the unit that input() uses by default.
        details.child("data").child("mus").child("mu").attribute("d").set_value(bad);
        // Drops the line of the previous round, so that each text is tried on an empty order.
        documents.basket.items.reset();
        loadXml(documents.basket.items, "<data><ps/><bps/><pps/></data>");
        ProductLineInput in = input(ProductContext::OpenOrder, QuantityEntry::number(2));
        ASSERT_EQ(addProductLine(documents, in), std::nullopt) << bad;
        pugi::xml_node line = documents.basket.items.child("data").child("ps").child("p");
        EXPECT_EQ(attributeOf(line, "d"), QStringLiteral("null")) << "priced on the way into the order: " << bad;
        EXPECT_EQ(attributeOf(line, "t"), QStringLiteral("null")) << bad;

        // The server's answer to the price request prices it after all.
        in.answeredNetPrice = 8;
        // The answer wins although the unit's own net price is still unreadable, and without a
        // specific discount the total is 8 times 2.
        ASSERT_EQ(addProductLine(documents, in), std::nullopt);
        // Looked up again, because an add puts a new element in place of the old one and the
        // earlier handle may no longer be valid.
        line = documents.basket.items.child("data").child("ps").child("p");
        EXPECT_EQ(attributeOf(line, "d"), QStringLiteral("8")) << bad;
        EXPECT_EQ(attributeOf(line, "t"), QStringLiteral("16")) << bad;
    }
}

// Picks replace each other by order line, not by product: three adds of P1 leave two lines, li 7
// with its quantity changed from 2 to 3, and li 8 with a 3 of its own.
TEST_F(ProductLineTest, RefusedAddWritesNothingAndPicksAreKeyedByOrderLine)
{
    EXPECT_EQ(addProductLine(documents, input(ProductContext::OpenOrder, QuantityEntry::malformed())),
        Label::PleaseEnterQuantity);
    EXPECT_FALSE(documents.basket.items.child("data").child("ps").first_child());

    // Has to outlive the picks below, which hold handles to its nodes.
    pugi::xml_document order;
    loadXml(order, R"(<lines><l i="7"><p i="P1" c="C-1" n="Tea"/><neq>5</neq></l>
        <l i="8"><p i="P1" c="C-1" n="Tea"/><neq>5</neq></l></lines>)");
    ProductLineInput pick = input(ProductContext::Picking, QuantityEntry::number(2));
    pick.warehouseOrderId = QStringLiteral("W1");
    pick.warehouseOrderLine = order.child("lines").first_child();
    ASSERT_EQ(addProductLine(documents, pick), std::nullopt);
    pick.quantity = QuantityEntry::number(3);
    ASSERT_EQ(addProductLine(documents, pick), std::nullopt);
    pick.warehouseOrderLine = order.child("lines").last_child();
    ASSERT_EQ(addProductLine(documents, pick), std::nullopt);
    // The full text is compared, so a price, unit or lot attribute on a pick would fail here.
    EXPECT_EQ(savedText(documents.closedWarehouseOrder),
        R"(<?xml version="1.0"?><data><ps><p woi="W1" li="7" i="P1" c="C-1" q="3">Tea</p>)"
        R"(<p woi="W1" li="8" i="P1" c="C-1" q="3">Tea</p></ps></data>)");

    // A count of 0 is a real entry.
    ASSERT_EQ(addProductLine(documents, input(ProductContext::Inventory, QuantityEntry::number(0))), std::nullopt);
    EXPECT_EQ(attributeOf(documents.availabilityInTheWarehouseItems.child("data").child("ps").child("p"), "q"),
        QStringLiteral("0"));
}

// Unit factors convert the typed quantity before it is checked: 6 pieces are 6 / 12 = 0.5 box, 13
// pieces are more than the one box requested, and 2 boxes are exactly the 24 pieces of the second
// line.
TEST_F(ProductLineTest, APickTypedInAnotherUnitIsCheckedAndStoredInTheOrderLinesUnit)
{
    // One box of 12 pieces requested on the first line, 24 pieces on the second.
    pugi::xml_document order;
    loadXml(order, R"(<lines><l i="7"><p i="P1" c="C-1" n="Tea"/><neq>1</neq><mu i="BOX">box</mu></l>
        <l i="8"><p i="P1" c="C-1" n="Tea"/><neq>24</neq><mu i="PCS">pcs</mu></l></lines>)");
    const pugi::xml_node boxLine = order.child("lines").first_child();
    const pugi::xml_node pieceLine = order.child("lines").last_child();
    struct Case {
        const char* name;
        pugi::xml_node line;
        double typed;
        const char* unit;
        std::optional<Label> refusal;
        // Null for a refused pick, which must leave no line behind.
        const char* stored;
    };
    const Case cases[] = {
        {"half a box typed as pieces", boxLine, 6, "PCS", std::nullopt, "0.5"},
        {"a whole box typed as pieces", boxLine, 12, "PCS", std::nullopt, "1"},
        {"more pieces than the box holds", boxLine, 13, "PCS", Label::QuantityExceedsRequested, nullptr},
        {"boxes on a line of pieces", pieceLine, 2, "BOX", std::nullopt, "24"},
        {"a third box is over the pieces", pieceLine, 3, "BOX", Label::QuantityExceedsRequested, nullptr},
        {"a unit without its size", pieceLine, 1, "PAL", Label::ErrorTryAgain, nullptr},
        {"the line's own unit", pieceLine, 5, "PCS", std::nullopt, "5"},
    };
    for (const Case& c : cases) {
        // A new state for each case, because a line left by an earlier case would break the check
        // that a refused pick stores nothing.
        DocumentsState picked;
        ProductLineInput pick = input(ProductContext::Picking, QuantityEntry::number(c.typed), c.unit);
        pick.warehouseOrderId = QStringLiteral("W1");
        pick.warehouseOrderLine = c.line;
        EXPECT_EQ(addProductLine(picked, pick), c.refusal) << c.name;
        const pugi::xml_node stored = picked.closedWarehouseOrder.child("data").child("ps").child("p");
        if (c.stored)
            EXPECT_EQ(attributeOf(stored, "q"), QString::fromLatin1(c.stored)) << c.name;
        else
            EXPECT_FALSE(stored) << c.name;
    }
}
