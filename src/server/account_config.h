// The account configuration request that precedes every operation, and the settings switches it brings.
#pragma once

#include "core/tables/switches.h"
#include "platform/http.h"

#include <QString>

struct Core;

// Whether a switch has its effect, by the stored account configuration ("0" for those of switchActsOnZero).
bool switchOn(const Core& core, Switch which);
// Sends the request for the pending operation; the loading screen calls it once it has appeared.
void accountConfigCheck(Core& core);
// Closes a pending request; its answer is then never processed.
void accountConfigLoadingCancel(Core& core);
FormFields accountConfigRequestFields(const Core& core);
