// The quantity being typed and the product's units: reading the typed text and converting to the default unit.
#pragma once

#include "core/state/product.h"

#include <QString>
#include <optional>
#include <pugixml.hpp>

// The quantity after the input's text changed: a lone "-" keeps the current entry, an empty text is 0, and
// otherwise "," counts as "." and the text must read as a plain decimal of at most 15 significant digits.
QuantityEntry quantityFromText(const QString& text, const QuantityEntry& current);

// One unit of a product as its details give it (mus.mu): prices of one such unit and its size in default units.
struct ProductUnit {
    QString id;
    double listPrice = 0; // p
    double standardPrice = 0; // stdp
    std::optional<double> netPrice; // d: none while the details give no plain decimal ("null", empty, "1,5")
    std::optional<double> factor; // c: default units in one such unit; none when it is no number
    bool isDefault = false; // the first unit of the details
};

// The unit of the details with that id, the first unit for an empty id; none when the details lack it.
std::optional<ProductUnit> productUnit(pugi::xml_node detailsRoot, const QString& unitId);
// The product's default (first) unit id, empty when it has no unit.
QString defaultUnitId(pugi::xml_node detailsRoot);

// The quantity in the default unit: as typed in the default unit, else times the unit's factor; none when the
// factor is no number.
std::optional<double> defaultUnitQuantity(double quantity, const ProductUnit& unit);
