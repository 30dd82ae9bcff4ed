/*
 * Runs the screens for picking products: a chooser of sources, and one shared list screen whose
 * variants differ by their row in the members table. A build shows the frame first, and a delayed
 * step fills it from the server answer kept in core.dataControls. A search then either filters
 * that answer locally or sends a new request, after which searchProductsSearchFunctionPart2
 * rebuilds the rows. The delayed steps share the counter core.lists.productListStep, so a newer
 * step displaces one still waiting.
 */
#include "screens/products/product_lists.h"

#include "core/core.h"
#include "documents/product_line.h"
#include "screens/products/product_catalogue.h"
#include "screens/products/product_rows.h"
#include "server/diagnostic_log.h"
#include "server/operation_loader.h"
#include "server/request_builder.h"
#include "ui/action_bar.h"
#include "ui/lists/search_bar.h"
#include "ui/lists/searchable_list.h"
#include "ui/navigation.h"
#include "ui/screen_build.h"
#include "ui/theme.h"

#include <memory>
#include <optional>

namespace {

// The first wait runs from building a screen to filling its rows, the second from hiding the old
// rows to building the new ones.
constexpr qint64 listDisplayDelayMs = 800;
constexpr qint64 searchRebuildDelayMs = 700;

void log(Core& core, const QString& line)
{
    errorReportingAddToConsole(core, line);
}

// A member of the family: the screen, its caption, the answer it lists and the name its log lines start with.
struct ProductListMember {
    Screen screen;
    Label title;
    Operation operation;
    const char* area;
    bool serverSearch = false;
};

constexpr ProductListMember members[] = {
    {Screen::ContractedProducts, Label::ContractedProducts, Operation::GetProductsByClient,
        "Contracted products screen"},
    {Screen::AllProducts, Label::AllProducts, Operation::GetAllProducts, "All products screen"},
    {Screen::AccentsProducts, Label::AccentProducts, Operation::GetAccentsProducts, "Accents products screen"},
    {Screen::DivisionsProducts, Label::MyProducts, Operation::GetProductsByDivisions, "Divisions products screen"},
    {Screen::SoldToClientProducts, Label::SoldToCustomer, Operation::GetSoldToClientProducts,
        "Sold to client products screen"},
    {Screen::SearchProducts, Label::ProductSearch, Operation::GetProductsBySearch, "Search products screen", true},
};

const ProductListMember& memberOf(Screen screen)
{
    for (const ProductListMember& member : members)
        if (member.screen == screen)
            return member;
    // A screen missing from the table is treated as contracted products, so a new list screen
    // needs its row above or it shows that list's answer.
    return members[0];
}

QString area(const ProductListMember& member)
{
    return QString::fromLatin1(member.area);
}

// Runs `step` after `ms` unless a later call of a product list step, or a screen change, came first.
void later(Core& core, qint64 ms, std::function<void(Core&)> step)
{
    // With no clock the step is dropped, not run at once.
    if (!core.platform.clock)
        return;
    // Each call takes the next number, and its step runs only while that number is the latest. Two
    // searches 300 ms apart may take 5 and 6: the timer of 5 then finds 6 and does nothing.
    const int generation = ++core.lists.productListStep;
    Core* corePtr = &core;
    core.navigation.delayedCalls.push_back(core.platform.clock->after(ms, [corePtr, generation, step] {
        if (corePtr->lists.productListStep == generation)
            step(*corePtr);
    }));
}

void showList(Core& core, bool visible)
{
    if (QQuickItem* list = core.navigation.currentScrollContainer)
        list->setVisible(visible);
}

// The rows of the member's kept answer, filtered by the search text on the local members.
void rowsBuild(Core& core, const ProductListMember& member)
{
    // A pugixml node is only a handle into its document, so the catalogue is usable just as long
    // as this kept answer is neither reset nor replaced.
    auto catalogue = std::make_shared<const ProductCatalogue>(core.dataControls[member.operation].result.child("data"));
    // The server has already applied the text on the server-search screen; filtering again by name
    // and code could drop products it matched in another way.
    const QString query = member.serverSearch ? QString() : searchTextInForce(core);
    ListDescription list = productListDescription(core, catalogue, area(member));
    if (member.screen != Screen::SoldToClientProducts)
        productListAsksAvailability(core, list, catalogue);
    searchableListBuild(core, std::move(list), query);
    // The wait sign goes and the list appears only once the rows are built, so no half-filled list
    // is seen.
    pleaseWaitRemove(core);
    showList(core, true);
}

void localSearch(Core& core)
{
    const ProductListMember& member = memberOf(core.navigation.currentScreen);
    log(core, area(member) + QStringLiteral(": search function part 1"));
    pleaseWaitShow(core, core.navigation.currentScreenSubContainer);
    showList(core, false);
    // The query is not captured: rowsBuild reads it when the step runs, so the text in force at
    // that moment is the one that counts.
    later(core, searchRebuildDelayMs, [](Core& core) {
        const ProductListMember& member = memberOf(core.navigation.currentScreen);
        log(core, area(member) + QStringLiteral(": search function part 2"));
        rowsBuild(core, member);
    });
}

// Only sends the request; the rows are left as they are until searchProductsSearchFunctionPart2
// replaces them.
void serverSearch(Core& core)
{
    log(core, QStringLiteral("Search products screen: search function part 1"));
    dataControlSetRequest(core, Operation::GetProductsBySearch);
    dataControlShowLoading(core, true);
}

void listDisplay(Core& core)
{
    const ProductListMember& member = memberOf(core.navigation.currentScreen);
    log(core, area(member) + QStringLiteral(": list build"));
    // empty() asks whether the `ps` element exists, not whether it holds products. An answer that
    // found nothing still has its `ps` and goes on to rowsBuild; only a missing answer counts as
    // the first search.
    const bool fromChooser = member.serverSearch && core.navigation.oldScreen == Screen::ChoiseAddProductType
        && core.dataControls[member.operation].result.child("data").child("ps").empty();
    // A local list opens its search field here only when a query is already set; otherwise the
    // search icon does it.
    if (member.serverSearch || !core.lists.searchQuery.isEmpty())
        searchShow(core, false);
    if (fromChooser) {
        // The first search from the chooser: an open field and no rows until its answer.
        searchAssignFocus(core);
        // Set before the early return, or the open field would have no search to run. Capturing
        // the reference parameter by reference binds to the Core object itself, so the lambda
        // outlives this call.
        core.lists.searchFunction = [&core] { serverSearch(core); };
        return;
    }
    rowsBuild(core, member);
    // Both lambdas are wrapped because the conditional operator finds no common type for two
    // different closures.
    core.lists.searchFunction = member.serverSearch ? std::function<void()>([&core] { serverSearch(core); })
                                                    : std::function<void()>([&core] { localSearch(core); });
}

void productListScreenBuild(Core& core, const ProductListMember& member)
{
    log(core, area(member) + QStringLiteral(": build"));
    Core* corePtr = &core;
    QQuickItem* content = screenContentCreate(core);
    std::vector<std::optional<IconEntry>> icons{
        IconEntry{QStringLiteral("search"), [corePtr] { searchShow(*corePtr, true); }}};
    if (!member.serverSearch) {
        const Operation operation = member.operation;
        icons.push_back(
            IconEntry{QStringLiteral("refresh"), [corePtr, operation] { dataControlRefresh(*corePtr, operation); }});
    }
    actionBarBuild(core, content, Markup::plain(labelOf(core, member.title)), icons);
    QQuickItem* list = screenListContainer(core, content);
    // Hidden until rowsBuild shows it, which on a first search from the chooser happens only after
    // the answer.
    list->setVisible(false);
    // Only a forward arrival from the chooser drops the previous search's answer. Returning from a
    // later screen keeps it, so listDisplay can show the same rows again.
    const bool fromChooser = member.serverSearch && core.navigation.changeScreenType == ChangeType::Forward
        && core.navigation.oldScreen == Screen::ChoiseAddProductType;
    if (fromChooser)
        core.dataControls[member.operation].result.reset();
    // rowsBuild is what takes the wait sign away, and the chooser's path through listDisplay
    // returns before it, so a sign shown there would stand over the open field.
    if (!fromChooser)
        pleaseWaitShow(core, content);
    screenAssemble(core, content);
    // listDisplay looks its member up from the current screen when the timer fires; the member
    // passed here is not handed on.
    later(core, listDisplayDelayMs, listDisplay);
}

// The chooser's rows: each either sends its list's operation or opens a screen that fetches its own data.
struct SourceRow {
    Label caption;
    // True for rows offered only while products are added to an open order of type Basket.
    bool salesOrderOnly;
    std::optional<Operation> operation;
    Screen opens;
    const char* action;
};

// The chooser lists its rows in this order. Its row functions keep pointers into this table, so it
// must stay in static storage.
constexpr SourceRow sources[] = {
    {Label::ProductSearch, false, std::nullopt, Screen::SearchProducts, "get products by search"},
    {Label::ContractedProducts, true, Operation::GetProductsByClient, Screen::ContractedProducts,
        "get contracted products"},
    {Label::SoldToCustomer, true, Operation::GetSoldToClientProducts, Screen::SoldToClientProducts,
        "get sold to client products"},
    {Label::MyProducts, false, Operation::GetProductsByDivisions, Screen::DivisionsProducts, "get divisions products"},
    {Label::AccentProducts, false, Operation::GetAccentsProducts, Screen::AccentsProducts, "get accents products"},
    {Label::AllProducts, false, Operation::GetAllProducts, Screen::AllProducts, "get all products"},
    {Label::PromoPackages, true, Operation::GetPromoPackages, Screen::PromoPackages, "get promo packages"},
    {Label::BarcodeScannerBluetooth, false, std::nullopt, Screen::BarcodeProducts, "get products by barcode"},
};

void sourceChosen(Core& core, const SourceRow& source)
{
    log(core, QStringLiteral("Choise add product type screen: ") + QLatin1String(source.action));
    // Both fields are set before the paths part: the request path does not call changeScreen
    // itself and leaves the target in nextScreen while the loading screen stands.
    core.navigation.changeScreenType = ChangeType::Forward;
    core.navigation.nextScreen = source.opens;
    if (!source.operation) {
        changeScreen(core);
        return;
    }
    dataControlSetRequest(core, *source.operation);
    dataControlShowLoading(core, true);
}

} // namespace

void choiseAddProductTypeScreenBuild(Core& core)
{
    log(core, QStringLiteral("Choise add product type screen: build"));
    switch (core.navigation.oldScreen) {
    case Screen::OpenOrder:
        core.editing.choiseAddProductType = QStringLiteral("open_order");
        break;
    case Screen::OpenTransfer:
        core.editing.choiseAddProductType = QStringLiteral("open_transfer");
        break;
    case Screen::Reports:
        core.editing.choiseAddProductType = QStringLiteral("reports");
        break;
    case Screen::OpenWarehouseReceipt:
        core.editing.choiseAddProductType = QStringLiteral("open_warehouse_receipt");
        break;
    // Coming back from one of the lists, the old screen is none of the above, and the earlier
    // value stays. The chooser then still offers the rows of the document it was opened from.
    default:
        break;
    }
    // A sales order gets all 8 sources; a transfer, a report, a warehouse receipt or an order of
    // another type gets the 5 that are not marked salesOrderOnly.
    const bool salesOrder = core.editing.choiseAddProductType == QLatin1String("open_order")
        && core.documents.orderType == OrderType::Basket;
    // Shared with the row function, which the list may call after this build has returned.
    auto shown = std::make_shared<std::vector<const SourceRow*>>();
    for (const SourceRow& source : sources)
        if (salesOrder || !source.salesOrderOnly)
            shown->push_back(&source);

    QQuickItem* content = screenContentCreate(core);
    actionBarBuild(core, content, Markup::plain(labelOf(core, Label::ProductsReport)));
    screenListContainer(core, content);
    screenAssemble(core, content);
    Core* corePtr = &core;
    ListDescription list;
    list.type = RowType::Label;
    list.count = static_cast<int>(shown->size());
    list.area = QStringLiteral("Choise add product type screen");
    list.row = [corePtr, shown](int index) {
        // Must stay a reference: onTap captures it and runs after this call, which holds because
        // it names an element of the static table and not a local copy.
        const SourceRow& source = *shown->at(static_cast<std::size_t>(index));
        RowDescription row;
        row.type = RowType::Label;
        row.label = Markup::plain(labelOf(*corePtr, source.caption));
        row.showFullLabel = true;
        row.name = QString::fromLatin1(source.action);
        row.onTap = [corePtr, &source] { sourceChosen(*corePtr, source); };
        return row;
    };
    searchableListBuild(core, std::move(list));
}

void choiseAddProductTypeScreenRemove(Core& core)
{
    log(core, QStringLiteral("Choise add product type screen: remove"));
    screenRemoveOld(core);
}

void contractedProductsScreenBuild(Core& core)
{
    productListScreenBuild(core, memberOf(Screen::ContractedProducts));
}

void allProductsScreenBuild(Core& core)
{
    productListScreenBuild(core, memberOf(Screen::AllProducts));
}

void accentsProductsScreenBuild(Core& core)
{
    productListScreenBuild(core, memberOf(Screen::AccentsProducts));
}

void divisionsProductsScreenBuild(Core& core)
{
    productListScreenBuild(core, memberOf(Screen::DivisionsProducts));
}

void soldToClientProductsScreenBuild(Core& core)
{
    productListScreenBuild(core, memberOf(Screen::SoldToClientProducts));
}

void searchProductsScreenBuild(Core& core)
{
    productListScreenBuild(core, memberOf(Screen::SearchProducts));
}

void productListScreenRemove(Core& core)
{
    // A rebuild in place removes the shown screen's old copy; any other change the screen left.
    const NavigationState& nav = core.navigation;
    const Screen removed = nav.changeScreenType == ChangeType::None ? nav.currentScreen : nav.oldScreen;
    // The member only names the log line; the removal itself is the same for each list.
    log(core, area(memberOf(removed)) + QStringLiteral(": remove"));
    screenRemoveOld(core);
}

void searchProductsSearchFunctionPart2(Core& core)
{
    // An answer that comes after the user has left must not build product rows into another
    // screen's list.
    if (core.navigation.currentScreen != Screen::SearchProducts)
        return;
    log(core, QStringLiteral("Search products screen: search function part 2"));
    pleaseWaitShow(core, core.navigation.currentScreenSubContainer);
    showList(core, false);
    later(core, searchRebuildDelayMs, [](Core& core) {
        log(core, QStringLiteral("Search products screen: search function part 3"));
        rowsBuild(core, memberOf(Screen::SearchProducts));
        // Set here too, because this step may have displaced the listDisplay that would have set
        // it: an answer that arrives within 800 ms of the screen's build does just that.
        core.lists.searchFunction = [&core] { serverSearch(core); };
    });
}
