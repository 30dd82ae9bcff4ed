// The account settings switches that change how prices and discounts are worked out.
#pragma once

struct PricingSwitches {
    // Account switch 48: specific discounts are limited by the product's discount group, and a discounted net
    // price below the standard price is lifted to it.
    bool discountLimits = false;
    // Account switch 50: a standard price above the list price no longer replaces it.
    bool keepListPrice = false;
};
