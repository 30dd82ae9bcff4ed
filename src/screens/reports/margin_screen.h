// The margin analysis: each client's sales, cost price and margin over a period, and its period filter.
#pragma once

#include <QString>
#include <pugixml.hpp>

struct Core;

void analysisOfTheMarginScreenBuild(Core& core);
void analysisOfTheMarginScreenRemove(Core& core);
void analysisOfTheMarginScreenFiltersBuild(Core& core);
void analysisOfTheMarginScreenFiltersRemove(Core& core);

// A client row's sub label, lower-cased: sum and cost price with the currency, then the margin percent.
QString marginRowSubLabel(pugi::xml_node margin, int language);
