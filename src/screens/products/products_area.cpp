/*
 * Fills the application's tables for the catalogue screens: a constant table pairs a screen with
 * its build and remove functions, and one call copies those pairs into the navigation's screen
 * list. The same call sets the success handlers of two price requests and a search hook. It also
 * wraps two interface hooks, so that a screen change disarms the barcode scanner and closing
 * native inputs closes the quantity input. The wrappers keep a pointer to the core, so the core
 * must outlive them.
 */
#include "screens/products/products_area.h"

#include "core/core.h"
#include "screens/products/barcode_products.h"
#include "screens/products/barcode_scanner.h"
#include "screens/products/date_custom.h"
#include "screens/products/product_lists.h"
#include "screens/products/product_pickers.h"
#include "screens/products/product_prices_history.h"
#include "screens/products/product_screen.h"
#include "screens/products/promo_packages.h"
#include "screens/products/quantity_input.h"

namespace {

struct ScreenRow {
    Screen screen;
    void (*build)(Core&);
    void (*remove)(Core&);
};

// Screens of one family share a remove function, so whatever their build functions set up has to
// be something that one function can undo.
constexpr ScreenRow screens[] = {
    {Screen::ChoiseAddProductType, choiseAddProductTypeScreenBuild, choiseAddProductTypeScreenRemove},
    {Screen::ContractedProducts, contractedProductsScreenBuild, productListScreenRemove},
    {Screen::AllProducts, allProductsScreenBuild, productListScreenRemove},
    {Screen::AccentsProducts, accentsProductsScreenBuild, productListScreenRemove},
    {Screen::DivisionsProducts, divisionsProductsScreenBuild, productListScreenRemove},
    {Screen::SoldToClientProducts, soldToClientProductsScreenBuild, productListScreenRemove},
    {Screen::SearchProducts, searchProductsScreenBuild, productListScreenRemove},
    {Screen::BarcodeProducts, barcodeProductsScreenBuild, barcodeProductsScreenRemove},
    {Screen::Product, productScreenBuild, productScreenRemove},
    {Screen::Lots, lotsScreenBuild, productPickerScreenRemove},
    {Screen::MeasureUnit, measureUnitScreenBuild, productPickerScreenRemove},
    {Screen::CodingSystems, codingSystemsScreenBuild, productPickerScreenRemove},
    {Screen::PromoPackages, promoPackagesScreenBuild, promoPackageListScreenRemove},
    {Screen::PromoPackageProducts, promoPackageProductsScreenBuild, promoPackageListScreenRemove},
    {Screen::PromoPackage, promoPackageScreenBuild, promoPackageListScreenRemove},
    {Screen::DateCustom, dateCustomScreenBuild, dateCustomScreenRemove},
    {Screen::ProductPricesHistory, productPricesHistoryScreenBuild, productPricesHistoryScreenRemove},
};

} // namespace

void productsAreaRegister(Core& core)
{
    for (const ScreenRow& row : screens) {
        // Taken by reference, so the two assignments change the table itself and not a copy.
        ScreenEntry& entry = screenEntry(core.navigation.screensList, row.screen);
        entry.build = row.build;
        entry.remove = row.remove;
    }
    core.dataControls[Operation::GetProductPrice].successFunction = requestGetProductPriceLoaded;
    core.dataControls[Operation::CalculateProductProfit].successFunction = requestCalculateProductProfitLoaded;
    Core* corePtr = &core;
    core.hooks.searchProductsSearchFunctionPart2 = [corePtr] { searchProductsSearchFunctionPart2(*corePtr); };
    // Every screen change disarms the scanner before the next screen is built; the scanning screens arm it again.
    std::function<void()> before = core.uiHooks.changeScreenCleanUp;
    // The earlier hook is captured by value and runs first, so what was chained before keeps
    // working. Registering twice would nest the wrappers and run the scanner removal twice.
    core.uiHooks.changeScreenCleanUp = [corePtr, before] {
        if (before)
            before();
        barcodeScannerBluetoothRemove(*corePtr);
    };
    std::function<void()> closeBefore = core.uiHooks.closeNativeInputs;
    // Chained the same way. The call does nothing when no quantity input is open, so the hook may
    // run on screens without a quantity field.
    core.uiHooks.closeNativeInputs = [corePtr, closeBefore] {
        if (closeBefore)
            closeBefore();
        quantityRemove(*corePtr);
    };
}
