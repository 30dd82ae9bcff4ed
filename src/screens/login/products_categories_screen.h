// The picker of the agent's own product categories, which the "My products" list asks for.
#pragma once

#include <QStringList>

struct Core;

void productsCategoriesScreenBuild(Core& core);
// Stores the ticked ids in list order and returns to the settings.
void productsCategoriesScreenSet(Core& core, const QStringList& tickedIds);
void productsCategoriesScreenRemove(Core& core);
