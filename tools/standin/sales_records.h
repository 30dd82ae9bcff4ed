// The order and offer elements that the order, payment and print answers share.
#pragma once

#include "standin/server_state.h"

#include <pugixml.hpp>

namespace standin {

// The whole document as `o`: header attributes, client, object, warehouse, types, packages and lines.
void addSalesDocument(pugi::xml_node parent, ServerState& state, const SalesDocument& document);
// The document a debt was raised for, found by the number of its invoice.
const SalesDocument* documentOfInvoiceNumber(const ServerState& state, const QString& number);

} // namespace standin
