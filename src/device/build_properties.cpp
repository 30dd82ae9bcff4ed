#include "device/build_properties.h"

#include <QStringList>

const std::array<BuildPropertyRow, buildPropertyCount>& buildPropertyRows()
{
    static constexpr std::array<BuildPropertyRow, buildPropertyCount> rows{{
        {BuildProperty::OsName, "OS_NAME", "net.bt.name"},
        {BuildProperty::OsVersion, "OS_VERSION", "ro.build.version.release"},
        {BuildProperty::OsBuild, "OS_BUILD", "ro.build.display.id"},
        {BuildProperty::OsSdkVersion, "OS_SDK_VERSION", "ro.build.version.sdk"},
        {BuildProperty::OsSdkDescription, "OS_SDK_DESCRIPTION", "ro.build.description"},
        {BuildProperty::ProductModel, "PRODUCT_MODEL", "ro.product.model"},
        {BuildProperty::ProductBrand, "PRODUCT_BRAND", "ro.product.brand"},
        {BuildProperty::ProductName, "PRODUCT_NAME", "ro.product.name"},
        {BuildProperty::ProductVersion, "PRODUCT_VERSION", "ro.product.version"},
        {BuildProperty::ProductBoard, "PRODUCT_BOARD", "ro.product.board"},
        {BuildProperty::ProductCpu, "PRODUCT_CPU", "ro.product.cpu.abi"},
        {BuildProperty::ProductManufacturer, "PRODUCT_MANUFACTURER", "ro.product.manufacturer"},
        {BuildProperty::OpenglesVersion, "OPENGLES_VERSION", "ro.opengles.version"},
        {BuildProperty::LcdDensity, "LCD_DENSITY", "ro.sf.lcd_density"},
        {BuildProperty::DalvikHeapsize, "DALVIK_HEAPSIZE", "dalvik.vm.heapsize"},
    }};
    return rows;
}

const std::optional<QString>& BuildProperties::value(BuildProperty property) const
{
    return values_[static_cast<std::size_t>(property)];
}

void BuildProperties::setValue(BuildProperty property, std::optional<QString> value)
{
    values_[static_cast<std::size_t>(property)] = std::move(value);
}

bool buildPropertyKeyMatches(QStringView key, QStringView line)
{
    if (key.size() > line.size())
        return false;
    for (qsizetype start = 0; start + key.size() <= line.size(); ++start) {
        qsizetype i = 0;
        while (i < key.size() && (key[i] == u'.' || key[i] == line[start + i]))
            ++i;
        if (i == key.size())
            return true;
    }
    return false;
}

namespace {

// The value stands between the first "=" and the next one, or the end of the line.
std::optional<QString> valueOfLine(QStringView line)
{
    const qsizetype first = line.indexOf(u'=');
    if (first < 0)
        return std::nullopt;
    const qsizetype next = line.indexOf(u'=', first + 1);
    const QStringView value = next < 0 ? line.mid(first + 1) : line.mid(first + 1, next - first - 1);
    return value.toString();
}

} // namespace

void parseBuildProperties(QStringView text, BuildProperties& properties)
{
    for (QStringView line : text.split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty() || line.contains(u'#'))
            continue;
        for (const BuildPropertyRow& row : buildPropertyRows()) {
            if (buildPropertyKeyMatches(QString::fromLatin1(row.configKey), line)) {
                properties.setValue(row.property, valueOfLine(line));
                break;
            }
        }
    }
}
