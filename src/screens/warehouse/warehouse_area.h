// What the warehouse documents area gives the application: its screens, its answer handlers and its scanner call.
#pragma once

#include "core/tables/screens.h"

struct Core;

// Fills the build and remove operations of the warehouse menu, the warehouse orders list and the picking screen.
void warehouseAreaRegister(ScreensList& screens);
// Fills the answer handlers of the warehouse orders and the picked receipt, and the picking screen's scan hook.
void warehouseAreaWire(Core& core);
