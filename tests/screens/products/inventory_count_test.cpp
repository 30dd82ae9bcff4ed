// Counting a product into the physical inventory from the product screen: a count of 0 is a count, it belongs to
// the agent's own storage location whatever product was open before, and "delete" takes it away after a question.
#include "products_fixture.h"
#include "screens/products/product_screen.h"
#include "screens/products/product_screen_state.h"

namespace {

struct InventoryCount : ProductsFixture { };

TEST_F(InventoryCount, ZeroIsStoredInTheAgentsLocationAndDeleteAsksFirst)
{
    core->user.storageLocation = QStringLiteral("L1");
    answer(Operation::GetProductDetails, "<data><mus><mu i='PCS' p='1' stdp='0' d='1' c='1'/></mus></data>");
    pugi::xml_document rows;
    rows.load_string("<r><p i='P0' s='S9' sl='OTHER'/><p i='P1' c='C1' mu='PCS'>Salt</p></r>");
    productScreenOpen(*core, rows.first_child().first_child()); // another store's product, opened before
    core->editing.choiseAddProductType = QStringLiteral("availability_in_the_warehouse");
    productScreenOpen(*core, rows.first_child().last_child());
    walk({Screen::Menu, Screen::Product});
    EXPECT_EQ(core->editing.quantity, QuantityEntry::number(0));
    productScreenAddProductToBasket(*core);
    settle();
    pugi::xml_node lines = DocumentItemsView(core->documents.availabilityInTheWarehouseItems).productLines();
    pugi::xml_node count = lines.find_child_by_attribute("p", "i", "P1");
    ASSERT_TRUE(count) << "0 is a valid count";
    EXPECT_STREQ(count.attribute("q").value(), "0");
    EXPECT_STREQ(count.attribute("sl").value(), "L1");

    walk({Screen::Product});
    tap(iconCentre(actionBarIcon(*core, QStringLiteral("delete"))));
    settle();
    EXPECT_TRUE(lines.find_child_by_attribute("p", "i", "P1")) << "nothing goes before the answer";
    tap(dialogButton("warningScreen", "ok"));
    settle();
    EXPECT_FALSE(lines.find_child_by_attribute("p", "i", "P1"));
}

} // namespace
