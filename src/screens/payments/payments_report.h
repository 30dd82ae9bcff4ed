// The payments report (screen 51): the transactions of the period, searched by number, date or amount, each
// opened in the transaction view.
#pragma once

#include "core/tables/screens.h"

#include <QString>
#include <pugixml.hpp>

struct Core;

void paymentsScreenBuild(Core& core);
void paymentsScreenRemove(Core& core);
// The text a transaction's search reads: its number, date and amount as the server sent them.
QString paymentsSearchText(const pugi::xml_node& transaction);

// Asks for the period's payments and moves to `next`: the report from the reports menu, the totals from the report.
void reportsScreenGetPayments(Core& core, Screen next);
// The answer of the payments by period: the prepared move, or after a payment or fiscal print made from the
// transaction view the slide back to the reloaded report; "Printing successful!" only after a verified print.
void requestGetPaymentsByPeriodLoaded(Core& core);
