// The messages menu: received transfers, ready orders and wage statements with the counts the poll last reported.
#pragma once

#include <QString>
#include <pugixml.hpp>

struct Core;

void notificationsScreenBuild(Core& core);
void notificationsScreenRemove(Core& core);
// "View" of the new-messages warning: opens the menu, then tells the configuration server the notices were seen.
void notificationsScreenGotoNotificationsScreen(Core& core);

// The count shown beside an entry: as sent below 10, "9+" from 10, nothing when not above 0 or not a number.
QString notificationsCountText(pugi::xml_node counts, const char* attribute);
