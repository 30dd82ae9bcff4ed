// The product elements the catalogue answers share with the order and warehouse answers.
#pragma once

#include "standin/demo_company.h"

#include <pugixml.hpp>

namespace standin {

// A product of a product list: its name as text, `i`, `c`, `mu`, `stdp` and `p`.
pugi::xml_node addProductRecord(pugi::xml_node list, const Product& product);
// The product's property set `ccs`: discount group, stock kind, minimum packing quantities and markers.
void addProductProperties(pugi::xml_node parent, const Product& product);

} // namespace standin
