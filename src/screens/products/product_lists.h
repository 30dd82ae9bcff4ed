// The add-product source chooser and the product list screens it opens, one member per source.
#pragma once

struct Core;

void choiseAddProductTypeScreenBuild(Core& core);
void choiseAddProductTypeScreenRemove(Core& core);

void contractedProductsScreenBuild(Core& core);
void allProductsScreenBuild(Core& core);
void accentsProductsScreenBuild(Core& core);
void divisionsProductsScreenBuild(Core& core);
void soldToClientProductsScreenBuild(Core& core);
void searchProductsScreenBuild(Core& core);
// The remove operation of every product list.
void productListScreenRemove(Core& core);

// The answer of the product search has come: the rows are made again from it after the slide-free pause.
void searchProductsSearchFunctionPart2(Core& core);
