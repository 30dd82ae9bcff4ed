// The drafts menu and the list of the sales orders the agent kept as drafts on the configuration server.
#pragma once

#include <QString>

struct Core;

void draftsScreenBuild(Core& core);
void draftsScreenRemove(Core& core);
// Loads the drafts list; its answer opens the list, rebuilds it, or completes a return to it.
void draftsScreenGetOrdersFromDrafts(Core& core);
void draftsOrdersScreenBuild(Core& core);
void draftsOrdersScreenRemove(Core& core);
// Loads one draft and opens its view.
void draftsOrderScreenViewOrder(Core& core, const QString& id);

// A draft's row: the client's and the object's names as the login data has them, else the draft's date.
QString draftsOrderRowLabel(const Core& core, const QString& clientId, const QString& objectId, const QString& date);

// The return to the list reloads it first; a reload that fails leaves the list where back finds it again.
void draftsScreensWire(Core& core);
