// The records of the chosen company, and the values of a parsed JSON object.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <pugixml.hpp>
#include <vector>

struct Core;

// Keeps, in order, the records whose `ci` contains the chosen company's id (a substring test) or is empty.
std::vector<pugi::xml_node> xmlFilterByCompany(const Core& core, const std::vector<pugi::xml_node>& rows);
std::vector<pugi::xml_node> xmlFilterByCompany(const Core& core, pugi::xml_node parent, const char* element);

QJsonArray jsonToArray(const QJsonObject& object);
