// The answers of printable documents and of the invoice look-ups that lead to them: each print ends in the
// device's browser, and an invoice printed as its original is first marked printed.
#pragma once

#include <QString>

struct Core;

// Registers the handlers of the print operations and the invoice look-ups; before the fiscal job wraps them.
void printAnswersWire(Core& core);
// Opens a printable document's address, or says why not: only a web address is handed to the browser.
void printAddressOpen(Core& core, const QString& address);
