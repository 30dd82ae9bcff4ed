#include "documents/order_amounts.h"
#include "documents/product_prices.h"
#include "documents/provision_query.h"
#include "documents/xml_fixture.h"
#include "utilities/numbers/number_format.h"

#include <cmath>
#include <limits>

namespace {

const double none = std::numeric_limits<double>::quiet_NaN();
const PricingSwitches switchesOff{};
const PricingSwitches keepListPrice{.keepListPrice = true};
const PricingSwitches discountLimits{.discountLimits = true};

struct LineCase {
    const char* name;
    PricingSwitches switches;
    double quantity, price, standardPrice, discount, specificDiscount;
    std::optional<double> netPrice;
    double shownPrice, shownNet;
    const char* direction;
    const char* percent;
    double total;
};

// Worked out by hand from the rules: the standard price above the list price replaces it unless switch 50 is
// on (and then the passed price becomes the net price); the specific discount applies on top of the net price.
const LineCase lineCases[] = {
    {"specific discount only", switchesOff, 3, 10, 0, 0, 0.1, std::nullopt, 10, 9, "-", "10", 27},
    {"standard above list, 50 off", switchesOff, 1, 10, 12, 0, 0, 8, 12, 10, "-", "16.6667", 10},
    {"standard above list, 50 on", keepListPrice, 1, 10, 12, 0, 0, 8, 10, 8, "-", "20", 8},
    {"standard above list, 48 on alone", discountLimits, 1, 10, 12, 0, 0, 8, 12, 10, "-", "16.6667", 10},
    {"standard above list with specific discount, 50 off", switchesOff, 2.5, 4, 5, 0, 0.1, 4.5, 5, 3.6, "-", "28", 9},
    // Switch 50 on: the price stays 4 and the net 4.5 less 10 % is 4.05, above it by 0.05 / 0.04 = 1.25 %.
    {"standard above list with specific discount, 50 on", keepListPrice, 2.5, 4, 5, 0, 0.1, 4.5, 4, 4.05, "+", "1.25",
        10.125},
    {"overcharge above the price", switchesOff, 1, 10, 0, 0, 0, 12, 10, 12, "+", "20", 12},
    {"net equal to price", switchesOff, 4, 10, 0, 0, 0, 10, 10, 10, "", "0", 40},
    {"discount then overcharge back to the price", switchesOff, 1, 10, 0, 0.2, -0.25, std::nullopt, 10, 10, "", "0",
        10},
    {"free package product", switchesOff, 2, 0, 0, 1, 0, 0, 0, 0, "", "0", 0},
    {"price 0 without net price", switchesOff, 5, 0, 0, 0, 0, std::nullopt, 0, 0, "", "0", 0},
    {"negative quantity", switchesOff, -2, 10, 0, 0, 0, 9, 10, 9, "-", "10", -18},
    {"fraction discount of the list price", switchesOff, 3, 2.5, 0, 0.1, 0, std::nullopt, 2.5, 2.25, "-", "10", 6.75},
};

} // namespace

TEST(OrderAmounts, LineAmountsTable)
{
    for (const LineCase& c : lineCases) {
        const LineAmounts amounts = calculateLineQuantitiesAndPrices(c.quantity, QStringLiteral("pcs"), c.price,
            c.standardPrice, c.discount, c.specificDiscount, c.netPrice, c.switches);
        EXPECT_EQ(wireNumber(amounts.price), wireNumber(c.shownPrice)) << c.name;
        EXPECT_EQ(wireNumber(amounts.discountPrice), wireNumber(c.shownNet)) << c.name;
        EXPECT_EQ(amounts.discountDirection, QString::fromLatin1(c.direction)) << c.name;
        EXPECT_EQ(amounts.discountPercent, QString::fromLatin1(c.percent)) << c.name;
        EXPECT_EQ(wireNumber(amounts.total), wireNumber(c.total)) << c.name;
        EXPECT_EQ(amounts.measureUnit, QStringLiteral("pcs")) << c.name;
    }
}

TEST(OrderAmounts, QuantityTextAndUnpricedLine)
{
    const LineAmounts amounts
        = calculateLineQuantitiesAndPrices(1.23456, QStringLiteral("kg"), 10, 0, 0, 0, none, switchesOff);
    EXPECT_EQ(amounts.quantity, QStringLiteral("1.2346"));
    EXPECT_TRUE(std::isnan(amounts.discountPrice));
    EXPECT_TRUE(std::isnan(amounts.total));
    EXPECT_EQ(amounts.discountPercent, QStringLiteral("0"));
}

namespace {

struct TotalsCase {
    double linesSubTotal, gross;
    double subTotal, vat;
    const char* direction;
    double extra, percent;
};

// Net sum = gross / 1.2 to cents; the extra amount is the net sum's distance from the lines' subtotal.
const TotalsCase totalsCases[] = {
    {100, 114, 95, 19, "-", 5, 5}, {100, 126, 105, 21, "+", 5, 5}, {100, 120, 100, 20, "", 0, 0},
    {99.999, 120, 100, 20, "", 0, 0}, // the subtotal is 100.00 once rounded
    {-100, -108, -90, -18, "", -10, -10}, // a surcharge on a negative document reads as a negative amount
    {-90, -120, -100, -20, "-", 10, -11}, // 10 / -0.9 = -11.1
    {100, 123, 102.5, 20.5, "+", 2.5, 3}, // a half percent goes up
    {-100, -117, -97.5, -19.5, "", -2.5, -2}, // -2.5 goes up to -2
    {200, 233.4, 194.5, 38.9, "-", 5.5, 3}, // 5.5 / 2 = 2.75
    {0, 12, 10, 2, "+", 10, 0}, // no share of a zero subtotal
};

} // namespace

TEST(OrderAmounts, DocumentTotalsTable)
{
    for (const TotalsCase& c : totalsCases) {
        const OrderTotals totals = calculateOrderTotalAmount(c.linesSubTotal, c.gross);
        const std::string name = wireNumber(c.linesSubTotal).toStdString() + " / " + wireNumber(c.gross).toStdString();
        EXPECT_EQ(wireNumber(totals.subTotal), wireNumber(c.subTotal)) << name;
        EXPECT_EQ(wireNumber(totals.vat), wireNumber(c.vat)) << name;
        EXPECT_EQ(totals.extraAmountDirection, QString::fromLatin1(c.direction)) << name;
        EXPECT_EQ(wireNumber(totals.extraAmountPrice), wireNumber(c.extra)) << name;
        EXPECT_EQ(totals.extraAmountPercent, c.percent) << name;
        EXPECT_EQ(totals.total, c.gross) << name;
    }
}

TEST(OrderAmounts, DocumentSubTotalPricesLinesAndCountsUnpricedOnesApart)
{
    // Line 1: 2 x 10 less 10 % = 18. Line 2: standard 12 above list 10; with switch 50 off the net becomes 10,
    // so 1 x 10; with it on the given net 9 stays. Line 3 is unpriced. Bonus: 1 x 5. Package: t 7.5.
    pugi::xml_document items;
    loadXml(items, R"(<data><ps>
        <p i="A" q="2" sp="0" p="10" d="10" sd="10" t="18"/>
        <p i="B" q="1" sp="12" p="10" d="9" sd="0" t="9"/>
        <p i="C" q="3" sp="1" p="null" d="null" sd="0" t="null"/>
      </ps><bps><bp i="D" q="1" sp="0" p="5" d="5" sd="0" t="5"/></bps>
      <pps><pp i="K" q="3" p="3" d="2.5" t="7.5"/></pps></data>)");

    const LinesSubTotal off = documentLinesSubTotal(items, switchesOff, true);
    EXPECT_EQ(wireNumber(off.amount), QStringLiteral("40.5"));
    EXPECT_EQ(off.unpricedLines, 1);
    const LinesSubTotal on = documentLinesSubTotal(items, keepListPrice, true);
    EXPECT_EQ(wireNumber(on.amount), QStringLiteral("39.5"));
    const LinesSubTotal productsOnly = documentLinesSubTotal(items, switchesOff, false);
    EXPECT_EQ(wireNumber(productsOnly.amount), QStringLiteral("35.5"));

    // The open order's gross: 40.5 less a stored discount of 0.5 is 40, with VAT 48.
    EXPECT_EQ(wireNumber(documentGrossTotal(off.amount, QStringLiteral("-"), 0.5)), QStringLiteral("48"));
    EXPECT_EQ(wireNumber(documentGrossTotal(off.amount, QStringLiteral("+"), none)), QStringLiteral("48.6"));
}

TEST(OrderAmounts, CardAndOrderRowDisagreeWhenTheStandardPriceIsAboveTheList)
{
    // Both rules stand as they are: list 10, standard 12, net 9 with switch 50 off shows 12 / 9 on the product
    // card but 12 / 10 on the order row, where the list price becomes the net price.
    const ProductUnit unit{.listPrice = 10, .standardPrice = 12, .netPrice = 9};
    const ProductPrices card = productPrices({unit, {}, {}, 0, switchesOff});
    EXPECT_EQ(card.listPrice, 12);
    EXPECT_EQ(card.netPrice, 9);
    const LineAmounts row = calculateLineQuantitiesAndPrices(1, {}, 10, 12, 0, 0, 9, switchesOff);
    EXPECT_EQ(row.price, 12);
    EXPECT_EQ(row.discountPrice, 10);
    // With switch 50 on the two agree: 10 / 9.
    EXPECT_EQ(productPrices({unit, {}, {}, 0, keepListPrice}).listPrice, 10);
    EXPECT_EQ(calculateLineQuantitiesAndPrices(1, {}, 10, 12, 0, 0, 9, keepListPrice).discountPrice, 9);
}

namespace {

struct ShownLineCase {
    const char* name;
    const char* items; // a document holding the one line
    const char* row; // the line's figures as its row shows them
    const char* sum; // what the document's sums add for it
    int unpriced;
};

// Each line alone in a document: its row shows a total only where the sums add that same total. The rows of the
// open order, its lines lists, the draft view and the package products read the lines through these functions.
const ShownLineCase shownLineCases[] = {
    {"priced product", R"(<data><ps><p q="2" sp="0" p="10" d="9" sd="0" t="18"/></ps></data>)",
        "2 box x 10bgn(-10%) = 18bgn", "18", 0},
    {"standard price above the list, specific discount",
        R"(<data><ps><p q="2" sp="12" p="10" d="9.5" sd="10" t="17.1"/></ps></data>)", "2 box x 12bgn(-25%) = 18bgn",
        "18", 0},
    // The client was cleared: the stored total is still list price x quantity, which the sums do not hold.
    {"client cleared", R"(<data><ps><p q="1" sp="0" p="6" d="null" sd="0" t="6"/></ps></data>)", "1 box", "0", 1},
    {"edited order line with a specific discount",
        R"(<data><ps><p q="4" sp="0" p="6" d="null" sd="10" t="24"/></ps></data>)", "4 box", "0", 1},
    {"stepper line", R"(<data><ps><p q="3" sp="5" p="null" d="null" sd="0" t="null"/></ps></data>)", "3 box", "0", 1},
    {"the same line once priced", R"(<data><ps><p q="1" sp="0" p="6" d="6" sd="0" t="6"/></ps></data>)",
        "1 box x 6bgn = 6bgn", "6", 0},
    {"unpriced bonus line", R"(<data><ps/><bps><bp q="1" sp="0" p="5" d="null" sd="0" t="5"/></bps></data>)", "1 box",
        "0", 1},
    {"priced bonus line", R"(<data><ps/><bps><bp q="1" sp="0" p="5" d="5" sd="10" t="4.5"/></bps></data>)",
        "1 box x 5bgn(-10%) = 4.5bgn", "4.5", 0},
    {"package", R"(<data><ps/><pps><pp q="2" mu="pack" p="3" d="2.5" t="5"/></pps></data>)", "2 pack x 2.5bgn = 5bgn",
        "5", 0},
    {"package without its total", R"(<data><ps/><pps><pp q="2" mu="pack" p="3" d="2.5" t="null"/></pps></data>)",
        "2 pack", "0", 1},
};

} // namespace

TEST(OrderAmounts, ALineRowShowsOnlyTheTotalTheSumsAdd)
{
    const QString currency = QStringLiteral("bgn");
    for (const ShownLineCase& c : shownLineCases) {
        pugi::xml_document items;
        loadXml(items, c.items);
        const pugi::xml_node data = items.child("data");
        const pugi::xml_node package = data.child("pps").child("pp");
        pugi::xml_node line = data.child("ps").child("p");
        if (!line)
            line = data.child("bps").child("bp");
        const LineAmounts amounts
            = package ? packageLineAmounts(package) : storedLineAmounts(line, QStringLiteral("box"), switchesOff);
        EXPECT_EQ(lineAmountsText(amounts, currency).toStdString(), c.row) << c.name;
        EXPECT_EQ(amounts.priced(), c.unpriced == 0) << c.name;

        const LinesSubTotal sum = documentLinesSubTotal(items, switchesOff, true);
        EXPECT_EQ(wireNumber(sum.amount), QString::fromLatin1(c.sum)) << c.name;
        EXPECT_EQ(sum.unpricedLines, c.unpriced) << c.name;

        // The provision query carries each product line's total as the sums count it.
        if (data.child("ps").child("p")) {
            pugi::xml_document query;
            provisionQueryBuild(query, items, {}, {}, switchesOff, {});
            EXPECT_STREQ(query.child("data").child("o").child("ls").child("l").child_value("t"), c.sum) << c.name;
        }
    }
}
