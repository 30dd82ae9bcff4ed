// The totals screen: one card summing up the list it was opened from.
#pragma once

struct Core;

void totalScreenBuild(Core& core);
void totalScreenRemove(Core& core);
