// The open warehouse receipt: its client and object, store, type, expenditure type, status, note and lines, with
// the send, reset and add icons; the account's switches fix the type and the status and ask for more.
#pragma once

#include <QString>

struct Core;

// The one way into the receipt, from the menu (forward) and on every step back to it: values of the custom
// properties loaded in another language are loaded again first.
void warehouseScreenGotoOpenWarehouseReceipt(Core& core, bool fromMenu);
// True when the values had to be loaded first; their answer then shows the receipt.
bool openWarehouseReceiptReloadValuesFirst(Core& core);

void openWarehouseReceiptScreenBuild(Core& core);
void openWarehouseReceiptScreenListBuild(Core& core);
void openWarehouseReceiptScreenRemove(Core& core);

void openWarehouseReceiptScreenSend(Core& core);
void openWarehouseReceiptScreenCreateWarehouseReceiptWithDelete(Core& core);
// Empties client, object, store, note and lines; type, status and the expenditure type stay.
void openWarehouseReceiptScreenClear(Core& core, bool rebuild = true);
void openWarehouseReceiptScreenClientClear(Core& core);
void openWarehouseReceiptScreenNoteClear(Core& core, bool rebuild);
void openWarehouseReceiptScreenProductRemove(Core& core, const QString& productId, const QString& lot);

// The booked receipt: the open one emptied, shown again and the success told.
void requestCreateWarehouseReceiptWithDeleteLoaded(Core& core);
