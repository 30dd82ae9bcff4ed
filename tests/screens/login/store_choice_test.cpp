/*
 * Checks what a choice in the store picker or the storage location picker changes. The select mode
 * decides this: the user's default store with its location, the basket product being edited, or
 * one warehouse field of a transfer or receipt. A test first settles the mode, through the
 * fix-mode call for the screen the picker was opened from or by setting it directly, and then
 * applies a choice. It then reads back the fields and the basket lines, to show what moved and
 * also what had to stay.
 */
#include "core/core.h"
#include "screens/login/store_choice.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

class StoreChoice : public ::testing::Test {
protected:
    void SetUp() override
    {
        core.user.store = QStringLiteral("10");
        core.user.storageLocation = QStringLiteral("100");
    }

    // The product id is the same on each line, so lines differ only by store and storage location.
    void addLine(const char* store, const char* location)
    {
        pugi::xml_node line = DocumentItemsView(core.documents.basket.items).productLines().append_child("p");
        line.append_attribute("i").set_value("p1");
        line.append_attribute("s").set_value(store);
        line.append_attribute("sl").set_value(location);
    }

    QStringList lineStores() const
    {
        // Each line becomes "store/location". An empty location leaves the slash at the end, as in
        // "10/", so a lost location shows in the comparison.
        QStringList result;
        for (pugi::xml_node line : DocumentItemsView(core.documents.basket.items).productLines().children("p"))
            result.append(QString::fromUtf8(line.attribute("s").value()) + "/" + line.attribute("sl").value());
        return result;
    }

    // Members are built in declaration order, so the platform must stand before the core that
    // takes it.
    Platform platform;
    Core core{platform, nullptr};
};

TEST_F(StoreChoice, MainModeMovesTheDefaultAndAsksOnlyWithLines)
{
    storeScreenFixMode(core, Screen::User);
    EXPECT_EQ(storeSelectMode(core), StoreSelectMode::Main);
    EXPECT_FALSE(storeScreenNeedsConfirmation(core));
    EXPECT_TRUE(storeScreenOffersLocations(core));
    EXPECT_EQ(storeScreenSelected(core), QStringLiteral("10"));

    addLine("10", "100");
    // The second line has no storage location, so the "Yes" below must fill one in as well as
    // replace one.
    addLine("10", "");
    EXPECT_TRUE(storeScreenNeedsConfirmation(core));

    // "No": the default moves and loses its storage location, the lines stay.
    storeScreenApply(core, "20", false);
    EXPECT_EQ(core.user.store, QStringLiteral("20"));
    EXPECT_EQ(core.user.storageLocation, QString());
    EXPECT_EQ(lineStores(), (QStringList{"10/100", "10/"}));

    // The same store again keeps its storage location; "Yes" moves every line.
    core.user.storageLocation = QStringLiteral("200");
    storeScreenApply(core, "20", true);
    EXPECT_EQ(core.user.storageLocation, QStringLiteral("200"));
    EXPECT_EQ(lineStores(), (QStringList{"20/200", "20/200"}));
}

TEST_F(StoreChoice, StorageLocationOfAnotherStoreSetsBoth)
{
    storeScreenFixMode(core, Screen::OpenOrder);
    // The location picker works on storeTemp. While that is 30 and the default store is 10,
    // neither the default's location 100 nor the empty choice counts as selected.
    core.user.storeTemp = QStringLiteral("30");
    EXPECT_FALSE(storageLocationSelected(core, "100"));
    EXPECT_FALSE(storageLocationSelected(core, ""));
    addLine("10", "100");
    storageLocationsScreenApply(core, "300", true);
    EXPECT_EQ(core.user.store, QStringLiteral("30"));
    EXPECT_EQ(core.user.storageLocation, QStringLiteral("300"));
    EXPECT_TRUE(storageLocationSelected(core, "300"));
    EXPECT_EQ(lineStores(), (QStringList{"30/300"}));
    // The default store is 30 by now, the same as storeTemp, so an empty location is a real choice
    // and shows as selected.
    storageLocationsScreenApply(core, "", false);
    EXPECT_TRUE(storageLocationSelected(core, ""));
}

TEST_F(StoreChoice, ProductModeNeverTouchesTheDefault)
{
    core.editing.basketProductStore = QStringLiteral("10");
    core.editing.basketProductStorageLocation = QStringLiteral("101");
    addLine("10", "100");
    storeScreenFixMode(core, Screen::Product);
    EXPECT_EQ(storeSelectMode(core), StoreSelectMode::Basket);
    // Fixing the mode copies the product's store and location into the temporary fields the picker
    // starts from.
    EXPECT_EQ(core.user.storeTemp2, QStringLiteral("10"));
    EXPECT_EQ(core.user.storageLocationTemp, QStringLiteral("101"));
    EXPECT_FALSE(storeScreenNeedsConfirmation(core));

    // Even with true for moving the lines, only the edited product changes. Its location 101 goes,
    // because it belonged to store 10.
    storeScreenApply(core, "20", true);
    EXPECT_EQ(core.editing.basketProductStore, QStringLiteral("20"));
    EXPECT_EQ(core.editing.basketProductStorageLocation, QString());
    EXPECT_EQ(core.user.store, QStringLiteral("10"));
    EXPECT_EQ(core.user.storageLocation, QStringLiteral("100"));
    EXPECT_EQ(lineStores(), (QStringList{"10/100"}));
}

TEST_F(StoreChoice, StorageLocationsOpenedFromTheProductUseTheProductsStore)
{
    // A stale main mode left by the settings must not let the product screen's picker move the default store.
    storeScreenFixMode(core, Screen::User);
    core.user.storeTemp = QStringLiteral("30");
    core.editing.basketProductStore = QStringLiteral("20");
    storageLocationsScreenFixMode(core, Screen::Product);
    EXPECT_EQ(storeSelectMode(core), StoreSelectMode::Basket);
    // The 30 left in storeTemp is replaced by the product's own store, so location 201 is saved
    // under store 20.
    EXPECT_EQ(core.user.storeTemp, QStringLiteral("20"));
    storageLocationsScreenApply(core, "201", true);
    EXPECT_EQ(core.editing.basketProductStore, QStringLiteral("20"));
    EXPECT_EQ(core.editing.basketProductStorageLocation, QStringLiteral("201"));
    EXPECT_EQ(core.user.store, QStringLiteral("10"));
    EXPECT_EQ(core.user.storageLocation, QStringLiteral("100"));

    // Coming back from the store picker keeps whatever mode that picker had.
    storeScreenFixMode(core, Screen::User);
    storageLocationsScreenFixMode(core, Screen::Store);
    EXPECT_EQ(storeSelectMode(core), StoreSelectMode::Main);
}

TEST_F(StoreChoice, TransferAndReceiptModesSetOnlyTheirField)
{
    // The mode is set before the screen is fixed, because a transfer has more than one warehouse
    // field. Opening from the transfer must keep the mode it finds.
    setStoreSelectMode(core, StoreSelectMode::TransferTo);
    storeScreenFixMode(core, Screen::OpenTransfer);
    EXPECT_EQ(storeSelectMode(core), StoreSelectMode::TransferTo);
    EXPECT_FALSE(storeScreenOffersLocations(core));
    addLine("10", "100");
    EXPECT_FALSE(storeScreenNeedsConfirmation(core));
    storeScreenApply(core, "20", true);
    EXPECT_EQ(core.documents.transfer.warehouseTo, QStringLiteral("20"));
    EXPECT_EQ(core.documents.transfer.warehouseFrom, QString());

    // The receipt's store is read back through storeScreenSelected, which follows the mode. The
    // default and the basket line are still as they were at the start.
    setStoreSelectMode(core, StoreSelectMode::WarehouseReceipt);
    storeScreenApply(core, "30", false);
    EXPECT_EQ(storeScreenSelected(core), QStringLiteral("30"));
    EXPECT_EQ(core.user.store, QStringLiteral("10"));
    EXPECT_EQ(lineStores(), (QStringList{"10/100"}));
}

} // namespace
