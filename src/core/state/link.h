// The operation being requested and the requests in flight to the servers.
#pragma once

#include <memory>

struct LinkState {
    int currentDataControl = 0;
    int previousDataControl = 0;
    bool refresh = false;
    std::shared_ptr<void> dataControlLoader;
    std::shared_ptr<void> accountConfigLoader;
    std::shared_ptr<void> getAvailableQuantitiesLoader;
    std::shared_ptr<void> editedDataLoader;
};
