/*
 * Takes a feature from its permission check to its start, or to a message that says why it cannot
 * start. permissionsCheck stores the feature's function and refusal text in core.permissionCheck,
 * then runs the function, shows an error or asks the system. The system's answer arrives later in
 * permissionsRequestResult, which carries on from those stored fields. There is room for one check
 * only, so a new one replaces the function and text of a check still waiting for its answer.
 */
#include "core/permissions.h"

#include "core/core.h"

namespace {

void log(Core& core, const char* line)
{
    if (core.hooks.addToConsole)
        core.hooks.addToConsole(QString::fromLatin1(line));
}

// With no error hook set, the message and its button action are both dropped.
void showError(Core& core, Message message, std::function<void()> onButton = {})
{
    if (core.hooks.showError)
        core.hooks.showError(message, std::move(onButton));
}

// Only iOS keeps a refusal for good; every other system, the desktop included, may be asked again.
bool refusalIsFinal(const Core& core)
{
    return core.device.os == QLatin1String("ios");
}

// The stored function is left in place after it runs; an empty one means that a grant starts
// nothing.
void runGranted(Core& core)
{
    // A copy, since the granted operation may start a new check that replaces the field.
    const std::function<void()> granted = core.permissionCheck.permissionsGrantedFunction;
    if (granted)
        granted();
}

void showRefusalWithSettings(Core& core)
{
    showError(core, core.permissionCheck.permissionsDeniedMessage, [&core] { permissionsOpenSettings(core); });
}

void request(Core& core, const QString& permission)
{
    // The answer may come after this call has returned, so the closure holds the Core and not the
    // feature's function. permissionsCheck has already made sure that the permissions object
    // exists.
    core.platform.permissions->request(
        permission, [&core](PermissionState answer) { permissionsRequestResult(core, answer); });
}

} // namespace

PermissionRequest positionPermissionRequest(const Core& core, std::function<void()> grantedFunction)
{
    // Every system other than iOS, the desktop included, uses the Android name here.
    return {
        .permissionClass = PermissionFacility::Position,
        .permission = refusalIsFinal(core) ? QStringLiteral("ios.permission.LOCATION_WHEN_IN_USE")
                                           : QStringLiteral("android.permission.ACCESS_FINE_LOCATION"),
        .deniedMessage = Message::TurnOnGps,
        .grantedFunction = std::move(grantedFunction),
    };
}

void permissionsConfigure(Core& core, const PermissionRequest& request)
{
    log(core, "Permissions: configure");
    permissionsCheck(core, request.permissionClass, request.permission, request.deniedMessage, request.grantedFunction);
}

void permissionsCheck(Core& core, PermissionFacility facility, const QString& permission, Message deniedMessage,
    std::function<void()> grantedFunction)
{
    log(core, "Permissions: check");
    // Both fields are stored before anything is asked, because the answer brings only a state and
    // no hint of which feature wanted it.
    core.permissionCheck.permissionsGrantedFunction = std::move(grantedFunction);
    core.permissionCheck.permissionsDeniedMessage = deniedMessage;
    Permissions* permissions = core.platform.permissions;
    // A platform with no permissions object is treated like a device that lacks the facility. The
    // null test must come first, as the second test calls through the pointer.
    if (!permissions || !permissions->facilityAvailable(facility)) {
        showError(core, Message::DeviceNotSupported);
        return;
    }
    switch (permissions->state(permission)) {
    case PermissionState::Absent:
        showError(core, Message::FeatureWrongForOperatingSystem);
        return;
    case PermissionState::Granted:
        runGranted(core);
        return;
    case PermissionState::Refused:
        // iOS will not show its question again after a refusal, so the user is offered the
        // settings. Elsewhere a new request can still succeed.
        if (refusalIsFinal(core))
            showRefusalWithSettings(core);
        else
            request(core, permission);
        return;
    case PermissionState::Undecided:
        request(core, permission);
        return;
    }
}

void permissionsRequestResult(Core& core, PermissionState state)
{
    log(core, "Permissions: request result");
    switch (state) {
    case PermissionState::Granted:
        runGranted(core);
        return;
    case PermissionState::Absent:
        showError(core, Message::FeatureWrongForOperatingSystem);
        return;
    case PermissionState::Refused:
    // An answer that is still undecided counts as a refusal; asking again from here could loop.
    case PermissionState::Undecided:
        // The reverse of the choice in permissionsCheck. On iOS a fresh refusal gets a plain
        // message, and the settings are offered at the next check, which finds the state Refused;
        // other systems offer them at once.
        if (refusalIsFinal(core))
            showError(core, Message::AccessNotAllowed);
        else
            showRefusalWithSettings(core);
        return;
    }
}

void permissionsOpenSettings(Core& core)
{
    log(core, "Permissions: open settings");
    if (core.platform.permissions)
        core.platform.permissions->openSettings();
}
