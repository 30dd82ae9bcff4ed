// Picking one warehouse order: its lines by checkbox, scan or typed quantity, and the receipt made from the picks.
#pragma once

#include <QString>

struct Core;

// A row of the warehouse orders list: the order to pick, opened at once from the answer already held.
void closedWarehouseOrderScreenViewWarehouseReceipt(Core& core, const QString& orderId);
void closedWarehouseOrderScreenBuild(Core& core);
void closedWarehouseOrderScreenRemove(Core& core);
// A code from the scanner (core.inputs.barcode) while the order is shown.
void closedWarehouseOrderScreenBarcodeScanned(Core& core);
// Removes every pick of the order being picked, as once its receipt is booked.
void closedWarehouseOrderScreenClear(Core& core);
// The booked receipt of a picked order: its picks and its order go, and OK returns to the list.
void requestCreatePickedWarehouseReceiptLoaded(Core& core);
