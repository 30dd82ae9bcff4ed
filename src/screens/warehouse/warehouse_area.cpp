#include "screens/warehouse/warehouse_area.h"

#include "core/core.h"
#include "screens/warehouse/warehouse_menu.h"
#include "screens/warehouse/warehouse_order_picking.h"
#include "screens/warehouse/warehouse_orders.h"

void warehouseAreaRegister(ScreensList& screens)
{
    const auto set = [&screens](Screen screen, void (*build)(Core&), void (*remove)(Core&)) {
        ScreenEntry& entry = screenEntry(screens, screen);
        entry.build = build;
        entry.remove = remove;
    };
    set(Screen::Warehouse, warehouseScreenBuild, warehouseScreenRemove);
    set(Screen::WarehouseOrders, warehouseOrdersScreenBuild, warehouseOrdersScreenRemove);
    set(Screen::WarehouseOrdersFilters, warehouseOrdersScreenFiltersBuild, warehouseOrdersScreenFiltersRemove);
    set(Screen::ClosedWarehouseOrder, closedWarehouseOrderScreenBuild, closedWarehouseOrderScreenRemove);
}

void warehouseAreaWire(Core& core)
{
    Core* c = &core;
    // The receipt answer serves the open receipt too; this area takes only the one made from a picked order.
    ResultHandler openReceipt = core.dataControls[Operation::CreateWarehouseReceiptWithDelete].successFunction;
    core.dataControls[Operation::CreateWarehouseReceiptWithDelete].successFunction = [c, openReceipt](Core& handled) {
        if (c->navigation.currentScreen == Screen::ClosedWarehouseOrder)
            requestCreatePickedWarehouseReceiptLoaded(handled);
        else if (openReceipt)
            openReceipt(handled);
    };
    core.hooks.closedWarehouseOrderScreenBarcodeScanned = [c] { closedWarehouseOrderScreenBarcodeScanned(*c); };
}
