// Promo packages: the client's packages, the products of one package, and the package screen that writes the
// package line of the sales order.
#pragma once

#include <pugixml.hpp>

struct Core;

void promoPackagesScreenBuild(Core& core);
void promoPackageProductsScreenBuild(Core& core);
void promoPackageScreenBuild(Core& core);
void promoPackageListScreenRemove(Core& core);

// A package row or line was tapped: it becomes the current package and is loaded for the package screen.
void promoPackageScreenViewPromoPackage(Core& core, pugi::xml_node package);
// The products of a package row or line: it becomes the current package and its products are loaded.
void promoPackageProductsScreenViewProducts(Core& core, pugi::xml_node package);

// The sums of one package over the products of its answer.
struct PackageSums {
    double price = 0; // sum of q x p
    double discounted = 0; // sum of q x d
    double freePackages = 0; // the least free quantity, never below 0
    int products = 0;
};
PackageSums promoPackageSums(pugi::xml_node answerRoot);

// Writes the current package's line for the current quantity (0 removes it) and saves; the add refuses 0 first.
void promoPackageScreenAddPromoPackageToBasket(Core& core);
void promoPackageScreenAddPromoPackageToBasketFromDetailsPage(Core& core);
