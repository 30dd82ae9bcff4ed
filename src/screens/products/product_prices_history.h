// The prices the product was sold at to the open document's client, and taking one of them as the unit and the
// specific discount of the product screen.
#pragma once

#include "core/texts/labels.h"

#include <QString>
#include <optional>
#include <pugixml.hpp>
#include <vector>

struct Core;

// The records of the kept answer whose price is a number above 0, in the answer's order.
std::vector<pugi::xml_node> productPricesHistoryRecords(const Core& core);

// What choosing a record does: the unit and the specific discount that turns the unit's net price into the
// record's price, or the toast that refuses it. A refused choice changes nothing, not even the unit.
struct HistoricPriceChoice {
    std::optional<Label> refusal;
    QString unit;
    double base = 0;
    double specificDiscount = 0;
};
HistoricPriceChoice historicPriceChoice(Core& core, pugi::xml_node record);
// Applies a choice that was not refused, and goes back to the product screen.
void productPricesHistoryScreenSet(Core& core, pugi::xml_node record);

void productPricesHistoryScreenBuild(Core& core);
void productPricesHistoryScreenRemove(Core& core);
