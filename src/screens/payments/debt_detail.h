// The debt detail (Screen::UnpaidInvoice): one debt's card, the pay field and its checks, and the payment request.
#pragma once

#include "core/texts/labels.h"
#include "screens/payments/debt_record.h"

#include <optional>

struct Core;

// A row of the debt list was tapped: the debt becomes the selection and its detail opens.
void unpaidInvoiceScreenViewUnpaidInvoice(Core& core, const DebtRecord& debt);
void unpaidInvoiceScreenBuild(Core& core);
void unpaidInvoiceScreenRemove(Core& core);

// The selected debt in the list's stored answer, found by its keys; none when the answer no longer holds it.
std::optional<DebtRecord> unpaidInvoiceSelectedRecord(const Core& core);

// Why both pay icons (and the return key) refuse to pay, or none when they may go on.
std::optional<Label> unpaidInvoicePayRefusal(Core& core);
// Whether an amount may be paid against a balance: not 0, of the balance's sign and not past it.
bool unpaidInvoiceAmountAcceptable(double amount, double balance);
// The pay field's text read as an amount: "," is a point; an unreadable text (no plain decimal, or past 15 significant
// digits) is 0; a lone "-" keeps `previous`.
double unpaidInvoicePayFromText(const QString& text, double previous);

// The "set" icon and the return key: the checks, then the question before paying the typed amount.
void unpaidInvoiceScreenPayAmount(Core& core);
// The "payments" icon: the question before paying the whole balance.
void unpaidInvoiceScreenPayAll(Core& core);
// Yes of either question: the payment request, or the fiscal job in point-of-sale mode.
void unpaidInvoiceScreenCreatePayment(Core& core, std::optional<double> balance);
// The return key of the pay input.
void unpaidInvoiceScreenKeyDown(Core& core, int key);
void unpaidInvoicePayInCash(Core& core, bool on);
void unpaidInvoicePaymentWithDocumentPrint(Core& core, bool on);

// The native pay input: opened over the drawn field, read on every change, closed before every screen change.
void payBuild(Core& core);
void payChange(Core& core, const QString& text);
void payRemove(Core& core);

// The answer of a created payment: the transaction is kept and the list is reloaded on the way back.
void requestCreatePaymentLoaded(Core& core);
