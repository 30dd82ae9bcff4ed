// What the payments area gives the application: its screens, its answer handlers and its calls from below.
#pragma once

#include "core/tables/operations.h"
#include "core/tables/screens.h"

struct Core;

void paymentsAreaRegister(ScreensList& screens);
// Puts this area's handlers on the operations table; runs before the fiscal job wraps those it shares.
void paymentsAreaWire(Core& core);

// The back step into the debt list after a payment: the list is asked again by the starter of its kind, and its
// answer completes the return. False when there is nothing to reload.
bool paymentsBackReload(Core& core, Screen current, Screen previous);
// The answer of a debt list (each of its five operations).
void paymentsDebtListLoaded(Core& core, Operation operation);
// The list loaded, shown or returned to as its screen wants; `unansweredPaymentBooked`: it showed an unanswered
// payment booked, which the agent is told.
void paymentsDebtListShown(Core& core, Operation operation, bool unansweredPaymentBooked = false);
// A debt list could not be had: a payment's reload ends here, and the flag that waited for it goes.
void paymentsDebtListFailed(Core& core);
