// The performance monitor in the corner of the stage, switched by the user's statistics setting.
#pragma once

struct Core;

// Shows or hides the monitor by the setting; it is made on first use and kept for the run.
void statsScreenSet(Core& core);
// A tap on the monitor turns the setting off.
void statsScreenRemove(Core& core);
