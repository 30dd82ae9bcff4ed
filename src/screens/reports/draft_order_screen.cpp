/*
 * Shows an order kept as a draft, and loads it back into the open basket or asks for its deletion.
 * A draft is a set of named `basket_` fields with the order's items beside them, all read straight
 * from the answer of the draft look-up. It holds ids rather than names, so the card looks most
 * names up in the login data, and its totals are calculated from the lines. Editing clears the
 * open document, copies the fields across and ends in the same opening step as a saved order.
 */
#include "screens/reports/draft_order_screen.h"

#include "core/core.h"
#include "core/helpers.h"
#include "core/tables/reference_tables.h"
#include "documents/order_amounts.h"
#include "documents/order_line.h"
#include "documents/payment_methods.h"
#include "documents/record_fields.h"
#include "platform/display.h"
#include "screens/login/login_data_choices.h"
#include "screens/order/open_order_clear.h"
#include "screens/order/open_order_document.h"
#include "screens/order/open_order_screen.h"
#include "screens/reports/closed_order_edit.h"
#include "screens/reports/saved_document_card.h"
#include "server/login_data.h"
#include "server/operation_loader.h"
#include "server/settings_store.h"
#include "ui/action_bar.h"
#include "ui/console.h"
#include "ui/dialogs.h"
#include "ui/kinds/caption_card_screen.h"
#include "ui/lists/list_rows.h"
#include "ui/lists/scrolling.h"
#include "ui/screen_build.h"
#include "ui/theme.h"
#include "utilities/dates.h"

namespace {

const QString editedOrderColour = QStringLiteral("#33b5e5");

// Today and the given number of days on; a draft keeps its dates as offsets, so the view counts from now.
QString daysOnDate(const Core& core, const QString& days)
{
    // "3" gives the date three days from now. Text that is no number, empty text included,
    // converts to 0 and so gives today.
    return dayMonthYearText(currentDate(core).addDays(days.toInt()), core.user.language);
}

// Gives the server order this draft is an edit of, or a null node unless exactly one is kept.
// Callers use the result as a yes or no as well: it decides on the header's row for the edited
// order and on the copy icon.
pugi::xml_node editedOrder(pugi::xml_node kept)
{
    const pugi::xml_node copies = kept.child("basket_edit_order").child("data").child("eo");
    const auto orders = copies.children("o");
    return std::distance(orders.begin(), orders.end()) == 1 ? copies.child("o") : pugi::xml_node();
}

pugi::xml_node keptItems(pugi::xml_node kept)
{
    return kept.child("basket_items").child("data");
}

// The items as a document of their own, as the open order keeps them.
pugi::xml_document itemsOf(pugi::xml_node kept)
{
    pugi::xml_document items;
    // The `data` element is copied whole, so it is again the root, as in the template. A draft
    // without items gets the template, so that later look-ups of the product, package and bonus
    // groups find them. The copy is independent of the answer it came from.
    if (const pugi::xml_node stored = keptItems(kept))
        items.append_copy(stored);
    else
        items.reset(itemsTemplate());
    return items;
}

// `withStore` decides on both the store line and the row type, which must agree: three lines of
// small text with the store, two without.
RowDescription productRow(const Core& core, pugi::xml_node line, PricingSwitches switches, bool withStore)
{
    const OrderLineView view(line);
    // The line keeps the id of its unit; the name is looked up first, as the amounts are shown
    // with it.
    const LineAmounts amounts
        = openOrderLineAmounts(line, switches, loginName(core, LoginList::MeasureUnits, view.unit()));
    const QString lotName = lineText(line, "ln");
    QString sub = labelOf(core, Label::Code) + QStringLiteral(": ") + view.code() + QStringLiteral(" | ")
        + labelOf(core, Label::LotShort) + QStringLiteral(": ")
        + (lotName.isEmpty() ? savedDocumentWithoutLot(core) : lotName);
    if (withStore) {
        const QString store = lineText(line, "s");
        sub += u'\n' + labelOf(core, Label::StoreShort) + QStringLiteral(": ")
            + loginName(core, LoginList::Stores, store) + QStringLiteral(" | ")
            + storageLocationOrNone(core, store, lineText(line, "sl"));
    }
    sub += u'\n' + lineAmountsText(amounts, labelOf(core, Label::CurrencyBgn));
    return RowDescription{
        .type = withStore ? RowType::LabelThreeSubLabels : RowType::LabelTwoSubLabels,
        .label = Markup::plain(view.name()),
        .subLabel = Markup::plain(sub.toLower()),
        .showFullLabel = true,
    };
}

// Packages have neither lot nor store, so the code and the amounts are all the small text there
// is. The name is the text of a child element, while the code is an attribute.
RowDescription packageRow(const Core& core, pugi::xml_node package)
{
    const QString sub = labelOf(core, Label::Code) + QStringLiteral(": ") + lineText(package, "c") + u'\n'
        + lineAmountsText(packageLineAmounts(package), labelOf(core, Label::CurrencyBgn));
    return RowDescription{
        .type = RowType::LabelTwoSubLabels,
        .label = Markup::plain(QString::fromUtf8(package.child("n").text().get())),
        .subLabel = Markup::plain(sub.toLower()),
        .showFullLabel = true,
    };
}

Markup headerText(Core& core, pugi::xml_node kept, const OrderTotals& totals)
{
    const int language = core.user.language;
    Markup card;
    // The date stands on the `o` element around the kept data, hence the step up to the parent.
    savedCardRow(core, card, Label::Date, recordAttribute(draftsOrderKept(core).parent(), "d"));
    if (const pugi::xml_node edited = editedOrder(kept))
        savedCardRow(
            core, card, Label::EditingOrder, Markup::plain(recordAttribute(edited, "n")).coloured(editedOrderColour));
    savedCardRow(
        core, card, Label::Status, savedDocumentStatusName(recordChildText(kept, "basket_status").toInt(), language));
    const QString object = recordChildText(kept, "basket_client_object");
    savedCardRow(
        core, card, Label::Client, loginName(core, LoginList::Clients, recordChildText(kept, "basket_client")));
    savedCardRow(core, card, Label::Object, loginName(core, LoginList::Objects, object));
    const QString store = recordChildText(kept, "basket_store");
    savedCardRow(core, card, Label::Warehouse, loginName(core, LoginList::Stores, store));
    // The storage location is looked up together with its store, so the two fields have to be read
    // as a pair.
    savedCardRow(core, card, Label::StorageLocation,
        storageLocationOrNone(core, store, recordChildText(kept, "basket_storage_location")));
    savedCardRow(core, card, Label::Affiliate, affiliateGetName(core, recordChildText(kept, "basket_affiliate")));
    savedCardRow(core, card, Label::DocumentType,
        loginName(core, LoginList::DocumentTypes, recordChildText(kept, "basket_document_type")));
    // Without an object the date stays blank. An empty offset would otherwise be read as 0 and
    // show today as if it had been chosen. The payment date below follows the same rule.
    savedCardRow(core, card, Label::DeliveryDate,
        object.isEmpty() ? QString() : daysOnDate(core, recordChildText(kept, "basket_delivery_date")));
    // The draft keeps the method's id; the card names it, and shows an id it cannot name as it stands.
    const QString deliveryMethod = recordChildText(kept, "basket_delivery_method");
    const QString deliveryMethodShown = openOrderScreenDeliveryMethodValue(core, deliveryMethod);
    savedCardRow(
        core, card, Label::DeliveryMethod, deliveryMethodShown.isEmpty() ? deliveryMethod : deliveryMethodShown);
    savedCardRow(core, card, Label::PaymentType,
        loginName(core, LoginList::PaymentMethods, recordChildText(kept, "basket_payment_method")));
    savedCardRow(core, card, Label::EndDateForPayment,
        object.isEmpty() ? QString() : daysOnDate(core, recordChildText(kept, "basket_end_date_for_payment")));
    // This one is kept as a real date, not as an offset. If it is empty or cannot be read, the row
    // has no value.
    const std::optional<QDate> custom = parseWireDate(recordChildText(kept, "basket_date_custom"));
    savedCardRow(core, card, Label::ClientOrderDate, custom ? dayMonthYearText(*custom, language, true) : QString());
    savedCardRow(core, card, Label::ClientOrderNumber, recordChildText(kept, "basket_number_of_custom"));
    savedCardRow(core, card, Label::Note, recordChildText(kept, "basket_note"));
    savedCardTotals(core, card, totals);
    return card;
}

} // namespace

// The outer `data` belongs to the answer, the inner one to the draft. The node is a handle into
// that answer, so it must not be used once the answer has been replaced.
pugi::xml_node draftsOrderKept(const Core& core)
{
    return core.dataControls[Operation::GetOrderFromDrafts].result.child("data").child("o").child("data");
}

OrderTotals draftsOrderTotals(const Core& core, pugi::xml_node kept)
{
    // The rows' own totals are added, so the card sums what the agent sees; a line not priced yet adds nothing.
    const pugi::xml_document items = itemsOf(kept);
    const double lines = documentLinesSubTotal(items, openOrderPricingSwitches(core), false).amount;
    // The extra discount enters through its direction and its amount; the kept percentage is not
    // used here. The gross found this way is then set against the same line sum to give the
    // totals.
    const double gross = documentGrossTotal(lines, recordChildText(kept, "basket_extra_discount_direction"),
        recordChildNumber(kept, "basket_extra_discount_price"));
    return calculateOrderTotalAmount(lines, gross);
}

void draftsOrderScreenBuild(Core& core)
{
    consoleLine(core, QStringLiteral("Drafts order screen: build"));
    const pugi::xml_node kept = draftsOrderKept(core);
    const PricingSwitches switches = openOrderPricingSwitches(core);

    std::vector<std::optional<IconEntry>> icons{
        IconEntry{QStringLiteral("delete"),
            warningScreenFromButton(core, Message::ConfirmRemoveOrder, [&core] { draftsOrderDelete(core); })},
        IconEntry{QStringLiteral("edit"),
            warningScreenFromButton(
                core, Message::ConfirmEditOrder, [&core] { draftsOrderScreenEditOrder(core, false); })},
    };
    // A draft that is not an edit of a server order has nothing to be detached from, so it gets no
    // copy icon.
    if (editedOrder(kept))
        icons.push_back(
            IconEntry{QStringLiteral("copy"), warningScreenFromButton(core, Message::ConfirmEditOrderCopy, [&core] {
                          draftsOrderScreenEditOrder(core, true);
                      })});

    // Taken out as a node and captured by value: it is only a pointer into the draft's answer, so
    // no items are copied. Without items it is null and the groups below come out empty.
    const pugi::xml_node items = keptItems(kept);
    savedDocumentScreenBuild(core, Label::Order, icons, headerText(core, kept, draftsOrderTotals(core, kept)),
        [&core, items, switches](QQuickItem* list) {
            const auto noneRow = [&core](Label label) {
                return RowDescription{.type = RowType::Label, .label = Markup::plain(labelOf(core, label))};
            };
            groupBuild(core, list, labelOf(core, Label::Products));
            // Products and packages keep their group heading and say that there are none, while
            // the bonus group further down is left out altogether when it is empty.
            if (!items.child("ps").child("p"))
                listBuild(core, list, noneRow(Label::NoAddedProducts));
            for (pugi::xml_node line : items.child("ps").children("p"))
                listBuild(core, list, productRow(core, line, switches, true));
            groupBuild(core, list, labelOf(core, Label::PromoPackages));
            if (!items.child("pps").child("pp"))
                listBuild(core, list, noneRow(Label::NoAddedPromoPackages));
            for (pugi::xml_node package : items.child("pps").children("pp"))
                listBuild(core, list, packageRow(core, package));
            if (items.child("bps").child("bp")) {
                groupBuild(core, list, labelOf(core, Label::BonusPrograms));
                // Bonus rows are built without the store line.
                for (pugi::xml_node line : items.child("bps").children("bp"))
                    listBuild(core, list, productRow(core, line, switches, false));
            }
        });
}

void draftsOrderScreenRemove(Core& core)
{
    consoleLine(core, QStringLiteral("Drafts order screen: remove"));
    screenRemoveOld(core);
}

void draftsOrderScreenEditOrder(Core& core, bool copy)
{
    consoleLine(core, QStringLiteral("Drafts order screen: edit order"));
    // Still read after the clear below, so the clear must leave the draft's answer alone.
    const pugi::xml_node kept = draftsOrderKept(core);
    // A draft is a sales order whatever kind was current before, so the kind is switched to match
    // the basket that is filled below.
    core.documents.orderType = OrderType::Basket;
    openOrderScreenClear(core, false);
    OrderDocument& order = core.documents.basket;
    order.items = itemsOf(kept);
    // Only the edit goes on editing the server's order; a copy is created as a new one.
    if (!copy)
        if (const pugi::xml_node edit = kept.child("basket_edit_order").child("data")) {
            // The reset takes away the empty `data` root left by the clear; without it the
            // document would end up with two, and a look-up by name would find the empty one
            // first.
            order.editOrder.reset();
            order.editOrder.append_copy(edit);
        }
    order.client = recordChildText(kept, "basket_client");
    order.clientObject = recordChildText(kept, "basket_client_object");
    order.documentType = recordChildText(kept, "basket_document_type");
    const int status = recordChildText(kept, "basket_status").toInt();
    // An edit keeps the draft's status as it is. A copy passes through settableStatus, as the copy
    // of a saved order does.
    order.status = copy ? settableStatus(status) : status;
    core.user.store = recordChildText(kept, "basket_store");
    core.user.storageLocation = recordChildText(kept, "basket_storage_location");
    core.user.affiliate = recordChildText(kept, "basket_affiliate");
    // No company is read from the draft, so the method is checked against the user's current
    // company, or against empty text when none is set.
    order.paymentMethod = paymentMethodCheck(
        loginData(core), core.user.company.value_or(QString()), recordChildText(kept, "basket_payment_method"));
    // Handed over as day offsets, not turned into dates, so a draft opened a week later counts its
    // days from that day.
    order.deliveryDate = recordChildText(kept, "basket_delivery_date");
    order.endDateForPayment = recordChildText(kept, "basket_end_date_for_payment");
    order.dateCustom = recordChildText(kept, "basket_date_custom");
    order.numberOfCustom = recordChildText(kept, "basket_number_of_custom");
    core.customProperties.rows[static_cast<std::size_t>(CustomProperty::MethodOfDelivery)].valueId
        = recordChildText(kept, "basket_delivery_method");
    order.note = recordChildText(kept, "basket_note");
    // Direction, percentage and amount are taken over as kept, whereas a saved order has them
    // worked out again from its net and gross sums.
    order.extraDiscountDirection = recordChildText(kept, "basket_extra_discount_direction");
    order.extraDiscountPercent = recordChildNumber(kept, "basket_extra_discount_percent");
    order.extraDiscountPrice = recordChildNumber(kept, "basket_extra_discount_price");
    order.specificDiscount = recordChildText(kept, "basket_specific_discount").toInt();
    sharedObjectSet(core);
    // Comes last, when the lines and the header fields are all in place, because it leaves for the
    // order screen.
    reopenedOrderOpen(core);
}

// Sends the request and returns. Nothing here closes the view or touches the open order, and the
// call passes no id along.
void draftsOrderDelete(Core& core)
{
    consoleLine(core, QStringLiteral("Drafts order screen: delete"));
    dataControlSend(core, Operation::DeleteOrderFromDrafts);
}
