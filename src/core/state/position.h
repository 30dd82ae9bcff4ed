// The permission check in progress and the device position watch.
#pragma once

#include "core/texts/messages.h"
#include "platform/clock.h"

#include <functional>
#include <memory>

struct PermissionCheck {
    std::function<void()> permissionsGrantedFunction;
    Message permissionsDeniedMessage = Message::TurnOnGps;
};

struct PositionState {
    std::shared_ptr<void> gpsLocation;
    bool gpsLocationUpdated = false;
    // The settle after the first fix; resetting it cancels the pending step.
    TimerHandle gpsLocationSettle;
};
