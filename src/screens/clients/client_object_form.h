// The client and object forms, drawn from the client and object field table: new client, new object, edit
// object and edit client are one form over different rows of it.
#pragma once

#include "core/tables/vat_parameters.h"

#include <QString>

struct Core;

enum class ClientObjectForm { NewClient, NewObject, EditObject, EditClient };

// The value as the form shows it: a text as typed, a picked branch code as its code and description.
QString vatParameterShownText(const VatParameterValue& value);
// A required field of the form that is still empty (or, for a new object, no client chosen).
bool clientObjectFormIncomplete(const Core& core, ClientObjectForm form);

void addClientScreenBuild(Core& core);
void addObjectScreenBuild(Core& core);
void editObjectScreenBuild(Core& core);
void editClientScreenBuild(Core& core);
void clientObjectFormRemove(Core& core);

// Empty the clearable client and object rows; with `rebuild` the shown form is built again in place.
void addClientScreenClear(Core& core, bool rebuild);
void addObjectScreenClear(Core& core, bool rebuild);
// The content of one field row goes, with what depends on it (an address's position, a branch code's value id).
void clientObjectFieldClear(Core& core, VatField field);
// Takes over the existing client the business server reported for a new client.
void addClientScreenEditClient(Core& core);
// The object picker's "edit": the edit rows take the object's values from the login answer.
void editObjectScreenLoad(Core& core, const QString& objectId);
