// The settings screen: the user's company, store, affiliate, categories, cache, language, theme, printers,
// availability display, error reporting and statistics, and the version.
#pragma once

#include <pugixml.hpp>

struct Core;

void userScreenBuild(Core& core);
void userScreenRemove(Core& core);
void userScreenSetCache(Core& core, bool on);
void userScreenSetErrorReporting(Core& core, bool on);
void userScreenSetStats(Core& core, bool on);

// The root `data` of the stored login answer.
pugi::xml_node loginData(const Core& core);
