/*
 * Builds the order screen in two stages. openOrderScreenBuild puts up the action bar, a hidden
 * list and the wait notice, then schedules openOrderScreenListBuild, which fills the list from the
 * open document, from the header rows through the lines to the totals, and shows it. Filling also
 * writes state: a locked lot method, a status set by the system, the default delivery method and
 * the profit query. The recycled product rows live in `core.lists.embeddedList`, which is dropped
 * before a new fill and when the screen is removed.
 */
#include "screens/order/open_order_screen.h"

#include "core/core.h"
#include "core/helpers.h"
#include "core/settings/deployment_settings.h"
#include "core/tables/reference_tables.h"
#include "documents/client_properties.h"
#include "documents/order_line.h"
#include "documents/provision_query.h"
#include "platform/display.h"
#include "screens/login/login_data_choices.h"
#include "screens/order/client_pickers.h"
#include "screens/order/custom_property_values.h"
#include "screens/order/open_order_clear.h"
#include "screens/order/open_order_document.h"
#include "screens/order/open_order_rows.h"
#include "screens/order/open_order_send.h"
#include "screens/order/visit_today.h"
#include "screens/products/product_rows.h"
#include "server/account_config.h"
#include "server/login_data.h"
#include "server/operation_loader.h"
#include "server/settings_store.h"
#include "ui/console.h"
#include "ui/dialogs.h"
#include "ui/lists/header_rows.h"
#include "ui/lists/list_rows.h"
#include "ui/lists/recycled_list.h"
#include "ui/lists/scrolling.h"
#include "ui/navigation.h"
#include "ui/screen_build.h"
#include "ui/theme.h"
#include "ui/toast.h"
#include "utilities/numbers/number_format.h"

#include <cmath>

namespace {

constexpr qint64 listDelayMs = 700;
constexpr double designWidth = 1080;
// The limit still belongs to the quick case: 15 product and package lines together give a delay of
// 0, while 16 give `listDelayMs`.
constexpr int linesBuiltAtOnce = 15;
// A note the application writes itself counts as no note.
const QString defaultNote = QStringLiteral("Created from Vantor Corvane");

// The delivery methods the order screen offers when the account's own values have not been loaded.
struct DeliveryMethod {
    const char* value;
    const char* id;
};
constexpr DeliveryMethod deliveryMethods[] = {
    {"Куриер - външен", "bf296974-8049-42c2-85d6-942c915c1fe8"},
    {"Куриер - фирмен", "9c84f587-e788-4acf-98fc-cc503d87de0c"},
    {"Лична", "15536334-cc1c-41a2-a073-1961f90e229e"},
};
// Has to be the id of an entry in the table above; otherwise the delivery row would show an empty
// name until the account's values are loaded.
constexpr const char* defaultDeliveryMethod = "15536334-cc1c-41a2-a073-1961f90e229e";

// "5 jan 2025": the day without a leading zero, the month's abbreviation in the current language, the year.
QString shownDate(const Core& core, const QDate& date)
{
    return dayMonthYearText(date, core.user.language).toLower();
}

// The document stores such dates as a number of days from today, kept as text. On 30 January "3"
// is shown as 2 February; an empty or unreadable text counts as 0 and shows today.
QString daysFromToday(const Core& core, const QString& days)
{
    return shownDate(core, currentDate(core).addDays(days.toInt()));
}

QString orNotSelected(const Core& core, const QString& name, Label notSelected = Label::NotSelectedMasculine)
{
    return name.isEmpty() ? labelOf(core, notSelected) : name;
}

QString money(const Core& core, double value)
{
    return amountOf(core, value, currencyForPayFormatter);
}

Action screenAction(Core& core, Screen screen)
{
    return changeScreenAction(core, ScreenTarget{.nextScreen = screen, .type = ChangeType::Forward});
}

// The object is checked when the row is built, not when it is tapped. The row therefore keeps the
// notice or the action it was given until the screen is built again, which has to happen after the
// object changes.
Action needsObject(Core& core, const OrderDocument& document, Action action)
{
    if (document.clientObject.isEmpty())
        return [&core] { toastShow(core, Label::PleaseSelectClientObject); };
    return action;
}

// A locked row still answers a tap, with a notice instead of a screen.
Action locked(Core& core)
{
    return [&core] { toastShow(core, Label::FeatureNotAvailableForYou); };
}

// Without loaded settings no account counts as collapsed, and the lines are shown on the order
// screen itself.
bool collapsedLines(const Core& core)
{
    return core.settings && isConfiguredAccount(core.settings->accounts.collapsedLines, core.login.accountCode);
}

RowType productRowsType(const Core& core)
{
    return switchOn(core, Switch::TwoLineNames) ? RowType::TwoLabelsThreeSubLabels : RowType::LabelThreeSubLabels;
}

void noticeRow(Core& core, QQuickItem* list, Label text)
{
    listBuild(core, list, RowDescription{.label = Markup::plain(labelOf(core, text)), .showFullLabel = true});
}

// One row standing for all lines of a group, for the account whose lines are listed on screens of their own.
void addedRow(Core& core, QQuickItem* list, int count, Screen screen, const QString& name)
{
    listBuild(core, list,
        RowDescription{
            .label = Markup::plain(labelOf(core, Label::Added) + QStringLiteral(" (") + QString::number(count) + u')'),
            .showFullLabel = true,
            .onTap = screenAction(core, screen),
            .name = name});
}

// Counts only direct children with that element name; an empty parent node gives 0, so a document
// without the group needs no check first.
int countOf(pugi::xml_node parent, const char* element)
{
    int count = 0;
    for (pugi::xml_node line = parent.child(element); line; line = line.next_sibling(element))
        ++count;
    return count;
}

// The product rows: the lines of a long order are many, so only those in view are built, and they are refilled
// as the list scrolls.
void productRows(Core& core, QQuickItem* list, OrderDocument& document)
{
    groupBuild(core, list, labelOf(core, Label::Products));
    const pugi::xml_node lines = DocumentItemsView(document.items).productLines();
    const int count = countOf(lines, "p");
    if (count == 0) {
        noticeRow(core, list, Label::NoAddedProducts);
        return;
    }
    if (collapsedLines(core)) {
        addedRow(core, list, count, Screen::OpenOrderProducts, QStringLiteral("addedProducts"));
        return;
    }
    // The row callback runs again while the list scrolls, long after this function has returned,
    // so it shares ownership of the vector. The nodes themselves point into the document's items
    // and hold only as long as those do.
    auto nodes = std::make_shared<std::vector<pugi::xml_node>>();
    nodes->reserve(static_cast<std::size_t>(count));
    for (pugi::xml_node line : lines.children("p"))
        nodes->push_back(line);
    const RowType type = productRowsType(core);
    QQuickItem* rows = makeContainer(list, QStringLiteral("productRows"));
    // The list's height marks the bottom of what has been built so far, so the rows begin right
    // under the group's heading. Rounding up puts them on a whole unit without overlapping it: a
    // height of 412.3 gives 413.
    rows->setY(std::ceil(list->height()));
    rows->setWidth(list->width());
    auto recycled = std::make_shared<RecycledList>(
        core, rows, ListDescription{.type = type, .count = count, .row = [&core, nodes, type](int index) {
                                        return openOrderProductRow(
                                            core, (*nodes)[static_cast<std::size_t>(index)], Screen::OpenOrder, type);
                                    }});
    recycled->filter(QString());
    // The scroll area is set up after the rows; the pool covers the screen below the bar.
    recycled->buildPool(std::max(scrollViewportHeight(core), screenFreeHeight(core)));
    // The container was placed by hand, so the list has to be made taller here; the groups that
    // follow would otherwise start on top of the product rows.
    list->setHeight(rows->y() + rows->height());
    // Keeps the recycled list reachable after this function ends. openOrderScreenListBuild and
    // openOrderScreenRemove let go of it.
    core.lists.embeddedList = recycled;
}

// Builds every package row at once, unlike the product rows, so the cost grows with the number of
// packages. For the account with collapsed lines one row with the count takes their place and
// leads to the packages' own list.
void packageRows(Core& core, QQuickItem* list, OrderDocument& document)
{
    groupBuild(core, list, labelOf(core, Label::PromoPackages));
    const pugi::xml_node lines = DocumentItemsView(document.items).packageLines();
    const int count = countOf(lines, "pp");
    if (count == 0) {
        noticeRow(core, list, Label::NoAddedPromoPackages);
        return;
    }
    if (collapsedLines(core)) {
        addedRow(core, list, count, Screen::OpenOrderPromoPackages, QStringLiteral("addedPackages"));
        return;
    }
    for (pugi::xml_node line : lines.children("pp"))
        listBuild(core, list, openOrderPackageRow(core, line, Screen::OpenOrder, RowType::LabelTwoSubLabels));
}

// With no bonus lines the whole group is left out, heading included, where products and packages
// show a notice instead.
void bonusRows(Core& core, QQuickItem* list, OrderDocument& document)
{
    const pugi::xml_node lines = DocumentItemsView(document.items).bonusLines();
    if (!lines.child("bp"))
        return;
    groupBuild(core, list, labelOf(core, Label::BonusPrograms));
    for (pugi::xml_node line : lines.children("bp"))
        listBuild(core, list, openOrderBonusRow(core, line));
}

// Works in three steps: the sum of the lines, that sum with the document's extra amount applied,
// and from these two the shown totals. The result is returned so that the profit query gets the
// very figures on the screen and nothing is added up twice.
OrderTotals totalsRows(Core& core, QQuickItem* list, OrderDocument& document, PricingSwitches switches)
{
    groupBuild(core, list, labelOf(core, Label::Total));
    const LinesSubTotal lines = documentLinesSubTotal(document.items, switches, true);
    const double gross = documentGrossTotal(lines.amount, document.extraDiscountDirection, document.extraDiscountPrice);
    const OrderTotals totals = calculateOrderTotalAmount(lines.amount, gross);
    QString text;
    // An extra amount of 0, or one that is not a finite number, leaves out the first two lines.
    // The row then has three lines (sum, VAT, total) instead of five.
    if (document.extraDiscountPrice != 0 && std::isfinite(document.extraDiscountPrice))
        text += labelOf(core, Label::AmountOfRows) + QStringLiteral(": ") + money(core, totals.linesSubTotal) + u'\n'
            + labelOf(core, Label::AdditionalAmounts) + QStringLiteral(" (") + totals.extraAmountDirection
            + numberFormatter1.format(totals.extraAmountPercent) + QStringLiteral("%): ")
            + money(core, totals.extraAmountPrice) + u'\n';
    text += labelOf(core, Label::Sum) + QStringLiteral(": ") + money(core, totals.subTotal) + u'\n'
        + labelOf(core, Label::Vat) + QStringLiteral(" (") + labelOf(core, Label::VatRatePercent)
        + QStringLiteral("): ") + money(core, totals.vat) + u'\n' + labelOf(core, Label::Total) + QStringLiteral(": ")
        + money(core, totals.total);
    listBuild(core, list,
        RowDescription{.type = RowType::SubLabel, .subLabel = Markup::plain(text), .name = QStringLiteral("totals")});
    return totals;
}

// The delivery method shown: the chosen value among the account's loaded values, else among the fixed three; the
// personal delivery is chosen while none is.
QString deliveryMethodName(Core& core)
{
    CustomPropertyState& property = core.customProperties.rows[static_cast<int>(CustomProperty::MethodOfDelivery)];
    // Showing the row also makes the choice: the default is written to the shared property state,
    // not just displayed. A value chosen earlier is left alone.
    if (property.valueId.isEmpty())
        property.valueId = QString::fromLatin1(defaultDeliveryMethod);
    return openOrderScreenDeliveryMethodValue(core, property.valueId);
}

// Whether the payment type is fixed by the object: Switch::PaymentTypeLocked locking it, the object allowing no other,
// and its own method given.
bool paymentTypeLocked(const Core& core, const OrderDocument& document)
{
    if (!switchOn(core, Switch::PaymentTypeLocked))
        return false;
    // An object that is not found reads as empty attributes, and without a payment method of its
    // own nothing is locked.
    const pugi::xml_node object = loginEntry(core, LoginList::Objects, document.clientObject);
    // Both "не" and an empty value mean that no other method is allowed. With "не" and a filled
    // `pm` the row is locked; with any other text in `pma`, or with an empty `pm`, the agent may
    // still choose.
    const QString others = QString::fromUtf8(object.attribute("pma").value());
    return (others == QStringLiteral("не") || others.isEmpty())
        && !QString::fromUtf8(object.attribute("pm").value()).isEmpty();
}

// The sign is carried by the symbol in front, so the number is written without its own: both 5 and
// -5 end in "5%". Zero has no direction and gets no symbol.
QString discountText(Core& core, int discount)
{
    if (discount == 0)
        return QStringLiteral("0%");
    return descountOrOverchargeSymbol(core, discount) + QString::number(std::abs(discount)) + u'%';
}

// Sets the line type before the change of screen, so whatever an earlier visit left in the inputs
// does not carry over.
void specificDiscountOpen(Core& core)
{
    core.inputs.specificDiscountLineType = QStringLiteral("percent");
    changeScreenTo(core, Screen::SpecificDiscount, ChangeType::Forward);
}

} // namespace

void openOrderScreenBuild(Core& core)
{
    consoleLine(core, QStringLiteral("Open order screen: build"));
    OrderDocument* document = openOrderDocument(core);
    // With neither an order nor an offer open nothing is built, and the state set below stays as
    // it was.
    if (!document)
        return;
    core.records.unpaidInvoicesSourceControl = Operation::GetUnpaidInvoicesByClient;
    core.editing.choiseAddProductType = QStringLiteral("open_order");
    OrderDocument& basket = core.documents.basket;
    // Cleared on every build and filled again only from the document being edited, so the number
    // of an earlier edit cannot stay behind. `usnChecked` is not reset here, which lets the
    // agent's tick survive a rebuild.
    basket.usn.clear();
    if (core.settings && core.settings->pos) {
        const pugi::xml_node edited = EditStateView(document->editOrder).serverCopy();
        const QString fiscalNumber = QString::fromUtf8(edited.child("o").attribute("fsn").value());
        // The number is taken only when the server copy holds exactly one `o` element and its
        // `fsn` is filled. Having the number also sets the tick.
        if (countOf(edited, "o") == 1 && !fiscalNumber.isEmpty()) {
            basket.usn = fiscalNumber;
            basket.usnChecked = true;
        }
    }
    QQuickItem* content = screenContentCreate(core);
    openOrderScreenActionBar(core, content);
    QQuickItem* list = screenListContainer(core, content);
    const DocumentItemsView items(document->items);
    // Bonus lines are not counted, so they have no influence on the delay below.
    const int lines = countOf(items.productLines(), "p") + countOf(items.packageLines(), "pp");
    // The list stays hidden under the wait notice while it is empty or half filled;
    // openOrderScreenListBuild shows it as its last work on the list.
    list->setVisible(false);
    pleaseWaitShow(core, content);
    screenAssemble(core, content);
    delayedCall(core, lines > linesBuiltAtOnce ? listDelayMs : 0, [&core] { openOrderScreenListBuild(core); });
}

void openOrderScreenListBuild(Core& core)
{
    consoleLine(core, QStringLiteral("Open order screen: list build"));
    OrderDocument* document = openOrderDocument(core);
    QQuickItem* list = core.navigation.currentScrollContainer;
    // This runs from a delayed call, so the document and the container are looked up anew and
    // checked here instead of being handed over by openOrderScreenBuild.
    if (!document || !list)
        return;
    // Removes the rows of an earlier fill and then the recycled list behind them, so that a
    // repeated call starts from an empty list.
    listRemove(core, list);
    core.lists.embeddedList.reset();
    const bool basket = openOrderIsBasket(core);
    const PricingSwitches switches = openOrderPricingSwitches(core);
    const bool hasObject = !document->clientObject.isEmpty();
    // Affects four rows when they are locked: the payment end date, the client's order date and
    // number, and the specific discount. A locked lot method, payment type or status stays visible
    // and answers with the notice.
    const bool leaveOutLocked = switchOn(core, Switch::LeaveOutLocked);

    EditStateView edit(document->editOrder);
    // Shown only while a document from the server is being edited; its clear icon ends the edit.
    if (!edit.isNewDocument()) {
        groupBuild(core, list, labelOf(core, basket ? Label::EditingOrder : Label::EditingOffer));
        listBuild(core, list,
            RowDescription{
                .label = Markup::plain(QString::fromUtf8(edit.serverCopy().child("o").attribute("n").value()))
                             .coloured(QStringLiteral("#33b5e5")),
                .showFullLabel = true,
                .rightIcons
                = {headerClearIcon(core, Message::RemoveOrderEdit, [&core] { openOrderScreenEditOrderClear(core); })},
                .name = QStringLiteral("editing")});
    }

    groupBuild(core, list, labelOf(core, Label::Client));
    const QString clientName = loginName(core, LoginList::Clients, document->client);
    headerRowBuild(core, list,
        {Label::Client, orNotSelected(core, clientName), screenAction(core, Screen::Clients),
            document->client.isEmpty() ? std::nullopt
                                       : headerClearIcon(core, Message::OrderRemoveClientAndObject,
                                           [&core] {
                                               // The client is cleared first, because the rebuild
                                               // reads its rows from the document as it stands at
                                               // that moment.
                                               openOrderScreenClientClear(core);
                                               openOrderRebuild(core);
                                           }),
            QStringLiteral("client")});
    headerRowBuild(core, list,
        {Label::Object, orNotSelected(core, loginName(core, LoginList::Objects, document->clientObject)),
            screenAction(core, Screen::ClientsObjects), std::nullopt, QStringLiteral("object")});
    // Unpaid invoices are asked for with the sales order's client and object, so an offer does not
    // get this row.
    if (basket) {
        RowDescription obligations{.label = Markup::plain(labelOf(core, Label::ObligationsOfObject)),
            .showFullLabel = true,
            .onTap = needsObject(core, *document, [&core] { openOrderScreenGetUnpaidInvoicesByClient(core); }),
            .name = QStringLiteral("obligations")};
        obligations.rightIcons.push_back(RowIcon{.name = QStringLiteral("next")});
        listBuild(core, list, obligations);
    }

    groupBuild(core, list, labelOf(core, Label::Parameters));
    // Store and storage location are the user's current choice and not fields of the document; an
    // unset store is passed on as an empty id.
    const QString store = core.user.store.value_or(QString());
    const QString location = core.user.storageLocation;
    headerRowBuild(core, list,
        {Label::Warehouse,
            storeName(core, store) + QStringLiteral(" | ") + storageLocationOrNone(core, store, location),
            screenAction(core, Screen::Store), std::nullopt, QStringLiteral("store"), true,
            labelOf(core, Label::Warehouse) + QStringLiteral(" | ") + labelOf(core, Label::StorageLocation)});
    headerRowBuild(core, list,
        {Label::DocumentType, orNotSelected(core, loginName(core, LoginList::DocumentTypes, document->documentType)),
            screenAction(core, Screen::DocumentType), std::nullopt, QStringLiteral("documentType")});
    if (basket) {
        const bool lotLocked = switchOn(core, Switch::WithoutLotOnly);
        // Has to come before the row is built: the method is overwritten in the document itself,
        // so the row and whatever reads the document later see the same value.
        if (lotLocked)
            document->lot = static_cast<int>(LotMethod::WithoutLot);
        // `lot` is used directly as an index into the table of lot methods, so it must hold a
        // valid LotMethod value.
        headerRowBuild(core, list,
            {Label::LotSelectionMethod,
                bilingualText(basketLotsList[static_cast<std::size_t>(document->lot)].name, core.user.language),
                lotLocked ? locked(core) : screenAction(core, Screen::PickFromLots), std::nullopt,
                QStringLiteral("lot")});
    }
    if (switchOn(core, Switch::DeliveryMethod))
        headerRowBuild(core, list,
            {Label::DeliveryMethod, deliveryMethodName(core),
                [&core] { customPropertyValuesScreenLoadValues(core, CustomProperty::MethodOfDelivery); }, std::nullopt,
                QStringLiteral("deliveryMethod")});
    // Without an object the date shows as not selected even if the document already holds a number
    // of days, because choosing one is not possible yet either.
    headerRowBuild(core, list,
        {Label::DeliveryDate,
            hasObject ? daysFromToday(core, document->deliveryDate) : labelOf(core, Label::NotSelectedFeminine),
            needsObject(core, *document, screenAction(core, Screen::DeliveryDate)), std::nullopt,
            QStringLiteral("deliveryDate")});
    // The lock is looked at before the object, so a locked row gives the notice about the feature
    // and not the one asking for an object.
    const bool paymentLocked = paymentTypeLocked(core, *document);
    headerRowBuild(core, list,
        {Label::PaymentType, orNotSelected(core, loginName(core, LoginList::PaymentMethods, document->paymentMethod)),
            paymentLocked ? locked(core) : needsObject(core, *document, screenAction(core, Screen::PaymentMethod)),
            std::nullopt, QStringLiteral("paymentMethod")});
    const bool endDateLocked = switchOn(core, Switch::EndDateForPaymentLocked);
    if (!(endDateLocked && leaveOutLocked))
        headerRowBuild(core, list,
            {Label::EndDateForPayment,
                hasObject ? daysFromToday(core, document->endDateForPayment)
                          : labelOf(core, Label::NotSelectedFeminine),
                endDateLocked ? locked(core)
                              : needsObject(core, *document, screenAction(core, Screen::EndDateForPayment)),
                std::nullopt, QStringLiteral("endDate")});
    if (basket) {
        const bool dateLocked = switchOn(core, Switch::DateCustomLocked);
        // The client's own date is stored as an ISO date, not as a number of days. A text that
        // cannot be read shows as not selected, but the clear icon goes by the stored text, so
        // such a value can still be removed.
        const QDate date = QDate::fromString(document->dateCustom, Qt::ISODate);
        if (!(dateLocked && leaveOutLocked))
            headerRowBuild(core, list,
                {Label::ClientOrderDate,
                    date.isValid() ? shownDate(core, date) : labelOf(core, Label::NotSelectedFeminine),
                    dateLocked ? locked(core) : screenAction(core, Screen::DateCustom),
                    dateLocked || document->dateCustom.isEmpty() ? std::nullopt
                                                                 : headerClearIcon(core, Message::DeleteClientOrderDate,
                                                                     [&core] { openOrderScreenDateCustomClear(core); }),
                    QStringLiteral("dateCustom")});
        // A locked number is passed on in lower case, an editable one exactly as it was entered.
        // The clear icon needs both a number and an open field.
        const bool numberLocked = switchOn(core, Switch::NumberOfCustomLocked);
        if (!(numberLocked && leaveOutLocked)) {
            const bool noNumber = document->numberOfCustom.isEmpty();
            headerRowBuild(core, list,
                {Label::ClientOrderNumber,
                    noNumber ? labelOf(core, Label::NotEnteredMasculine)
                             : (numberLocked ? document->numberOfCustom.toLower() : document->numberOfCustom),
                    numberLocked ? locked(core) : screenAction(core, Screen::NumberOfCustom),
                    numberLocked || noNumber ? std::nullopt
                                             : headerClearIcon(core, Message::DeleteClientOrderNumber,
                                                 [&core] { openOrderScreenNumberOfCustomClear(core); }),
                    QStringLiteral("numberOfCustom"), noNumber});
        }
    }
    // Any one of the three switches is enough to lock the document's discount, including the one
    // that limits discounts by group.
    const bool discountLocked = switchOn(core, Switch::SpecificDiscountsLocked)
        || switchOn(core, Switch::SpecificDiscountRowLocked) || switchOn(core, Switch::DiscountGroupLimit);
    if (!(discountLocked && leaveOutLocked)) {
        std::optional<RowIcon> clear;
        // The icon appears only for an open field with a discount other than 0. Both answers to
        // its question reset the document's discount; the first also resets the product lines, the
        // second leaves them as they are.
        if (!discountLocked && document->specificDiscount != 0)
            clear = RowIcon{.name = QStringLiteral("delete"), .onTap = [&core] {
                                warningScreenBuild(
                                    core, Message::DeleteSpecificDiscountCorrectLines,
                                    [&core] { openOrderScreenSpecificDiscountClear(core, true); },
                                    [&core] { openOrderScreenSpecificDiscountClear(core, false); });
                            }};
        headerRowBuild(core, list,
            {Label::SpecificDiscountOvercharge, discountText(core, document->specificDiscount),
                discountLocked ? locked(core) : Action([&core] { specificDiscountOpen(core); }), clear,
                QStringLiteral("specificDiscount")});
    }
    const bool statusBySystem = switchOn(core, Switch::StatusSetBySystem);
    // Written on every fill, before the row reads it, so a status chosen earlier is replaced. An
    // offer gets the firm planned status, while a sales order's depends on its lines and can
    // change as they are added or removed.
    if (statusBySystem)
        document->status = basket ? openOrderScreenStatusByPromoPackage(core) : statusFirmPlanned;
    // A status that is not in the table gives a null pointer, and the row then shows an empty
    // value.
    const StatusRow* status = statusById(document->status);
    headerRowBuild(core, list,
        {Label::Status, status ? bilingualText(status->name, core.user.language) : QString(),
            statusBySystem ? locked(core) : screenAction(core, Screen::Status), std::nullopt,
            QStringLiteral("status")});
    if (core.settings && core.settings->pos) {
        OrderDocument& order = core.documents.basket;
        // Without a number the agent gets a check box; once the edited document has supplied one,
        // it is only shown and cannot be switched off here.
        if (order.usn.isEmpty())
            listBuild(core, list,
                headerCheckRow(core, Label::Usn, order.usnChecked, QStringLiteral("usn"),
                    [&core](bool checked) { openOrderScreenSetUsn(core, checked); }));
        else
            headerRowBuild(core, list, {Label::Usn, order.usn, {}, std::nullopt, QStringLiteral("usn"), false});
    }
    const bool noNote = document->note.isEmpty() || document->note == defaultNote;
    headerRowBuild(core, list,
        {Label::Note, noNote ? labelOf(core, Label::NotAdded) : document->note, screenAction(core, Screen::Note),
            noNote ? std::nullopt
                   : headerClearIcon(core, Message::OrderDeleteNote, [&core] { openOrderScreenNoteClear(core); }),
            QStringLiteral("note")});

    // The order of these calls is the order on the screen, as each group is added below the one
    // before it.
    productRows(core, list, *document);
    if (basket)
        packageRows(core, list, *document);
    bonusRows(core, list, *document);
    const OrderTotals totals = totalsRows(core, list, *document, switches);

    if (basket) {
        // The query document is created on first use and kept in `core`; later fills write into
        // the same object.
        if (!core.editing.basketOrderCalculateProfitXML)
            core.editing.basketOrderCalculateProfitXML = std::make_unique<pugi::xml_document>();
        // Built anew with each fill, from the current lines and the totals just shown, so it
        // follows every change that builds the screen again. Offers do not touch it.
        provisionQueryBuild(*core.editing.basketOrderCalculateProfitXML, document->items, document->client,
            recordProperty(loginEntry(core, LoginList::Objects, document->clientObject), "div"), switches,
            {.subTotal = totals.subTotal, .total = totals.total});
    }

    pleaseWaitRemove(core);
    // Centres the list in the design width: a list 1000 wide starts at 40.
    list->setX((designWidth - list->width()) / 2);
    list->setVisible(true);
    // Comes last, when all rows are in place and the list has its final height.
    scrollBuild(core);
    scrollCheck(core, ScrollKind::Static);
}

void openOrderScreenRemove(Core& core)
{
    consoleLine(core, QStringLiteral("Open order screen: remove"));
    // The recycled rows are released before the screen they stand on is removed.
    core.lists.embeddedList.reset();
    screenRemoveOld(core);
}

// Gives the released status only to an order made up entirely of packages with certain codes; a
// single product line, or no package at all, makes it firm planned.
int openOrderScreenStatusByPromoPackage(Core& core)
{
    consoleLine(core, QStringLiteral("Open order screen: status by promo package"));
    const DocumentItemsView items(core.documents.basket.items);
    if (items.productLines().child("p") || !items.packageLines().child("pp"))
        return statusFirmPlanned;
    // The letter after the zeros appears both as a Latin H and as the Cyrillic letter that looks
    // the same, each with and without a space. The two are different characters to the comparison,
    // so all the spellings are needed.
    static const QStringList released{QStringLiteral("00H"), QStringLiteral("00 H"), QStringLiteral("00Н"),
        QStringLiteral("00 Н"), QStringLiteral("00P")};
    // One package with another code decides the result: "00H" with "00P" is released, "00H" with
    // "A1" is not. The comparison is exact, including case.
    for (pugi::xml_node line : items.packageLines().children("pp"))
        if (!released.contains(lineText(line, "c")))
            return statusFirmPlanned;
    return statusReleased;
}

// The client and the object are written to the records before the operation is started. Both come
// from the sales order, and the row that leads here appears only for one and asks for an object
// first.
void openOrderScreenGetUnpaidInvoicesByClient(Core& core)
{
    consoleLine(core, QStringLiteral("Open order screen: get unpaid invoices by client"));
    core.records.unpaidInvoicesClient = core.documents.basket.client;
    core.records.unpaidInvoicesClientObject = core.documents.basket.clientObject;
    dataControlSendForward(core, Operation::GetUnpaidInvoicesByClient, Screen::UnpaidInvoicesByClient);
}

// The tick is stored before the rebuild, which draws the check box from it. If the edited document
// carries a fiscal number, the build sets it back to true.
void openOrderScreenSetUsn(Core& core, bool checked)
{
    consoleLine(core, QStringLiteral("Open order screen: set usn"));
    core.documents.basket.usnChecked = checked;
    openOrderRebuild(core);
}

// The values loaded for the account come first, so their wording replaces the fixed names even for
// the same id. An id found in neither place gives an empty text.
QString openOrderScreenDeliveryMethodValue(const Core& core, const QString& valueId)
{
    const CustomPropertyState& property
        = core.customProperties.rows[static_cast<int>(CustomProperty::MethodOfDelivery)];
    const QByteArray id = valueId.toUtf8();
    const pugi::xml_node loaded
        = property.dataControlResult.child("data").find_child_by_attribute("cp", "d_value_id", id.constData());
    if (loaded)
        return QString::fromUtf8(loaded.attribute("d_value").value());
    for (const DeliveryMethod& method : deliveryMethods)
        if (valueId == QLatin1String(method.id))
            return QString::fromUtf8(method.value);
    return {};
}
