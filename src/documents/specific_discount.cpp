/*
 * Turns typed text into a percent to store or a label that refuses it. The line entries, by
 * percent or by sell price, pass a discount through the same group limit, which needs the branch
 * code found by documentBranchCode; the document entry checks only the range. Percents are signed
 * throughout: positive lowers the price, negative raises it.
 */
#include "documents/specific_discount.h"

#include "documents/client_properties.h"
#include "documents/decimal_text.h"

#include <array>
#include <cmath>

namespace {

constexpr double maximumPercent = 100;
// Lies in the first band, so a client and object without a code get that band's limits, such as 35
// for group A.
constexpr double fallbackBranchCode = 100;

struct BandLimits {
    char group;
    // The highest percent still allowed, indexed by the result of bandOf.
    std::array<double, 3> limits; // 100 to 599, 600 to 699, 700 and above
};

constexpr std::array<BandLimits, 6> groupLimits{{
    {'A', {35, 59, 69}},
    {'B', {35, 49, 59}},
    {'C', {27, 40, 49}},
    {'D', {19, 30, 35}},
    {'E', {14, 19, 27}},
    {'F', {4, 9, 9}},
}};

constexpr std::array<const char*, 7> groupsWithoutDiscount{"1", "2", "3", "4", "5", "8", "X"};

// Codes below 100, and fractions between two bands such as 599.5, have no band, and the limit
// check then lets the discount through.
std::optional<int> bandOf(double branchCode)
{
    if (branchCode >= 100 && branchCode <= 599)
        return 0;
    if (branchCode >= 600 && branchCode <= 699)
        return 1;
    if (branchCode >= 700)
        return 2;
    return std::nullopt;
}

// A branch code text: 0 when empty, none when no number.
std::optional<double> branchCodeOf(pugi::xml_node record)
{
    const QString text = recordProperty(record, "branch_code").trimmed();
    if (text.isEmpty())
        return 0.0;
    return parseDecimal(text);
}

// The typed text as a number: "," counts as "."; the empty text is 0; none when it is no number.
std::optional<double> typedValue(const QString& text)
{
    if (text.isEmpty())
        return 0.0;
    QString decimal = text;
    decimal.replace(u',', u'.');
    return parseDecimal(decimal);
}

bool refusedByLimit(double percent, PricingSwitches switches, const DiscountLimitContext& limit)
{
    return switches.discountLimits
        && restrictSpecificDiscountByProductDiscountGroup(
            percent, limit.discountGroup, limit.orderType, limit.branchCode);
}

} // namespace

std::optional<double> documentBranchCode(pugi::xml_node loginData, const QString& clientId, const QString& objectId)
{
    std::optional<double> code = branchCodeOf(loginObject(loginData, objectId));
    // Only 0 or an empty code moves on to the next source. A code that is no number ends the
    // search with none, without asking the client.
    if (code && *code == 0)
        code = branchCodeOf(loginClient(loginData, clientId));
    if (code && *code == 0)
        code = fallbackBranchCode;
    return code;
}

bool restrictSpecificDiscountByProductDiscountGroup(
    double discount, const QString& group, OrderType orderType, std::optional<double> branchCode)
{
    if (orderType == OrderType::Offer)
        return false;
    const QString upper = group.toUpper();
    const double shown = significantValue(discount);
    for (const char* name : groupsWithoutDiscount) {
        // An overcharge is negative and 0 is no discount, so both pass even in these groups.
        if (upper == QLatin1String(name))
            return shown > 0;
    }
    // The size check also keeps front() below from being called on an empty group.
    if (!branchCode || upper.size() != 1)
        return false;
    const std::optional<int> band = bandOf(*branchCode);
    if (!band)
        return false;
    for (const BandLimits& row : groupLimits) {
        // The limit itself is allowed: group B with branch code 650 accepts 49 and refuses 49.5.
        if (upper.front() == QLatin1Char(row.group))
            return shown > row.limits[static_cast<std::size_t>(*band)];
    }
    return false;
}

DiscountEntry documentDiscountEntry(const QString& text, DiscountIcon icon)
{
    const std::optional<double> value = typedValue(text);
    // The range is checked before the cut, so 100.5 is refused rather than taken as 100.
    if (!value || *value < 0 || *value > maximumPercent)
        return {.refusal = Label::PleaseEnterPercentValue};
    // Cut, not rounded: 12.9 is stored as 12, or as -12 for an overcharge.
    const double whole = std::trunc(significantValue(*value));
    return {.percent = icon == DiscountIcon::Overcharge ? -whole : whole};
}

DiscountEntry lineDiscountEntry(
    const QString& text, DiscountIcon icon, PricingSwitches switches, const DiscountLimitContext& limit)
{
    const std::optional<double> value = typedValue(text);
    if (!value || *value > maximumPercent)
        return {.refusal = Label::PleaseEnterPercentValue};
    const double percent = icon == DiscountIcon::Overcharge ? -*value : *value;
    if (icon == DiscountIcon::Discount && refusedByLimit(percent, switches, limit))
        return {.refusal = Label::DiscountTooBigForGroup};
    return {.percent = percent};
}

DiscountEntry sellPriceEntry(
    const QString& text, double referencePrice, PricingSwitches switches, const DiscountLimitContext& limit)
{
    const std::optional<double> value = typedValue(text);
    if (!value || *value < 0)
        return {.refusal = Label::PleaseEnterPrice};
    const double price = significantValue(*value);
    const double reference = significantValue(referencePrice);
    // Leaving here on a reference of 0 also keeps the divisions below from dividing by 0.
    if (reference == 0 || price == reference)
        return {.percent = 0};
    if (price < reference) {
        // Against a reference of 80, a price of 60 gives 20 / 0.8 = 25 percent, which must pass
        // the group limit.
        const double percent = (reference - price) / (reference / 100);
        if (refusedByLimit(percent, switches, limit))
            return {.refusal = Label::DiscountTooBigForGroup};
        return {.percent = percent};
    }
    // The same reference with a price of 100 gives -25, an overcharge that is not checked against
    // the limit.
    return {.percent = -((price - reference) / (reference / 100))};
}

double sellPriceReference(double netPrice, std::optional<double> limitReferencePrice, PricingSwitches switches)
{
    // Falls back to the net price when the limits are on but no reference price was worked out.
    return switches.discountLimits && limitReferencePrice ? *limitReferencePrice : netPrice;
}

double lineSellPrice(double referencePrice, double specificDiscount)
{
    // The reverse of sellPriceEntry: a reference of 80 less 25 percent starts the entry at 60.
    return referencePrice - specificDiscount / 100 * referencePrice;
}
