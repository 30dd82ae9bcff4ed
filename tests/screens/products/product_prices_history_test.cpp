// Taking a price the product was sold at: the percent against the unit's net price, and refusals that change nothing.
#include "products_fixture.h"
#include "screens/products/product_prices_history.h"
#include "ui/lists/list_rows.h"
#include "ui/lists/searchable_list.h"

namespace {

// The preset unit PCS, discount 7 and group 1 differ from what the chosen records would write, so
// a refused choice can be told from an accepted one. Tests change the answers or the group where
// they need another case.
struct PricesHistory : ProductsFixture {
    void SetUp() override
    {
        ProductsFixture::SetUp();
        core->editing.product = ProductRecord{.id = QStringLiteral("P1")};
        core->editing.measureUnit = QStringLiteral("PCS");
        core->editing.basketProductSpecificDiscount = 7;
        core->editing.basketProductDiscountGroup = QStringLiteral("1");
        // The units differ in their base price: PCS has net 10, BOX has net 90 under a standard
        // price of 100, and FREE has net 0, which leaves nothing to divide by.
        answer(Operation::GetProductDetails,
            "<data><mus>"
            "<mu i='PCS' p='12' stdp='0' d='10' c='1'/>"
            "<mu i='BOX' p='100' stdp='100' d='90' c='12'/>"
            "<mu i='FREE' p='0' stdp='0' d='0' c='1'/>"
            "</mus></data>");
        // Of these four records the prices 8 and 95 are listed; 0 and the text "n/a" are dropped.
        answer(Operation::GetProductPricesHistoryByClient,
            "<data><prices><p d='2026-11-02 10:00' q='3' un='pcs.' ui='PCS'>8</p><p ui='PCS'>0</p>"
            "<p ui='PCS'>n/a</p><p ui='BOX'>95</p></prices></data>");
    }
    // Tests call this midway, so the cases before it run without the switch and those after it
    // with it.
    void switch48() { answer(Operation::AccountConfig, "<data><c><ss><s i='48' v='1'/></ss></c></data>"); }
    pugi::xml_document record;
    // The returned node lives in the member document, so it stays valid after the return, but only
    // until the next call resets that document.
    pugi::xml_node recordOf(const char* price, const char* unit)
    {
        record.reset();
        pugi::xml_node p = record.append_child("p");
        p.append_attribute("ui") = unit;
        p.text().set(price);
        return p;
    }
};

TEST_F(PricesHistory, OnlyPositivePricesAreListed)
{
    EXPECT_EQ(productPricesHistoryRecords(*core).size(), 2u);
}

TEST_F(PricesHistory, EachPriceIsADateOverWhatWasSoldWithTheCurrencyStraightAfterThePrice)
{
    // This takes the place of the history answer from SetUp, so the two rows here are the whole
    // list.
    answer(Operation::GetProductPricesHistoryByClient,
        "<data><prices><p d='2026-12-27 09:00:00' q='3' un='Pcs.' ui='PCS'>2.0367</p>"
        "<p d='2026-11-02 10:00:00' q='12' un='кг' ui='PCS'>1234.5</p></prices></data>");
    walk({Screen::Menu, Screen::Product, Screen::ProductPricesHistory});
    ASSERT_EQ(searchableListShownCount(*core), 2);
    const struct {
        const char* date;
        const char* sold;
    } rows[] = {{"2026-12-27", "3 pcs. x 2.0367bgn"}, {"2026-11-02", "12 кг x 1\u00A0234.5bgn"}};
    // The time is cut from the date, "Pcs." is shown in lower case, the price keeps its four
    // decimals, and thousands are parted by a no-break space.
    for (int i = 0; i < 2; ++i) {
        QQuickItem* row = searchableListRowItem(*core, i);
        ASSERT_TRUE(row) << i;
        EXPECT_EQ(shownPlain(child(row, u"label")), QString::fromUtf8(rows[i].date)) << i;
        EXPECT_EQ(shownPlain(child(row, u"sub_label")), QString::fromUtf8(rows[i].sold)) << i;
        EXPECT_DOUBLE_EQ(child(row, u"line")->y(), 185) << i;
    }
    EXPECT_DOUBLE_EQ(searchableListRowY(*core, 1) - searchableListRowY(*core, 0), 188);
}

TEST_F(PricesHistory, PercentAgainstTheNetPriceOfTheRecordsUnit)
{
    struct Case {
        const char* price;
        const char* unit;
        double percent;
    };
    // The percent is what the price lies below the unit's net price: 8 against 10 gives 20, 12
    // gives -20, and 81 against 90 gives 10. With a net price of 0 the result is 0 and still no
    // refusal.
    for (const Case& c : {Case{"8", "PCS", 20}, Case{"12", "PCS", -20}, Case{"10", "PCS", 0}, Case{"81", "BOX", 10},
             Case{"5", "FREE", 0}}) {
        const HistoricPriceChoice choice = historicPriceChoice(*core, recordOf(c.price, c.unit));
        EXPECT_FALSE(choice.refusal) << c.price;
        EXPECT_DOUBLE_EQ(choice.specificDiscount, c.percent) << c.price << " " << c.unit;
    }
    switch48(); // the standard price 100 of a box lifts the base above its net price 90
    // Against the base of 100 the price 110 is 10 percent over; against the net price 90 it would
    // be about 22.
    EXPECT_DOUBLE_EQ(historicPriceChoice(*core, recordOf("110", "BOX")).specificDiscount, -10);
}

TEST_F(PricesHistory, RefusedChoicesChangeNothing)
{
    walk({Screen::Menu, Screen::Product, Screen::ProductPricesHistory});
    core->editing.basketProductDiscountGroup = QStringLiteral("1"); // the product screen took it from the details
    productPricesHistoryScreenSet(*core, recordOf("8", "KG"));
    EXPECT_EQ(core->editing.measureUnit, "PCS") << "a unit the product lacks";

    // Group 1 allows no discount with switch 48: neither the unit nor the discount change.
    switch48();
    // 81 against the lifted base of 100 would be a 19 percent discount. The limit must be checked
    // before the unit is written, or BOX would stay behind with the old discount of 7.
    productPricesHistoryScreenSet(*core, recordOf("81", "BOX"));
    EXPECT_EQ(core->editing.measureUnit, "PCS");
    EXPECT_EQ(core->editing.basketProductSpecificDiscount, 7);
    EXPECT_EQ(core->navigation.currentScreen, Screen::ProductPricesHistory);

    // An overcharge is never limited: it is taken, and the screen goes back.
    productPricesHistoryScreenSet(*core, recordOf("120", "BOX"));
    settle();
    EXPECT_EQ(core->editing.measureUnit, "BOX");
    // 120 against the base of 100 gives -20, which replaces the 7 together with the unit.
    EXPECT_DOUBLE_EQ(core->editing.basketProductSpecificDiscount, -20);
    EXPECT_EQ(core->navigation.currentScreen, Screen::Product);
}

} // namespace
