// What the operating system tells about the device: its capability and version texts and the build-properties file.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

class DeviceDescription {
public:
    virtual ~DeviceDescription() = default;
    // A short text naming the platform; its first four characters go into the device id.
    virtual QString capabilityText() const = 0;
    // The operating system's own version text.
    virtual QString versionText() const = 0;
    // The whole build-properties file, or nothing when there is none or it cannot be read.
    virtual std::optional<QByteArray> readBuildProperties() const = 0;
};

// On the desktop the build-properties file is read only from a configured path; without one nothing is detected.
class DesktopDeviceDescription final : public DeviceDescription {
public:
    explicit DesktopDeviceDescription(QString buildPropertiesPath = {});
    QString capabilityText() const override;
    QString versionText() const override;
    std::optional<QByteArray> readBuildProperties() const override;

private:
    QString buildPropertiesPath_;
};
