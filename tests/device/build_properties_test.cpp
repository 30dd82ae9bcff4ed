#include "device/build_properties.h"
#include "device/device_identity.h"
#include "platform/device_description.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A trimmed build-properties file with the traps that real ones have.
constexpr char fixture[] = "# begin build properties\n"
                           "ro.build.id=RP1A\n"
                           "ro.build.display.id=RP1A.200720.012\n"
                           "ro.build.version.release=11=x\n"
                           "ro.build.version.sdk=30\r\n"
                           "\n"
                           "ro.product.model=SM-A515F\n"
                           "ro.product.brand=samsung\n"
                           "ro.product.cpu.abi=arm64-v8a\n"
                           "ro.product.cpu.abilist=arm64-v8a,armeabi-v7a\n"
                           "ro.product.manufacturer=samsung # vendor\n"
                           "ro.product.name\n"
                           "ro_sf_lcd_density=420\n"
                           "net.bt.name=Android";

std::optional<QString> valueAfterFixture(BuildProperty property)
{
    BuildProperties properties;
    parseBuildProperties(QString::fromUtf8(fixture), properties);
    return properties.value(property);
}

TEST(BuildProperties, ReadsTheFixtureByItsRules)
{
    struct Case {
        BuildProperty property;
        std::optional<QString> value;
    };
    const Case cases[] = {
        {BuildProperty::OsVersion, QStringLiteral("11")}, // up to the second "="
        {BuildProperty::OsSdkVersion, QStringLiteral("30")}, // carriage return dropped
        {BuildProperty::OsBuild, QStringLiteral("RP1A.200720.012")},
        {BuildProperty::ProductModel, QStringLiteral("SM-A515F")},
        {BuildProperty::ProductBrand, QStringLiteral("samsung")},
        {BuildProperty::ProductCpu, QStringLiteral("arm64-v8a,armeabi-v7a")}, // matches anywhere; last line wins
        {BuildProperty::ProductManufacturer, std::nullopt}, // "#" anywhere skips the line
        {BuildProperty::ProductName, std::nullopt}, // no "=" gives no value
        {BuildProperty::LcdDensity, QStringLiteral("420")}, // "." stands for any character
        {BuildProperty::OsName, QStringLiteral("Android")}, // last line without a line feed
        {BuildProperty::DalvikHeapsize, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(valueAfterFixture(c.property), c.value) << buildPropertyRows()[static_cast<int>(c.property)].label;
}

TEST(BuildProperties, LaterReadingOverwritesOnlyWhatItFinds)
{
    BuildProperties properties;
    parseBuildProperties(QString::fromUtf8(fixture), properties);
    parseBuildProperties(u"ro.product.model=Pixel 7\n", properties);
    EXPECT_EQ(properties.value(BuildProperty::ProductModel), QStringLiteral("Pixel 7"));
    EXPECT_EQ(properties.value(BuildProperty::ProductBrand), QStringLiteral("samsung"));
}

class FakeDescription final : public DeviceDescription {
public:
    QString capability = QStringLiteral("AND 13");
    QString version = QStringLiteral("13");
    std::optional<QByteArray> file;
    QString capabilityText() const override { return capability; }
    QString versionText() const override { return version; }
    std::optional<QByteArray> readBuildProperties() const override { return file; }
};

TEST(DeviceInfo, AndroidTakesTheDescriptionFromTheFile)
{
    FakeDescription description;
    description.file = QByteArray(fixture);
    DeviceState device;
    QStringList log;
    deviceInfoGetData(device, &description, [&log](const QString& line) { log << line; });
    EXPECT_EQ(device.os, QStringLiteral("android"));
    EXPECT_EQ(device.osVersion, QStringLiteral("11"));
    EXPECT_EQ(device.model, QStringLiteral("SM-A515F"));
    EXPECT_EQ(device.brand, QStringLiteral("samsung"));
    EXPECT_EQ(
        log, QStringList({QStringLiteral("Device info: get data"), QStringLiteral("Device info: get data success")}));
}

TEST(DeviceInfo, UnreadableFileOrNoPlatformLeavesNotDetected)
{
    FakeDescription description;
    DeviceState device;
    device.os = QStringLiteral("android");
    deviceInfoGetData(device, &description, {});
    for (const QString& field : {device.os, device.osVersion, device.model, device.brand})
        EXPECT_EQ(field, notDetected());

    DeviceState noPlatform;
    deviceInfoGetData(noPlatform, nullptr, {});
    EXPECT_EQ(noPlatform.os, notDetected());
}

TEST(DeviceInfo, IosNamesItselfAndLeavesModelAndBrand)
{
    FakeDescription description;
    description.capability = QStringLiteral("IOS 17,0");
    description.version = QStringLiteral("17.2");
    description.file = QByteArray(fixture);
    DeviceState device;
    deviceInfoGetData(device, &description, {});
    EXPECT_EQ(device.os, QStringLiteral("ios"));
    EXPECT_EQ(device.osVersion, QStringLiteral("17.2"));
    EXPECT_EQ(device.model, notDetected());
    EXPECT_EQ(device.brand, notDetected());
}

TEST(DeviceInfo, DesktopReadsOnlyAConfiguredFile)
{
    DeviceState unconfigured;
    const DesktopDeviceDescription none;
    deviceInfoGetData(unconfigured, &none, {});
    EXPECT_EQ(unconfigured.os, notDetected());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("build.prop"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(fixture);
    file.close();
    DeviceState configured;
    const DesktopDeviceDescription fromFile(path);
    deviceInfoGetData(configured, &fromFile, {});
    EXPECT_EQ(configured.os, QStringLiteral("android"));
    EXPECT_EQ(configured.model, QStringLiteral("SM-A515F"));

    DeviceState missing;
    const DesktopDeviceDescription missingFile(dir.filePath(QStringLiteral("absent.prop")));
    deviceInfoGetData(missing, &missingFile, {});
    EXPECT_EQ(missing.os, notDetected());
}

} // namespace
