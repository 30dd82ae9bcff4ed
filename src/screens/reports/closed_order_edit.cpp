/*
 * Turns the order or offer held in the last look-up answer into the open document. The product
 * lines are checked first, then the open document is cleared, its header fields are copied one by
 * one, its lines are rebuilt in the open document's own form, and the order screen is opened.
 * Orders and offers share the header steps but differ in the lines: order lines go out without a
 * net price and are sorted into products, bonuses and packages, while offer lines keep a computed
 * price and all go in as products.
 */
#include "screens/reports/closed_order_edit.h"

#include "core/core.h"
#include "core/tables/reference_tables.h"
#include "documents/order_amounts.h"
#include "documents/payment_methods.h"
#include "documents/record_fields.h"
#include "screens/login/login_data_choices.h"
#include "screens/order/open_order_clear.h"
#include "screens/order/open_order_screen.h"
#include "screens/order/visit_today.h"
#include "screens/reports/closed_order_screen.h"
#include "server/login_data.h"
#include "server/settings_store.h"
#include "ui/console.h"
#include "ui/dialogs.h"
#include "ui/navigation.h"
#include "ui/theme.h"
#include "utilities/numbers/number_format.h"

#include <QSet>

namespace {

// The attribute is appended without looking for one of the same name, so a name may be written
// just once per node. The UTF-8 bytes live until the end of the statement, which is enough because
// pugixml copies the value.
void set(pugi::xml_node node, const char* name, const QString& value)
{
    node.append_attribute(name).set_value(value.toUtf8().constData());
}

// Looks at the lines whatever their flags, so a product sold on one line and given as a bonus on
// another counts as standing twice, for a copy as well as for an edit.
bool duplicateProducts(pugi::xml_node order)
{
    QSet<QString> seen;
    for (pugi::xml_node line : order.child("ls").children("l")) {
        const QString product = recordAttribute(line, "pi");
        if (seen.contains(product))
            return true;
        seen.insert(product);
    }
    return false;
}

// One saved line as an open document's line; `netPrice` is "null" for a line the server prices again.
void appendLine(pugi::xml_node parent, const char* element, pugi::xml_node line, const QString& netPrice,
    const QString& store, const QString& storageLocation)
{
    // The discount `cdp` is saved as a fraction and written as a percentage: 0.05 becomes 5. The
    // lot is read twice from the same child element, its id from the attribute and its name from
    // the text.
    pugi::xml_node written = parent.append_child(element);
    set(written, "i", recordAttribute(line, "pi"));
    set(written, "c", recordAttribute(line, "c"));
    set(written, "aq", QStringLiteral("null"));
    set(written, "q", wireNumber(recordChildNumber(line, "q")));
    set(written, "dq", wireNumber(recordChildNumber(line, "dq")));
    set(written, "sp", wireNumber(recordChildNumber(line, "stdp")));
    set(written, "p", wireNumber(recordChildNumber(line, "p")));
    set(written, "d", netPrice);
    set(written, "sd", wireNumber(recordChildNumber(line, "cdp") * 100));
    set(written, "t", wireNumber(recordChildNumber(line, "t")));
    set(written, "s", store);
    set(written, "sl", storageLocation);
    set(written, "l", recordAttribute(line.child("l"), "i"));
    set(written, "ln", recordChildText(line, "l"));
    set(written, "mu", recordAttribute(line.child("mu"), "i"));
    set(written, "dmu", recordAttribute(line.child("dmu"), "i"));
    written.text().set(line.child("n").text().get());
}

bool addedOnTop(pugi::xml_node line)
{
    return std::string_view(line.attribute("b").value()) == "P";
}

// Anything but "0" counts, so a line without the `p` attribute is taken for a package line too.
bool packageLine(pugi::xml_node line)
{
    return std::string_view(line.attribute("p").value()) != "0";
}

void fillOrderItems(Core& core, pugi::xml_document& items, pugi::xml_node order, bool copy)
{
    // The `data` element must already hold `ps`, `bps` and `pps`: pugixml ignores an append to a
    // missing node, so the lines would vanish without an error.
    pugi::xml_node root = items.child("data");
    for (pugi::xml_node line : order.child("ls").children("l")) {
        const QString store = recordAttribute(line.child("ls"), "i");
        const QString storageLocation = recordAttribute(line.child("lsb"), "i");
        // The bonus test comes first, so a line added on top never lands among the products.
        // Package lines are left out here because their packages are written whole from `pps`
        // below.
        if (addedOnTop(line)) {
            // A copy is a new order: bonuses added on top are the server's to give again.
            if (!copy)
                appendLine(
                    root.child("bps"), "bp", line, wireNumber(recordChildNumber(line, "p")), store, storageLocation);
        } else if (!packageLine(line)) {
            appendLine(root.child("ps"), "p", line, QStringLiteral("null"), store, storageLocation);
        }
    }
    const QString unit = labelOf(core, Label::QuantityShort);
    for (pugi::xml_node package : order.child("pps").children("pp")) {
        const double price = recordAttributeNumber(package, "p");
        const double quantity = recordAttributeNumber(package, "q");
        // A package has no discount of its own, so list and net price are the same, and the total
        // is price times quantity: 4 packages at 12.50 give 50.
        pugi::xml_node written = root.child("pps").append_child("pp");
        set(written, "i", recordAttribute(package, "i"));
        set(written, "c", recordAttribute(package, "c"));
        set(written, "aq", QStringLiteral("null"));
        set(written, "q", wireNumber(quantity));
        set(written, "p", wireNumber(price));
        set(written, "d", wireNumber(price));
        set(written, "t", wireNumber(price * quantity));
        set(written, "mu", unit);
        written.append_child("n").text().set(package.child("n").text().get());
    }
}

// An offer's lines stay priced: the list price less the client's discount, so the offer keeps its total.
void fillOfferItems(pugi::xml_document& items, pugi::xml_node order, const QString& store)
{
    pugi::xml_node productLines = items.child("data").child("ps");
    for (pugi::xml_node line : order.child("ls").children("l")) {
        // `dp` is a fraction: a price of 10 with 0.15 gives a net price of 8.50.
        const double price = recordChildNumber(line, "p");
        appendLine(
            productLines, "p", line, wireNumber(price - price * recordChildNumber(line, "dp")), store, QString());
    }
}

} // namespace

void closedOrderScreenEditOrder(Core& core, bool copy)
{
    consoleLine(core, QStringLiteral("Closed order screen: edit order"));
    const bool isOffer = core.documents.orderType == OrderType::Offer;
    const pugi::xml_node order
        = core.dataControls[isOffer ? Operation::GetOfferById : Operation::GetOrderById].result.child("data").child(
            "o");
    if (duplicateProducts(order)) {
        errorScreenBuild(core, Message::DuplicateProductLines);
        return;
    }
    // Must stay after the duplicate check, which may still refuse, and before the first field is
    // written, since it empties what the steps below fill.
    openOrderScreenClear(core, false);
    OrderDocument& document = isOffer ? core.documents.offer : core.documents.basket;
    // An offer goes on as an edit whatever `copy` says; an order does so unless it is copied. Only
    // an edit carries the saved document along under `eo`.
    const bool edit = isOffer || !copy;
    if (edit)
        document.editOrder.child("data").child("eo").append_copy(order);

    const OrderTotals totals = closedOrderTotals(order, isOffer);
    document.extraDiscountDirection = totals.extraAmountDirection;
    document.extraDiscountPercent = totals.extraAmountPercent;
    document.extraDiscountPrice = totals.extraAmountPrice;

    const QString company = recordAttribute(order, "co");
    core.user.company = company;
    document.client = recordAttribute(order.child("cl"), "i");
    document.clientObject = recordAttribute(order.child("o"), "i");
    const QString store = recordAttribute(order.child("s"), "i");
    // A document without a store leaves the user's store standing. The offer lines take their
    // store from here, so this has to come before they are filled.
    if (!store.isEmpty())
        core.user.store = store;
    core.user.storageLocation.clear();
    core.user.affiliate = recordAttribute(order.child("a"), "i");
    document.documentType = recordAttribute(order.child("dt"), "i");
    const int status = order.attribute("s").as_int();
    // A copy is a new document, which can only start from a status the agent could have chosen.
    document.status = copy ? settableStatus(status) : status;
    document.paymentMethod = paymentMethodCheck(loginData(core), company, recordAttribute(order.child("pt"), "i"));
    // The dates come from the object's own terms, counted from today; an object no longer listed gives today.
    const pugi::xml_node object = loginEntry(core, LoginList::Objects, document.clientObject);
    document.deliveryDate = object ? recordField(object, "dd") : QString();
    document.endDateForPayment = object ? recordField(object, "pd") : QString();
    if (!isOffer) {
        // Keeps the date part, the first ten characters, and drops a time that may follow it.
        document.dateCustom = recordAttribute(order, "cd").left(10);
        document.numberOfCustom = recordChildText(order, "cn");
        core.customProperties.rows[static_cast<std::size_t>(CustomProperty::MethodOfDelivery)].valueId
            = recordChildText(order, "dm");
    }
    document.specificDiscount = 0;
    document.note = recordChildText(order, "no");

    if (isOffer)
        fillOfferItems(document.items, order, core.user.store.value_or(QString()));
    else
        fillOrderItems(core, document.items, order, copy);
    sharedObjectSet(core);
    reopenedOrderOpen(core);
}

// The common last step for saved documents and drafts. The document must be complete by now, and
// the target and direction must be set before the change of screen reads them.
void reopenedOrderOpen(Core& core)
{
    // The lines still without a price are priced by the order screen on the way in.
    core.navigation.nextScreen = Screen::OpenOrder;
    core.navigation.changeScreenType = ChangeType::Forward;
    changeScreen(core);
}
