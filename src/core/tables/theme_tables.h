// The two themes, their colours, the screen-density classes and the presets of a debug build.
#pragma once

#include "core/tables/bilingual_name.h"

#include <array>
#include <cstdint>
#include <optional>

enum class Theme : int { Dark, Light };

// `id` names the theme's colour column; `linkage` ends the symbol name of every drawn element of the theme.
struct ThemeRow {
    Theme index;
    const char* id;
    const char* linkage;
    BilingualName name;
};

inline constexpr std::array<ThemeRow, 2> uiThemesList{{
    {Theme::Dark, "theme_dark", "ThemeDark", {"Dark", "Тъмна"}},
    {Theme::Light, "theme_light", "ThemeLight", {"Light", "Светла"}},
}};

// The rows of the colour table, by what they colour.
enum class ThemeColour : int {
    DialogButton,
    ActionBarButton,
    ListRow,
    Pressed,
    OptionsMenuEntry,
    ScreenBackground,
    Overlay,
    OverlayOpacity,
    ScrollBar,
    NativeInputText,
    FieldCaption,
    DialogTitleFade,
};

// One colour row: a 0xRRGGBB colour per theme, except the overlay's opacity (a fraction) and the field caption
// colour (a "#rrggbb" text, the form a formatted text's font colour takes).
struct ThemeColourRow {
    ThemeColour index;
    std::uint32_t dark = 0;
    std::uint32_t light = 0;
    double opacityDark = 0;
    double opacityLight = 0;
    const char* textDark = nullptr;
    const char* textLight = nullptr;
};

inline constexpr std::array<ThemeColourRow, 12> uiThemeColorsList{{
    {ThemeColour::DialogButton, 0x272727, 0xefefef},
    {ThemeColour::ActionBarButton, 0x212121, 0xdddddd},
    {ThemeColour::ListRow, 0x111111, 0xf2f2f2},
    {ThemeColour::Pressed, 0x0099cc, 0x0099cc},
    {ThemeColour::OptionsMenuEntry, 0x303030, 0xf5f5f5},
    {ThemeColour::ScreenBackground, 0x111111, 0xf2f2f2},
    {ThemeColour::Overlay, 0x000000, 0x000000},
    {ThemeColour::OverlayOpacity, 0, 0, 0.6, 0.4},
    {ThemeColour::ScrollBar, 0x414141, 0xaeaeae},
    {ThemeColour::NativeInputText, 0xffffff, 0x222222},
    {ThemeColour::FieldCaption, 0, 0, 0, 0, "#bebebe", "#777777"},
    {ThemeColour::DialogTitleFade, 0x282828, 0xefefef},
}};

const ThemeRow& themeRow(Theme theme);
// The 0xRRGGBB colour of a row; not for the opacity and caption rows.
std::uint32_t themeColour(ThemeColour colour, Theme theme);
double overlayOpacity(Theme theme);
const char* fieldCaptionColour(Theme theme);

// A screen-size class: the size value w x h x 160 / dpi falls in (min, max]; no max is no upper bound.
struct DpRange {
    const char* label;
    int dp;
    int min;
    std::optional<int> max;
};

inline constexpr std::array<DpRange, 4> dpRanges{{
    {"small", 136320, 0, 143410},
    {"normal", 150400, 143410, 228800},
    {"large", 307200, 228800, 499200},
    {"xlarge", 691200, 499200, std::nullopt},
}};

// A density class by dots per inch in (min, max], with the ratio for each size class (all equal, 480 / dpi).
struct DpiRange {
    const char* label;
    int dpi;
    int min;
    std::optional<int> max;
    double ratioDpSmall;
    double ratioDpNormal;
    double ratioDpLarge;
    double ratioDpXlarge;
};

inline constexpr std::array<DpiRange, 6> dpiRanges{{
    {"ldpi", 120, 0, 120, 4, 4, 4, 4},
    {"mdpi", 160, 120, 180, 3, 3, 3, 3},
    {"hdpi", 240, 180, 260, 2, 2, 2, 2},
    {"xhdpi", 320, 260, 400, 1.5, 1.5, 1.5, 1.5},
    {"xxhdpi", 480, 400, 560, 1, 1, 1, 1},
    {"xxxhdpi", 640, 560, std::nullopt, 0.75, 0.75, 0.75, 0.75},
}};

struct DensityClass {
    const DpRange* size;
    const DpiRange* density;
    double ratio;
};

// The size and density classes of a screen of full pixel size width x height at `dpi` dots per inch; none when
// either falls in no class (a size or density of 0).
std::optional<DensityClass> densityClassOf(int width, int height, int dpi);

// A preset of a debug build. Only the console switch is kept: the demo credentials live in the deployment
// settings alone, and the other presets were read by nothing.
struct DebugSetting {
    int index;
    const char* label;
    bool value;
};

enum class DebugPreset : int { Output = 5 };

inline constexpr std::array<DebugSetting, 1> debugModeSettings{{
    {static_cast<int>(DebugPreset::Output), "output", false},
}};
