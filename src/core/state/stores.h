// Handles of the local key-value store and the local result database.
#pragma once

#include <memory>

class KeyValueStore;
class ResultCache;

struct StoresState {
    std::shared_ptr<KeyValueStore> sharedObject;
    std::shared_ptr<ResultCache> dbConnection;
    // False when the result database could not be opened or its table made: the application then runs without it.
    bool dbReady = false;
    // The cache step whose outcome is awaited; cancelling moves it on, so a late outcome is dropped.
    unsigned long long dbStatement = 0;
};
