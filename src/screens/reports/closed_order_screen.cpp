#include "screens/reports/closed_order_screen.h"

#include "core/core.h"
#include "core/tables/reference_tables.h"
#include "core/tables/switches.h"
#include "core/tables/theme_tables.h"
#include "core/texts/languages_list.h"
#include "documents/order_amounts.h"
#include "platform/display.h"
#include "screens/reports/orders_screen.h"
#include "server/account_config.h"
#include "server/login_data.h"
#include "ui/action_bar.h"
#include "ui/console.h"
#include "ui/lists/list_rows.h"
#include "ui/lists/scrolling.h"
#include "ui/screen_build.h"
#include "ui/theme.h"
#include "utilities/numbers/number_format.h"

namespace {

constexpr double withVat = 1.2;

QString text(pugi::xml_node node, const char* child)
{
    return QString::fromUtf8(node.child(child).text().get());
}

QString attribute(pugi::xml_node node, const char* name)
{
    return QString::fromUtf8(node.attribute(name).value());
}

double number(pugi::xml_node node, const char* child)
{
    bool ok = false;
    const double value = text(node, child).toDouble(&ok);
    return ok ? value : 0;
}

bool offer(const Core& core)
{
    return core.documents.orderType == OrderType::Offer;
}

pugi::xml_node shownDocument(const Core& core)
{
    return core.dataControls[offer(core) ? Operation::GetOfferById : Operation::GetOrderById]
        .result.child("data")
        .child("o");
}

QString statusName(int id, int language)
{
    for (const StatusRow& row : basketStatusList)
        if (row.id == id)
            return QString::fromUtf8(row.name.in(languageRow(language).id));
    return {};
}

QString money(const Core& core, double amount)
{
    return currencyForPayFormatter.format(amount) + labelOf(core, Label::CurrencyBgn);
}

// One caption row of the header: the caption underlined in the caption colour, a colon, then the value.
void addRow(const Core& core, Markup& card, Label caption, const QString& value)
{
    const QString colour = QString::fromLatin1(fieldCaptionColour(currentTheme(core)));
    if (!card.plainText().isEmpty())
        card += Markup::raw(QStringLiteral("<br>"));
    card += (Markup::plain(labelOf(core, caption)).underlined() + QStringLiteral(":")).coloured(colour)
        + (QStringLiteral(" ") + value);
}

Markup headerText(Core& core, pugi::xml_node document, const OrderTotals& totals, bool ready)
{
    const int language = core.user.language;
    const bool isOffer = offer(core);
    Markup card;
    addRow(core, card, Label::DocumentNumber, attribute(document, "n"));
    addRow(core, card, Label::Date,
        ordersRowDate(attribute(document, "d"), language) + u' ' + attribute(document, "ct").mid(11, 8));
    addRow(core, card, Label::Status, statusName(attribute(document, "s").toInt(), language));
    addRow(core, card, Label::Client, text(document, "cl"));
    addRow(core, card, Label::Object, text(document, "o"));
    addRow(core, card, Label::Warehouse, text(document, "s"));
    const QString affiliateId = attribute(document.child("a"), "i");
    addRow(core, card, Label::Affiliate,
        affiliateId.isEmpty() ? labelOf(core, Label::NotSelectedMasculine)
                              : QString::fromUtf8(loginEntry(core, LoginList::Affiliates, affiliateId).text().get()));
    addRow(core, card, Label::DocumentType, text(document, "dt"));
    addRow(core, card, Label::DeliveryDate, ordersRowDate(attribute(document, "dd"), language));
    addRow(core, card, Label::PaymentType, text(document, "pt"));
    addRow(core, card, Label::EndDateForPayment, ordersRowDate(attribute(document, "pd"), language));
    QString note = text(document, "no");
    note.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    addRow(core, card, Label::Note, note);
    if (ready)
        return card;
    // Provisions belong to the order the profit was asked for; an offer never asks, so it shows none.
    if (!isOffer && switchOn(core, Switch::Provisions)) {
        const pugi::xml_node profit
            = core.dataControls[Operation::CalculateOrderProfit].result.child("data").child("o");
        addRow(core, card, Label::TheoreticalProvisions, money(core, profit.attribute("p").as_double()));
    }
    if (totals.extraAmountPrice != 0) {
        addRow(core, card, Label::AmountOfRows, money(core, totals.linesSubTotal));
        addRow(core, card, Label::AdditionalAmounts,
            QStringLiteral("(%1%2%) %3")
                .arg(totals.extraAmountDirection, numberFormatter1.format(totals.extraAmountPercent),
                    money(core, totals.extraAmountPrice)));
    }
    addRow(core, card, Label::Sum, money(core, totals.subTotal));
    addRow(core, card, Label::Vat,
        QStringLiteral("(%1) ").arg(labelOf(core, Label::VatRatePercent)) + money(core, totals.vat));
    addRow(core, card, Label::Total, money(core, totals.total));
    return card;
}

RowDescription lineRow(Core& core, pugi::xml_node line, bool ready)
{
    const PricingSwitches switches{
        switchOn(core, Switch::DiscountGroupLimit), switchOn(core, Switch::StandardPriceAboveListKept)};
    const double price = number(line, "p");
    const LineAmounts amounts = calculateLineQuantitiesAndPrices(number(line, "q"), text(line, "mu"), price,
        number(line, "stdp"), price == 0 ? 0 : number(line, "dp"), number(line, "cdp"), std::nullopt, switches);
    RowDescription row;
    row.type = offer(core) ? RowType::LabelTwoSubLabels : RowType::LabelThreeSubLabels;
    row.label = Markup::plain(text(line, "n"));
    QString sub = labelOf(core, Label::Code) + QStringLiteral(": ") + attribute(line, "c");
    sub += u'\n' + amounts.quantity + u' ' + amounts.measureUnit;
    if (!ready) {
        sub += QStringLiteral(" x ") + currencyFormatter.format(amounts.price) + labelOf(core, Label::CurrencyBgn);
        if (amounts.discountPercent != QLatin1String("0"))
            sub += QStringLiteral(" (%1%2%)").arg(amounts.discountDirection, amounts.discountPercent);
        sub += QStringLiteral(" = ") + currencyFormatter.format(amounts.total) + labelOf(core, Label::CurrencyBgn);
    }
    row.subLabel = Markup::plain(sub.toLower());
    row.showFullLabel = true;
    return row;
}

} // namespace

void closedOrderScreenBuild(Core& core)
{
    consoleLine(core, QStringLiteral("Closed order screen: build"));
    const bool ready = core.records.closedOrderViewType == QStringLiteral("mark_ready_order_products");
    const pugi::xml_node document = shownDocument(core);
    const double net = document.attribute("st").as_double();
    const double gross = offer(core) ? net * withVat : document.attribute("ap").as_double();
    double linesSubTotal = 0;
    for (pugi::xml_node line = document.child("ls").child("l"); line; line = line.next_sibling("l"))
        linesSubTotal += number(line, "t");
    const OrderTotals totals = calculateOrderTotalAmount(linesSubTotal, gross);

    QQuickItem* content = screenContentCreate(core);
    actionBarBuild(core, content, Markup::plain(labelOf(core, offer(core) ? Label::Offer : Label::Order)));
    QQuickItem* list = screenListContainer(core, content);
    QQuickItem* card = symbolCreate(core, QStringLiteral("ClosedOrder"), list, QStringLiteral("closed_order"));
    if (card) {
        showText(child(card, u"label_1"), headerText(core, document, totals, ready));
        list->setHeight(card->height());
    }
    groupBuild(core, list, labelOf(core, Label::Products));
    for (pugi::xml_node line = document.child("ls").child("l"); line; line = line.next_sibling("l"))
        listBuild(core, list, lineRow(core, line, ready));
    screenAssemble(core, content);
    scrollBuild(core);
    scrollCheck(core, ScrollKind::Static);
}

void closedOrderScreenRemove(Core& core)
{
    consoleLine(core, QStringLiteral("Closed order screen: remove"));
    screenRemoveOld(core);
}
