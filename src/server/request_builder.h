// Builds an operation's request: the common fields, the credential block and the operation's own fields.
#pragma once

#include "core/state/periods.h"
#include "core/state/records.h"
#include "core/tables/operations.h"
#include "platform/http.h"

#include <QString>
#include <vector>

struct Core;
struct OperationRequest;

// Makes row `operation`'s request: previous and current operation move on, the common fields (`a`, `sa`, `sid`,
// `log`, `spgroup`) are set from the stored account configuration, then the operation's request case adds its own.
// A booking request (one with a `document_token`) keeps its pending token while it says the same.
void dataControlSetRequest(Core& core, Operation operation);

// Keeps a built booking request's fresh token as unanswered and marks the earlier versions it goes past as passed
// over (the agent said yes to sending it as a new document).
void requestKeepToken(Core& core, OperationRequest& request);
// The unanswered sends of earlier versions of the document that a booking of `operation` would now go past, were it
// built: empty when it says what one of them said, or there is none. Nothing is built or kept.
std::vector<QString> bookingEarlierVersions(Core& core, Operation operation);
// The agent sends a changed version knowing those may be booked: they ask no more.
void bookingPassOver(Core& core, const std::vector<QString>& tokens);
// A debt as a payment's request names it: its party, document and related invoice.
QString paidDebtKey(const UnpaidInvoice& debt);
// The list of debts that operation's last request asked for, so that a reload of the same list is known.
QString debtListKey(const Core& core, Operation list);

// The business-server credential block: `d` (database, scrambled), `u`, `p` (scrambled), `l` (language id,
// scrambled). Request cases that carry it call it first.
void requestAddCredentials(Core& core, FormFields& fields);
// Scrambles with the deployment's key; every call is logged.
QString dataControlEncrypt(Core& core, const QString& text);
// Unscrambles a stored value; on failure shows Message::EncryptionError, reports it and gives the empty text.
QString dataControlDecrypt(Core& core, const QString& text);
// A new 50-character document token. The builder replaces it with the pending token of the last unanswered send
// when the request says the same as that send did.
QString requestDocumentToken(Core& core);
// Today moved on by a number of days held as text ("" counts as 0), as "yyyy-MM-dd".
QString requestDayOffsetDate(const Core& core, const QString& days);
// Base64 of the UTF-8 bytes of a text, for the fields that carry a whole document.
QString requestBase64(const QString& text);
// "bg" or "en" for the chosen language.
QString requestLanguageId(const Core& core);
// Prepares a report's period (first use, or a one-day period on a new day) and adds `df` and `dt`.
void requestAddPeriod(Core& core, FormFields& fields, PeriodReport report);
