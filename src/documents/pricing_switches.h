// The account settings switches that change how prices and discounts are worked out.
#pragma once

struct PricingSwitches {
    // Account Switch::DiscountGroupLimit: specific discounts are limited by the product's discount group, and a
    // discounted net price below the standard price is lifted to it.
    bool discountLimits = false;
    // Account Switch::StandardPriceAboveListKept: a standard price above the list price no longer replaces it.
    bool keepListPrice = false;
};
