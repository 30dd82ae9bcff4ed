#include "screens/order/open_order_screen.h"

#include "core/core.h"
#include "core/tables/reference_tables.h"
#include "documents/line_writes.h"
#include "documents/order_line.h"
#include "documents/packing_check.h"
#include "languages/languages.h"
#include "platform/display.h"
#include "screens/login/login_data_choices.h"
#include "screens/order/client_pickers.h"
#include "screens/order/open_order_document.h"
#include "screens/order/visit_today.h"
#include "server/account_config.h"
#include "server/error_reports.h"
#include "server/operation_loader.h"
#include "server/settings_store.h"
#include "translations/translations.h"
#include "ui/action_bar.h"
#include "ui/console.h"
#include "ui/dialogs.h"
#include "ui/lists/list_rows.h"
#include "ui/lists/scrolling.h"
#include "ui/loading_screen.h"
#include "ui/navigation.h"
#include "ui/screen_build.h"
#include "ui/theme.h"
#include "ui/toast.h"
#include "utilities/numbers/number_format.h"

namespace {

constexpr qint64 listDelayMs = 700;
// A note the application writes itself counts as no note.
const QString defaultNote = QStringLiteral("Created from Vantor Corvane");

QString label(const Core& core, Label which)
{
    return labelOf(core, which);
}

QString bilingual(const Core& core, const BilingualName& name)
{
    return QString::fromUtf8(name.in(languageIsEnglish(core.user.language) ? "en" : "bg"));
}

QDate today(const Core& core)
{
    return core.platform.clock ? core.platform.clock->now().date() : QDate::currentDate();
}

// "5 jan 2025": the day without a leading zero, the month's abbreviation in the current language, the year.
QString shownDate(const Core& core, const QDate& date)
{
    return (QString::number(date.day()) + u' ' + Translations::read(date.month() - 1, core.user.language) + u' '
        + QString::number(date.year()))
        .toLower();
}

QString daysFromToday(const Core& core, const QString& days)
{
    return shownDate(core, today(core).addDays(days.toInt()));
}

pugi::xml_node loginRecord(const Core& core, LoginList list, const QString& id)
{
    return core.dataControls.loginIndex.byId[static_cast<int>(list)].value(id);
}

QString loginName(const Core& core, LoginList list, const QString& id)
{
    if (id.isEmpty())
        return {};
    // Clients and objects name themselves in `n`; the reference lists in their own text.
    const pugi::xml_node record = loginRecord(core, list, id);
    const QString name = recordName(record);
    return name.isEmpty() ? QString::fromUtf8(record.child_value()) : name;
}

QString orNotSelected(const Core& core, const QString& name, Label notSelected = Label::NotSelectedMasculine)
{
    return name.isEmpty() ? label(core, notSelected) : name;
}

QString money(const Core& core, double value)
{
    return currencyForPayFormatter.format(value) + label(core, Label::CurrencyBgn);
}

Action screenAction(Core& core, Screen screen)
{
    return changeScreenAction(core, ScreenTarget{.nextScreen = screen, .type = ChangeType::Forward});
}

Action needsObject(Core& core, const OrderDocument& document, Action action)
{
    if (document.clientObject.isEmpty())
        return [&core] { toastShow(core, Label::PleaseSelectClientObject); };
    return action;
}

Action locked(Core& core)
{
    return [&core] { toastShow(core, Label::FeatureNotAvailableForYou); };
}

struct HeaderRow {
    Label caption;
    QString value;
    Action tap;
    std::optional<RowIcon> clear;
    QString name;
};

void headerRow(Core& core, QQuickItem* list, const HeaderRow& header)
{
    RowDescription row;
    row.type = RowType::LabelSubLabel;
    row.label = Markup::plain(label(core, header.caption));
    row.subLabel = Markup::plain(header.value.toLower());
    row.showFullLabel = true;
    row.onTap = header.tap;
    if (header.clear)
        row.rightIcons.push_back(header.clear);
    row.name = header.name;
    listBuild(core, list, row);
}

std::optional<RowIcon> clearIcon(Core& core, Message message, Action onYes)
{
    return RowIcon{.name = QStringLiteral("delete"), .onTap = warningScreenFromButton(core, message, std::move(onYes))};
}

void rebuild(Core& core)
{
    sharedObjectSet(core);
    core.navigation.nextScreen = Screen::OpenOrder;
    core.navigation.changeScreenType = ChangeType::None;
    changeScreen(core);
}

void productRows(Core& core, QQuickItem* list, OrderDocument& document, PricingSwitches switches)
{
    groupBuild(core, list, label(core, Label::Products));
    const DocumentItemsView items(document.items);
    const QString bgn = label(core, Label::CurrencyBgn);
    bool any = false;
    for (pugi::xml_node node : items.productLines().children("p")) {
        any = true;
        const OrderLineView line(node);
        const QString unitName = loginName(core, LoginList::MeasureUnits, line.unit());
        const LineAmounts amounts = openOrderLineAmounts(node, switches, unitName);
        const QString lotName = lineText(node, "ln").isEmpty()
            ? bilingual(core, basketLotsList[static_cast<int>(LotMethod::WithoutLot)].name)
            : lineText(node, "ln");
        const QString store = lineText(node, "s");
        const QString location = lineText(node, "sl");
        QString value = label(core, Label::Code) + QStringLiteral(": ") + line.code() + QStringLiteral(" | ")
            + label(core, Label::LotShort) + QStringLiteral(": ") + lotName + u'\n' + label(core, Label::StoreShort)
            + QStringLiteral(": ") + storeName(core, store) + QStringLiteral(" | ")
            + (location.isEmpty() ? label(core, Label::WithoutStorageLocation)
                                  : storageLocationName(core, store, location))
            + u'\n' + amounts.quantity + u' ' + unitName + QStringLiteral(" x ")
            + currencyFormatter.format(amounts.price) + bgn;
        if (amounts.discountPercent != QStringLiteral("0"))
            value += u'(' + amounts.discountDirection + amounts.discountPercent + QStringLiteral("%)");
        value += QStringLiteral(" = ")
            + (std::isfinite(amounts.total) ? currencyFormatter.format(amounts.total) : QStringLiteral("-")) + bgn;
        RowDescription row;
        row.type = RowType::LabelThreeSubLabels;
        row.label = Markup::plain(line.name());
        row.subLabel = Markup::plain(value.toLower());
        row.showFullLabel = true;
        const QString productId = line.productId();
        const QString lot = line.lot();
        row.rightIcons.push_back(RowIcon{.name = QStringLiteral("delete"),
            .onTap = warningScreenFromButton(core, Message::RemoveProduct,
                [&core, productId, lot] { openOrderScreenProductRemove(core, productId, lot); })});
        listBuild(core, list, row);
    }
    if (!any)
        listBuild(core, list, RowDescription{.label = Markup::plain(label(core, Label::NoAddedProducts))});
}

void totalsRows(Core& core, QQuickItem* list, OrderDocument& document, PricingSwitches switches)
{
    groupBuild(core, list, label(core, Label::Total));
    const LinesSubTotal lines = documentLinesSubTotal(document.items, switches, true);
    const double gross = documentGrossTotal(lines.amount, document.extraDiscountDirection, document.extraDiscountPrice);
    const OrderTotals totals = calculateOrderTotalAmount(lines.amount, gross);
    QString text;
    if (document.extraDiscountPrice != 0 && std::isfinite(document.extraDiscountPrice))
        text += labelOf(core, Label::AmountOfRows) + QStringLiteral(": ") + money(core, totals.linesSubTotal) + u'\n'
            + labelOf(core, Label::AdditionalAmounts) + QStringLiteral(" (") + totals.extraAmountDirection
            + numberFormatter1.format(totals.extraAmountPercent) + QStringLiteral("%): ")
            + money(core, totals.extraAmountPrice) + u'\n';
    text += label(core, Label::Sum) + QStringLiteral(": ") + money(core, totals.subTotal) + u'\n'
        + label(core, Label::Vat) + QStringLiteral(" (") + label(core, Label::VatRatePercent) + QStringLiteral("): ")
        + money(core, totals.vat) + u'\n' + label(core, Label::Total) + QStringLiteral(": ")
        + money(core, totals.total);
    listBuild(core, list,
        RowDescription{.type = RowType::SubLabel, .subLabel = Markup::plain(text), .name = QStringLiteral("totals")});
}

void actionBar(Core& core, QQuickItem* content, OrderDocument& document)
{
    const bool basket = openOrderIsBasket(core);
    std::vector<std::optional<IconEntry>> icons{
        IconEntry{QStringLiteral("order"), [&core] { openOrderScreenSend(core); }},
        IconEntry{QStringLiteral("delete"),
            warningScreenFromButton(
                core, basket ? Message::ResetOrder : Message::ResetOffer, [&core] { openOrderScreenClear(core); })},
        actionBarDivider(),
    };
    icons.push_back(IconEntry{
        QStringLiteral("add"), needsObject(core, document, screenAction(core, Screen::ChoiseAddProductType))});
    actionBarBuild(core, content, Markup::plain(label(core, basket ? Label::Order : Label::Offer)), icons);
}

// The confirmation's text: the question, with the warnings of zero prices and negative quantities before it.
QString confirmationText(Core& core, const OrderDocument& document, bool basket)
{
    const bool edited = !EditStateView(document.editOrder).isNewDocument();
    const Message question = basket ? (edited ? Message::ConfirmSaveOrderEdit : Message::ConfirmPlaceOrder)
                                    : (edited ? Message::ConfirmEditOffer : Message::ConfirmPlaceOffer);
    QString text = messageText(question, core.user.language).info;
    const DocumentItemsView items(document.items);
    bool negative = false;
    bool zeroPrice = false;
    for (pugi::xml_node line : items.productLines().children("p")) {
        negative = negative || OrderLineView(line).quantity().value_or(0) < 0;
        const std::optional<double> price = OrderLineView(line).listPrice();
        zeroPrice = zeroPrice || (price && *price <= 0);
    }
    for (pugi::xml_node line : items.packageLines().children("pp"))
        negative = negative || PackageLineView(line).quantity().value_or(0) < 0;
    if (negative)
        text = label(core, basket ? Label::OrderHasNegativeQuantities : Label::OfferHasNegativeQuantities)
            + QStringLiteral("\n\n") + text;
    if (zeroPrice)
        text = label(core, basket ? Label::OrderHasZeroPrices : Label::OfferHasZeroPrices) + QStringLiteral("\n\n")
            + text;
    return text;
}

} // namespace

void openOrderScreenBuild(Core& core)
{
    consoleLine(core, QStringLiteral("Open order screen: build"));
    OrderDocument* document = openOrderDocument(core);
    if (!document)
        return;
    core.records.unpaidInvoicesSourceControl = static_cast<int>(Operation::GetUnpaidInvoicesByClient);
    QQuickItem* content = screenContentCreate(core);
    actionBar(core, content, *document);
    QQuickItem* list = screenListContainer(core, content);
    const DocumentItemsView items(document->items);
    int lines = 0;
    for (pugi::xml_node line = items.productLines().first_child(); line && lines <= 15; line = line.next_sibling())
        ++lines;
    for (pugi::xml_node line = items.packageLines().first_child(); line && lines <= 15; line = line.next_sibling())
        ++lines;
    list->setVisible(false);
    pleaseWaitShow(core, content);
    screenAssemble(core, content);
    delayedCall(core, lines > 15 ? listDelayMs : 0, [&core] { openOrderScreenListBuild(core); });
}

void openOrderScreenListBuild(Core& core)
{
    consoleLine(core, QStringLiteral("Open order screen: list build"));
    OrderDocument* document = openOrderDocument(core);
    QQuickItem* list = core.navigation.currentScrollContainer;
    if (!document || !list)
        return;
    listRemove(core, list);
    const bool basket = openOrderIsBasket(core);
    const PricingSwitches switches = openOrderPricingSwitches(core);
    const bool hasObject = !document->clientObject.isEmpty();
    const bool leaveOutLocked = switchOn(core, Switch::LeaveOutLocked);

    EditStateView edit(document->editOrder);
    if (!edit.isNewDocument()) {
        groupBuild(core, list, label(core, basket ? Label::EditingOrder : Label::EditingOffer));
        listBuild(core, list,
            RowDescription{
                .label = Markup::plain(QString::fromUtf8(edit.serverCopy().child("o").attribute("n").value())),
                .name = QStringLiteral("editing")});
    }

    groupBuild(core, list, label(core, Label::Client));
    const QString clientName = loginName(core, LoginList::Clients, document->client);
    headerRow(core, list,
        {Label::Client, orNotSelected(core, clientName), screenAction(core, Screen::Clients),
            document->client.isEmpty() ? std::nullopt
                                       : clearIcon(core, Message::OrderRemoveClientAndObject,
                                           [&core] {
                                               openOrderScreenClientClear(core);
                                               rebuild(core);
                                           }),
            QStringLiteral("client")});
    headerRow(core, list,
        {Label::Object, orNotSelected(core, loginName(core, LoginList::Objects, document->clientObject)),
            screenAction(core, Screen::ClientsObjects), std::nullopt, QStringLiteral("object")});

    groupBuild(core, list, label(core, Label::Parameters));
    const QString store = core.user.store.value_or(QString());
    const QString location = core.user.storageLocation;
    headerRow(core, list,
        {Label::Warehouse,
            storeName(core, store) + QStringLiteral(" | ")
                + (location.isEmpty() ? label(core, Label::WithoutStorageLocation)
                                      : storageLocationName(core, store, location)),
            screenAction(core, Screen::Store), std::nullopt, QStringLiteral("store")});
    headerRow(core, list,
        {Label::DocumentType, orNotSelected(core, loginName(core, LoginList::DocumentTypes, document->documentType)),
            screenAction(core, Screen::DocumentType), std::nullopt, QStringLiteral("documentType")});
    if (basket) {
        const bool lotLocked = switchOn(core, Switch::WithoutLotOnly);
        if (lotLocked)
            document->lot = static_cast<int>(LotMethod::WithoutLot);
        headerRow(core, list,
            {Label::LotSelectionMethod, bilingual(core, basketLotsList[static_cast<std::size_t>(document->lot)].name),
                lotLocked ? locked(core) : screenAction(core, Screen::PickFromLots), std::nullopt,
                QStringLiteral("lot")});
    }
    headerRow(core, list,
        {Label::DeliveryDate,
            hasObject ? daysFromToday(core, document->deliveryDate) : label(core, Label::NotSelectedFeminine),
            needsObject(core, *document, screenAction(core, Screen::DeliveryDate)), std::nullopt,
            QStringLiteral("deliveryDate")});
    headerRow(core, list,
        {Label::PaymentType, orNotSelected(core, loginName(core, LoginList::PaymentMethods, document->paymentMethod)),
            needsObject(core, *document, screenAction(core, Screen::PaymentMethod)), std::nullopt,
            QStringLiteral("paymentMethod")});
    const bool endDateLocked = !switchOn(core, Switch::EndDateForPaymentLocked);
    if (!(endDateLocked && leaveOutLocked))
        headerRow(core, list,
            {Label::EndDateForPayment,
                hasObject ? daysFromToday(core, document->endDateForPayment) : label(core, Label::NotSelectedFeminine),
                endDateLocked ? locked(core)
                              : needsObject(core, *document, screenAction(core, Screen::EndDateForPayment)),
                std::nullopt, QStringLiteral("endDate")});
    if (switchOn(core, Switch::StatusSetBySystem))
        document->status = basket ? openOrderScreenStatusByPromoPackage(core) : statusFirmPlanned;
    const StatusRow* status = statusById(document->status);
    headerRow(core, list,
        {Label::Status, status ? bilingual(core, status->name) : QString(),
            switchOn(core, Switch::StatusSetBySystem) ? locked(core) : screenAction(core, Screen::Status), std::nullopt,
            QStringLiteral("status")});
    const bool noNote = document->note.isEmpty() || document->note == defaultNote;
    headerRow(core, list,
        {Label::Note, noNote ? label(core, Label::NotAdded) : document->note, screenAction(core, Screen::Note),
            noNote ? std::nullopt
                   : clearIcon(core, Message::OrderDeleteNote,
                       [&core] {
                           if (OrderDocument* shown = openOrderDocument(core))
                               shown->note.clear();
                           rebuild(core);
                       }),
            QStringLiteral("note")});

    productRows(core, list, *document, switches);
    totalsRows(core, list, *document, switches);

    pleaseWaitRemove(core);
    list->setVisible(true);
    scrollBuild(core);
    scrollCheck(core, ScrollKind::Static);
}

void openOrderScreenRemove(Core& core)
{
    consoleLine(core, QStringLiteral("Open order screen: remove"));
    screenRemoveOld(core);
}

int openOrderScreenStatusByPromoPackage(Core& core)
{
    consoleLine(core, QStringLiteral("Open order screen: status by promo package"));
    const DocumentItemsView items(core.documents.basket.items);
    if (items.productLines().child("p") || !items.packageLines().child("pp"))
        return statusFirmPlanned;
    static const QStringList released{QStringLiteral("00H"), QStringLiteral("00 H"), QStringLiteral("00Н"),
        QStringLiteral("00 Н"), QStringLiteral("00P")};
    for (pugi::xml_node line : items.packageLines().children("pp"))
        if (!released.contains(lineText(line, "c")))
            return statusFirmPlanned;
    return statusReleased;
}

void openOrderScreenSend(Core& core)
{
    OrderDocument* document = openOrderDocument(core);
    if (!document)
        return;
    if (const std::optional<Label> refusal = openOrderSendRefusal(*document)) {
        toastShow(core, *refusal);
        return;
    }
    const bool basket = openOrderIsBasket(core);
    const auto notice = [&core](Message message, const QString& extra = {}) {
        const MessageText text = messageText(message, core.user.language);
        errorScreenBuild(
            core, text.name, extra.isEmpty() ? text.info : text.info + QStringLiteral("\n\n") + extra, [] {});
    };
    if (basket && switchOn(core, Switch::MinimumOrderValue) && openOrderScreenCalculateOrderTotalAmount(core) < 10) {
        notice(Message::MinimumOrderValue);
        return;
    }
    if (basket && switchOn(core, Switch::MinimumPackingCheck)) {
        const QString codes
            = emptyMinimumPackingQuantityCodes(document->items, loginData(core), document->clientObject);
        if (!codes.isEmpty()) {
            notice(Message::NoMinimumPacking, codes.split(u',').join(u'\n'));
            return;
        }
    }
    const Message title = basket ? Message::ConfirmPlaceOrder : Message::ConfirmPlaceOffer;
    warningScreenBuild(core,
        WarningDialog{.title = messageText(title, core.user.language).name,
            .info = confirmationText(core, *document, basket),
            .cancelLabel = label(core, Label::No),
            .okLabel = label(core, Label::Yes),
            .onOk = [&core] { openOrderScreenCreateOrderWithDelete(core); },
            .onCancel = {}});
}

void openOrderScreenCreateOrderWithDelete(Core& core)
{
    consoleLine(core, QStringLiteral("Open order screen: create order with delete"));
    // A second Yes while the first request is out must not book the document twice.
    if (loadingScreenShown(core))
        return;
    core.documents.basket.createOrderWithoutUnpaidInvoice = false;
    core.navigation.changeScreenType = ChangeType::None;
    core.navigation.nextScreen = Screen::OpenOrder;
    dataControlSend(
        core, openOrderIsBasket(core) ? Operation::CreateOrderWithEdit : Operation::CreateOfferWithDelete, false);
}

void openOrderScreenClear(Core& core, bool withRebuild)
{
    consoleLine(core, QStringLiteral("Open order screen: clear"));
    OrderDocument* document = openOrderDocument(core);
    if (!document)
        return;
    orderDocumentClear(*document, core.documents.orderType);
    if (openOrderIsBasket(core))
        core.customProperties.rows[static_cast<int>(CustomProperty::MethodOfDelivery)].valueId.clear();
    if (withRebuild)
        rebuild(core);
    else
        sharedObjectSet(core);
}

void openOrderScreenProductRemove(Core& core, const QString& productId, const QString& lot)
{
    consoleLine(core, QStringLiteral("Open order screen: product remove"));
    if (OrderDocument* document = openOrderDocument(core))
        removeProductLine(document->items, &document->editOrder, productId, lot);
    rebuild(core);
}

namespace {

// The create answer names the new document in `o` `i`; without it nothing was booked that the agent could see,
// so the open document stays for another try.
void createLoaded(Core& core, Operation created, Operation closed, OrderType type, Message placed, Message edited)
{
    pugi::xml_document& answer = core.dataControls[created].result;
    const QString id = QString::fromUtf8(answer.child("data").child("o").attribute("i").value());
    if (id.isEmpty()) {
        consoleLine(core, QStringLiteral("Request: create answer without its order"));
        errorReportingSendError(core, QStringLiteral("Open order screen: create answer without order id"));
        changeScreenOperationEnded(core);
        errorScreenBuild(core, Message::OnlineDatabaseWrongFormat, [] {});
        return;
    }
    OrderDocument& document = type == OrderType::Basket ? core.documents.basket : core.documents.offer;
    const bool wasEdit = !EditStateView(document.editOrder).isNewDocument();
    core.dataControls[closed].result.reset(answer);
    core.records.order = id;
    const OrderType shown = core.documents.orderType;
    core.documents.orderType = type;
    openOrderScreenClear(core, false);
    core.documents.orderType = shown;
    changeScreen(core);
    const MessageText text = messageText(wasEdit ? edited : placed, core.user.language);
    warningScreenBuild(core,
        WarningDialog{.title = text.name,
            .info = text.info,
            .cancelLabel = labelOf(core, Label::Ok),
            .okLabel = labelOf(core, Label::View),
            .onOk = [&core] { openOrderScreenGotoOrder(core); },
            .onCancel = {}});
}

} // namespace

void requestCreateOrderWithEditLoaded(Core& core)
{
    consoleLine(core, QStringLiteral("Request: create order with edit loaded"));
    createLoaded(core, Operation::CreateOrderWithEdit, Operation::GetOrderById, OrderType::Basket, Message::OrderPlaced,
        Message::OrderEdited);
}

void requestCreateOfferWithDeleteLoaded(Core& core)
{
    consoleLine(core, QStringLiteral("Request: create offer with delete loaded"));
    createLoaded(core, Operation::CreateOfferWithDelete, Operation::GetOfferById, OrderType::Offer,
        Message::OfferPlaced, Message::OfferEdited);
}

void openOrderScreenGotoOrder(Core& core)
{
    consoleLine(core, QStringLiteral("Open order screen: goto order"));
    core.records.closedOrderViewType = QStringLiteral("view");
    // The provision belongs to sales orders; an offer opens at once, without asking for one.
    if (openOrderIsBasket(core) && switchOn(core, Switch::Provisions)) {
        core.editing.orderCalculateProfitType = QStringLiteral("closed_order");
        core.navigation.nextScreen = Screen::ClosedOrder;
        core.navigation.changeScreenType = ChangeType::Forward;
        dataControlSend(core, Operation::CalculateOrderProfit, true);
        return;
    }
    changeScreenTo(core, Screen::ClosedOrder, ChangeType::Forward);
}
