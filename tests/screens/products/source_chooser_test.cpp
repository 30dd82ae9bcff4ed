// The source chooser: which rows each document shows, and the catalogue context each entry point sets.
#include "products_fixture.h"

namespace {

struct SourceChooser : ProductsFixture { };

TEST_F(SourceChooser, RowsAndContextByEntryPoint)
{
    struct Case {
        Screen from;
        OrderType kind;
        const char* context;
        int rows;
    };
    for (const Case& c : {Case{Screen::OpenOrder, OrderType::Basket, "open_order", 8},
             Case{Screen::OpenOrder, OrderType::Offer, "open_order", 5},
             Case{Screen::Reports, OrderType::Basket, "reports", 5}}) {
        core->documents.orderType = c.kind;
        walk({Screen::Menu, c.from, Screen::ChoiseAddProductType});
        EXPECT_EQ(core->editing.choiseAddProductType, c.context);
        EXPECT_EQ(searchableListShownCount(*core), c.rows) << c.context;
    }
    // Back from a list the context of the first entry stays.
    answer(Operation::GetAllProducts, "<data><ps/></data>");
    walk({Screen::AllProducts});
    actionBarBack(*core);
    settle();
    EXPECT_EQ(core->navigation.currentScreen, Screen::ChoiseAddProductType);
    EXPECT_EQ(core->editing.choiseAddProductType, "reports");
}

} // namespace
