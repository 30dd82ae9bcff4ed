// One saved warehouse receipt with its lines, as the business server holds it. Its delete, edit and print icons
// have no operation behind them on the server, so each only says that the feature is not available.
#pragma once

#include <QString>

struct Core;

void closedWarehouseReceiptScreenViewWarehouseReceipt(Core& core, const QString& id);
void closedWarehouseReceiptScreenBuild(Core& core);
void closedWarehouseReceiptScreenRemove(Core& core);
