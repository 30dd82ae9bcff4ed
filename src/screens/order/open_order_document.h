// The open sales order or offer as order entry reaches it: the shown document, its line amounts and its checks.
#pragma once

#include "core/state/documents.h"
#include "core/texts/labels.h"
#include "documents/order_amounts.h"

#include <QString>
#include <optional>

struct Core;

// The document of `orderType`, or null when neither an order nor an offer is open.
OrderDocument* openOrderDocument(Core& core);
bool openOrderIsBasket(const Core& core);

// The pricing switches of the account (48 and 50).
PricingSwitches openOrderPricingSwitches(const Core& core);

// A product line's shown amounts, as its row computes them: the specific discount `sd` is a percent.
LineAmounts openOrderLineAmounts(pugi::xml_node line, PricingSwitches switches, const QString& unitName);

// The net sum of the sales order's product lines and package totals; a line not priced yet counts as 0, so one
// unpriced line cannot slip an order past the minimum value.
double openOrderScreenCalculateOrderTotalAmount(Core& core);

// Why the "order" icon refuses a send, checked in the order the agent is told: no lines, no document type, no
// payment method; none when the document may go to the confirmation.
std::optional<Label> openOrderSendRefusal(const OrderDocument& document);
