// The answer of the price request: the provision query that follows it carries the quantity asked for and the
// price just answered, never the figures of the screen's last build.
#include "products_fixture.h"
#include "screens/products/product_screen.h"
#include "screens/products/product_screen_state.h"

namespace {

struct ProductPriceAnswer : ProductsFixture { };

TEST_F(ProductPriceAnswer, ProvisionQueryIsRebuiltFromTheFreshAnswer)
{
    answer(Operation::AccountConfig, "<data><c><ss><s i='41' v='1'/></ss></c></data>");
    answer(Operation::GetProductDetails,
        "<data><mus><mu i='PCS' p='10' stdp='6' d='9' c='1'/></mus><ccs><dg>B</dg></ccs></data>");
    core->editing.product = ProductRecord{.id = QStringLiteral("P1")};
    core->editing.measureUnit = QStringLiteral("PCS");
    // What the last build left: a new product, no quantity yet, the unit's own net price.
    core->editing.basketProductCalculateProfitList = ProfitCalculationInputs{0, 6, 10, 9, QStringLiteral("B")};
    core->editing.quantity = QuantityEntry::number(3);
    core->editing.basketProductSpecificDiscount = 10;
    answer(Operation::GetProductPrice, "<data><p i='P1' m='PCS' d='8'/></data>");

    requestGetProductPriceLoaded(*core);

    ASSERT_TRUE(core->editing.basketProductCalculateProfitList);
    const ProfitCalculationInputs& query = *core->editing.basketProductCalculateProfitList;
    EXPECT_DOUBLE_EQ(query.quantity, 3);
    EXPECT_DOUBLE_EQ(query.netPrice, 7.2) << "the answered 8 less the line's 10 percent";
    EXPECT_DOUBLE_EQ(query.price, 10);
    EXPECT_DOUBLE_EQ(query.standardPrice, 6);
    EXPECT_EQ(query.discountGroup, "B");
}

TEST_F(ProductPriceAnswer, AUnitPriceThatIsNoNumberIsReportedOnceAndWritesAnUnpricedLine)
{
    core->user.errorReporting = true;
    answer(Operation::GetProductDetails, "<data><mus><mu i='PCS' p='10' stdp='6' d='0x1A' c='1'/></mus></data>");
    pugi::xml_document rows;
    rows.load_string("<r><p i='P1' c='C1' mu='PCS'>Salt</p></r>");
    productScreenOpen(*core, rows.first_child().first_child());
    walk({Screen::Menu, Screen::Product});
    walk({Screen::Product});
    const QString report = QStringLiteral("Not a number in the answer: get_product_details: d");
    EXPECT_EQ(core->errorReporting.errorReportingConsole.filter(report).size(), 1) << "once, though built twice";

    core->editing.quantity = QuantityEntry::number(2);
    productScreenAddProductToBasket(*core);
    settle();
    EXPECT_STREQ(orderLine("P1").attribute("d").value(), "null") << "not 26, and not 0";
    EXPECT_STREQ(orderLine("P1").attribute("t").value(), "null");
}

} // namespace
