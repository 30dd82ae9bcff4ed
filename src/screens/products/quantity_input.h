// The number input that opens over the quantity field of the product and package cards and keeps what is typed
// in the screen's quantity.
#pragma once

struct Core;

// Opens it over `core.inputs.currentQuantity`, its whole text selected; Enter calls the host's
// `core.inputs.quantityKeyDownFunction`. Leaving the field closes it.
void quantityBuild(Core& core);
// Closes it and shows the field's text again with the quantity as a plain number.
void quantityRemove(Core& core);
