/*
 * Shows one saved order or offer from the server's answer and prepares the same content for
 * printing. The current document kind picks the answer to read. One pass over the lines yields a
 * screen row and a print line for each, the totals come from the document's own sums, and the
 * print data is stored before the screen is built so that it is there when the print icon is
 * pressed. A ready mode, used to look at the quantities reported ready, shows a reduced view
 * without icons, totals or money.
 */
#include "screens/reports/closed_order_screen.h"

#include "core/core.h"
#include "core/settings/deployment_settings.h"
#include "core/tables/reference_tables.h"
#include "core/tables/switches.h"
#include "documents/decimal_text.h"
#include "documents/order_amounts.h"
#include "documents/record_fields.h"
#include "platform/display.h"
#include "screens/login/login_data_choices.h"
#include "screens/reports/closed_order_actions.h"
#include "screens/reports/closed_order_edit.h"
#include "screens/reports/orders_screen.h"
#include "screens/reports/saved_document_card.h"
#include "server/account_config.h"
#include "server/login_data.h"
#include "ui/action_bar.h"
#include "ui/console.h"
#include "ui/dialogs.h"
#include "ui/kinds/caption_card_screen.h"
#include "ui/lists/list_rows.h"
#include "ui/lists/scrolling.h"
#include "ui/screen_build.h"
#include "ui/theme.h"
#include "utilities/numbers/number_format.h"

#include <QHash>
#include <optional>
#include <vector>

namespace {

// Gross for an offer is net times this factor, as the offer's own gross is not read.
constexpr double withVat = 1.2;
const QString promoPackageColour = QStringLiteral("#ff8800");
const QString bonusColour = QStringLiteral("#33b5e5");

bool offer(const Core& core)
{
    return core.documents.orderType == OrderType::Offer;
}

// In this mode the rows show quantities in place of amounts, and the header stops before
// provisions and totals. The print data is still filled in full.
bool readyMode(const Core& core)
{
    return core.records.closedOrderViewType == QStringLiteral("mark_ready_order_products");
}

// Without an answer the chain of look-ups ends in a null node, which pugixml reads as having no
// children and empty attributes; the view then has no lines.
pugi::xml_node shownDocument(const Core& core)
{
    return core.dataControls[offer(core) ? Operation::GetOfferById : Operation::GetOrderById]
        .result.child("data")
        .child("o");
}

// Only the exact text "true" counts. An affiliate the login data does not list has no such
// attribute and so is not a point of sale.
bool posAffiliate(const Core& core, const QString& affiliateId)
{
    return QString::fromUtf8(loginEntry(core, LoginList::Affiliates, affiliateId).attribute("pos").value())
        == QLatin1String("true");
}

// False as well while no settings are loaded.
bool posMode(const Core& core)
{
    return core.settings && core.settings->pos;
}

// The ready quantities reported for this order, by product id and code.
QHash<QString, pugi::xml_node> readyLines(const Core& core, const QString& orderId)
{
    // The nodes are handles into the notification answer, not copies, so the table must not
    // outlive that answer.
    QHash<QString, pugi::xml_node> lines;
    const QByteArray wanted = orderId.toUtf8();
    const pugi::xml_node orders
        = core.dataControls[Operation::GetNotificationsReadyOrders].result.child("data").child("os");
    // The loop goes on after a match: if the order is reported more than once, its lines are
    // merged, and for the same product and code the later entry replaces the earlier one.
    for (pugi::xml_node order : orders.children("o")) {
        if (wanted != order.attribute("i").value())
            continue;
        // The line break keeps the two parts of the key apart: id 12 with code 3 and id 1 with
        // code 23 would otherwise both give 123. Here the product id is `i` and the code is `n`,
        // while the order's own lines call them `pi` and `c`.
        for (pugi::xml_node line : order.child("ls").children("l"))
            lines.insert(recordAttribute(line, "i") + u'\n' + recordAttribute(line, "n"), line);
    }
    return lines;
}

// The flags of a line, each coloured; empty for an ordinary line.
Markup lineFlags(const Core& core, pugi::xml_node line)
{
    // `b` holds a single value, so a line has two flags at the most: the package mark and one of
    // the two bonus marks, joined by a blank.
    std::vector<Markup> flags;
    if (recordAttribute(line, "p") == QLatin1String("1"))
        flags.push_back(Markup::plain(labelOf(core, Label::PromoPackageMark)).coloured(promoPackageColour));
    const QString bonus = recordAttribute(line, "b");
    if (bonus == QLatin1String("D"))
        flags.push_back(Markup::plain(labelOf(core, Label::BonusProgramPercent)).coloured(bonusColour));
    if (bonus == QLatin1String("P"))
        flags.push_back(Markup::plain(labelOf(core, Label::BonusProgramPlus)).coloured(bonusColour));
    Markup joined;
    for (std::size_t i = 0; i < flags.size(); ++i) {
        if (i > 0)
            joined += QStringLiteral(" ");
        joined += flags[i];
    }
    return joined;
}

// Row and print line are made together from one calculation, so the screen and the paper cannot
// show different amounts for a line.
struct ShownLine {
    RowDescription row;
    PrintLine print;
};

ShownLine lineShown(Core& core, pugi::xml_node line, const QHash<QString, pugi::xml_node>& ready)
{
    const bool isOffer = offer(core);
    const bool inReadyMode = readyMode(core);
    const PricingSwitches switches{
        switchOn(core, Switch::DiscountGroupLimit), switchOn(core, Switch::StandardPriceAboveListKept)};
    const double price = recordChildNumber(line, "p");
    // With a price of 0 the line's discount is passed as 0 too, whatever `dp` the record holds.
    const LineAmounts amounts = calculateLineQuantitiesAndPrices(recordChildNumber(line, "q"),
        recordChildText(line, "mu"), price, recordChildNumber(line, "stdp"),
        price == 0 ? 0 : recordChildNumber(line, "dp"), recordChildNumber(line, "cdp"), std::nullopt, switches);
    // Offers and orders are formatted by different currency formatters; the sums in printTotals
    // make the same choice.
    const auto money = [isOffer](double amount) {
        return isOffer ? currencyFormatter.format(amount) : currencyForPayFormatter.format(amount);
    };

    ShownLine shown;
    const Markup flags = lineFlags(core, line);
    const QString name = recordChildText(line, "n");
    RowDescription& row = shown.row;
    // The type has to match the number of text lines put together below: code and amounts for an
    // offer, and for an order code with lot, store with storage location, and amounts or quantity.
    row.type = isOffer ? RowType::LabelTwoSubLabels : RowType::LabelThreeSubLabels;
    row.label = flags.isEmpty() ? Markup::plain(name) : flags + QStringLiteral(" | ") + name;
    const QString lot = recordChildText(line, "l");
    QString sub = isOffer ? labelOf(core, Label::Code) + QStringLiteral(": ") + recordAttribute(line, "c")
                          : savedDocumentCodeAndLot(core, line);
    if (!isOffer) {
        const QString store = recordAttribute(line.child("ls"), "i");
        sub += u'\n' + labelOf(core, Label::StoreShort) + QStringLiteral(": ")
            + loginName(core, LoginList::Stores, store) + QStringLiteral(" | ")
            + storageLocationOrNone(core, store, recordAttribute(line.child("lsb"), "i"));
    }
    Markup subLabel;
    if (inReadyMode) {
        sub += u'\n' + amounts.quantity + u' ' + amounts.measureUnit;
        // The text is put in lower case before the ready quantity is added, so the notice and its
        // unit name keep their own letters.
        subLabel = Markup::plain(sub.toLower());
        // The key must be put together exactly as in readyLines. A line that was not reported is
        // found nowhere and shows just its ordered quantity.
        const auto found = ready.constFind(recordAttribute(line, "pi") + u'\n' + recordAttribute(line, "c"));
        if (found != ready.constEnd()) {
            const pugi::xml_node readyLine = *found;
            const QString unit = loginName(core, LoginList::MeasureUnits, recordAttribute(readyLine, "mui"));
            savedDocumentNoticeQuantity(subLabel, recordAttributeNumber(readyLine, "q"), unit);
        }
    } else {
        sub += u'\n' + lineAmountsText(amounts, labelOf(core, Label::CurrencyBgn));
        subLabel = Markup::plain(sub.toLower());
    }
    row.subLabel = subLabel;
    row.showFullLabel = true;

    PrintLine& print = shown.print;
    print.code = recordAttribute(line, "c");
    print.label = flags.isEmpty() ? name : flags.html() + QStringLiteral(" | ") + name;
    print.quantity = amounts.quantity;
    print.measureUnit = amounts.measureUnit;
    // Compares the ids of the units, not their names: the same id on both sides gives "no", and so
    // do two missing ids.
    print.differentMeasureUnit = recordAttribute(line.child("mu"), "i") == recordAttribute(line.child("dmu"), "i")
        ? QStringLiteral("no")
        : QStringLiteral("yes");
    print.defaultQuantity = numberFormatter1.format(recordChildNumber(line, "dq"));
    print.defaultMeasureUnit = recordChildText(line, "dmu");
    print.lot = lot;
    print.lotExpiryDate = recordAttribute(line.child("l"), "d");
    print.price = money(amounts.price);
    print.discountPrice = money(amounts.discountPrice);
    print.discountDirection = amounts.discountDirection;
    print.discountPercent = currencyFormatter.format(decimalOr(amounts.discountPercent));
    print.total = money(amounts.total);
    return shown;
}

Markup headerText(Core& core, pugi::xml_node document, const OrderTotals& totals)
{
    const int language = core.user.language;
    const bool isOffer = offer(core);
    const bool inReadyMode = readyMode(core);
    Markup card;
    savedCardRow(core, card, Label::DocumentNumber, recordAttribute(document, "n"));
    // The time is cut out of the creation stamp by position: in a text of the form
    // yyyy-MM-ddTHH:mm:ss, the eight characters from index 11 are the HH:mm:ss part.
    savedCardRow(core, card, Label::Date,
        ordersRowDate(recordAttribute(document, "d"), language) + u' ' + recordAttribute(document, "ct").mid(11, 8));
    savedCardRow(core, card, Label::Status, savedDocumentStatusName(recordAttribute(document, "s").toInt(), language));
    savedCardRow(core, card, Label::Client, recordChildText(document, "cl"));
    savedCardRow(core, card, Label::Object, recordChildText(document, "o"));
    savedCardRow(core, card, Label::Warehouse, recordChildText(document, "s"));
    const QString affiliateId = recordAttribute(document.child("a"), "i");
    // Needs both the device and the affiliate to be point of sale. It puts the mark before the
    // affiliate's name and adds the row for the `fsn` text further down.
    const bool pointOfSale = posMode(core) && posAffiliate(core, affiliateId);
    QString affiliate = affiliateId.isEmpty() ? labelOf(core, Label::NotSelectedMasculine)
                                              : loginName(core, LoginList::Affiliates, affiliateId);
    if (pointOfSale)
        affiliate = labelOf(core, Label::Pos) + QStringLiteral(" | ") + affiliate;
    savedCardRow(core, card, Label::Affiliate, affiliate);
    savedCardRow(core, card, Label::DocumentType, recordChildText(document, "dt"));
    savedCardRow(core, card, Label::DeliveryDate, ordersRowDate(recordAttribute(document, "dd"), language));
    if (!isOffer) {
        QString deliveryMethod;
        // The delivery method is one of the order's custom properties and is found by its code.
        // Without such a property the value stays empty, and if there are several the last one
        // counts.
        for (pugi::xml_node property : document.child("cps").children("cp"))
            if (std::string_view(property.attribute("c").value()) == "DeliveryStyle")
                deliveryMethod = recordChildText(property, "v");
        savedCardRow(core, card, Label::DeliveryMethod, deliveryMethod);
    }
    savedCardRow(core, card, Label::PaymentType, recordChildText(document, "pt"));
    savedCardRow(core, card, Label::EndDateForPayment, ordersRowDate(recordAttribute(document, "pd"), language));
    if (!isOffer) {
        savedCardRow(core, card, Label::ClientOrderDate, ordersRowDate(recordAttribute(document, "cd"), language));
        savedCardRow(core, card, Label::ClientOrderNumber, recordChildText(document, "cn"));
    }
    if (pointOfSale)
        savedCardRow(core, card, Label::Usn, recordChildText(document, "fsn"));
    savedCardRow(core, card, Label::Note, savedDocumentNote(document));
    if (inReadyMode)
        return card;
    // Provisions belong to the order the profit was asked for; an offer never asks, so it shows none.
    if (!isOffer && switchOn(core, Switch::Provisions)) {
        const pugi::xml_node profit
            = core.dataControls[Operation::CalculateOrderProfit].result.child("data").child("o");
        savedCardRow(
            core, card, Label::TheoreticalProvisions, savedDocumentMoney(core, recordAttributeNumber(profit, "p")));
    }
    savedCardTotals(core, card, totals);
    return card;
}

// Takes the totals already worked out for the header card, so the print repeats the sums on the
// screen rather than adding up its lines.
PrintData printTotals(const Core& core, const OrderTotals& totals)
{
    const auto money = [&core](double amount) {
        return offer(core) ? currencyFormatter.format(amount) : currencyForPayFormatter.format(amount);
    };
    PrintData data;
    data.linesSubTotal = money(totals.linesSubTotal);
    data.subTotal = money(totals.subTotal);
    data.vat = money(totals.vat);
    data.total = money(totals.total);
    data.extraAmount = currencyForPayFormatter.format(totals.extraAmountPrice);
    data.extraAmountDirection = totals.extraAmountDirection;
    data.extraAmountPercent = numberFormatter1.format(totals.extraAmountPercent);
    return data;
}

// Delete and edit of a saved order: always, unless the build ties affiliates to the device's point-of-sale flag;
// then only below Released and for an affiliate whose flag matches the device.
bool orderChangeable(const Core& core, pugi::xml_node document)
{
    // Without loaded settings the order is not tied, and neither status nor affiliate is looked
    // at.
    const bool tiedToPos = core.settings && core.settings->n18 && !switchOn(core, Switch::AllAffiliates);
    if (!tiedToPos)
        return true;
    const bool status = document.attribute("s").as_int() < static_cast<int>(DocumentStatus::Released);
    // Both flags on or both off allow the change. An ordinary affiliate on a point-of-sale device,
    // or the reverse, does not.
    return status && posAffiliate(core, recordAttribute(document.child("a"), "i")) == posMode(core);
}

// Stricter on status than an order, as it is checked in any build, but looser on the affiliate: an
// ordinary affiliate passes on a point-of-sale device, and a point-of-sale affiliate on an
// ordinary one. Only the two together block the change.
bool offerChangeable(const Core& core, pugi::xml_node document)
{
    const bool status = document.attribute("s").as_int() < static_cast<int>(DocumentStatus::Released);
    return status && !(posMode(core) && posAffiliate(core, recordAttribute(document.child("a"), "i")));
}

std::vector<std::optional<IconEntry>> viewIcons(Core& core, pugi::xml_node document)
{
    std::vector<std::optional<IconEntry>> icons;
    // Makes the action for the edit and copy icons. `copy` is captured by value because the action
    // runs long after this call has returned; `core` is held by reference and has to outlive the
    // screen.
    const auto edit = [&core](bool copy) { return [&core, copy] { closedOrderScreenEditOrder(core, copy); }; };
    if (offer(core)) {
        if (offerChangeable(core, document)) {
            icons.push_back(IconEntry{QStringLiteral("delete"),
                warningScreenFromButton(core, Message::ConfirmDeleteOffer, [&core] { closedOrderDelete(core); })});
            icons.push_back(IconEntry{
                QStringLiteral("edit"), warningScreenFromButton(core, Message::ConfirmEditOffer, edit(false))});
        }
        // Printing changes nothing, so it is offered at any status and without a warning first. An
        // offer gets neither a copy nor a payments icon.
        icons.push_back(IconEntry{QStringLiteral("print"), [&core] { closedOrderPrintMenu(core); }});
        return icons;
    }
    if (orderChangeable(core, document)) {
        icons.push_back(IconEntry{QStringLiteral("delete"),
            warningScreenFromButton(core, Message::ConfirmDeleteOrder, [&core] { closedOrderDelete(core); })});
        icons.push_back(
            IconEntry{QStringLiteral("edit"), warningScreenFromButton(core, Message::ConfirmEditOrder, edit(false))});
    }
    // Offered even when the order may no longer be changed, since a copy starts a new order and
    // leaves the shown one as it is.
    icons.push_back(
        IconEntry{QStringLiteral("copy"), warningScreenFromButton(core, Message::ConfirmEditOrderCopy, edit(true))});
    icons.push_back(IconEntry{QStringLiteral("print"), [&core] { closedOrderPrintMenu(core); }});
    icons.push_back(IconEntry{QStringLiteral("payments"), [&core] { closedOrderPayments(core); }});
    return icons;
}

} // namespace

OrderTotals closedOrderTotals(pugi::xml_node order, bool offer)
{
    // An offer with a net sum of 250 gets a gross of 300; an order with the same net sum takes
    // whatever its `ap` says.
    const double net = recordAttributeNumber(order, "st");
    return calculateOrderTotalAmount(net, offer ? net * withVat : recordAttributeNumber(order, "ap"));
}

void closedOrderScreenBuild(Core& core)
{
    consoleLine(core, QStringLiteral("Closed order screen: build"));
    const bool inReadyMode = readyMode(core);
    const pugi::xml_node document = shownDocument(core);
    const OrderTotals totals = closedOrderTotals(document, offer(core));
    // Outside ready mode the table stays empty, and lineShown does not consult it.
    const QHash<QString, pugi::xml_node> ready
        = inReadyMode ? readyLines(core, recordAttribute(document, "i")) : QHash<QString, pugi::xml_node>();

    PrintData print = printTotals(core, totals);
    std::vector<RowDescription> rows;
    // Rows and print lines are added in the order of the document, so the paper lists the products
    // as the screen does.
    for (pugi::xml_node line : document.child("ls").children("l")) {
        ShownLine shown = lineShown(core, line, ready);
        rows.push_back(std::move(shown.row));
        print.lines.push_back(std::move(shown.print));
    }
    // Replaces the print data of the document viewed before. `print` is moved from and must not be
    // used after this.
    core.records.orderDataForPrint = std::move(print);

    // The list builder holds `rows` by reference, so it has to run before this function returns.
    // Ready mode passes no icons, which leaves delete, edit and print out of reach there.
    savedDocumentScreenBuild(core, offer(core) ? Label::Offer : Label::Order,
        inReadyMode ? std::vector<std::optional<IconEntry>>{} : viewIcons(core, document),
        headerText(core, document, totals), [&core, &rows](QQuickItem* list) {
            groupBuild(core, list, labelOf(core, Label::Products));
            for (const RowDescription& row : rows)
                listBuild(core, list, row);
        });
}

void closedOrderScreenRemove(Core& core)
{
    consoleLine(core, QStringLiteral("Closed order screen: remove"));
    screenRemoveOld(core);
}
