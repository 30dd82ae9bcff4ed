// The product screen: the product's details, its prices in the chosen unit, the quantity and the further options,
// and the line it writes into the open document.
#pragma once

#include "documents/product_prices.h"

#include <optional>

struct Core;

void productScreenBuild(Core& core);
void productScreenRemove(Core& core);
// The prices as the screen shows them now: chosen unit, price answer, the document's line and the discount.
std::optional<ProductPrices> productScreenPrices(Core& core);
// Writes the line and goes back, or shows why not.
void productScreenAddProductToBasket(Core& core);
// "calculate_discount", and the unit picker after a change of unit: asks the price of the quantity.
void productScreenGetPrice(Core& core);
// The answers of the price and the provision requests.
void requestGetProductPriceLoaded(Core& core);
void requestCalculateProductProfitLoaded(Core& core);
