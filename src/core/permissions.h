// The runtime-permission chain: check the facility and the permission's state, ask, explain a refusal, run the feature.
#pragma once

#include "core/texts/messages.h"
#include "platform/permissions.h"

#include <QString>
#include <functional>

struct Core;

// What a feature's confirmation hands to the check.
struct PermissionRequest {
    PermissionFacility permissionClass = PermissionFacility::Position;
    QString permission;
    Message deniedMessage = Message::TurnOnGps;
    std::function<void()> grantedFunction;
};

// The position permission under the operating system's own name, with its refusal message.
PermissionRequest positionPermissionRequest(const Core& core, std::function<void()> grantedFunction);

void permissionsConfigure(Core& core, const PermissionRequest& request);
void permissionsCheck(Core& core, PermissionFacility facility, const QString& permission, Message deniedMessage,
    std::function<void()> grantedFunction);
void permissionsRequestResult(Core& core, PermissionState state);
void permissionsOpenSettings(Core& core);
