// The lists of received transfers and of ready orders that the configuration server keeps as notices.
#pragma once

#include <QString>
#include <pugixml.hpp>

struct Core;

void notificationsReceivedTransfersScreenBuild(Core& core);
void notificationsReceivedTransfersScreenRemove(Core& core);
void notificationsReadyOrdersScreenBuild(Core& core);
void notificationsReadyOrdersScreenRemove(Core& core);

// A notice's sub label, lower-cased: its date and store, under the ready order's own text when it has one.
QString noticeSubLabel(const Core& core, pugi::xml_node notice, bool readyOrder);
