// What the request cases read besides the open documents: stored answers, the login data, the configured
// accounts and the open document's client, with the wire forms they share.
#pragma once

#include "core/helpers.h"
#include "core/tables/operations.h"

#include <QDateTime>
#include <QString>
#include <optional>
#include <pugixml.hpp>

struct Core;
struct DeploymentSettings;
class FormFields;

// The deployment's settings; a Core made without any (in some tests) reads the defaults.
const DeploymentSettings& deployment(const Core& core);

// The root `data` of an operation's last good answer; an empty node while there is none.
pugi::xml_node storedAnswer(const Core& core, Operation operation);

// Whether the signed-in account is one of the configured accounts with behaviour of their own (case ignored).
bool isTalmuthAccount(const Core& core);
bool isNorvastAccount(const Core& core);
bool isQuenbyAccount(const Core& core);

// `clientType` = "talmuth" for the configured talmuth account only; the quenby twin likewise.
void addTalmuthClientType(const Core& core, FormFields& fields);
void addQuenbyClientType(const Core& core, FormFields& fields);

// The value of a chosen id, "" while it is not chosen or not yet loaded.
QString chosen(const std::optional<QString>& value);

// A number as a request sends it; a number that is not set (not a number) gives the empty text.
QString requestNumber(double value);

// Base64 of an XML element's text, for the fields that carry a whole document.
QString base64Xml(const pugi::xml_node& node);

// Reads a node's text or attribute as a QString (UTF-8).
QString nodeText(const pugi::xml_node& node);
QString attributeText(const pugi::xml_node& node, const char* name);

// The login answer's object of any client with this id, with the client that holds it.
struct LoginObject {
    pugi::xml_node client;
    pugi::xml_node object;
};
LoginObject loginObject(const Core& core, const QString& objectId);

// The payment transaction a kept document holds: `t`, kept alone or as the first under its answer's root.
pugi::xml_node keptTransaction(const pugi::xml_document& kept);
// The payment transaction being viewed (as above); empty if none.
pugi::xml_node viewedTransaction(const Core& core);

// The open document's client and object by `orderType`; empty for a kind that has none.
QString openDocumentClient(Core& core);
QString openDocumentObject(Core& core);
