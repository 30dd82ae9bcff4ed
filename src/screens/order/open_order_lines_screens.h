// The lists of the open document's own lines, one row per line with a search: its product lines and its promo
// packages, for the account whose order screen shows only how many lines each group has.
#pragma once

struct Core;

void openOrderProductsScreenBuild(Core& core);
void openOrderProductsScreenListBuild(Core& core);
void openOrderProductsScreenRemove(Core& core);

void openOrderPromoPackagesScreenBuild(Core& core);
void openOrderPromoPackagesScreenListBuild(Core& core);
// The search in two steps: the waiting note over the hidden list, then the rows filtered 0.7 s later.
void openOrderPromoPackagesSearchFunctionPart1(Core& core);
void openOrderPromoPackagesSearchFunctionPart2(Core& core);
void openOrderPromoPackagesScreenRemove(Core& core);
