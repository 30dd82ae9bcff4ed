// The client's own order date of the open sales order: picked on one date screen and kept as "yyyy-MM-dd".
#pragma once

#include <QDate>

struct Core;

void dateCustomScreenBuild(Core& core);
// Keeps the picked day, saves, and goes back to the open order (which prices its unpriced lines first).
void dateCustomScreenSet(Core& core, QDate picked);
void dateCustomScreenRemove(Core& core);
