// The specific discount entries and their limits: the document's whole percent, a line's percent or sell price,
// and the limit of a discount by the product's discount group and the client's branch code.
#pragma once

#include "core/state/documents.h"
#include "core/texts/labels.h"
#include "documents/pricing_switches.h"

#include <QString>
#include <optional>
#include <pugixml.hpp>

// The branch code that limits discounts: the object's, else its client's when that is 0 or missing, else 100.
// None when the code is text that is no number; such a code falls in no band.
std::optional<double> documentBranchCode(pugi::xml_node loginData, const QString& clientId, const QString& objectId);

// Whether a discount (percent) is too big for the product's discount group and the branch code. Offers are never
// limited; groups 1 to 5, 8 and X allow no discount at all; A to F are limited by the branch code's band.
bool restrictSpecificDiscountByProductDiscountGroup(
    double discount, const QString& group, OrderType orderType, std::optional<double> branchCode);

// What the discount limit of a line needs besides the discount.
struct DiscountLimitContext {
    OrderType orderType = OrderType::None;
    QString discountGroup;
    std::optional<double> branchCode;
};

enum class DiscountIcon { Discount, Overcharge };

// An entry's outcome: the toast that refuses it, or the percent to store.
struct DiscountEntry {
    std::optional<Label> refusal;
    double percent = 0;
};

// The document's discount from the typed text: 0 to 100, cut to a whole percent, negative for an overcharge.
DiscountEntry documentDiscountEntry(const QString& text, DiscountIcon icon);

// A line's discount typed as a percent: up to 100, negative for an overcharge; with discount limits a discount
// beyond the group's limit is refused.
DiscountEntry lineDiscountEntry(
    const QString& text, DiscountIcon icon, PricingSwitches switches, const DiscountLimitContext& limit);

// A line's discount from a typed sell price against the reference price: below it a discount (limited as above),
// above it an overcharge (never limited), equal or with a reference of 0 no discount.
DiscountEntry sellPriceEntry(
    const QString& text, double referencePrice, PricingSwitches switches, const DiscountLimitContext& limit);

// The price the sell price entry works against: with discount limits the larger of standard and net price.
double sellPriceReference(double netPrice, std::optional<double> limitReferencePrice, PricingSwitches switches);
// The sell price the entry starts from: the reference price less the line's discount.
double lineSellPrice(double referencePrice, double specificDiscount);
