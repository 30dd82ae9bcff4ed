/*
 * Pins down how unit prices, pricing switches, a price answer and the document's own line combine
 * into the prices and sums of a product. productPrices comes first, and its result feeds
 * priceSums, productProvisionQuery and priceOptionRows, so a change to it can move the expected
 * numbers of those tests as well. The remaining tests cover the two outside sources of a net
 * price, answeredNetPrice and documentLineNetPrice, which look up a product in one particular
 * unit.
 */
#include "documents/line_index.h"
#include "documents/product_prices.h"
#include "documents/xml_fixture.h"
#include "utilities/numbers/number_format.h"

namespace {

// Switch 48 in the case names is discountLimits, and switch 50 is keepListPrice.
const PricingSwitches off{};
const PricingSwitches switch48{.discountLimits = true};
const PricingSwitches switch50{.keepListPrice = true};
const PricingSwitches both{.discountLimits = true, .keepListPrice = true};

// The arguments run list, standard, net, and all three are plain doubles, so a swapped pair
// compiles without complaint. The factor is fixed at 1, which keeps conversion out of the price
// tests.
ProductUnit unit(double list, double standard, double net)
{
    return {.id = QStringLiteral("PCS"),
        .listPrice = list,
        .standardPrice = standard,
        .netPrice = net,
        .factor = 1.0,
        .isDefault = true};
}

// The inputs are, in order, the unit, the price answer, the net price of the document's line, the
// specific discount in percent and the switches. A reference is expected just in the rows with
// switch 48 on. The percent sets the net price, not the sell price, against the list price: list
// 10, net 9 and sell 8.55 give 10.
struct PriceCase {
    const char* name;
    PriceInputs inputs;
    double list, net;
    std::optional<double> reference;
    double sell;
    const char* percent; // empty: no discount row
};

// Worked out by hand: list p / standard stdp / net d of the unit, then switch 50, the net price source, a list
// price of 0, switch 48, rounding to 4 decimals, the specific discount and the percent below the list price.
const PriceCase priceCases[] = {
    {"standard above list, both off", {unit(10, 12, 9), {}, {}, 0, off}, 12, 9, {}, 9, "25"},
    {"standard above list, 50 on", {unit(10, 12, 9), {}, {}, 0, switch50}, 10, 9, {}, 9, "10"},
    {"48 on, no specific discount", {unit(10, 12, 9), {}, {}, 0, switch48}, 12, 9, 12, 9, "25"},
    {"48 on, specific discount lifts to standard", {unit(10, 12, 9), {}, {}, 5, switch48}, 12, 12, 12, 11.4, ""},
    {"48 and 50 on, specific discount lifts to standard", {unit(10, 12, 9), {}, {}, 5, both}, 12, 12, 12, 11.4, ""},
    {"48 on, net above standard", {unit(10, 8, 9), {}, {}, 5, switch48}, 10, 9, 9, 8.55, "10"},
    {"48 off, same product", {unit(10, 8, 9), {}, {}, 5, off}, 10, 9, {}, 8.55, "10"},
    {"price answer first", {unit(10, 0, 9), 8.5, 8, 0, off}, 10, 8.5, {}, 8.5, "15"},
    {"then the document's line", {unit(10, 0, 9), {}, 8, 0, off}, 10, 8, {}, 8, "20"},
    {"list price 0 takes the net", {unit(0, 0, 5), {}, {}, 0, off}, 5, 5, {}, 5, ""},
    {"rounded to 4 decimals", {unit(10.123456, 0, 9.87654321), {}, {}, 0, off}, 10.1235, 9.8765, {}, 9.8765, "2.4399"},
    {"overcharge", {unit(10, 0, 10), {}, {}, -10, off}, 10, 10, {}, 11, ""},
    {"reference rounded", {unit(10, 7.77777, 7.5), {}, {}, 0, switch48}, 10, 7.5, 7.7778, 7.5, "25"},
};

} // namespace

TEST(ProductPrices, PricesTable)
{
    for (const PriceCase& c : priceCases) {
        const ProductPrices prices = productPrices(c.inputs);
        // With switch 50 off, a standard price above the list price takes its place: list 10 and
        // standard 12 show 12, so a net price of 9 is 25 % below. With switch 50 on the list stays
        // 10 and the same net price is 10 % below.
        EXPECT_EQ(wireNumber(prices.listPrice), wireNumber(c.list)) << c.name;
        // Switch 48 lifts a net price of 9 to the standard 12 just when there is a specific
        // discount, and the list price then follows to 12 even with switch 50 on. The sell price
        // is taken from the lifted figure: 12 less 5 % is 11.4.
        EXPECT_EQ(wireNumber(prices.netPrice), wireNumber(c.net)) << c.name;
        // Presence is compared first, so a reference missing on one side fails here and is not
        // dereferenced below.
        EXPECT_EQ(prices.referencePrice.has_value(), c.reference.has_value()) << c.name;
        if (prices.referencePrice && c.reference) {
            EXPECT_EQ(wireNumber(*prices.referencePrice), wireNumber(*c.reference)) << c.name;
        }
        EXPECT_EQ(wireNumber(prices.sellPrice), wireNumber(c.sell)) << c.name;
        // The percent is worked out from the rounded prices: 10.1235 and 9.8765 give 0.247 /
        // 10.1235, or 2.4399 %, where the unrounded ones would give about 2.4390 %. No percent
        // becomes an empty string, which matches the empty text in the table.
        const QString percent = prices.discountPercent ? numberFormatter1.format(*prices.discountPercent) : QString();
        EXPECT_EQ(percent, QString::fromLatin1(c.percent)) << c.name;
    }
}

TEST(ProductPrices, CardSums)
{
    // List 10, net 9, 5 % off: sell 8.55. Three units: 30, discount 3, specific discount 1.35, 25.65 with
    // the discounts, VAT 5.13, total 30.78.
    const PriceSums discounted = priceSums(productPrices({unit(10, 8, 9), {}, {}, 5, off}), 3);
    EXPECT_EQ(wireNumber(discounted.sum), QStringLiteral("30"));
    // The two discounts split the way from list to sell price without overlap: list less net is 1
    // per unit, and net less sell is 0.45 per unit. Calling value() on an empty optional throws,
    // which fails the test.
    EXPECT_EQ(wireNumber(discounted.discount.value()), QStringLiteral("3"));
    EXPECT_TRUE(discounted.specificDiscountRow);
    EXPECT_EQ(wireNumber(discounted.specificDiscount.value()), QStringLiteral("1.35"));
    EXPECT_EQ(wireNumber(discounted.sumWithDiscount.value()), QStringLiteral("25.65"));
    EXPECT_EQ(wireNumber(discounted.vat), QStringLiteral("5.13"));
    EXPECT_EQ(wireNumber(discounted.total), QStringLiteral("30.78"));

    // An overcharge of 10 % on 10: sell 11; two units: 20, overcharge 2, no discount rows, VAT 4.4, total 26.4.
    const PriceSums overcharged = priceSums(productPrices({unit(10, 0, 10), {}, {}, -10, off}), 2);
    EXPECT_FALSE(overcharged.discount);
    // The overcharge is reported as a positive amount, 11 less 10 for two units, although its
    // percent is negative.
    EXPECT_EQ(wireNumber(overcharged.specificDiscount.value()), QStringLiteral("2"));
    EXPECT_FALSE(overcharged.sumWithDiscount);
    EXPECT_EQ(wireNumber(overcharged.vat), QStringLiteral("4.4"));
    EXPECT_EQ(wireNumber(overcharged.total), QStringLiteral("26.4"));

    // A specific discount on a price of 0 keeps its row but has no amount.
    const PriceSums free = priceSums(productPrices({unit(0, 0, 0), {}, {}, 5, off}), 1);
    EXPECT_TRUE(free.specificDiscountRow);
    EXPECT_FALSE(free.specificDiscount);
}

// Product and unit must match on the same element. P1 is answered in BOX and P2 in PCS, but P1 in
// PCS is not; taking the 50 would price a piece like a box.
TEST(ProductPrices, AnswerForAnotherUnitIsIgnored)
{
    pugi::xml_document answer;
    loadXml(answer, R"(<data><p i="P1" m="BOX" d="50"/><p i="P2" m="PCS" d="3"/></data>)");
    const pugi::xml_node root = answer.child("data");
    EXPECT_FALSE(answeredNetPrice(root, QStringLiteral("P1"), QStringLiteral("PCS")));
    EXPECT_EQ(answeredNetPrice(root, QStringLiteral("P1"), QStringLiteral("BOX")), 50.0);
}

// Product and unit match in each round, so the text in d alone decides. Text that a lenient parser
// would read as a number, such as " 2 " or "+3", counts as no answer.
TEST(ProductPrices, AnAnsweredNetPriceCountsOnlyAsAPlainDecimal)
{
    for (const char* net : {"", "null", "0x1A", " 2 ", "+3", "1,5", "nan"}) {
        pugi::xml_document answer;
        answer.append_child("data").append_child("p").append_attribute("d").set_value(net);
        // Looked up again because set_value returns a bool, not the node.
        pugi::xml_node price = answer.child("data").child("p");
        price.append_attribute("i").set_value("P1");
        price.append_attribute("m").set_value("PCS");
        EXPECT_FALSE(answeredNetPrice(answer.child("data"), QStringLiteral("P1"), QStringLiteral("PCS"))) << net;
    }
}

TEST(ProductPrices, ProvisionQueryFollowsTheCurrentPrices)
{
    // Built from this build's prices: a fresh answer of 8 with 4 units sends p_d 8 and p_t 32.
    const ProductPrices fresh = productPrices({unit(10, 7, 9), 8, {}, 0, off});
    const ProductProvisionQuery query = productProvisionQuery(fresh, 4, QStringLiteral("A"));
    EXPECT_EQ(query.quantity, 4);
    EXPECT_EQ(query.standardPrice, 7);
    EXPECT_EQ(query.listPrice, 10);
    EXPECT_EQ(query.unitPrice, 8);
    EXPECT_EQ(wireNumber(provisionQueryTotal(query, 4)), QStringLiteral("32"));

    // With a specific discount and a quantity the unit price is the sell price; without a quantity the net.
    const ProductPrices discounted = productPrices({unit(10, 8, 9), {}, {}, 5, off});
    EXPECT_EQ(wireNumber(productProvisionQuery(discounted, 3, {}).unitPrice), QStringLiteral("8.55"));
    EXPECT_EQ(wireNumber(productProvisionQuery(discounted, 0, {}).unitPrice), QStringLiteral("9"));
}

TEST(ProductPrices, NetPriceFromTheDocumentsLineInTheUnit)
{
    // Two priced lots of the product in pieces and one in boxes; an unpriced line never gives a price.
    pugi::xml_document items;
    loadXml(items, R"(<data><ps><p i="P1" l="auto" mu="PCS" d="null"/><p i="P1" l="one" mu="PCS" d="7"/>
        <p i="P1" l="old" mu="PCS" d="6"/><p i="P1" l="auto" mu="BOX" d="70"/></ps></data>)");
    const ProductLineIndex index(items.child("data").child("ps"));
    const QString id = QStringLiteral("P1");
    const QString pieces = QStringLiteral("PCS");
    // A preferred lot with a price wins over document order: old gives 6 although the line with 7
    // comes earlier. The auto line in pieces is unpriced, so asking for auto falls through to the
    // 7.
    EXPECT_EQ(documentLineNetPrice(index, id, pieces, {QStringLiteral("old")}), 6);
    EXPECT_EQ(documentLineNetPrice(index, id, pieces, {QStringLiteral("auto")}), 7) << "the first priced one";
    // The unit is a strict filter. A price in pieces is never converted or lent to another unit,
    // so KGS gets nothing.
    EXPECT_EQ(documentLineNetPrice(index, id, QStringLiteral("BOX"), {}), 70);
    EXPECT_EQ(documentLineNetPrice(index, id, QStringLiteral("KGS"), {}), std::nullopt);
}

// The shown price is the sell price when the sums are shown and the net price otherwise, and a
// shown price of 0 drops the rows. A full discount tells the two apart: its sell price is 0, its
// net price still 10.
TEST(ProductPrices, PriceOptionRowsStandOnTheShownPrice)
{
    const ProductPrices priced = productPrices({unit(10, 0, 10), {}, {}, 0, off});
    const ProductPrices fullDiscount = productPrices({unit(10, 0, 10), {}, {}, 100, off});
    const ProductPrices free = productPrices({unit(0, 0, 0), {}, {}, 0, off});
    struct Case {
        const char* name;
        // Refers to the locals above, which therefore have to outlive the table.
        const ProductPrices& prices;
        bool sums, editingOff, leaveOut;
        // The value of locked is compared just where the rows are shown; in the other cases it has
        // no effect.
        bool shown, locked;
    };
    const Case cases[] = {
        {"priced, editing on", priced, true, false, false, true, false},
        {"editing off: locked", priced, true, true, false, true, true},
        {"editing off and leave out: gone", priced, true, true, true, false, true},
        {"no price: gone", free, false, false, false, false, true},
        {"full discount with the sums: no price", fullDiscount, true, false, false, false, true},
        {"full discount without the sums: the net price", fullDiscount, false, false, false, true, false},
    };
    for (const Case& c : cases) {
        const PriceOptionRows rows = priceOptionRows(c.prices, c.sums, c.editingOff, c.leaveOut);
        EXPECT_EQ(rows.shown, c.shown) << c.name;
        if (rows.shown) {
            EXPECT_EQ(rows.locked, c.locked) << c.name;
        }
    }
}
