// The open sales order as the configuration server takes it to work out the provision: client and division, each
// product and package line with its figures, and the order's net and gross totals.
#pragma once

#include "documents/pricing_switches.h"

#include <QString>
#include <pugixml.hpp>

struct ProvisionTotals {
    double subTotal = 0; // the net total, rounded to 2 decimals
    double total = 0; // the total with VAT, not rounded
};

// Writes the query into `query` (emptied first): data/o with st and ap, then cl, ls and pps.
void provisionQueryBuild(pugi::xml_document& query, const pugi::xml_document& items, const QString& client,
    const QString& division, PricingSwitches switches, const ProvisionTotals& totals);
