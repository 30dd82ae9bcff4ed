// The client picker and the object picker: two tabs (visit today, all) of the chosen company's clients or objects,
// whose choice is written into the screen that opened them.
#pragma once

#include "core/tables/screens.h"

#include <QString>

struct Core;

void clientsScreenBuild(Core& core);
void clientsScreenRemove(Core& core);
// Writes the chosen client (an id, or "all" from the unpaid-invoices filter) into the calling screen and goes back.
void clientsScreenSet(Core& core, const QString& clientId);

void clientsObjectsScreenBuild(Core& core);
void clientsObjectsScreenRemove(Core& core);
void clientsObjectsScreenSet(Core& core, const QString& objectId);

// The rows' "edit" icons (Switch::ClientEditIcon and Switch::ObjectEditIcon): the edit client screen, or the edit
// object screen with the object's values loaded into its form.
void clientsScreenEditClient(Core& core, const QString& clientId);
void clientsObjectsScreenEditObject(Core& core, const QString& objectId);

// Before a change to either picker that is not backward, while Switch::ObjectsToVisitFromServer is on: sends the day's
// visit plan first and returns true; its answer repeats the change, which then goes ahead.
bool visitPlanLoadFirst(Core& core);
void requestGetObjectsToVisitByDateLoaded(Core& core);

// Empties the client of the open order or offer: client, object, delivery and payment dates, net prices of its
// lines, and, for the sales order only, its delivery method.
void openOrderScreenClientClear(Core& core);
