// What order entry gives the application: its screens and its calls from below.
#pragma once

#include "core/tables/screens.h"

struct Core;

// Fills the build and remove operations of the order entry screens.
void orderAreaRegister(ScreensList& screens);
// Fills the hooks through which the framework and the server link reach order entry.
void orderAreaWire(Core& core);
// Puts the debts check of a send in front of the debts list's own answer; wired after the debts screens.
void orderAreaWireDebtsCheck(Core& core);
