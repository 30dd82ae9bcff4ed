/*
 * Builds the warehouse menu from four gated entries and starts what each one opens. The open
 * transfer is a plain screen change, the receipt goes through its own entry function, and the
 * orders and the stock first send a request. State those screens read later, such as the search
 * text and the stock's store, is set before the request goes out.
 */
#include "screens/warehouse/warehouse_menu.h"

#include "core/core.h"
#include "screens/warehouse/open_warehouse_receipt.h"
#include "server/account_config.h"
#include "server/diagnostic_log.h"
#include "server/operation_loader.h"
#include "ui/kinds/gated_menu_screen.h"
#include "ui/lists/search_bar.h"
#include "ui/navigation.h"

namespace {

void log(Core& core, const char* step)
{
    errorReportingAddToConsole(core, QStringLiteral("Warehouse screen: ") + QLatin1String(step));
}

void warehouseScreenGetWarehouseOrders(Core& core)
{
    log(core, "get warehouse orders");
    // A list entered anew from the menu starts without the search of an earlier visit.
    core.lists.searchQuery.clear();
    // No target screen is named here, unlike the stock request below, which passes its own.
    dataControlSend(core, Operation::GetWarehouseOrdersByPeriod);
}

void warehouseScreenGetAvailabilityInTheWarehouse(Core& core)
{
    // A user without a store leaves the stock's store as an empty text.
    log(core, "get availability in the warehouse");
    // The stock is always that of the user's own store, never one of an open transfer or receipt.
    core.editing.basketProductStore = core.user.store.value_or(QString());
    // Names the screen that products are opened from; the picking screen writes its own value to
    // the same field, so it has to be set on each entry.
    core.editing.choiseAddProductType = QStringLiteral("availability_in_the_warehouse");
    dataControlSendForward(core, Operation::GetAvailabilityInTheWarehouse, Screen::AvailabilityInTheWarehouse);
}

Gate gate(const Core& core, Switch which)
{
    // A switch that is off gives a locked entry, not a missing one; hiding is decided separately
    // for the whole menu.
    return switchOn(core, which) ? Gate::Open : Gate::Locked;
}

} // namespace

void warehouseScreenBuild(Core& core)
{
    log(core, "build");
    Core* c = &core;
    GatedMenuScreen screen;
    screen.title = Label::Warehouse;
    // With this switch on, locked entries are left out instead of being shown as locked.
    screen.hideLocked = switchOn(core, Switch::LeaveOutLocked);
    screen.entries = {
        {.name = QStringLiteral("transfer_order"),
            .caption = Label::TransferOrder,
            .gate = gate(core, Switch::TransferOrders),
            .open = changeScreenAction(core, {.nextScreen = Screen::OpenTransfer, .type = ChangeType::Forward})},
        {.name = QStringLiteral("warehouse_orders"),
            .caption = Label::WarehouseOrders,
            .gate = gate(core, Switch::WarehouseOrders),
            .open = [c] { warehouseScreenGetWarehouseOrders(*c); }},
        {.name = QStringLiteral("warehouse_receipt"),
            .caption = Label::WarehouseReceiptDocument,
            .gate = gate(core, Switch::WarehouseReceipt),
            .open = [c] { warehouseScreenGotoOpenWarehouseReceipt(*c, true); }},
        {.name = QStringLiteral("availability_in_the_warehouse"),
            .caption = Label::AvailabilityInWarehouse,
            .gate = gate(core, Switch::AvailabilityInTheWarehouse),
            .open = [c] { warehouseScreenGetAvailabilityInTheWarehouse(*c); }},
    };
    gatedMenuScreenBuild(core, screen);
}

void warehouseScreenRemove(Core& core)
{
    log(core, "remove");
    gatedMenuScreenRemove(core);
}
