// The picker of a custom property's value (delivery method, type of expenditure, branch code), loaded from the
// business server each time it opens.
#pragma once

#include "core/tables/reference_tables.h"

struct Core;

// The caller's row: loads the property's values and opens the picker on their answer.
void customPropertyValuesScreenLoadValues(Core& core, CustomProperty property);
void customPropertyValuesScreenBuild(Core& core);
void customPropertyValuesScreenRemove(Core& core);
