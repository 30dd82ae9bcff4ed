// Request fields of signing in, the product lists, one product and its prices, provisions, stock, custom
// property values, the objects to visit and the orders, offers and visits by period.
#pragma once

struct Core;
class FormFields;

void loginRequestFields(Core& core, FormFields& fields);
void productsByClientRequestFields(Core& core, FormFields& fields);
void soldToClientProductsRequestFields(Core& core, FormFields& fields);
void allProductsRequestFields(Core& core, FormFields& fields);
void accentsProductsRequestFields(Core& core, FormFields& fields);
void productsByDivisionsRequestFields(Core& core, FormFields& fields);
void promoPackagesRequestFields(Core& core, FormFields& fields);
void productDetailsRequestFields(Core& core, FormFields& fields);
void productPriceRequestFields(Core& core, FormFields& fields);
void productsPriceRequestFields(Core& core, FormFields& fields);
void productPricesHistoryRequestFields(Core& core, FormFields& fields);
void productProfitRequestFields(Core& core, FormFields& fields);
void orderProfitRequestFields(Core& core, FormFields& fields);
void availabilityInTheWarehouseRequestFields(Core& core, FormFields& fields);
void customPropertyValuesRequestFields(Core& core, FormFields& fields);
void objectsToVisitByDateRequestFields(Core& core, FormFields& fields);
void visitsByPeriodRequestFields(Core& core, FormFields& fields);
void ordersByPeriodRequestFields(Core& core, FormFields& fields); // also the offers, on the same period
