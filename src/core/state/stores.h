// Handles of the local key-value store and the local result database.
#pragma once

#include <memory>

struct StoresState {
    std::shared_ptr<void> sharedObject;
    std::shared_ptr<void> dbConnection;
    std::shared_ptr<void> dbFile;
    std::shared_ptr<void> dbStatement;
};
