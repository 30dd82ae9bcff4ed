// The product screen's pickers: the lot, the measure unit, and the read-only list of the product's coding systems.
#pragma once

struct Core;

void lotsScreenBuild(Core& core);
void measureUnitScreenBuild(Core& core);
void codingSystemsScreenBuild(Core& core);
// The remove operation of the three.
void productPickerScreenRemove(Core& core);
