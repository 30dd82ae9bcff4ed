// The pickers of the agent's own company, affiliate, store and storage location.
#pragma once

#include <QString>

struct Core;

void companyScreenBuild(Core& core);
void companyScreenSet(Core& core, const QString& company);
void affiliateScreenBuild(Core& core);
void affiliateScreenSet(Core& core, const QString& affiliate);

void storeScreenBuild(Core& core);
// `moveLines` is the "Yes" of the question whether the open sales order's lines follow the new store.
void storeScreenSet(Core& core, const QString& store, bool moveLines);
void storageLocationsScreenViewStorageLocations(Core& core, const QString& store);
void storageLocationsScreenBuild(Core& core);
void storageLocationsScreenSet(Core& core, const QString& location, bool moveLines);

// The remove step of every picker; the visit results picker and the fiscal printer screen take it too.
void pickerScreenRemove(Core& core);
void resultScreenRemove(Core& core);
void fiscalPrinterScreenRemove(Core& core);
