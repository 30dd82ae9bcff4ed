/*
 * Finds theme rows and colours by using the enum value as the array index, so the header's tables
 * must stay in enum order, and places a screen in a size and a density class by scanning two range
 * tables. The class it returns holds pointers to the static rows themselves.
 */
#include "core/tables/theme_tables.h"

#include <cmath>

namespace {
constexpr double dpPerInch = 160.0;
}

const ThemeRow& themeRow(Theme theme)
{
    return uiThemesList.at(static_cast<std::size_t>(theme));
}

std::uint32_t themeColour(ThemeColour colour, Theme theme)
{
    const ThemeColourRow& row = uiThemeColorsList.at(static_cast<std::size_t>(colour));
    return theme == Theme::Dark ? row.dark : row.light;
}

double overlayOpacity(Theme theme)
{
    const ThemeColourRow& row = uiThemeColorsList.at(static_cast<std::size_t>(ThemeColour::OverlayOpacity));
    return theme == Theme::Dark ? row.opacityDark : row.opacityLight;
}

const char* fieldCaptionColour(Theme theme)
{
    const ThemeColourRow& row = uiThemeColorsList.at(static_cast<std::size_t>(ThemeColour::FieldCaption));
    return theme == Theme::Dark ? row.textDark : row.textLight;
}

namespace {

template <typename Row> bool inRange(const Row& row, long long value)
{
    return value > row.min && (!row.max || value <= *row.max);
}

double ratioFor(const DpiRange& density, const DpRange& size)
{
    const double ratios[] = {density.ratioDpSmall, density.ratioDpNormal, density.ratioDpLarge, density.ratioDpXlarge};
    // The row's offset in dpRanges is the column number, so `size` must point into that table, not
    // at a copy: "large" is row 2 and takes ratioDpLarge.
    return ratios[&size - dpRanges.data()];
}

} // namespace

std::optional<DensityClass> densityClassOf(int width, int height, int dpi)
{
    if (dpi <= 0)
        return std::nullopt;
    // Multiplying in double keeps width x height from overflowing int; 1080 x 1920 at 480 dpi
    // gives 691200, so "xlarge".
    const auto sizeValue = static_cast<long long>(std::floor(static_cast<double>(width) * height * dpPerInch / dpi));
    const DpRange* size = nullptr;
    for (const DpRange& row : dpRanges)
        if (inRange(row, sizeValue))
            size = &row;
    const DpiRange* density = nullptr;
    for (const DpiRange& row : dpiRanges)
        if (inRange(row, dpi))
            density = &row;
    if (!size || !density)
        return std::nullopt;
    return DensityClass{size, density, ratioFor(*density, *size)};
}
