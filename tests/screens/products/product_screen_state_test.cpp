// Opening a product: what it takes from the row and the document by context, and the quantity it starts with.
#include "core/core.h"
#include "screens/products/product_screen_state.h"

#include <gtest/gtest.h>

namespace {

// Opens a product from an XML row and reads what landed in core.editing. SetUp supplies the
// agent's and the basket's values that stand in where a row brings none. Two calls run in a fixed
// order: productScreenOpen leaves the quantity NotSet, and productScreenPrefillQuantity then fills
// it from the order line or the stored pick of the same product, or with 0. Both work on the one
// shared core, so a second opening has to replace what the first one left there.
struct ProductScreenState : ::testing::Test {
    Platform platform;
    Core core{platform, nullptr};
    pugi::xml_document rows;

    void SetUp() override
    {
        core.user.language = 0;
        core.user.store = QStringLiteral("DEF");
        core.user.storageLocation = QStringLiteral("DEFSL");
        core.documents.orderType = OrderType::Basket;
        core.documents.basket.specificDiscount = 3;
        core.editing.choiseAddProductType = QStringLiteral("open_order");
    }
    pugi::xml_node row(const char* xml)
    {
        // The returned node lives in `rows`, so a second call invalidates the node from the first;
        // open the product before asking for the next row.
        rows.reset();
        rows.load_string(xml);
        return rows.first_child();
    }
    void orderLine(const char* xml)
    {
        pugi::xml_document line;
        line.load_string(xml);
        // The copy is deep and belongs to the basket, so the local document may go at the end of
        // this function.
        DocumentItemsView(core.documents.basket.items).productLines().append_copy(line.first_child());
    }
};

TEST_F(ProductScreenState, ListRowTakesDefaultsAndTheLinesQuantityInItsUnit)
{
    orderLine("<p i='P1' q='3' dq='36' mu='BOX' l='auto'/>");
    // The row asks for PCS while the line holds 3 BOX: opening takes the row's unit, and the
    // prefill below swaps it together with the quantity, taking q of 3 and not dq of 36.
    productScreenOpen(core, row("<p i='P1' c='C1' mu='PCS'>Tea</p>"));
    EXPECT_EQ(core.editing.basketProductStore, "DEF");
    EXPECT_EQ(core.editing.basketProductStorageLocation, "DEFSL");
    EXPECT_EQ(core.editing.basketProductSpecificDiscount, 3);
    EXPECT_EQ(core.editing.basketProductLot, "auto");
    EXPECT_EQ(core.editing.measureUnit, "PCS");
    EXPECT_EQ(core.editing.quantity.state(), QuantityEntry::State::NotSet);

    productScreenPrefillQuantity(core);
    // Three boxes stay three boxes: the quantity comes with the line's unit.
    EXPECT_EQ(core.editing.quantity, QuantityEntry::number(3));
    EXPECT_EQ(core.editing.measureUnit, "BOX");
}

TEST_F(ProductScreenState, TypedNegativeQuantityOutlivesARebuild)
{
    orderLine("<p i='P1' q='3' mu='PCS' l='auto'/>");
    productScreenOpen(core, row("<p i='P1' mu='PCS'/>"));
    // -1 is a set value, so the prefill leaves it alone although the line offers 3.
    core.editing.quantity = QuantityEntry::number(-1);
    productScreenPrefillQuantity(core);
    EXPECT_EQ(core.editing.quantity, QuantityEntry::number(-1));

    // Opening again drops the -1, or the prefill would keep it here too.
    productScreenOpen(core, row("<p i='NEW' mu='PCS'/>"));
    productScreenPrefillQuantity(core);
    EXPECT_EQ(core.editing.quantity, QuantityEntry::number(0)) << "a product without a line starts at 0";
}

TEST_F(ProductScreenState, DocumentLineKeepsItsOwnValuesEvenEmpty)
{
    productScreenOpen(
        core, row("<p i='P1' c='C1' s='S2' sl='' sd='-2.5' l='' ln='Without lot' mu='KG' bcmu='BOX'>Tea</p>"));
    EXPECT_EQ(core.editing.basketProductStore, "S2");
    EXPECT_EQ(core.editing.basketProductStorageLocation, "") << "an empty sl is 'without', not the default";
    EXPECT_EQ(core.editing.basketProductSpecificDiscount, -2.5) << "line discounts are fractional";
    EXPECT_EQ(core.editing.basketProductLot, "");
    EXPECT_EQ(core.editing.basketProductLotName, "Without lot");
    EXPECT_EQ(core.editing.measureUnit, "BOX") << "a scanned unit comes before the product's own";
}

TEST_F(ProductScreenState, InventoryCountUsesTheAgentsStorageLocation)
{
    // This opening leaves OTHERSL behind, so DEFSL further down shows that the next one writes the
    // location afresh.
    productScreenOpen(core, row("<p i='P0' s='OTHER' sl='OTHERSL'/>"));
    EXPECT_EQ(core.editing.basketProductStorageLocation, "OTHERSL");
    core.editing.choiseAddProductType = QStringLiteral("availability_in_the_warehouse");
    productScreenOpen(core, row("<p i='P1' mu='PCS'/>"));
    EXPECT_EQ(core.editing.basketProductStore, "DEF");
    EXPECT_EQ(core.editing.basketProductStorageLocation, "DEFSL");
}

TEST_F(ProductScreenState, PickingPresetsOnlyThisOrdersPick)
{
    // Two warehouse orders may number their lines alike; each keeps its own pick of the same product.
    pugi::xml_node picks = DocumentItemsView(core.documents.closedWarehouseOrder).productLines();
    pugi::xml_document stored;
    stored.load_string("<p woi='A' li='1' i='P1' c='C1' q='4'>Tea</p>");
    picks.append_copy(stored.first_child());
    core.editing.choiseAddProductType = QStringLiteral("closed_warehouse_order");
    // The 5 in neq differs from both expected quantities, so taking it for the preset would show.
    const char* line = "<l i='1'><p i='P1' c='C1' n='Tea'/><lot i=''/><neq>5</neq><mu i='PCS'>pcs</mu></l>";

    core.records.warehouseOrder = QStringLiteral("B");
    productScreenOpen(core, row(line));
    productScreenPrefillQuantity(core);
    EXPECT_EQ(core.editing.quantity, QuantityEntry::number(0)) << "order B has no pick of its own yet";

    core.records.warehouseOrder = QStringLiteral("A");
    productScreenOpen(core, row(line));
    productScreenPrefillQuantity(core);
    EXPECT_EQ(core.editing.quantity, QuantityEntry::number(4));
}

} // namespace
