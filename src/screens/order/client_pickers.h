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
// The edit icon of a client row (an account switch shows it): opens the client's edit screen.
void clientsScreenEditClient(Core& core, const QString& clientId);

void clientsObjectsScreenBuild(Core& core);
void clientsObjectsScreenRemove(Core& core);
void clientsObjectsScreenSet(Core& core, const QString& objectId);
// The edit icon of an object row (an account switch shows it): loads the object into the edit form and opens it.
void clientsObjectsScreenEditObject(Core& core, const QString& objectId);

// Empties the client of the open order or offer: client, object, delivery and payment dates, net prices of its
// lines, and, for the sales order only, its delivery method.
void openOrderScreenClientClear(Core& core);
