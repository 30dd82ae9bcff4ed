// The fields of a record as a server answer holds them, read as text or as a number.
#pragma once

#include <QString>
#include <pugixml.hpp>

QString recordAttribute(pugi::xml_node record, const char* name);
// The attribute as a number: 0 when it is empty or no plain decimal.
double recordAttributeNumber(pugi::xml_node record, const char* name);
// The text of the record's child element; empty when there is none.
QString recordChildText(pugi::xml_node record, const char* child);
// The child's text as a number: 0 when it is empty or no number.
double recordChildNumber(pugi::xml_node record, const char* child);
