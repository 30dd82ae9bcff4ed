/*
 * Routes the store and storage-location pickers to the value they edit: the agent's defaults, the
 * basket product, one end of a transfer or a receipt's warehouse. The choice hangs on a mode kept
 * as text in core.user.storeSelectType, which has to be fixed before the selection, confirmation
 * and apply functions run, because they read it anew. Where the text is unset or unknown they fall
 * back to Main, and so work on the default store. The storage-location functions also take the
 * store under view from core.user.storeTemp.
 */
#include "screens/login/store_choice.h"

#include "core/core.h"

#include <array>
#include <utility>

namespace {

// Both directions of the conversion read this table. A mode without a row here could not be set:
// setStoreSelectMode would leave the previous text standing.
constexpr std::array<std::pair<StoreSelectMode, const char*>, 5> modeNames{{
    {StoreSelectMode::Main, "main"},
    {StoreSelectMode::Basket, "basket"},
    {StoreSelectMode::TransferFrom, "transfer_warehouse_from"},
    {StoreSelectMode::TransferTo, "transfer_warehouse_to"},
    {StoreSelectMode::WarehouseReceipt, "warehouse_receipt_warehouse"},
}};

// Every product line of the open sales order takes the default store and storage location.
void moveOrderLines(Core& core)
{
    // Named locals keep the bytes behind constData() alive for the whole loop. An unset store is
    // written to the lines as an empty value.
    const QByteArray store = core.user.store.value_or(QString()).toUtf8();
    const QByteArray location = core.user.storageLocation.toUtf8();
    for (pugi::xml_node line : DocumentItemsView(core.documents.basket.items).productLines().children("p")) {
        // For an attribute that is not there pugixml returns an empty handle, and setting a value
        // on that does nothing, so such a line gets the attribute appended.
        line.attribute("s") ? line.attribute("s").set_value(store.constData())
                            : line.append_attribute("s").set_value(store.constData());
        line.attribute("sl") ? line.attribute("sl").set_value(location.constData())
                             : line.append_attribute("sl").set_value(location.constData());
    }
}

bool hasProductLines(const Core& core)
{
    return bool(DocumentItemsView(core.documents.basket.items).productLines().child("p"));
}

} // namespace

std::optional<StoreSelectMode> storeSelectMode(const Core& core)
{
    if (!core.user.storeSelectType)
        return std::nullopt;
    for (const auto& [mode, name] : modeNames)
        if (*core.user.storeSelectType == QLatin1String(name))
            return mode;
    return std::nullopt;
}

void setStoreSelectMode(Core& core, StoreSelectMode mode)
{
    for (const auto& [each, name] : modeNames)
        if (each == mode)
            core.user.storeSelectType = QString::fromLatin1(name);
}

void storeScreenFixMode(Core& core, Screen previous)
{
    switch (previous) {
    case Screen::User:
    case Screen::OpenOrder:
        setStoreSelectMode(core, StoreSelectMode::Main);
        break;
    case Screen::Product:
        setStoreSelectMode(core, StoreSelectMode::Basket);
        core.user.storeTemp2 = core.editing.basketProductStore;
        core.user.storageLocationTemp = core.editing.basketProductStorageLocation;
        break;
    default:
        break;
    }
}

void storageLocationsScreenFixMode(Core& core, Screen previous)
{
    if (previous != Screen::Product)
        return;
    setStoreSelectMode(core, StoreSelectMode::Basket);
    // storeTemp is the store that storageLocationsScreenApply writes beside the chosen location.
    // Without this copy a value left from an earlier visit would give the product a location under
    // the wrong store.
    core.user.storeTemp = core.editing.basketProductStore;
    core.user.storeTemp2 = core.editing.basketProductStore;
    core.user.storageLocationTemp = core.editing.basketProductStorageLocation;
}

QString storeScreenSelected(const Core& core)
{
    switch (storeSelectMode(core).value_or(StoreSelectMode::Main)) {
    case StoreSelectMode::Main:
        return core.user.store.value_or(QString());
    case StoreSelectMode::Basket:
        return core.editing.basketProductStore;
    case StoreSelectMode::TransferFrom:
        return core.documents.transfer.warehouseFrom;
    case StoreSelectMode::TransferTo:
        return core.documents.transfer.warehouseTo;
    case StoreSelectMode::WarehouseReceipt:
        return core.documents.warehouseReceipt.warehouse;
    }
    return {};
}

bool storeScreenOffersLocations(const Core& core)
{
    const StoreSelectMode mode = storeSelectMode(core).value_or(StoreSelectMode::Main);
    return mode == StoreSelectMode::Main || mode == StoreSelectMode::Basket;
}

bool storeScreenNeedsConfirmation(const Core& core)
{
    // The default store alone can carry order lines along, and an order without product lines has
    // nothing to move, so in other cases the question is left out.
    return storeSelectMode(core).value_or(StoreSelectMode::Main) == StoreSelectMode::Main && hasProductLines(core);
}

bool storageLocationSelected(const Core& core, const QString& location)
{
    const QString viewed = core.user.storeTemp.value_or(QString());
    switch (storeSelectMode(core).value_or(StoreSelectMode::Main)) {
    case StoreSelectMode::Main:
        // Store and location both have to match. With default store A and no location, viewing
        // store B compares the empty row with an empty location; only A differing from B keeps
        // that row unselected.
        return core.user.store.value_or(QString()) == viewed && core.user.storageLocation == location;
    case StoreSelectMode::Basket:
        return core.editing.basketProductStore == viewed && core.editing.basketProductStorageLocation == location;
    default:
        return false;
    }
}

void storeScreenApply(Core& core, const QString& value, bool moveLines)
{
    switch (storeSelectMode(core).value_or(StoreSelectMode::Main)) {
    case StoreSelectMode::Main:
        // A storage location belongs to its store: another store starts without one.
        if (value != core.user.store.value_or(QString()))
            core.user.storageLocation.clear();
        // Assigned after the comparison above, which would otherwise find the stores equal and
        // keep the old location. Choosing the same store again leaves its location alone.
        core.user.store = value;
        // moveOrderLines copies the defaults, so they have to be final by now. After a change of
        // store the lines receive the new store and an empty location.
        if (moveLines)
            moveOrderLines(core);
        break;
    case StoreSelectMode::Basket:
        if (value != core.editing.basketProductStore)
            core.editing.basketProductStorageLocation.clear();
        core.editing.basketProductStore = value;
        break;
    case StoreSelectMode::TransferFrom:
        core.documents.transfer.warehouseFrom = value;
        break;
    case StoreSelectMode::TransferTo:
        core.documents.transfer.warehouseTo = value;
        break;
    case StoreSelectMode::WarehouseReceipt:
        core.documents.warehouseReceipt.warehouse = value;
        break;
    }
}

void storageLocationsScreenApply(Core& core, const QString& value, bool moveLines)
{
    const QString viewed = core.user.storeTemp.value_or(QString());
    switch (storeSelectMode(core).value_or(StoreSelectMode::Main)) {
    case StoreSelectMode::Main:
        core.user.storageLocation = value;
        // The location is written together with the store it was viewed under, so picking a
        // location in another store moves the default store as well.
        core.user.store = viewed;
        if (moveLines)
            moveOrderLines(core);
        break;
    case StoreSelectMode::Basket:
        core.editing.basketProductStorageLocation = value;
        core.editing.basketProductStore = viewed;
        break;
    // Transfer and receipt modes have no location to write; storeScreenOffersLocations returns
    // false for them.
    default:
        break;
    }
}
