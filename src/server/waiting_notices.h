// Notices that wait for a clear screen before they show: the test that nothing is in the way, and the notices of the
// local stores (a settings write that failed, a damaged store set aside).
#pragma once

#include "core/texts/messages.h"

struct Core;

// True when no slide, overlay, dialog or loading screen stands where a waiting notice would go and no dialog is
// being put up, so that it neither replaces a dialog, nor is replaced by one, nor cancels an operation.
bool waitingNoticeMayShow(const Core& core);
// Queues a notice about the stores (each message once) and tries it as soon as the current step has ended.
void storeNoticeQueue(Core& core, Message message);
// Shows the first waiting notice when the way is clear; the others follow at the next clear moment.
void storeNoticesShow(Core& core);
