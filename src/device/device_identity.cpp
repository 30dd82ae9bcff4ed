#include "device/device_identity.h"

#include "platform/device_description.h"

QString notDetected()
{
    return QStringLiteral("not detected");
}

namespace {

void log(const std::function<void(const QString&)>& addToConsole, const char* line)
{
    if (addToConsole)
        addToConsole(QString::fromLatin1(line));
}

void deviceInfoGetAndroidDataSuccess(DeviceState& device, const std::function<void(const QString&)>& addToConsole)
{
    log(addToConsole, "Device info: get data success");
    const BuildProperties& properties = device.buildProperties;
    device.os = QStringLiteral("android");
    // A property missing from the file leaves its field empty.
    device.osVersion = properties.value(BuildProperty::OsVersion).value_or(QString());
    device.model = properties.value(BuildProperty::ProductModel).value_or(QString());
    device.brand = properties.value(BuildProperty::ProductBrand).value_or(QString());
}

void deviceInfoGetAndroidDataError(DeviceState& device, const std::function<void(const QString&)>& addToConsole)
{
    log(addToConsole, "Device info: get data error");
    device.os = notDetected();
    device.osVersion = notDetected();
    device.model = notDetected();
    device.brand = notDetected();
}

} // namespace

void deviceInfoGetData(
    DeviceState& device, const DeviceDescription* description, const std::function<void(const QString&)>& addToConsole)
{
    log(addToConsole, "Device info: get data");
    if (!description) {
        deviceInfoGetAndroidDataError(device, addToConsole);
        return;
    }
    if (description->capabilityText().toLower().contains(QLatin1String("ios"))) {
        device.os = QStringLiteral("ios");
        device.osVersion = description->versionText();
        return;
    }
    const std::optional<QByteArray> file = description->readBuildProperties();
    if (!file) {
        deviceInfoGetAndroidDataError(device, addToConsole);
        return;
    }
    parseBuildProperties(QString::fromUtf8(*file), device.buildProperties);
    deviceInfoGetAndroidDataSuccess(device, addToConsole);
}
