// The Android build-properties table and the reading of its file text into it.
#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <optional>

enum class BuildProperty {
    OsName,
    OsVersion,
    OsBuild,
    OsSdkVersion,
    OsSdkDescription,
    ProductModel,
    ProductBrand,
    ProductName,
    ProductVersion,
    ProductBoard,
    ProductCpu,
    ProductManufacturer,
    OpenglesVersion,
    LcdDensity,
    DalvikHeapsize,
};

inline constexpr std::size_t buildPropertyCount = static_cast<std::size_t>(BuildProperty::DalvikHeapsize) + 1;

// A key is a pattern: each "." stands for any one character, and it may match anywhere in a line.
struct BuildPropertyRow {
    BuildProperty property;
    const char* label;
    const char* configKey;
};

// Rows in the order in which a line tries them; the first row whose key matches takes the line.
const std::array<BuildPropertyRow, buildPropertyCount>& buildPropertyRows();

// The values live for the whole run: a later reading overwrites only what it finds.
class BuildProperties {
public:
    const std::optional<QString>& value(BuildProperty property) const;
    void setValue(BuildProperty property, std::optional<QString> value);

private:
    std::array<std::optional<QString>, buildPropertyCount> values_;
};

// Reads the file's lines into the table; lines that are empty or hold "#" anywhere are skipped.
void parseBuildProperties(QStringView text, BuildProperties& properties);

// True when the pattern matches somewhere in the line.
bool buildPropertyKeyMatches(QStringView key, QStringView line);
