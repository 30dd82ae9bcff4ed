/*
 * Answers every permission question with Granted and never asks the user; only the position
 * facility varies, following the flag given to the constructor.
 */
#include "platform/permissions.h"

DesktopPermissions::DesktopPermissions(bool positionSourceConfigured)
    : positionSourceConfigured_(positionSourceConfigured)
{
}

bool DesktopPermissions::facilityAvailable(PermissionFacility facility) const
{
    switch (facility) {
    case PermissionFacility::Position:
        return positionSourceConfigured_;
    }
    return false;
}

PermissionState DesktopPermissions::state(const QString&) const
{
    return PermissionState::Granted;
}

void DesktopPermissions::request(const QString&, std::function<void(PermissionState)> answer)
{
    // Calling an empty std::function would throw. The answer runs before request() returns.
    if (answer)
        answer(PermissionState::Granted);
}

// A desktop has no per-application settings page to open.
void DesktopPermissions::openSettings()
{
}
