// Every product source of the chooser, from its answer to a line of the open order through the row's stepper.
#include "products_fixture.h"
#include "screens/products/product_lists.h"
#include "ui/lists/list_rows.h"

namespace {

// Runs one scenario for six product screens: a canned answer with product P7 is shown as a row,
// the row's add icon is tapped once, and the basket must hold the line. Each Source pairs a screen
// with the operation whose answer feeds it. The search screen takes another path: it opens empty,
// and the test then hands in the answer and calls the result function itself.
struct Source {
    Screen screen;
    Operation operation;
};

struct ProductSourcesTest : ProductsFixture, ::testing::WithParamInterface<Source> { };

TEST_P(ProductSourcesTest, RowStepsALineIntoTheOrder)
{
    const Source source = GetParam();
    constexpr const char* products = "<data><ps><p i='P7' c='X-7' mu='PCS' stdp='3'>Juice</p></ps></data>";
    const bool search = source.screen == Screen::SearchProducts;
    // These lists show their row right after the walk, so the answer has to be in place before it.
    if (!search)
        answer(source.operation, products);
    walk({Screen::Menu, Screen::OpenOrder, Screen::ChoiseAddProductType, source.screen});
    EXPECT_EQ(core->editing.choiseAddProductType, "open_order");
    if (search) {
        EXPECT_EQ(searchableListShownCount(*core), 0) << "the search starts without rows";
        answer(source.operation, products); // as its result handler finds it
        searchProductsSearchFunctionPart2(*core);
        settle();
    }
    ASSERT_EQ(searchableListShownCount(*core), 1);
    // Only the sold-to-client list never asks for the stock of its rows.
    EXPECT_EQ(core->lists.currentVisibleScrollItems.size(), source.screen == Screen::SoldToClientProducts ? 0 : 1);
    QQuickItem* add = rowIcon(searchableListRowItem(*core, 0), true, 2);
    ASSERT_TRUE(add);
    tap(iconCentre(add));
    // One tap gives a quantity of 1; the price 3 comes from the row's stdp and S1 from the
    // fixture's agent, since the row names no store.
    const pugi::xml_node line = orderLine("P7");
    ASSERT_TRUE(line);
    EXPECT_STREQ(line.attribute("q").value(), "1");
    EXPECT_STREQ(line.attribute("sp").value(), "3");
    EXPECT_STREQ(line.attribute("s").value(), "S1");
}

INSTANTIATE_TEST_SUITE_P(Chooser, ProductSourcesTest,
    ::testing::Values(Source{Screen::ContractedProducts, Operation::GetProductsByClient},
        Source{Screen::SoldToClientProducts, Operation::GetSoldToClientProducts},
        Source{Screen::DivisionsProducts, Operation::GetProductsByDivisions},
        Source{Screen::AccentsProducts, Operation::GetAccentsProducts},
        Source{Screen::AllProducts, Operation::GetAllProducts},
        Source{Screen::SearchProducts, Operation::GetProductsBySearch}));

} // namespace
