// The payments report (Screen::Payments): the transactions of the period, searched by number, date or amount, each
// opened in the transaction view.
#pragma once

#include "core/tables/screens.h"
#include "platform/markup.h"

#include <QDateTime>
#include <QString>
#include <pugixml.hpp>

struct Core;

void paymentsScreenBuild(Core& core);
void paymentsScreenRemove(Core& core);
// The period screen (Screen::PaymentsFilters): two dates; "set" refuses a from-date after the to-date, else sends the
// report again.
void paymentsScreenFiltersBuild(Core& core);
void paymentsScreenFiltersRemove(Core& core);
// A transaction's row sub-label: its day, income in blue or anything else as expense in red, and the party paid
// by or to (an object with its client's name, else a client), all lower-cased.
Markup paymentsRowSubLabel(const Core& core, const pugi::xml_node& transaction);
// The text a transaction's search reads: its number, date and amount as the server sent them.
QString paymentsSearchText(const pugi::xml_node& transaction);

// The answer of the payments by period: the prepared move, or after a payment or fiscal print made from the
// transaction view the slide back to the reloaded report; "Printing successful!" only after a verified print.
void requestGetPaymentsByPeriodLoaded(Core& core);
