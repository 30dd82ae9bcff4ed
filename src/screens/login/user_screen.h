// The settings screen: the user's company, store, affiliate, categories, cache, language, theme, printers,
// availability display, error reporting and statistics, and the version.
#pragma once

struct Core;

void userScreenBuild(Core& core);
void userScreenRemove(Core& core);
void userScreenSetCache(Core& core, bool on);
void userScreenSetErrorReporting(Core& core, bool on);
void userScreenSetStats(Core& core, bool on);
