// Handles of the local key-value store and the local result database, and what the agent is still to be told
// about them.
#pragma once

#include "core/texts/messages.h"
#include "platform/clock.h"

#include <QByteArray>
#include <memory>
#include <vector>

class KeyValueStore;
class ResultCache;

struct StoresState {
    std::shared_ptr<KeyValueStore> sharedObject;
    std::shared_ptr<ResultCache> dbConnection;
    // False when the result database could not be opened or its table made: the application then runs without it.
    bool dbReady = false;
    // The cache step whose outcome is awaited; cancelling moves it on, so a late outcome is dropped.
    unsigned long long dbStatement = 0;
    // The key of the digests that stand for secrets in the cache's keys: random, made at the first start.
    QByteArray cacheKey;
    // The last write of the settings store failed; the next good write clears it. The agent is told once per run
    // of failures.
    bool settingsWriteFailing = false;
    // While a failed write's changes wait staged, the write is tried again every few seconds on the clock, so
    // that they land soon after the folder takes writes again rather than at the next change or the exit.
    TimerHandle settingsWriteRetry;
    // Notices about the stores that wait for the first screen and then for a moment when no dialog, loading
    // screen or slide is in the way.
    std::vector<Message> pendingNotices;
    bool firstScreenBuilt = false;
    TimerHandle noticeTimer;
};
