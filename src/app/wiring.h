// The one place that fills the tables and hooks with every area's operations.
#pragma once

struct Core;

// Fills the screen table, the result handlers and the hooks that lower layers call up through.
void wireApplication(Core& core);

// The start-up of the application object, from nothing to the login screen.
void startApplication(Core& core);
