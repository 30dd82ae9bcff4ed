// What the reports area gives the application: its screens and the handlers of its answers.
#pragma once

#include "core/tables/screens.h"

struct Core;

void reportsAreaRegister(ScreensList& screens);
void reportsAreaWire(Core& core);
