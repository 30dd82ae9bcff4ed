// The visit being entered: its client and object, on-site flag, start and end stamps, note and results.
#pragma once

struct Core;

void openVisitScreenBuild(Core& core);
void openVisitScreenRemove(Core& core);
// Resets the whole visit; with `rebuild` the screen shows it empty at once.
void openVisitScreenClear(Core& core, bool rebuild);
void openVisitScreenCreateVisitWithDelete(Core& core);
// The results picker of the visit.
void resultScreenBuild(Core& core);
