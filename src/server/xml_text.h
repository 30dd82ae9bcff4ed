// XML documents as the text that the stores and the cache keep.
#pragma once

#include <QString>
#include <pugixml.hpp>

QString xmlText(const pugi::xml_node& node);
// Replaces the document with the parsed text; false (and the document untouched) when the text does not parse.
bool xmlParseInto(pugi::xml_document& document, const QString& text);
