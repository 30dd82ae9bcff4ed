// What the sign-in, menu and settings area gives the application: its screens and its calls from below.
#pragma once

#include "core/tables/screens.h"

struct Core;

// Fills the build and remove operations of the login, menu, settings and picker screens.
void loginAreaRegister(ScreensList& screens);
// Fills the hooks through which the screen framework and the server link reach this area.
void loginAreaWire(Core& core);
