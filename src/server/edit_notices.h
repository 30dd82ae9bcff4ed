// The notices that tell the configuration server what an accepted client or object edit changed.
#pragma once

#include "platform/http.h"

struct Core;

FormFields editedClientNoticeFields(const Core& core);
FormFields editedClientObjectNoticeFields(const Core& core);
// Fire and forget: the answer, or a failure, is ignored.
void editedClientDataSend(Core& core);
void editedClientObjectDataSend(Core& core);
