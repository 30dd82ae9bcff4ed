// Request fields of the client administration: the VAT registry search, creating and editing clients and
// objects, and the look-ups between positions and addresses.
#pragma once

struct Core;
class FormFields;

void vatSearchRequestFields(Core& core, FormFields& fields);
void createClientRequestFields(Core& core, FormFields& fields);
void createObjectRequestFields(Core& core, FormFields& fields);
// Also fills the client part of the edit notice for an edit of the client itself.
void editClientRequestFields(Core& core, FormFields& fields);
// Also fills the edit notice with the object's values before and after the edit.
void editClientObjectRequestFields(Core& core, FormFields& fields);
void addressByGpsRequestFields(Core& core, FormFields& fields);
void gpsByAddressRequestFields(Core& core, FormFields& fields);
