// The agent's wage statements: their list and one statement laid out as the configuration server computed it.
#pragma once

#include "screens/reports/report_totals.h"

#include <pugixml.hpp>
#include <vector>

struct Core;

void notificationsProfitsScreenBuild(Core& core);
void notificationsProfitsScreenRemove(Core& core);
void notificationsProfitScreenBuild(Core& core);
void notificationsProfitScreenRemove(Core& core);

// The statement's text block, line by line; every figure is shown as sent.
std::vector<SummaryLine> salaryStatementLines(pugi::xml_node statement, int language);
