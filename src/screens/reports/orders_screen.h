// The history of sales orders and offers by period, its filter screen and the month's profit request.
#pragma once

#include <QDateTime>
#include <QString>
#include <optional>
#include <pugixml.hpp>

struct Core;

void ordersScreenBuild(Core& core);
void ordersScreenRemove(Core& core);
void ordersScreenFiltersBuild(Core& core);
void ordersScreenFiltersRemove(Core& core);
void ordersScreenRequestProfitCalculation(Core& core);

// The gross amount a row shows: net with VAT, or net alone for the configured account's own document type.
double ordersRowGrossAmount(const Core& core, pugi::xml_node order);
// The row's date: two-digit day, the month's short name in the language, the year.
QString ordersRowDate(const QString& wireDate, int language);
// The orders filter's own limit: with the switch on, the period must lie within yesterday and now.
bool ordersPeriodAllowed(const QDateTime& from, const QDateTime& to, const QDateTime& now);

// Opens a listed document in the closed order view, by fetching it.
void closedOrderScreenViewOrder(Core& core, const QString& id);
