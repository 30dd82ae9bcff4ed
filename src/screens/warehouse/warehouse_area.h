// What the warehouse documents area gives the application: its screens, its answer handlers and its scanner call.
#pragma once

#include "core/tables/screens.h"

struct Core;

// Fills the build and remove operations of the warehouse menu, the warehouse orders list with its filter and the
// picking screen.
void warehouseAreaRegister(ScreensList& screens);
// Fills the answer handler of the receipt made from a picked order, and the picking screen's scan hook.
void warehouseAreaWire(Core& core);
