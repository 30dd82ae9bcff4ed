// The entry to client administration: add a client by the VAT registry or by hand, add an object, choose the
// client and object to edit.
#pragma once

struct Core;

void addClientAndObjectTypesScreenBuild(Core& core);
void addClientAndObjectTypesScreenClientClear(Core& core);
void addClientAndObjectTypesScreenRemove(Core& core);
