// The result handlers of the login data, the catalogue lists, drafts, notifications, transfers, debts, the
// physical inventory and the profit request.
#pragma once

struct Core;

// Fills these operations' handlers into the operations table; app/ calls it before the other areas add theirs.
void serverResultHandlersRegister(Core& core);
// The answer of a debt list: the prepared move, or after a payment the slide back to the reloaded list and the
// payment's confirmation.
void debtListLoaded(Core& core, const char* line, bool unansweredPaymentBooked = false);
