// What the store and storage-location pickers change, by the mode that their opener fixed.
#pragma once

#include "core/tables/screens.h"

#include <QString>
#include <optional>

struct Core;

enum class StoreSelectMode {
    Main, // the agent's default store and storage location
    Basket, // the store and storage location of the product being added
    TransferFrom,
    TransferTo,
    WarehouseReceipt,
};

std::optional<StoreSelectMode> storeSelectMode(const Core& core);
void setStoreSelectMode(Core& core, StoreSelectMode mode);

// Fixes the store picker's mode from the screen it is opened from; the transfer and receipt screens set their
// mode before they open it, and the way back from the storage locations keeps it.
void storeScreenFixMode(Core& core, Screen previous);

// The storage-location picker opened straight from the product screen works on the product's own store, so
// that it can never move the default store.
void storageLocationsScreenFixMode(Core& core, Screen previous);

// The store id that the picker shows selected in its mode; empty when none.
QString storeScreenSelected(const Core& core);
// Store rows lead on to their storage locations only for the default and the product's store.
bool storeScreenOffersLocations(const Core& core);
// In the main mode a change of store asks first whether the open sales order's lines follow it.
bool storeScreenNeedsConfirmation(const Core& core);

// A storage location (the empty id is "without storage location") of the store under view, shown selected.
bool storageLocationSelected(const Core& core, const QString& location);

// The set steps: `value` is the chosen row; `moveLines` is the "Yes" of the confirmation.
void storeScreenApply(Core& core, const QString& value, bool moveLines);
void storageLocationsScreenApply(Core& core, const QString& value, bool moveLines);
