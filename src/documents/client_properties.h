// The properties of clients and delivery objects in the login data that the document rules read.
#pragma once

#include <QString>
#include <pugixml.hpp>

// The object with that id among all clients' objects (cls/c/os/o), or none.
pugi::xml_node loginObject(pugi::xml_node loginData, const QString& objectId);
// The client with that id (cls/c), or none.
pugi::xml_node loginClient(pugi::xml_node loginData, const QString& clientId);
// A child of the record's property set ccs, as text; empty when absent.
QString recordProperty(pugi::xml_node record, const char* name);
