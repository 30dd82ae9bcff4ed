// What the request cases read besides the open documents: stored answers, account switches, credentials and the
// shared wire forms of dates, line lists and embedded documents.
#pragma once

#include "core/state/periods.h"
#include "core/tables/operations.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <pugixml.hpp>

struct Core;
class FormFields;

// The root `data` of an operation's last good answer; an empty node while there is none.
pugi::xml_node storedAnswer(const Core& core, Operation operation);

// Settings switch N of the stored account configuration: on when an `s` under `c.ss` has `i` N and `v` "1".
bool settingsSwitchOn(const Core& core, int number);

// The scrambled form of a text, with the deployment's key (the same scrambling as every other scrambled field).
QString scrambled(Core& core, const QString& text);

// The language id of the chosen language row, "en" or "bg".
QString languageId(const Core& core);

// The business-server credential block: `d` scrambled database, `u` user name, `p` scrambled password, `l`
// scrambled language id.
void addCredentials(Core& core, FormFields& fields);

// Whether the signed-in account is one of the configured accounts with behaviour of their own (case ignored).
bool isTalmuthAccount(const Core& core);
bool isNorvastAccount(const Core& core);
bool isQuenbyAccount(const Core& core);

// `clientType` = "talmuth" for the configured talmuth account only; the quenby twin likewise.
void addTalmuthClientType(const Core& core, FormFields& fields);
void addQuenbyClientType(const Core& core, FormFields& fields);

// A new 50-character document token; every build makes a fresh one.
QString newDocumentToken(Core& core);

// The clock's date and time, and today moved forward by a day offset as held by a document ("" counts as 0).
QDateTime currentDateTime(const Core& core);
QString wireDateAfterDays(const Core& core, const QString& dayOffset);

// The value of a chosen id, "" while it is not chosen or not yet loaded.
QString chosen(const std::optional<QString>& value);

// Base64 of the UTF-8 bytes of a text; and of an XML element's text as the writer prints it.
QString base64Text(const QString& text);
QString xmlText(const pugi::xml_node& node);
QString base64Xml(const pugi::xml_node& node);

// Reads a node's text or attribute as a QString (UTF-8).
QString nodeText(const pugi::xml_node& node);
QString attributeText(const pugi::xml_node& node, const char* name);

// The login answer's salesperson element `s`.
pugi::xml_node salesperson(const Core& core);
// The login answer's client with this id, and the object of any client with this id (with its client).
pugi::xml_node loginClient(const Core& core, const QString& clientId);
struct LoginObject {
    pugi::xml_node client;
    pugi::xml_node object;
};
LoginObject loginObject(const Core& core, const QString& objectId);

// The open document's client and object by `orderType`; empty for a kind that has none.
QString openDocumentClient(Core& core);
QString openDocumentObject(Core& core);

// A number as a request sends it; a number that is not set (not a number) gives the empty text.
QString requestNumber(double value);

// Whether a screen field (a number or a Screen) holds this screen.
template <typename ScreenField, typename ScreenValue> bool isScreen(ScreenField field, ScreenValue screen)
{
    return static_cast<int>(field) == static_cast<int>(screen);
}

// Applies the period rule of a report to its filter and adds its two ends as `df` and `dt`.
void addPeriod(Core& core, FormFields& fields, PeriodReport report);
