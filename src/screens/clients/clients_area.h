// What the client administration and visits area gives the application: its screens and its calls from below.
#pragma once

#include "core/tables/screens.h"

struct Core;

void clientsAreaRegister(ScreensList& screens);
void clientsAreaWire(Core& core);
