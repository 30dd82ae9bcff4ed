// The lots picker: lot modes then the product's named lots, none of the modes in a warehouse receipt, and the
// product screen's fallback when its lot is gone.
#include "products_fixture.h"
#include "ui/lists/list_rows.h"

namespace {

// Two lots with different free quantities, so a mix-up shows: the 4 of the first comes out on row
// 3, "Without lot", and the 5.5 of L77 on row 4 under its own name.
constexpr const char* details
    = "<data><mus><mu i='PCS' p='2' stdp='0' d='2' c='1'/></mus><aq mu='PCS'>9</aq>"
      "<ls><l i=''><n/><aq mu='PCS'>4</aq></l><l i='L77'><n>Lot 77</n><aq mu='PCS'>5.5</aq></l>"
      "</ls></data>";

struct LotsPicker : ProductsFixture {
    // The picker is reached by walk without tapping a product row, so the product and its unit are
    // put into editing by hand, after the base SetUp has prepared the fixture.
    void SetUp() override
    {
        ProductsFixture::SetUp();
        answer(Operation::GetProductDetails, details);
        core->editing.product = ProductRecord{.id = QStringLiteral("P1"), .name = QStringLiteral("Tea")};
        core->editing.measureUnit = QStringLiteral("PCS");
    }
    // A missing row gives an empty string instead of a null dereference, so the comparison fails
    // with the row number. For row 0 only the label shows this, as its sub label is expected to be
    // empty.
    QString rowText(int index, std::u16string_view field = u"label")
    {
        QQuickItem* row = searchableListRowItem(*core, index);
        return row ? shownPlain(child(row, field)) : QString();
    }
};

TEST_F(LotsPicker, ModesThenNamedLotsAndSetGoesBack)
{
    core->editing.basketProductLot = QStringLiteral("L77");
    walk({Screen::Menu, Screen::Product, Screen::Lots});
    // Rows 0 to 3 are the lot modes and row 4 is the one named lot.
    ASSERT_EQ(searchableListShownCount(*core), 5);
    // Every row has its two lines, the modes without a free quantity too: the name, and under it what is free.
    const struct {
        int row;
        QString label;
        QString subLabel;
    } rows[] = {
        {0, "Automatically", ""},
        {3, "Without lot", "free: 4 pcs."},
        {4, "Lot 77", "free: 5.5 pcs."},
    };
    for (const auto& expected : rows) {
        EXPECT_EQ(rowText(expected.row), expected.label) << expected.row;
        EXPECT_EQ(rowText(expected.row, u"sub_label"), expected.subLabel) << expected.row;
        EXPECT_DOUBLE_EQ(child(searchableListRowItem(*core, expected.row), u"line")->y(), 185) << expected.row;
    }
    EXPECT_DOUBLE_EQ(searchableListRowY(*core, 4) - searchableListRowY(*core, 3), 188);
    EXPECT_TRUE(rowControlSelected(searchableListRowItem(*core, 4))) << "the product's lot is chosen";

    // Row 1 takes the choice away from the preselected L77. After "set", both the stored lot,
    // "one", and its display name, "One lot", must have changed.
    tap(rowControl(searchableListRowItem(*core, 1)));
    tap(iconCentre(actionBarIcon(*core, QStringLiteral("set"))));
    settle();
    EXPECT_EQ(core->navigation.currentScreen, Screen::Product);
    // An object released with deleteLater lives on until its DeferredDelete event is handled.
    // Sending those events here makes the next check see what is really left.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(core->inputs.quantityNativeText) << "back from a picker the quantity input stays closed";
    EXPECT_EQ(core->editing.basketProductLot, "one");
    EXPECT_EQ(core->editing.basketProductLotName, "One lot");
}

TEST_F(LotsPicker, ReceiptListsOnlyNamedLotsAndSetWithNoneChosenGoesBackUnchanged)
{
    core->editing.choiseAddProductType = QStringLiteral("open_warehouse_receipt");
    // "auto" is a mode and the receipt lists just Lot 77, so no row matches the stored lot and
    // "set" has nothing to write.
    core->editing.basketProductLot = QStringLiteral("auto");
    walk({Screen::Menu, Screen::Product, Screen::Lots});
    ASSERT_EQ(searchableListShownCount(*core), 1);
    EXPECT_FALSE(rowControlSelected(searchableListRowItem(*core, 0))) << "a lot mode is no row here";
    tap(iconCentre(actionBarIcon(*core, QStringLiteral("set"))));
    // A toast gets 100 ms to appear, and is looked for before settle, which could outlast it.
    advance(100);
    EXPECT_FALSE(core->dialogs.toast) << "no choice asked for";
    settle();
    EXPECT_EQ(core->navigation.currentScreen, Screen::Product);
    EXPECT_EQ(core->editing.basketProductLot, "auto");
}

TEST_F(LotsPicker, ALotNoLongerThereFallsBackToTheOrdersMode)
{
    core->editing.basketProductLot = QStringLiteral("GONE");
    // The answer has no lot GONE, so the product screen takes the order's own mode, where 2 stands
    // for "old".
    core->documents.basket.lot = 2;
    walk({Screen::Menu});
    core->navigation.nextScreen = Screen::Product;
    core->navigation.changeScreenType = ChangeType::Forward;
    changeScreen(*core);
    EXPECT_EQ(core->editing.basketProductLot, "old");
    EXPECT_TRUE(core->dialogs.toast) << "the agent is told the lot is gone";
    settle();
}

} // namespace
