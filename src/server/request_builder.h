// Builds an operation's request: the common fields, the credential block and the operation's own fields.
#pragma once

#include "core/state/periods.h"
#include "core/tables/operations.h"
#include "platform/http.h"

#include <QString>

struct Core;

// Makes row `operation`'s request: previous and current operation move on, the common fields (`a`, `sa`, `sid`,
// `log`, `spgroup`) are set from the stored account configuration, then the operation's request case adds its own.
// A booking request (one with a `document_token`) keeps its pending token while it says the same.
void dataControlSetRequest(Core& core, Operation operation);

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
