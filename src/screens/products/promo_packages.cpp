/*
 * Builds the promo package screens and writes the chosen package into the open document. A tap
 * stores the package as the current record, resets the quantity and requests the package's
 * details; that answer then feeds the product list, the sums on the card and the line written to
 * the order. The lists appear in two stages: a hidden container with a wait sign first, then the
 * rows from a delayed step. The delayed list steps share one generation counter, so a newer step
 * cancels an older one.
 */
#include "screens/products/promo_packages.h"

#include "core/core.h"
#include "core/settings/deployment_settings.h"
#include "documents/decimal_text.h"
#include "documents/line_writes.h"
#include "documents/order_amounts.h"
#include "documents/order_line.h"
#include "documents/product_line.h"
#include "documents/quantity_entry.h"
#include "documents/specific_discount.h"
#include "platform/display.h"
#include "screens/products/product_rows.h"
#include "screens/products/quantity_input.h"
#include "server/account_config.h"
#include "server/diagnostic_log.h"
#include "server/operation_loader.h"
#include "server/request_builder.h"
#include "server/settings_store.h"
#include "ui/action_bar.h"
#include "ui/lists/quantity_stepper.h"
#include "ui/lists/scrolling.h"
#include "ui/lists/search_bar.h"
#include "ui/lists/searchable_list.h"
#include "ui/navigation.h"
#include "ui/screen_build.h"
#include "ui/theme.h"
#include "ui/toast.h"
#include "utilities/numbers/number_format.h"

#include <algorithm>
#include <limits>

namespace {

constexpr qint64 packagesDelayMs = 800;
constexpr qint64 longListDelayMs = 700;
constexpr int rowsBuiltAtOnce = 15;

void log(Core& core, const char* screen, const char* step)
{
    errorReportingAddToConsole(core, QLatin1String(screen) + QStringLiteral(": ") + QLatin1String(step));
}

// These texts are log prefixes, and the first two are also the area given in the list
// descriptions.
constexpr const char* packagesArea = "Promo packages screen";
constexpr const char* productsArea = "Promo package products screen";
constexpr const char* packageArea = "Promo package screen";

// Read from the details answer at each call. With no data loaded it is an empty pugixml node,
// which the loops below treat as a package without products.
pugi::xml_node packageAnswer(const Core& core)
{
    return core.dataControls[Operation::GetPromoPackageById].result.child("data");
}

// An unset type is passed on as an empty text, so the conversion decides that case as well.
bool inOrder(const Core& core)
{
    return productContextFromText(core.editing.choiseAddProductType.value_or(QString())) == ProductContext::OpenOrder;
}

// Looked up afresh through the open document at each call, so no caller holds a node of a document
// that has since been replaced. A document without items gives an empty node, in which any search
// finds nothing.
pugi::xml_node packageLines(Core& core)
{
    OpenDocumentFields document = openDocument(core.documents, core.documents.orderType);
    return document.items ? document.items->child("data").child("pps") : pugi::xml_node();
}

pugi::xml_node packageLine(Core& core, const QString& id)
{
    // The named array owns the UTF-8 bytes that pugixml compares. The first line with exactly this
    // id is returned, or an empty node if there is none.
    const QByteArray wanted = id.toUtf8();
    return packageLines(core).find_child_by_attribute("pp", "i", wanted.constData());
}

// Copies id, code and name out of the node, so the package in hand stays known after the answer it
// came from is replaced.
void makeCurrent(Core& core, pugi::xml_node package)
{
    core.editing.promoPackage = PromoPackageRecord{
        lineText(package, "i"), lineText(package, "c"), QString::fromUtf8(package.child_value("n"))};
}

// Runs a step after a delay unless another step has been scheduled in the meantime. If two
// searches come within the delay, the counter goes from 4 to 5 and then to 6; the first callback
// holds 5, finds 6 and does nothing, so the list is filtered once.
void schedule(Core& core, qint64 ms, void (*step)(Core&))
{
    // Without a clock the step is dropped, not run at once.
    if (!core.platform.clock)
        return;
    const int generation = ++core.lists.productListStep;
    Core* corePtr = &core;
    core.navigation.delayedCalls.push_back(core.platform.clock->after(ms, [corePtr, generation, step] {
        if (corePtr->lists.productListStep == generation)
            step(*corePtr);
    }));
}

// The talmuth account hides the "00S" packages from objects outside branch codes 600 to 799.
bool hiddenByBranchCode(Core& core, const QString& code)
{
    // The rule applies inside an open order and for the one configured account, compared without
    // regard to case. An empty configured code switches it off, so an empty login code cannot
    // match it.
    if (!inOrder(core) || !core.settings || core.settings->accounts.talmuth.code.isEmpty()
        || core.login.accountCode.compare(core.settings->accounts.talmuth.code, Qt::CaseInsensitive) != 0)
        return false;
    OpenDocumentFields document = openDocument(core.documents, core.documents.orderType);
    if (!document.client || !document.clientObject)
        return false;
    const std::optional<double> branch = documentBranchCode(
        core.dataControls[Operation::Login].result.child("data"), *document.client, *document.clientObject);
    // An unknown branch hides nothing. The upper bound is exclusive: 600 and 799 show the package,
    // while 599 and 800 go on to the check of the code.
    if (!branch || (*branch >= 600 && *branch < 800))
        return false;
    // Both spellings count in either case: "00s12" and "00 S12" are hidden, "00A12" is shown.
    const QString upper = code.toUpper();
    return upper.startsWith(QLatin1String("00S")) || upper.startsWith(QLatin1String("00 S"));
}

// Two parallel lists: the same index in both means the same package, and a hidden package is in
// neither. The row and search closures share ownership, so the lists live as long as either
// closure does.
struct PackageList {
    std::vector<pugi::xml_node> packages;
    std::vector<QString> searchTexts;
};

ListDescription packagesDescription(Core& core)
{
    auto list = std::make_shared<PackageList>();
    for (pugi::xml_node package :
        core.dataControls[Operation::GetPromoPackages].result.child("data").child("pps").children("pp")) {
        if (hiddenByBranchCode(core, lineText(package, "c")))
            continue;
        list->packages.push_back(package);
        // The control character 0x1f stands between name and code, so typed text cannot match
        // across the end of the name and the start of the code.
        list->searchTexts.push_back(
            (QString::fromUtf8(package.child_value("n")) + QChar(0x1f) + lineText(package, "c")).toLower());
    }
    Core* corePtr = &core;
    ListDescription description;
    description.type = productRowType(core);
    description.count = static_cast<int>(list->packages.size());
    description.area = QString::fromLatin1(packagesArea);
    description.searchText = [list](int index) { return list->searchTexts.at(static_cast<std::size_t>(index)); };
    description.row = [corePtr, list, type = description.type](int index) {
        Core& core = *corePtr;
        const pugi::xml_node package = list->packages.at(static_cast<std::size_t>(index));
        const QString caption = labelOf(core, Label::Code) + QStringLiteral(": ") + lineText(package, "c");
        RowDescription row;
        row.type = type;
        row.label = Markup::plain(QString::fromUtf8(package.child_value("n")));
        row.showFullLabel = true;
        row.name = lineText(package, "i");
        if (inOrder(core)) {
            // The order's line is looked up when the row is described, not when the packages are
            // collected, so the row shows the quantity held at that moment.
            const pugi::xml_node line = packageLine(core, lineText(package, "i"));
            // A package without a line passes no quantity at all, which is distinct from a line
            // whose quantity is 0.
            row.subLabel = listAddedQuantity(
                caption, line ? lineNumber(line, "q") : std::nullopt, labelOf(core, Label::QuantityShort));
        } else {
            row.subLabel = Markup::plain(caption.toLower());
        }
        // The closures hold the node itself, a handle into the packages answer, so they are valid
        // as long as that answer is kept.
        row.onTap = [corePtr, package] { promoPackageScreenViewPromoPackage(*corePtr, package); };
        row.rightIcons = {RowIcon{QStringLiteral("view_products"),
            [corePtr, package] { promoPackageProductsScreenViewProducts(*corePtr, package); }, {}, {}}};
        return row;
    };
    return description;
}

QString money(const Core& core, double value)
{
    return amountOf(core, value, currencyFormatter);
}

// Describes the products of the loaded package as rows for reading: no tap action is set. The
// figures are calculated when a row is described.
ListDescription productsDescription(Core& core)
{
    auto products = std::make_shared<std::vector<pugi::xml_node>>();
    for (pugi::xml_node product : packageAnswer(core).child("ps").children("p"))
        products->push_back(product);
    Core* corePtr = &core;
    ListDescription description;
    description.type = RowType::LabelTwoSubLabels;
    description.count = static_cast<int>(products->size());
    description.area = QString::fromLatin1(productsArea);
    description.searchText = [products](int index) {
        return QString::fromUtf8(products->at(static_cast<std::size_t>(index)).child_value());
    };
    description.row = [corePtr, products](int index) {
        Core& core = *corePtr;
        const pugi::xml_node product = products->at(static_cast<std::size_t>(index));
        const QString unit = lineText(product, "aqmu");
        const double listPrice = lineNumber(product, "p").value_or(0);
        // Missing quantity, list price and standard price count as 0, but a missing "d" is passed
        // on as absent, so the calculation can tell it from a price of 0.
        const LineAmounts amounts = calculateLineQuantitiesAndPrices(lineNumber(product, "q").value_or(0), unit,
            listPrice, lineNumber(product, "stdp").value_or(0), listPrice == 0 ? 1 : 0, 0, lineNumber(product, "d"),
            {false, switchOn(core, Switch::StandardPriceAboveListKept)});
        const QString figures = lineAmountsText(amounts, labelOf(core, Label::CurrencyBgn));
        const QString first = labelOf(core, Label::Code) + QStringLiteral(": ") + lineText(product, "c")
            + QStringLiteral(" | ") + labelOf(core, Label::FreeShort) + QStringLiteral(": ")
            + numberFormatter1.format(lineNumber(product, "aq").value_or(0)) + QLatin1Char(' ') + unit;
        RowDescription row;
        row.type = RowType::LabelTwoSubLabels;
        row.label = Markup::plain(QString::fromUtf8(product.child_value()));
        row.subLabel = Markup::plain((first + QLatin1Char('\n') + figures).toLower());
        row.showFullLabel = true;
        return row;
    };
    return description;
}

// Ends the wait state that listScreenBuild began. A list step has to finish with this call, or its
// rows stay in a hidden container.
void showList(Core& core)
{
    pleaseWaitRemove(core);
    if (QQuickItem* list = core.navigation.currentScrollContainer)
        list->setVisible(true);
}

void packagesListBuild(Core& core)
{
    log(core, packagesArea, "list build");
    // A query still in force narrows the list built below, so the search bar is brought back along
    // with it.
    if (!core.lists.searchQuery.isEmpty())
        searchShow(core, false);
    log(core, packagesArea, "list build 1");
    searchableListBuild(core, packagesDescription(core), searchTextInForce(core));
    showList(core);
    Core* corePtr = &core;
    // The wait sign goes up at once and the filter follows 700 ms later. Another search within
    // that time starts the wait again, because the older step is dropped.
    core.lists.searchFunction = [corePtr] {
        log(*corePtr, packagesArea, "search function part 1");
        pleaseWaitShow(*corePtr, corePtr->navigation.currentScreenSubContainer);
        // The step captures nothing, since schedule takes a plain function pointer; the core
        // reaches it as the argument.
        schedule(*corePtr, longListDelayMs, [](Core& core) {
            log(core, packagesArea, "search function part 2");
            searchableListFilter(core, searchTextInForce(core));
            showList(core);
        });
    };
}

// Unlike the packages list, this one is built without handing over a search text and without
// reopening the search bar. The text in force is applied when the search function runs.
void productsListBuild(Core& core)
{
    log(core, productsArea, "list build");
    log(core, productsArea, "list build 1");
    searchableListBuild(core, productsDescription(core));
    showList(core);
    Core* corePtr = &core;
    core.lists.searchFunction = [corePtr] {
        log(*corePtr, productsArea, "search function part 1");
        pleaseWaitShow(*corePtr, corePtr->navigation.currentScreenSubContainer);
        schedule(*corePtr, longListDelayMs, [](Core& core) {
            log(core, productsArea, "search function part 2");
            searchableListFilter(core, searchTextInForce(core));
            showList(core);
        });
    };
}

// The frame common to both lists: the bar, a hidden container and the wait sign. The caller must
// schedule a list step afterwards to fill and reveal the container. The given operation is the one
// the refresh icon repeats.
void listScreenBuild(Core& core, Label title, Operation refresh)
{
    Core* corePtr = &core;
    QQuickItem* content = screenContentCreate(core);
    actionBarBuild(core, content, Markup::plain(labelOf(core, title)),
        {IconEntry{QStringLiteral("search"), [corePtr] { searchShow(*corePtr, true); }},
            IconEntry{QStringLiteral("refresh"), [corePtr, refresh] { dataControlRefresh(*corePtr, refresh); }}});
    screenListContainer(core, content)->setVisible(false);
    pleaseWaitShow(core, content);
    screenAssemble(core, content);
}

// An empty value leaves the caption with its colon, which is how the quantity field gets its
// label.
Markup captionRow(const Core& core, Label caption, const QString& value)
{
    const QString colour = QString::fromLatin1(fieldCaptionColour(currentTheme(core)));
    return Markup::plain(labelOf(core, caption)).underlined().coloured(colour)
        + Markup::plain(QStringLiteral(": ") + value);
}

// Tells a return from a side screen, such as the package's product list, from a fresh opening.
// After a return the number input does not open by itself.
bool returnedFromOwnScreen(const Core& core)
{
    switch (core.navigation.oldScreen) {
    case Screen::MeasureUnit:
    case Screen::Store:
    case Screen::Lots:
    case Screen::SpecificDiscount:
    case Screen::CodingSystems:
    case Screen::PromoPackageProducts:
        return true;
    default:
        return false;
    }
}

} // namespace

// Adds quantity times price over the products of one package. Two products with q 2, p 5, d 4 and
// q 1, p 3, d 3 give a price of 13 and a discounted price of 11. An answer without products leaves
// both sums at 0. The free quantities are gathered first, because the number of free packages
// depends on all of them together.
PackageSums promoPackageSums(pugi::xml_node answerRoot)
{
    PackageSums sums;
    QList<double> free;
    for (pugi::xml_node product : answerRoot.child("ps").children("p")) {
        const double quantity = lineNumber(product, "q").value_or(0);
        sums.price = decimalSum(sums.price, quantity * lineNumber(product, "p").value_or(0));
        sums.discounted = decimalSum(sums.discounted, quantity * lineNumber(product, "d").value_or(0));
        free << lineNumber(product, "aq").value_or(0);
        ++sums.products;
    }
    sums.freePackages = packageFreeQuantity(free);
    return sums;
}

void promoPackagesScreenBuild(Core& core)
{
    log(core, packagesArea, "build");
    listScreenBuild(core, Label::PromoPackages, Operation::GetPromoPackages);
    // The frame is shown first and the rows follow 800 ms later, unless a newer list step takes
    // their place.
    schedule(core, packagesDelayMs, packagesListBuild);
}

void promoPackageProductsScreenBuild(Core& core)
{
    log(core, productsArea, "build");
    listScreenBuild(core, Label::PromoPackageProducts, Operation::GetPromoPackageById);
    // 16 products wait 700 ms, while 15 get a delay of 0. Both cases go through schedule, so both
    // can be cancelled by a newer step.
    const bool many = packageAnswer(core).child("ps").select_nodes("p").size() > rowsBuiltAtOnce;
    schedule(core, many ? longListDelayMs : 0, productsListBuild);
}

void promoPackageListScreenRemove(Core& core)
{
    // The quantity field and its input go with the old content; the pointers to them clear themselves.
    screenRemoveOld(core);
}

void promoPackageScreenViewPromoPackage(Core& core, pugi::xml_node package)
{
    log(core, packageArea, "view promo package");
    makeCurrent(core, package);
    // Back to "not set", so the card takes its number from this package's own line in the order. A
    // number left from another package would otherwise be shown and could be saved.
    core.editing.quantity = QuantityEntry();
    core.navigation.changeScreenType = ChangeType::Forward;
    // The target screen is set before the request goes out, so it is in place whenever the answer
    // arrives.
    core.navigation.nextScreen = Screen::PromoPackage;
    dataControlSetRequest(core, Operation::GetPromoPackageById);
    dataControlShowLoading(core, true);
}

void promoPackageProductsScreenViewProducts(Core& core, pugi::xml_node package)
{
    log(core, packagesArea, "view products");
    core.navigation.changeScreenType = ChangeType::Forward;
    core.navigation.nextScreen = Screen::PromoPackageProducts;
    // From the package card the products open without a new request. The quantity is left alone
    // here, so a number typed on the card is still there on the way back.
    if (core.navigation.currentScreen == Screen::PromoPackage) {
        // The package in hand is loaded already; the answer's root need not name it, so it stays current.
        changeScreen(core);
        return;
    }
    makeCurrent(core, package);
    core.editing.quantity = QuantityEntry();
    dataControlSetRequest(core, Operation::GetPromoPackageById);
    dataControlShowLoading(core, true);
}

// Builds the card from the loaded answer and the current record. In an open order the quantity can
// be edited and added; elsewhere it is fixed at 1, and the add icon, the quantity field and the
// sum are not shown.
void promoPackageScreenBuild(Core& core)
{
    log(core, packageArea, "build");
    Core* corePtr = &core;
    const bool order = inOrder(core);
    std::vector<std::optional<IconEntry>> icons;
    if (order)
        icons.push_back(IconEntry{
            QStringLiteral("add"), [corePtr] { promoPackageScreenAddPromoPackageToBasketFromDetailsPage(*corePtr); }});
    // The answer is read at the tap and not captured here, so a refresh in between does not leave
    // the closure with an old node.
    icons.push_back(IconEntry{QStringLiteral("view_products"),
        [corePtr] { promoPackageProductsScreenViewProducts(*corePtr, packageAnswer(*corePtr)); }});
    icons.push_back(IconEntry{
        QStringLiteral("refresh"), [corePtr] { dataControlRefresh(*corePtr, Operation::GetPromoPackageById); }});
    QQuickItem* content = screenContentCreate(core);
    actionBarBuild(core, content, Markup::plain(labelOf(core, Label::PromoPackage)), icons);
    QQuickItem* list = screenListContainer(core, content);

    const PackageSums sums = promoPackageSums(packageAnswer(core));
    // Both sums are rounded before they are compared, so a tiny remainder does not count as a
    // discount: 10 and 9.99999 both become 10 and no discount row is added.
    const double price = roundDecimal(sums.price, 4);
    const double discounted = roundDecimal(sums.discounted, 4);
    const PromoPackageRecord package = core.editing.promoPackage.value_or(PromoPackageRecord{});
    if (order) {
        // "Not set" differs from 0: a number typed earlier, even 0, is kept when the card is built
        // again. Otherwise the quantity comes from the package's line, or is 0 without one.
        if (core.editing.quantity.state() == QuantityEntry::State::NotSet) {
            const pugi::xml_node line = packageLine(core, package.id);
            core.editing.quantity = QuantityEntry::number(line ? lineNumber(line, "q").value_or(0) : 0);
        }
    } else {
        core.editing.quantity = QuantityEntry::number(1);
    }
    const double quantity = core.editing.quantity.value();

    QQuickItem* card = symbolCreate(core, QStringLiteral("Details"), list, QStringLiteral("details"));
    if (card) {
        if (QQuickItem* pay = child(card, u"pay"))
            pay->setVisible(false);
        card->setProperty("quantityFirst", true);
        showText(child(card, u"label_1"), Markup::plain(package.name));
        Markup text = captionRow(core, Label::Code, package.code) + Markup::raw(QStringLiteral("<br>"))
            + captionRow(core, Label::NumberOfProducts, QString::number(sums.products))
            + Markup::raw(QStringLiteral("<br>"))
            + captionRow(core, Label::FreeStock,
                numberFormatter1.format(sums.freePackages) + QLatin1Char(' ') + labelOf(core, Label::QuantityShort))
            + Markup::raw(QStringLiteral("<br>")) + captionRow(core, Label::Price, money(core, price));
        if (discounted < price) {
            // A price of 20 discounted to 15 gives 5 / 0.2 = 25, shown as -25%. As long as the
            // discounted sum is not negative, being below the price means the price is above 0, so
            // the divisor is not 0.
            const double percent = (price - discounted) / (price / 100);
            const QString colour = QString::fromLatin1(fieldCaptionColour(currentTheme(core)));
            text += Markup::raw(QStringLiteral("<br>"))
                + Markup::plain(labelOf(core, Label::DiscountPrice) + QStringLiteral(" (-")
                    + numberFormatter1.format(percent) + QStringLiteral("%)"))
                      .underlined()
                      .coloured(colour)
                + Markup::plain(QStringLiteral(": ") + money(core, discounted));
        }
        showLines(child(card, u"label_2"), text);
        if (QQuickItem* field = child(card, u"quantity")) {
            field->setVisible(order);
            showText(child(field, u"label"), captionRow(core, Label::OrderVerb, QString()));
            // Registered even when the field is hidden, as the quantity input finds its place
            // through this pointer. It must be set before quantityBuild can open anything.
            core.inputs.currentQuantity = child(field, u"textfield");
            // The handler runs long after this build, so it checks again that an order is open.
            // The add follows 300 ms after Enter and uses the quantity as it stands then.
            core.inputs.quantityKeyDownFunction = [corePtr] {
                if (!inOrder(*corePtr) || !corePtr->platform.clock)
                    return;
                log(*corePtr, packageArea, "enter key down");
                corePtr->navigation.delayedCalls.push_back(corePtr->platform.clock->after(
                    300, [corePtr] { promoPackageScreenAddPromoPackageToBasketFromDetailsPage(*corePtr); }));
            };
            if (core.inputs.currentQuantity) {
                showText(
                    child(core.inputs.currentQuantity, u"label"), Markup::plain(numberFormatter1.format(quantity)));
                // Outside an order the field gets no touch action, so the fixed quantity of 1
                // cannot be edited.
                if (order && core.platform.stage)
                    core.platform.stage->setTouch(
                        core.inputs.currentQuantity, {.release = [corePtr] { quantityBuild(*corePtr); }});
            }
        }
        if (QQuickItem* sum = child(card, u"label_3")) {
            // With a quantity of 0 there is nothing to add up and the row is hidden. A quantity of
            // 3 at a discounted price of 11 is shown with the sum 33.
            const bool shown = order && quantity != 0;
            sum->setVisible(shown);
            if (shown)
                showLines(sum,
                    captionRow(core, Label::Sum,
                        numberFormatter1.format(quantity) + QLatin1Char(' ') + labelOf(core, Label::QuantityShort)
                            + QStringLiteral(" x ") + money(core, discounted) + QStringLiteral(" = ")
                            + money(core, quantity * discounted)));
        }
        // Read after the texts are set and parts are hidden, since those can change the card's
        // height. Scrolling is built afterwards, on the final height.
        list->setHeight(card->height());
    }
    screenAssemble(core, content);
    scrollBuild(core);
    scrollCheck(core, ScrollKind::None);
    // On a fresh opening in an order the number input opens by itself after 800 ms. If the field
    // is gone by then, quantityBuild returns without opening anything.
    if (order && !returnedFromOwnScreen(core) && core.platform.clock)
        core.navigation.delayedCalls.push_back(core.platform.clock->after(800, [corePtr] { quantityBuild(*corePtr); }));
}

// Takes the sums from the loaded answer again and writes to the document open at this moment, so
// the answer must belong to the current package.
void promoPackageScreenAddPromoPackageToBasket(Core& core)
{
    log(core, packageArea, "add promo package to basket");
    const PromoPackageRecord package = core.editing.promoPackage.value_or(PromoPackageRecord{});
    // With no current package the fallback record has an empty id, and nothing is written or
    // saved.
    if (package.id.isEmpty())
        return;
    const PackageSums sums = promoPackageSums(packageAnswer(core));
    // The prices passed are those of one package, without the card's rounding. For 3 packages at
    // 13 and 11 the call gets 3, 13 and 11, not the totals 39 and 33.
    upsertPackageLine(packageLines(core),
        {
            .packageId = package.id,
            .code = package.code,
            .freeQuantity = sums.freePackages,
            .quantity = core.editing.quantity.value(),
            .listPrice = sums.price,
            .netPrice = sums.discounted,
            .unitText = labelOf(core, Label::QuantityShort),
            .name = package.name,
        });
    sharedObjectSet(core);
}

// Both the add icon and the Enter key end here. A quantity of 0 brings a message and stays on the
// card. Otherwise the line is written before going back, so the screen behind can already read it
// from the document.
void promoPackageScreenAddPromoPackageToBasketFromDetailsPage(Core& core)
{
    log(core, packageArea, "add promo package to basket");
    if (core.editing.quantity.value() == 0) {
        toastShow(core, Label::PleaseEnterQuantity);
        return;
    }
    promoPackageScreenAddPromoPackageToBasket(core);
    actionBarBack(core);
}
