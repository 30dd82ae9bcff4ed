// The lists of the open document's own lines, one row per line with a search: its product lines and its promo
// packages, for the account whose order screen shows only how many lines each group has.
#pragma once

struct Core;

void openOrderProductsScreenBuild(Core& core);
void openOrderProductsScreenRemove(Core& core);

void openOrderPromoPackagesScreenBuild(Core& core);
void openOrderPromoPackagesScreenRemove(Core& core);
