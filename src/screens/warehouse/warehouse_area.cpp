/*
 * Connects the warehouse screens to the application at start: one function fills the screen table,
 * the other installs answer handlers and hooks. Navigation later calls the build and remove
 * functions from the table, while answers arrive at the handlers in core.dataControls. The two
 * navigation hooks share loadsBeforeShowing, which can hold back a screen until its data is
 * loaded. The installed lambdas keep a pointer to the Core, so it must outlive them.
 */
#include "screens/warehouse/warehouse_area.h"

#include "core/core.h"
#include "screens/warehouse/availability_in_the_warehouse.h"
#include "screens/warehouse/closed_transfer.h"
#include "screens/warehouse/closed_warehouse_receipt.h"
#include "screens/warehouse/open_transfer.h"
#include "screens/warehouse/open_warehouse_receipt.h"
#include "screens/warehouse/transfers_history.h"
#include "screens/warehouse/warehouse_menu.h"
#include "screens/warehouse/warehouse_order_picking.h"
#include "screens/warehouse/warehouse_orders.h"
#include "screens/warehouse/warehouse_receipts_history.h"
#include "ui/console.h"
#include "ui/kinds/period_list_screen.h"
#include "ui/navigation.h"

void warehouseAreaRegister(ScreensList& screens)
{
    // Writes both operations into the entry of a screen and replaces what stood there; a screen
    // missing from this list gets nothing from this area.
    const auto set = [&screens](Screen screen, void (*build)(Core&), void (*remove)(Core&)) {
        ScreenEntry& entry = screenEntry(screens, screen);
        entry.build = build;
        entry.remove = remove;
    };
    set(Screen::Warehouse, warehouseScreenBuild, warehouseScreenRemove);
    set(Screen::OpenTransfer, openTransferScreenBuild, openTransferScreenRemove);
    set(Screen::TransferSendingDate, transferSendingDateScreenBuild, transferSendingDateScreenRemove);
    set(Screen::TransferReceivingDate, transferReceivingDateScreenBuild, transferReceivingDateScreenRemove);
    set(Screen::OpenWarehouseReceipt, openWarehouseReceiptScreenBuild, openWarehouseReceiptScreenRemove);
    set(Screen::WarehouseOrders, warehouseOrdersScreenBuild, warehouseOrdersScreenRemove);
    set(Screen::WarehouseOrdersFilters, warehouseOrdersScreenFiltersBuild, warehouseOrdersScreenFiltersRemove);
    set(Screen::ClosedWarehouseOrder, closedWarehouseOrderScreenBuild, closedWarehouseOrderScreenRemove);
    set(Screen::Transfers, transfersScreenBuild, transfersScreenRemove);
    set(Screen::TransfersFilters, transfersScreenFiltersBuild, transfersScreenFiltersRemove);
    set(Screen::ClosedTransfer, closedTransferScreenBuild, closedTransferScreenRemove);
    set(Screen::AvailabilityInTheWarehouse, availabilityInTheWarehouseScreenBuild,
        availabilityInTheWarehouseScreenRemove);
    set(Screen::WarehouseReceipts, warehouseReceiptsScreenBuild, warehouseReceiptsScreenRemove);
    set(Screen::WarehouseReceiptsFilters, warehouseReceiptsScreenFiltersBuild, warehouseReceiptsScreenFiltersRemove);
    set(Screen::ClosedWarehouseReceipt, closedWarehouseReceiptScreenBuild, closedWarehouseReceiptScreenRemove);
}

namespace {

// The ways into the transfer and the receipt that must load something first: the talmuth account's unpriced
// transfer lines, and custom property values loaded in another language.
bool loadsBeforeShowing(Core& core)
{
    // The decision rests on the pending screen, so nextScreen must be set before either navigation
    // hook runs.
    const Screen next = core.navigation.nextScreen;
    if (next == Screen::OpenTransfer)
        return openTransferPriceLinesFirst(core);
    if (next == Screen::OpenWarehouseReceipt)
        return openWarehouseReceiptReloadValuesFirst(core);
    // False lets the change go ahead at once; for screens other than these two nothing is loaded
    // here.
    return false;
}

void wireHandlers(Core& core)
{
    Core* c = &core;
    DataControl& created = core.dataControls[Operation::CreateWarehouseReceiptWithDelete];
    // One create answer serves the open receipt and the receipt made from a picked order.
    created.successFunction = [c](Core& handled) {
        // The screen shown when the answer arrives decides, not the one that sent the request. On
        // the picking screen the picks of that order are cleared; anywhere else the open receipt
        // is emptied.
        if (c->navigation.currentScreen == Screen::ClosedWarehouseOrder)
            requestCreatePickedWarehouseReceiptLoaded(handled);
        else
            requestCreateWarehouseReceiptWithDeleteLoaded(handled);
    };
    core.dataControls[Operation::CreateTransferWithDelete].successFunction = requestCreateTransferWithDeleteLoaded;

    // The transfers filter's period stands only once its list has answered.
    periodFilterWire(core, Operation::GetTransfersByPeriod);

    DataControl& receipt = core.dataControls[Operation::GetWarehouseReceiptById];
    // Set only when the slot is still empty, so a handler installed earlier for this operation is
    // kept. That makes the result depend on the order in which areas are wired.
    if (!receipt.successFunction)
        receipt.successFunction = [](Core& handled) {
            consoleLine(handled, QStringLiteral("Request: get warehouse receipt by id loaded"));
            changeScreen(handled);
        };
}

} // namespace

void warehouseAreaWire(Core& core)
{
    Core* c = &core;
    // Handlers go in before the hooks, though neither group reads the other.
    wireHandlers(core);
    core.hooks.closedWarehouseOrderScreenBarcodeScanned = [c] { closedWarehouseOrderScreenBarcodeScanned(*c); };
    core.hooks.availabilityInTheWarehouseScreenClear = [c] { availabilityInTheWarehouseScreenClear(*c); };
    core.hooks.closedTransferScreenViewTransfer = [c](const QString& id) { closedTransferScreenViewTransfer(*c, id); };
    // The hook found here is copied into the lambda before the new one replaces it, which forms a
    // chain. The warehouse check runs first; if it returns true, the older hook is not called. A
    // later plain assignment to this hook would drop the whole chain, so further additions have to
    // wrap it the same way.
    core.uiHooks.changeScreenButtonBeforeChange = [c, other = core.uiHooks.changeScreenButtonBeforeChange] {
        return loadsBeforeShowing(*c) || (other && other());
    };
    // Chained like the hook above. The warehouse check ignores both screen arguments and looks at
    // the pending screen, while the older hook still receives them.
    core.uiHooks.backReload = [c, other = core.uiHooks.backReload](Screen current, Screen previous) {
        return loadsBeforeShowing(*c) || (other && other(current, previous));
    };
}
