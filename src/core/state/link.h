// The operation being requested and the requests in flight to the servers.
#pragma once

#include "core/tables/operations.h"
#include "platform/clock.h"
#include "platform/http.h"

struct LinkState {
    Operation currentDataControl = Operation::Login;
    Operation previousDataControl = Operation::Login;
    bool refresh = false;
    HttpLoader dataControlLoader;
    HttpLoader accountConfigLoader;
    HttpLoader getAvailableQuantitiesLoader;
    HttpLoader editedDataLoader;
    // The confirmation a result handler shows once the screen it opened has slid in.
    TimerHandle handlerDelay;
    // The local fiscal-printer service answers within seconds; one that stays silent longer must not keep the
    // loading screen up, which has no Cancel while a receipt prints.
    int fiscalTransferTimeoutMs = 60000;
    // Set by a result handler that leaves its booking's token pending.
    bool keepAnsweredToken = false;
};
