// The business server's custom properties at run time: each one's chosen value and its loaded values.
#pragma once

#include <QString>
#include <array>
#include <pugixml.hpp>

// No language yet: the values were never loaded.
inline constexpr int customPropertyNotLoaded = -1;

struct CustomPropertyState {
    QString valueId; // the chosen value's `d_value_id`; empty when none
    int language = customPropertyNotLoaded; // the language the values were loaded in
    pugi::xml_document dataControlResult; // the answer of the values request: `cp` elements under `data`
};

// Indexed by CustomProperty.
struct CustomPropertiesState {
    std::array<CustomPropertyState, 4> rows;
};
