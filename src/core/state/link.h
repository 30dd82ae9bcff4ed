// The operation being requested and the requests in flight to the servers.
#pragma once

#include "core/tables/operations.h"

#include <array>
#include <memory>
#include <pugixml.hpp>

struct LinkState {
    int currentDataControl = 0;
    int previousDataControl = 0;
    bool refresh = false;
    std::shared_ptr<void> dataControlLoader;
    std::shared_ptr<void> accountConfigLoader;
    std::shared_ptr<void> getAvailableQuantitiesLoader;
    std::shared_ptr<void> editedDataLoader;
    // The last good answer of each operation (its root is `data`), empty until one arrives.
    std::array<std::shared_ptr<pugi::xml_document>, operationCount> dataControlResults;
};
