/*
 * Builds the product screen: a card with details, quantity and prices, and option rows below it
 * that depend on the product context. What is being edited lives in core.editing and in the kept
 * answers, so a picker writes there and the next build shows the result. Prices come from
 * productScreenPrices, for the card and options as well as for the provision query. Adding packs
 * the same state into one input for addProductLine. A price request can be followed by a provision
 * request before the screen is shown again.
 */
#include "screens/products/product_screen.h"

#include "core/core.h"
#include "core/helpers.h"
#include "core/settings/deployment_settings.h"
#include "core/tables/reference_tables.h"
#include "documents/decimal_text.h"
#include "documents/line_index.h"
#include "documents/order_line.h"
#include "documents/picking/warehouse_picking.h"
#include "documents/product_line.h"
#include "documents/quantity_entry.h"
#include "documents/record_fields.h"
#include "platform/display.h"
#include "screens/login/login_data_choices.h"
#include "screens/products/product_rows.h"
#include "screens/products/product_screen_state.h"
#include "screens/products/quantity_input.h"
#include "server/account_config.h"
#include "server/diagnostic_log.h"
#include "server/error_reports.h"
#include "server/login_data.h"
#include "server/operation_loader.h"
#include "server/request_builder.h"
#include "server/requests/request_sources.h"
#include "server/settings_store.h"
#include "ui/action_bar.h"
#include "ui/dialogs.h"
#include "ui/lists/list_rows.h"
#include "ui/lists/scrolling.h"
#include "ui/navigation.h"
#include "ui/screen_build.h"
#include "ui/theme.h"
#include "ui/toast.h"
#include "utilities/numbers/number_format.h"

#include <algorithm>

namespace {

// Milliseconds from the build to the quantity input opening by itself.
constexpr qint64 quantityInputDelayMs = 800;
// Milliseconds between the Enter key and adding the product.
constexpr qint64 enterAddDelayMs = 300;
constexpr char16_t noBreakSpace = u'\u00A0';
constexpr int productCardGap = 17;

void log(Core& core, const char* step)
{
    errorReportingAddToConsole(core, QStringLiteral("Product screen: ") + QLatin1String(step));
}

ProductContext context(const Core& core)
{
    return productContextFromText(core.editing.choiseAddProductType.value_or(QString()));
}

// A null node while no details are kept; lookups on it give empty texts and empty loops, so the
// screen can still be built.
pugi::xml_node details(const Core& core)
{
    return core.dataControls[Operation::GetProductDetails].result.child("data");
}

// Used for the prices shown and for the line written, so both follow the same pricing rules.
PricingSwitches pricingSwitches(const Core& core)
{
    return {switchOn(core, Switch::DiscountGroupLimit), switchOn(core, Switch::StandardPriceAboveListKept)};
}

QString number(double value)
{
    return numberFormatter1.format(value);
}

QString money(const Core& core, double value)
{
    return amountOf(core, value, currencyFormatter);
}

QString lotModeName(const Core& core, const LotMethodRow& row)
{
    return bilingualText(row.name, core.user.language);
}

// A quantity that is no decimal shows as 0, with the unit named by the element itself.
QString freeText(const Core& core, pugi::xml_node quantityElement)
{
    const QString unit = lineText(quantityElement, "mu");
    return number(parseDecimal(std::string_view(quantityElement.child_value())).value_or(0)) + QLatin1Char(' ')
        + measureUnitName(core, unit);
}

// The lot's name and its free quantity; a lot no longer among the product's falls back to the order's lot mode.
std::pair<QString, QString> lotAndFree(Core& core)
{
    // More than a lookup: when the held lot is found nowhere, the last step replaces it in the
    // editing state.
    ProductEditState& editing = core.editing;
    const pugi::xml_node free = details(core).child("aq");
    for (const LotMethodRow& mode : basketLotsList) {
        // Modes are tried before the lots. Those that cannot be set are passed over, as in the lot
        // picker.
        if (!mode.canBeSet || editing.basketProductLot != QLatin1String(mode.value))
            continue;
        const pugi::xml_node withoutLot = details(core).child("ls").find_child_by_attribute("l", "i", "");
        // The mode with the empty value shows the stock kept without a lot when the details have
        // such an entry. Another mode shows the product's whole free quantity.
        const bool none = QLatin1String(mode.value).isEmpty() && withoutLot;
        return {lotModeName(core, mode), none ? freeText(core, withoutLot.child("aq")) : freeText(core, free)};
    }
    for (pugi::xml_node lot : details(core).child("ls").children("l")) {
        // Entries without a name are passed over here as in the picker, so a lot found this way is
        // one that could be picked there.
        if (QString::fromUtf8(lot.child_value("n")).isEmpty() || lineText(lot, "i") != editing.basketProductLot)
            continue;
        return {QString::fromUtf8(lot.child_value("n")), freeText(core, lot.child("aq"))};
    }
    // A pick or a receipt may hold a lot the details do not list. Its held name is kept, next to
    // the product's whole free quantity.
    const ProductContext where = context(core);
    if (where == ProductContext::Picking || where == ProductContext::OpenWarehouseReceipt)
        return {editing.basketProductLotName, freeText(core, free)};
    // Id and name are overwritten together, so a line added afterwards carries the lot mode now on
    // show and not the lot that has gone. The toast tells the agent about the change.
    const LotMethodRow& mode = basketLotsList.at(static_cast<std::size_t>(core.documents.basket.lot));
    editing.basketProductLot = QString::fromUtf8(mode.value);
    editing.basketProductLotName = lotModeName(core, mode);
    toastShow(core, Label::SelectedLotNoLongerAvailable);
    return {editing.basketProductLotName, freeText(core, free)};
}

// With an empty value the caption and its colon remain, which is how the build labels the quantity
// field.
Markup captionRow(const Core& core, const QString& caption, const QString& value)
{
    const QString colour = QString::fromLatin1(fieldCaptionColour(currentTheme(core)));
    return Markup::plain(caption).underlined().coloured(colour) + Markup::plain(QStringLiteral(": ") + value);
}

// Rows appear in the order they are added here. Some have conditions of their own, so the number
// of rows differs between products and accounts.
Markup detailsText(Core& core)
{
    const pugi::xml_node root = details(core);
    const pugi::xml_node properties = root.child("ccs");
    std::vector<Markup> rows;
    auto add
        = [&](Label caption, const QString& value) { rows.push_back(captionRow(core, labelOf(core, caption), value)); };
    // A property that is missing or empty leaves no row, since child_value gives an empty text for
    // both.
    auto addIfAny = [&](Label caption, const char* property) {
        const QString value = QString::fromUtf8(properties.child_value(property));
        if (!value.isEmpty())
            add(caption, value);
    };
    const ProductEditState& editing = core.editing;
    add(Label::Code, editing.product ? editing.product->code : QString());
    if (const QString box = QString::fromUtf8(root.child_value("ppb")); !box.isEmpty())
        add(Label::PiecesPerBox, box);
    addIfAny(Label::DiscountGroup, "dg");
    addIfAny(Label::MinimumPackingQuantity1, "vpe1");
    addIfAny(Label::MinimumPackingQuantity2, "vpe2");
    addIfAny(Label::MinimumPackingQuantity3, "vpe3");
    // Three outcomes: "0" reads as no, another text as yes, and a missing value leaves the row
    // out.
    if (const QString stock = QString::fromUtf8(properties.child_value("stok")); !stock.isEmpty())
        add(Label::WarehouseAdjective, labelOf(core, stock == QLatin1String("0") ? Label::No : Label::Yes));
    addIfAny(Label::DeletedFromRange, "dfg");
    addIfAny(Label::DeliveryFromGermany, "asx");
    add(Label::Warehouse, storeName(core, editing.basketProductStore));
    add(Label::StorageLocation,
        storageLocationOrNone(core, editing.basketProductStore, editing.basketProductStorageLocation));
    // One call serves both rows, and it may replace the held lot. The option rows are made later
    // in the build, so their lot row shows the replaced name too.
    const auto [lot, free] = lotAndFree(core);
    add(Label::Lot, lot);
    add(Label::FreeStock, free);
    // For one configured account, and just when the product's store is not among the stores listed
    // for it. The test for a blank code comes first, or an account code left blank on both sides
    // would match. Upper and lower case count as the same.
    if (const DeploymentSettings* settings = core.settings.get(); settings && !settings->accounts.talmuth.code.isEmpty()
        && core.login.accountCode.compare(settings->accounts.talmuth.code, Qt::CaseInsensitive) == 0
        && !std::ranges::count(settings->accounts.talmuth.storeIds, editing.basketProductStore)) {
        const pugi::xml_node quantities = root.child("aq");
        rows.push_back(captionRow(core,
            labelOf(core, Label::FreeStock) + QStringLiteral(" (") + labelOf(core, Label::Unpacked) + QLatin1Char(')'),
            number(recordAttributeNumber(quantities, "atp2")) + QLatin1Char(' ')
                + measureUnitName(core, lineText(quantities, "mu"))));
    }
    // The unit name here comes from the picked line, so it stays the same when another measure
    // unit is chosen on this screen.
    if (context(core) == ProductContext::Picking && editing.product)
        add(Label::Requested,
            number(editing.product->requestedQuantity) + QLatin1Char(' ') + editing.product->unitName);
    if (switchOn(core, Switch::ProductDetailsAvailable)) {
        const pugi::xml_node quantities = root.child("aq");
        add(Label::Available,
            number(recordAttributeNumber(quantities, "aq")) + QLatin1Char(' ')
                + measureUnitName(core, lineText(quantities, "mu")));
    }
    Markup text;
    // The break goes before each row but the first: three rows get two breaks.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i)
            text += Markup::raw(QStringLiteral("<br>"));
        text += rows[i];
    }
    return text;
}

// The unit and the prices for one unit come first; an open order with a quantity gets the sums
// below them. Captions share one theme colour, fetched once.
Markup pricesText(Core& core, const ProductPrices& prices)
{
    const QString colour = QString::fromLatin1(fieldCaptionColour(currentTheme(core)));
    std::vector<Markup> rows;
    auto caption = [&](const QString& text) {
        return Markup::plain(text).underlined().coloured(colour) + Markup::plain(QStringLiteral(": "));
    };
    // The bracket keeps its words together: a narrow card wraps before it, never inside it.
    const QString inclusiveOfVat = QStringLiteral(" (")
        + labelOf(core, Label::InclusiveOfVat).replace(u' ', QChar(noBreakSpace)) + QStringLiteral(")");
    // One row holds the amount twice, first as given and then as grossPrice makes it, with the VAT
    // bracket after the second.
    auto priceRow = [&](const QString& title, double amount) {
        rows.push_back(caption(title) + Markup::plain(money(core, amount))
            + Markup::plain(QStringLiteral(" / ")).coloured(colour) + Markup::plain(money(core, grossPrice(amount)))
            + Markup::plain(inclusiveOfVat).coloured(colour));
    };
    // Without an amount the caption still stands, with nothing after it.
    auto amountRow = [&](const QString& title, std::optional<double> amount) {
        rows.push_back(caption(title) + (amount ? Markup::plain(money(core, *amount)) : Markup()));
    };
    const QString unit = measureUnitName(core, core.editing.measureUnit.value_or(QString()));
    rows.push_back(caption(labelOf(core, Label::MeasureUnit)) + Markup::plain(unit));
    const pugi::xml_node provision
        = core.dataControls[Operation::CalculateProductProfit].result.child("data").child("p");
    // Needs the switch, the inputs and an answer that has the figure. Code that changes the price
    // resets inputs and answer, which takes an outdated provision off the card.
    if (switchOn(core, Switch::Provisions) && core.editing.basketProductCalculateProfitList && provision.attribute("p"))
        rows.push_back(caption(labelOf(core, Label::TheoreticalProvisions))
            + Markup::plain(amountOf(core, recordAttributeNumber(provision, "p"), currencyForPayFormatter)));
    priceRow(labelOf(core, Label::Price), prices.listPrice);
    // Kept as text because the discount row of the sums below shows the same percentage. It stays
    // empty when there is no discount.
    const QString percent = prices.discountPercent ? number(*prices.discountPercent) : QString();
    if (prices.discountPercent)
        priceRow(labelOf(core, Label::DiscountPrice) + QStringLiteral(" (-") + percent + QStringLiteral("%)"),
            prices.netPrice);
    // The sign is told by the symbol, so the number goes without it: 5 and -5 both read "5%"
    // behind their symbol.
    const QString specific = QStringLiteral(" (") + descountOrOverchargeSymbol(core, prices.specificDiscount)
        + number(std::abs(prices.specificDiscount)) + QStringLiteral("%)");
    if (prices.specificDiscount != 0)
        priceRow(labelOf(core, Label::PriceWithSpecificDiscount) + specific, prices.sellPrice);
    const double quantity = core.editing.quantity.value();
    // A quantity of 0 would give nothing but empty sums. optionRows tests the same two conditions
    // when it chooses its price rows.
    if (context(core) == ProductContext::OpenOrder && quantity != 0) {
        const PriceSums sums = priceSums(prices, quantity);
        // For 3 pieces at a list price of 10.00 the row reads 3, the unit, "x", 10.00, "=" and the
        // sum.
        rows.push_back(caption(labelOf(core, Label::Sum))
            + Markup::plain(number(quantity) + QLatin1Char(' ') + unit + QStringLiteral(" x ")
                + money(core, prices.listPrice) + QStringLiteral(" = ") + money(core, sums.sum)));
        if (sums.discount)
            amountRow(
                labelOf(core, Label::Discount) + QStringLiteral(" (-") + percent + QStringLiteral("%)"), sums.discount);
        // Shown by a flag of its own and not by the amount being there, so the row can appear with
        // its amount left blank.
        if (sums.specificDiscountRow)
            amountRow(labelOf(core, Label::SpecificDiscountOvercharge) + specific, sums.specificDiscount);
        if (sums.sumWithDiscount)
            amountRow(labelOf(core, Label::SumWithDiscount), sums.sumWithDiscount);
        amountRow(labelOf(core, Label::Vat) + QStringLiteral(" (") + labelOf(core, Label::VatRatePercent)
                + QStringLiteral(")"),
            sums.vat);
        amountRow(labelOf(core, Label::Total), sums.total);
    }
    Markup text;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i)
            text += Markup::raw(QStringLiteral("<br>"));
        text += rows[i];
    }
    return text;
}

// The default also covers reports, where the caption is set but the quantity block is hidden.
Label quantityCaption(ProductContext where)
{
    switch (where) {
    case ProductContext::Inventory:
        return Label::ReallyAvailable;
    case ProductContext::Picking:
        return Label::Choose;
    default:
        return Label::OrderVerb;
    }
}

// Writes the entry into the field on screen, and does nothing while there is no such field. An
// entry that is not a number yet shows as 0.
void showQuantity(Core& core)
{
    QQuickItem* field = core.inputs.currentQuantity;
    if (!field)
        return;
    const QuantityEntry& entry = core.editing.quantity;
    showText(child(field, u"label"), Markup::plain(entry.isNumber() ? number(entry.value()) : QStringLiteral("0")));
}

void goForward(Core& core, Screen screen)
{
    changeScreenButtonClick(core, ScreenTarget{.nextScreen = screen, .type = ChangeType::Forward});
}

// A null value makes a row of one line, so rows with nothing to show pass QString(). The
// lower-case flag touches the value and not the caption.
RowDescription optionRow(
    Core& core, Label caption, const QString& value, std::function<void()> tap, bool lowerCase = false)
{
    RowDescription row;
    row.type = value.isNull() ? RowType::Label : RowType::LabelSubLabel;
    row.label = Markup::plain(labelOf(core, caption));
    row.subLabel = Markup::plain(lowerCase ? value.toLower() : value);
    row.showFullLabel = true;
    row.onTap = std::move(tap);
    return row;
}

// Which rows appear depends on the context, the document type and the account's switches. The
// handlers look up core when they are tapped, long after this call, so they hold a pointer to it.
void optionRows(Core& core, QQuickItem* list, const ProductPrices& prices)
{
    Core* corePtr = &core;
    const ProductContext where = context(core);
    groupBuild(core, list, labelOf(core, Label::MoreOptions));
    if (where != ProductContext::Inventory)
        listBuild(core, list,
            optionRow(core, Label::MeasureUnit, measureUnitName(core, core.editing.measureUnit.value_or(QString())),
                [corePtr] { goForward(*corePtr, Screen::MeasureUnit); }));
    const bool salesOrder = core.documents.orderType == OrderType::Basket;
    // The store can be changed for the sales basket alone, and there just in an order, a report or
    // a pick.
    if (salesOrder
        && (where == ProductContext::OpenOrder || where == ProductContext::Reports
            || where == ProductContext::Picking)) {
        const QString store = core.editing.basketProductStore;
        RowDescription row = optionRow(
            core, Label::Warehouse,
            storeName(core, store) + QStringLiteral(" | ")
                + storageLocationOrNone(core, store, core.editing.basketProductStorageLocation),
            [corePtr] { goForward(*corePtr, Screen::Store); }, true);
        // optionRow takes a single caption, so the joint one for store and location is put in
        // afterwards.
        row.label = Markup::plain(
            labelOf(core, Label::Warehouse) + QStringLiteral(" | ") + labelOf(core, Label::StorageLocation));
        listBuild(core, list, row);
    }
    if (where == ProductContext::Picking) {
        QString location = labelOf(core, Label::WithoutStorageLocation);
        // A picking line names its shelf without its store.
        const QString& shelf = core.editing.basketProductStorageLocation;
        // Asked for by the location alone. A shelf the login data does not know keeps the text for
        // no storage location.
        if (loginEntry(core, LoginList::StorageLocations, shelf))
            location = loginName(core, LoginList::StorageLocations, shelf);
        listBuild(core, list,
            optionRow(
                core, Label::StorageLocation, location, [corePtr] { goForward(*corePtr, Screen::StorageLocations); },
                true));
    }
    // Transfers and stock counts get no lot row.
    if (where != ProductContext::OpenTransfer && where != ProductContext::Inventory) {
        const QString lot = core.editing.basketProductLotName.isEmpty() ? labelOf(core, Label::WithoutLot)
                                                                        : core.editing.basketProductLotName;
        listBuild(core, list, optionRow(core, Label::Lot, lot, [corePtr] {
            // Checked at the tap, so the row stays visible for an account held to no lot and
            // answers with a toast.
            if (switchOn(*corePtr, Switch::WithoutLotOnly))
                toastShow(*corePtr, Label::FeatureNotAvailableForYou);
            else
                goForward(*corePtr, Screen::Lots);
        }));
    }
    if (where == ProductContext::OpenOrder || where == ProductContext::Reports) {
        // The rule for the price rows needs to know whether the card shows sums, so this repeats
        // the condition used in pricesText.
        const bool sums = where == ProductContext::OpenOrder && core.editing.quantity.value() != 0;
        // Switch::SpecificDiscountsLocked at "0" turns the editing of specific discounts off.
        const PriceOptionRows rule = priceOptionRows(
            prices, sums, switchOn(core, Switch::SpecificDiscountsLocked), switchOn(core, Switch::LeaveOutLocked));
        const bool locked = rule.locked;
        if (rule.shown) {
            // Makes the tap handler of a price row. Locked rows answer with a toast; the others
            // note which kind of entry was tapped before going forward, so the two rows can share
            // one screen. The type is copied into a QString that the handler owns.
            auto open = [corePtr, locked](const char* type) -> std::function<void()> {
                if (locked)
                    return [corePtr] { toastShow(*corePtr, Label::FeatureNotAvailableForYou); };
                const QString lineType = QString::fromLatin1(type);
                return [corePtr, lineType] {
                    corePtr->inputs.specificDiscountLineType = lineType;
                    goForward(*corePtr, Screen::SpecificDiscount);
                };
            };
            // While a specific discount is set, both rows can take it away again, after a question.
            auto clearIcon = [corePtr, locked](Message question) -> std::vector<std::optional<RowIcon>> {
                // No icon on a locked row, nor when there is no discount to take away.
                if (locked || corePtr->editing.basketProductSpecificDiscount == 0)
                    return {};
                return {RowIcon{QStringLiteral("delete"),
                    [corePtr, question] {
                        // After a yes the screen is built again in place. Setting the discount to
                        // 0 is enough, because that build works the sell price out anew and leaves
                        // the icon off.
                        warningScreenBuild(*corePtr, question, [corePtr] {
                            corePtr->editing.basketProductSpecificDiscount = 0;
                            corePtr->navigation.nextScreen = Screen::Product;
                            corePtr->navigation.changeScreenType = ChangeType::None;
                            changeScreen(*corePtr);
                        });
                    },
                    {}, {}}};
            };
            RowDescription sell
                = optionRow(core, Label::SellPrice, money(core, prices.sellPrice), open("price"), locked);
            sell.rightIcons = clearIcon(Message::DeleteSellPrice);
            listBuild(core, list, sell);
            RowDescription percent = optionRow(core, Label::SpecificDiscountOvercharge,
                descountOrOverchargeSymbol(core, prices.specificDiscount) + number(std::abs(prices.specificDiscount))
                    + QLatin1Char('%'),
                open("percent"), locked);
            percent.rightIcons = clearIcon(Message::ProductDeleteSpecificDiscount);
            listBuild(core, list, percent);
            // This row has a request in front of its screen: the target is noted first, then the
            // history is asked for. When the prices are locked it answers with the same toast as
            // the two rows above.
            listBuild(core, list,
                optionRow(core, Label::SoldAtPrices, QString(), locked ? open("") : std::function<void()>([corePtr] {
                    log(*corePtr, "get product prices history by client");
                    corePtr->navigation.nextScreen = Screen::ProductPricesHistory;
                    corePtr->navigation.changeScreenType = ChangeType::Forward;
                    dataControlSetRequest(*corePtr, Operation::GetProductPricesHistoryByClient);
                    dataControlShowLoading(*corePtr, true);
                })));
        }
    }
    listBuild(core, list,
        optionRow(core, Label::CodingSystems, QString(), [corePtr] { goForward(*corePtr, Screen::CodingSystems); }));
}

// The options follow the card, which grows as its wrapped texts measure themselves.
void cardLayOut(QQuickItem* list, QQuickItem* card, QQuickItem* options)
{
    // With a card 420 high and options 300 high, the options start at 420 and the list is 720
    // high.
    options->setY(card->height());
    list->setHeight(card->height() + options->height());
}

// After a visit to one of these screens the quantity input does not open by itself again.
bool returnedFromOwnPicker(const Core& core)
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

// More than a calculation: it also keeps the unit, net price, reference price and discount group
// in core.editing, where the rest of the screen and the requests find them. Call it again after a
// change of unit, discount or answered price.
std::optional<ProductPrices> productScreenPrices(Core& core)
{
    const pugi::xml_node root = details(core);
    // The default is stored, not just used, so the unit row, the picker and a line added later
    // agree with the prices.
    if (!core.editing.measureUnit || core.editing.measureUnit->isEmpty())
        core.editing.measureUnit = defaultUnitId(root);
    const std::optional<ProductUnit> unit = productUnit(root, core.editing.measureUnit.value_or(QString()));
    // A unit the details do not have gives no prices, and the prices kept from before stay
    // untouched.
    if (!unit)
        return std::nullopt;
    const QString productId = core.editing.product ? core.editing.product->id : QString();
    // Outside an open order the basket's lines are searched, whatever the current document type
    // is.
    const OrderType kind = context(core) == ProductContext::OpenOrder ? core.documents.orderType : OrderType::Basket;
    const OpenDocumentFields document = openDocument(core.documents, kind);
    const ProductLineIndex index(document.items ? DocumentItemsView(*document.items).productLines() : pugi::xml_node());
    // The answered price is looked up for this product and unit, and so is the price on a document
    // line. Both go in separately and may be missing; the choice between them is left to
    // productPrices.
    ProductPrices prices = productPrices({
        .unit = *unit,
        .answeredNetPrice
        = answeredNetPrice(core.dataControls[Operation::GetProductPrice].result.child("data"), productId, unit->id),
        .lineNetPrice = documentLineNetPrice(index, productId, unit->id, productScreenPreferredLots(core)),
        .specificDiscount = core.editing.basketProductSpecificDiscount,
        .switches = pricingSwitches(core),
    });
    core.editing.basketProductDiscountPrice = prices.netPrice;
    // Without a reference price the one kept before stays.
    if (prices.referencePrice)
        core.editing.basketProductDiscountPrice2 = *prices.referencePrice;
    core.editing.basketProductDiscountGroup = QString::fromUtf8(root.child("ccs").child_value("dg"));
    return prices;
}

// Order matters here: the quantity is settled first, then the prices, then the card's texts, then
// the options. The card's texts may correct the lot that the options show.
void productScreenBuild(Core& core)
{
    log(core, "build");
    // A unit price of the details that is no plain decimal is not shown as 0 or read as hex: it is reported, and a
    // line written from it stays unpriced until the price request prices it.
    QStringList unreadable;
    // Collects the names of the attributes, each of them once: two units with an unreadable "stdp"
    // put a single "stdp" on the list. A missing attribute is no error.
    for (pugi::xml_node unit : details(core).child("mus").children("mu"))
        for (const char* name : {"p", "stdp", "d"})
            if (unit.attribute(name) && !readableFigure(unit.attribute(name).value())
                && !unreadable.contains(QLatin1String(name)))
                unreadable << QLatin1String(name);
    errorReportingUnreadableFigures(core, Operation::GetProductDetails, unreadable);
    Core* corePtr = &core;
    const ProductContext where = context(core);
    std::vector<std::optional<IconEntry>> icons;
    // A report has nothing to add to, so it gets no add button.
    if (where != ProductContext::Reports)
        icons.push_back(IconEntry{QStringLiteral("add"), [corePtr] { productScreenAddProductToBasket(*corePtr); }});
    if (where == ProductContext::Inventory)
        icons.push_back(IconEntry{
            QStringLiteral("delete"), [corePtr] {
                // The open input would take the touches meant for the question over it.
                quantityRemove(*corePtr);
                warningScreenBuild(*corePtr, Message::RemoveProductInventory, [corePtr] {
                    // The count of this product goes, and the stock list shows it without one.
                    errorReportingAddToConsole(*corePtr,
                        QStringLiteral("Availability in the warehouse screen: remove entered inventory for product"));
                    const QString id = corePtr->editing.product ? corePtr->editing.product->id : QString();
                    const QByteArray wanted = id.toUtf8();
                    pugi::xml_node lines
                        = DocumentItemsView(corePtr->documents.availabilityInTheWarehouseItems).productLines();
                    // Repeats until no line has this id, as a product may have several. After a
                    // removal the search starts again from the first line, so it never steps on
                    // from a removed node.
                    while (pugi::xml_node line = lines.find_child_by_attribute("p", "i", wanted.constData()))
                        lines.remove_child(line);
                    // The items are stored before the entry is cleared and the screen left.
                    sharedObjectSet(*corePtr);
                    corePtr->editing.quantity = QuantityEntry();
                    actionBarBack(*corePtr);
                });
            }});
    if (where == ProductContext::OpenOrder)
        icons.push_back(
            IconEntry{QStringLiteral("calculate_discount"), [corePtr] { productScreenGetPrice(*corePtr); }});
    icons.push_back(IconEntry{QStringLiteral("refresh"), [corePtr] {
                                  // Naming this same screen with no change type makes the refresh
                                  // rebuild it in place once the new details are in.
                                  corePtr->navigation.nextScreen = Screen::Product;
                                  corePtr->navigation.changeScreenType = ChangeType::None;
                                  dataControlSetRequest(*corePtr, Operation::GetProductDetails);
                                  dataControlShowLoading(*corePtr, true);
                              }});
    QQuickItem* content = screenContentCreate(core);
    actionBarBuild(core, content, Markup::plain(labelOf(core, Label::Product)), icons);
    QQuickItem* list = screenListContainer(core, content);

    // A report shows the price of one unit, whatever quantity was entered before.
    if (where == ProductContext::Reports)
        core.editing.quantity = QuantityEntry::number(1);
    // Comes before the texts and options are made, since both test the quantity to decide whether
    // sums belong on the screen.
    productScreenPrefillQuantity(core);
    // When the unit is unknown, default prices stand in, so the screen is still built and another
    // unit can be chosen.
    const ProductPrices prices = productScreenPrices(core).value_or(ProductPrices{});

    QQuickItem* card = symbolCreate(core, QStringLiteral("Details"), list, QStringLiteral("details"));
    // Without the card the options and the rest of the screen are still built; the card's own
    // parts and the layout that follows its height are skipped.
    if (card) {
        if (QQuickItem* pay = child(card, u"pay"))
            pay->setVisible(false);
        card->setProperty("quantityFirst", true);
        // The product card keeps its quantity and price block closer to the captions than the package card.
        card->setProperty("quantityGap", productCardGap);
        showText(child(card, u"label_1"), Markup::plain(core.editing.product ? core.editing.product->name : QString()));
        showLines(child(card, u"label_2"), detailsText(core));
        QQuickItem* quantity = child(card, u"quantity");
        if (quantity) {
            quantity->setVisible(where != ProductContext::Reports);
            showText(child(quantity, u"label"), captionRow(core, labelOf(core, quantityCaption(where)), QString()));
            // Set before showQuantity is called, because that writes through this pointer.
            core.inputs.currentQuantity = child(quantity, u"textfield");
            core.inputs.quantityKeyDownFunction = [corePtr] {
                log(*corePtr, "enter key down");
                // In a report the quantity field is hidden and there is nothing to add, so Enter
                // does nothing. Without a clock the delayed add cannot be planned either.
                if (context(*corePtr) == ProductContext::Reports || !corePtr->platform.clock)
                    return;
                corePtr->navigation.delayedCalls.push_back(corePtr->platform.clock->after(
                    enterAddDelayMs, [corePtr] { productScreenAddProductToBasket(*corePtr); }));
            };
            showQuantity(core);
            if (core.inputs.currentQuantity && core.platform.stage)
                core.platform.stage->setTouch(
                    core.inputs.currentQuantity, {.release = [corePtr] { quantityBuild(*corePtr); }});
        }
        // Picks and stock counts show no price block.
        const bool priced = where == ProductContext::OpenOrder || where == ProductContext::Reports
            || where == ProductContext::OpenTransfer || where == ProductContext::OpenWarehouseReceipt;
        if (QQuickItem* block = child(card, u"label_3")) {
            block->setVisible(priced);
            if (priced)
                showLines(block, pricesText(core, prices));
        }
    }
    if (where == ProductContext::OpenOrder && switchOn(core, Switch::Provisions)) {
        // Having these inputs is what lets the price answer go on to the provision request. They
        // are set after the card's texts, so once a changed price has cleared them, this build
        // still shows no provision.
        const ProductProvisionQuery query = productProvisionQuery(
            prices, core.editing.quantity.value(), core.editing.basketProductDiscountGroup.value_or(QString()));
        core.editing.basketProductCalculateProfitList = ProfitCalculationInputs{
            query.quantity, query.standardPrice, query.listPrice, query.unitPrice, query.discountGroup};
    }
    auto* options = new QQuickItem(list);
    options->setObjectName(QStringLiteral("options"));
    optionRows(core, options, prices);
    if (card) {
        // The card can change its height at a later time, so the items are held by pointers that
        // turn null when an item is deleted, and the layout then does nothing.
        const QPointer<QQuickItem> guardedList(list), guardedCard(card), guardedOptions(options);
        auto layOut = [corePtr, guardedList, guardedCard, guardedOptions] {
            if (!guardedList || !guardedCard || !guardedOptions)
                return;
            cardLayOut(guardedList, guardedCard, guardedOptions);
            // The card's wrapped texts measure themselves after the build: once the list has grown past the
            // viewport, it scrolls, so that the options below the card can be reached.
            Core& core = *corePtr;
            // Scrolling is switched on once, and just for the container now on screen: a list
            // grown to 900 in a viewport of 700 starts to scroll. While it is already on, further
            // growth changes nothing here.
            if (core.navigation.currentScrollContainer == guardedList.data() && core.lists.scrollBounds
                && !core.lists.scrollEnabled && guardedList->height() > scrollViewportHeight(core))
                scrollCheck(core, ScrollKind::None);
        };
        // The signal comes with later changes of height, so the first layout has to be called by
        // hand.
        QObject::connect(card, &QQuickItem::heightChanged, options, layOut);
        layOut();
    }
    // The first scroll check runs after assembly and uses the height known by then; growth after
    // that is handled by the layout above.
    screenAssemble(core, content);
    scrollBuild(core);
    scrollCheck(core, ScrollKind::None);
    // A rebuild in place counts as no change: what decides is where the last real change came from.
    if (where != ProductContext::Reports && !returnedFromOwnPicker(core) && core.platform.clock)
        core.navigation.delayedCalls.push_back(
            core.platform.clock->after(quantityInputDelayMs, [corePtr] { quantityBuild(*corePtr); }));
}

void productScreenRemove(Core& core)
{
    log(core, "remove");
    // The quantity field and its input go with the old content; the pointers to them clear themselves.
    screenRemoveOld(core);
}

// Copies the editing state and the kept answers into one input and leaves the decision to
// addProductLine. It is reached from the add button and from the Enter key.
void productScreenAddProductToBasket(Core& core)
{
    log(core, "add product to basket");
    if (!core.editing.product)
        return;
    ProductLineInput input;
    input.context = context(core);
    input.orderType = core.documents.orderType;
    input.details = details(core);
    input.loginData = loginData(core);
    // Looked up by product and unit, the same way as for the prices on the card.
    input.answeredNetPrice = answeredNetPrice(core.dataControls[Operation::GetProductPrice].result.child("data"),
        core.editing.product->id, core.editing.measureUnit.value_or(QString()));
    input.productId = core.editing.product->id;
    input.code = core.editing.product->code;
    input.name = core.editing.product->name;
    // Handed over as the entry, not as its number, so an entry that is not a number arrives as
    // such.
    input.quantity = core.editing.quantity;
    input.unit = core.editing.measureUnit.value_or(QString());
    input.store = core.editing.basketProductStore;
    input.storageLocation = core.editing.basketProductStorageLocation;
    input.lot = core.editing.basketProductLot;
    input.lotName = core.editing.basketProductLotName;
    input.specificDiscount = core.editing.basketProductSpecificDiscount;
    input.switches = pricingSwitches(core);
    input.preferredLots = productScreenPreferredLots(core);
    input.warehouseOrderId = core.records.warehouseOrder.value_or(QString());
    // A pick is checked against, and written for, the order line it was opened from.
    if (input.context == ProductContext::Picking)
        input.warehouseOrderLine = warehouseOrderLine(storedAnswer(core, Operation::GetWarehouseOrdersByPeriod),
            input.warehouseOrderId, core.editing.product->lineId);
    // With a refusal the screen stays open with its entries, nothing is stored, and the toast
    // gives the reason. Storing and going back happen after a line was accepted.
    if (const std::optional<Label> refusal = addProductLine(core.documents, input)) {
        toastShow(core, *refusal);
        return;
    }
    sharedObjectSetAndGoBack(core);
}

// Called from the price button and from the unit picker, which is why it looks at the current
// screen.
void productScreenGetPrice(Core& core)
{
    log(core, "get price");
    // There is no price to ask for without a quantity. From the unit picker the new unit is
    // already set, so going back is enough; on the product screen the agent is asked for a
    // quantity.
    if (core.editing.quantity.value() == 0) {
        if (core.navigation.currentScreen == Screen::MeasureUnit)
            actionBarBack(core);
        else
            toastShow(core, Label::PleaseEnterQuantity);
        return;
    }
    dataControlSetRequest(core, Operation::GetProductPrice);
    dataControlShowLoading(core, true);
}

namespace {

// Ends a price request from either starting point. The unit picker goes back to the product
// screen, while the product screen is built again in place to show the new prices.
void showProductScreenAgain(Core& core)
{
    if (core.navigation.currentScreen == Screen::MeasureUnit) {
        actionBarBack(core);
        return;
    }
    core.navigation.nextScreen = Screen::Product;
    core.navigation.changeScreenType = ChangeType::None;
    changeScreen(core);
}

} // namespace

void requestGetProductPriceLoaded(Core& core)
{
    errorReportingAddToConsole(core, QStringLiteral("Request: get product price loaded"));
    // Both are needed. After a change of unit the inputs are unset, so the screen is shown at once
    // and its build fills them again for the next price request.
    if (switchOn(core, Switch::Provisions) && core.editing.basketProductCalculateProfitList) {
        // The query goes out with the quantity asked for and the price just answered, not the last build's.
        const ProductPrices prices = productScreenPrices(core).value_or(ProductPrices{});
        const ProductProvisionQuery query = productProvisionQuery(
            prices, core.editing.quantity.value(), core.editing.basketProductDiscountGroup.value_or(QString()));
        core.editing.basketProductCalculateProfitList = ProfitCalculationInputs{
            query.quantity, query.standardPrice, query.listPrice, query.unitPrice, query.discountGroup};
        dataControlSetRequest(core, Operation::CalculateProductProfit);
        dataControlShowLoading(core, true);
        // The product screen waits for the provision; its handler shows the screen.
        return;
    }
    showProductScreenAgain(core);
}

// Last step of the chain: the answer is kept by now, and the build reads the provision from it.
void requestCalculateProductProfitLoaded(Core& core)
{
    errorReportingAddToConsole(core, QStringLiteral("Request: calculate product profit loaded"));
    showProductScreenAgain(core);
}
