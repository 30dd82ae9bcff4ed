// The visits recorded in a period: the searchable list, its period filter and the view of one finished visit.
#pragma once

#include <QString>

struct Core;

void visitsScreenBuild(Core& core);
void visitsScreenRemove(Core& core);
void visitsScreenFiltersBuild(Core& core);
void visitsScreenFiltersRemove(Core& core);
void closedVisitScreenViewVisit(Core& core, const QString& id);
void closedVisitScreenBuild(Core& core);
void closedVisitScreenRemove(Core& core);
