/*
 * Takes the device's texts from QSysInfo and reads the build-properties file afresh on each call.
 */
#include "platform/device_description.h"

#include <QFile>
#include <QSysInfo>

DesktopDeviceDescription::DesktopDeviceDescription(QString buildPropertiesPath)
    : buildPropertiesPath_(std::move(buildPropertiesPath))
{
}

QString DesktopDeviceDescription::capabilityText() const
{
    // The first four characters are `DESK` whatever the kernel, so that part of the device id does
    // not vary between desktops.
    return QStringLiteral("DESK ") + QSysInfo::kernelType();
}

QString DesktopDeviceDescription::versionText() const
{
    return QSysInfo::productVersion();
}

std::optional<QByteArray> DesktopDeviceDescription::readBuildProperties() const
{
    if (buildPropertiesPath_.isEmpty())
        return std::nullopt;
    QFile file(buildPropertiesPath_);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}
