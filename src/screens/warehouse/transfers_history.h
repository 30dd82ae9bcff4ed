// The transfer orders of a period, searchable by number, date and stores, each opened in the closed transfer view;
// and the filter that chooses the period.
#pragma once

#include <QString>
#include <pugixml.hpp>

struct Core;

void transfersScreenBuild(Core& core);
void transfersScreenRemove(Core& core);
void transfersScreenFiltersBuild(Core& core);
void transfersScreenFiltersRemove(Core& core);

// What a search of the list matches for one transfer: its number, its date as answered and both stores.
QString transfersSearchText(pugi::xml_node transfer);
