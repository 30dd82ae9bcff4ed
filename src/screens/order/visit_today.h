// Which clients and objects the agent is due to visit today, and the pickers' name order.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <pugixml.hpp>
#include <vector>

// An object is due when its weekday `wd` is today's (0 Sunday ... 6 Saturday) or "0", and either the salesperson is
// a distributor or this week's parity flag (`ew` when week + 1 is even, `ow` when odd) is the text "true".
bool objectDueToday(pugi::xml_node object, const QDate& today, bool distributor);

// The clients with at least one of `companyObjects(client)` due today, once each, in the order given.
std::vector<pugi::xml_node> clientsDueToday(
    const std::vector<pugi::xml_node>& clients, const QString& company, const QDate& today, bool distributor);

// The client's delivery objects (os/o) that belong to the company.
std::vector<pugi::xml_node> companyObjectsOf(pugi::xml_node client, const QString& company);

// The ids of the day's visit plan (`vs`/`os` of its answer), split at every comma and kept as given, blanks too.
QStringList visitPlanIds(pugi::xml_node planAnswer);

// The listed objects the plan names, in plan order: an id named twice lists its object twice, an id matching no
// listed object adds nothing. Ids match whatever their letter case.
std::vector<pugi::xml_node> objectsInPlan(const std::vector<pugi::xml_node>& objects, const QStringList& plan);

// The clients with an object of the company the plan names, once for every plan id that names one of them, in
// plan order and, for one id, in the order given.
std::vector<pugi::xml_node> clientsInPlan(
    const std::vector<pugi::xml_node>& clients, const QString& company, const QStringList& plan);

// Sorts records by their name `n` (attribute or element), case-blind, by Bulgarian collation; equal names keep
// their order.
void sortByName(std::vector<pugi::xml_node>& records);

// A record's field: the attribute of that name, else the child element's text.
QString recordField(pugi::xml_node record, const char* name);
inline QString recordName(pugi::xml_node record)
{
    return recordField(record, "n");
}
