// The own fields of every operation's request, set after the common fields, chosen by the operation.
#pragma once

#include "core/tables/operations.h"

struct Core;
class FormFields;

// Adds an operation's own fields, credentials first where it carries them, in the order the server expects.
using RequestFieldsFn = void (*)(Core& core, FormFields& fields);

// The fields function of an operation; operations without fields of their own get one that adds nothing.
RequestFieldsFn requestFieldsOf(Operation operation);

// Gives every operation of the operations table its request case: the fields function above, on the form fields.
void requestFieldsWire(Core& core);
