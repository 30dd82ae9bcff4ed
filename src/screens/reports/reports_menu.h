// The reports menu: each entry asks for one report's list, or leads to a screen of another area.
#pragma once

struct Core;

void reportsScreenBuild(Core& core);
void reportsScreenRemove(Core& core);
