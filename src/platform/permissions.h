// Runtime permissions of the operating system: whether a facility exists, a permission's state, asking for it.
#pragma once

#include <QString>
#include <functional>

enum class PermissionFacility {
    Position,
};

// The states as the operating system reports them; the values are the ones its extensions use.
enum class PermissionState : int {
    Absent = 0,
    Granted = 1,
    Refused = 2,
    Undecided = 3,
};

class Permissions {
public:
    virtual ~Permissions() = default;
    virtual bool facilityAvailable(PermissionFacility facility) const = 0;
    virtual PermissionState state(const QString& permission) const = 0;
    // The answer may come at once or later, on the application thread.
    virtual void request(const QString& permission, std::function<void(PermissionState)> answer) = 0;
    virtual void openSettings() = 0;
};

// The desktop asks nobody: position exists exactly when a position source is configured, and is then granted.
class DesktopPermissions final : public Permissions {
public:
    explicit DesktopPermissions(bool positionSourceConfigured);
    bool facilityAvailable(PermissionFacility facility) const override;
    PermissionState state(const QString& permission) const override;
    void request(const QString& permission, std::function<void(PermissionState)> answer) override;
    void openSettings() override;

private:
    bool positionSourceConfigured_;
};
