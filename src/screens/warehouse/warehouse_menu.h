// The warehouse menu: the open transfer, the warehouse orders, the open receipt and the stock, each behind a switch.
#pragma once

struct Core;

void warehouseScreenBuild(Core& core);
void warehouseScreenRemove(Core& core);
