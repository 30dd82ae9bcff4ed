// The permission check in progress and the device position watch.
#pragma once

#include "platform/clock.h"

#include <functional>
#include <memory>

struct PermissionCheck {
    std::function<void()> permissionsGrantedFunction;
    int permissionsDeniedMessage = 0;
};

struct PositionState {
    std::shared_ptr<void> gpsLocation;
    bool gpsLocationUpdated = false;
    // The settle after the first fix; resetting it cancels the pending step.
    TimerHandle gpsLocationSettle;
};
