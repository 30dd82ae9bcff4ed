// The permission check in progress and the device position watch.
#pragma once

#include <functional>
#include <memory>

struct PermissionCheck {
    std::function<void()> permissionsGrantedFunction;
    int permissionsDeniedMessage = 0;
};

struct PositionState {
    std::shared_ptr<void> gpsLocation;
    bool gpsLocationUpdated = false;
};
