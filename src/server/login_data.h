// Reading the login answer: the signed-in salesperson and any entry of its lists by id.
#pragma once

#include "core/state/login_index.h"

#include <QString>
#include <pugixml.hpp>

struct Core;

// Indexes the stored login answer; called with every good answer of the login operation.
void loginDataIndex(Core& core);
// The entry of a list with this id, or an empty node. An object's client is two levels up from it.
pugi::xml_node loginEntry(const Core& core, LoginList list, const QString& id);
// The name of the entry of a list with this id (`loginItemName`); empty for an unknown or empty id.
QString loginName(const Core& core, LoginList list, const QString& id);
// A storage location of one store, and its name: the same id may stand in another store for another shelf.
pugi::xml_node loginStorageLocation(const Core& core, const QString& store, const QString& id);
QString loginStorageLocationName(const Core& core, const QString& store, const QString& id);
// The signed-in salesperson (`s`); empty before the first login.
pugi::xml_node loginSalesperson(const Core& core);
