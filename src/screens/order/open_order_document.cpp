/*
 * Picks the open sales order or offer by `orderType` and gives the order screens one shared way to
 * read its pricing switches, line amounts and readiness to be sent. The functions keep no state of
 * their own and read `core` or the given document on each call.
 */
#include "screens/order/open_order_document.h"

#include "core/core.h"
#include "documents/order_line.h"
#include "server/account_config.h"
#include "ui/console.h"

OrderDocument* openOrderDocument(Core& core)
{
    switch (core.documents.orderType) {
    case OrderType::Basket:
        return &core.documents.basket;
    case OrderType::Offer:
        return &core.documents.offer;
    default:
        return nullptr;
    }
}

bool openOrderIsBasket(const Core& core)
{
    return core.documents.orderType == OrderType::Basket;
}

PricingSwitches openOrderPricingSwitches(const Core& core)
{
    return {.discountLimits = switchOn(core, Switch::DiscountGroupLimit),
        .keepListPrice = switchOn(core, Switch::StandardPriceAboveListKept)};
}

LineAmounts openOrderLineAmounts(pugi::xml_node node, PricingSwitches switches, const QString& unitName)
{
    return storedLineAmounts(node, unitName, switches);
}

// Sums the sales order even while an offer is open, since it reads `basket` directly and not
// through openOrderDocument.
double openOrderScreenCalculateOrderTotalAmount(Core& core)
{
    consoleLine(core, QStringLiteral("Open order screen: calculate order total amount"));
    return documentLinesSubTotal(core.documents.basket.items, openOrderPricingSwitches(core), false).amount;
}

// One product line or one package line is enough; bonus lines alone still count as no items. Only
// the first obstacle is returned, so a document without type and payment method reports the type.
std::optional<Label> openOrderSendRefusal(const OrderDocument& document)
{
    const DocumentItemsView items(document.items);
    if (!items.productLines().child("p") && !items.packageLines().child("pp"))
        return Label::PleaseAddItems;
    if (document.documentType.isEmpty())
        return Label::PleaseSelectDocumentType;
    if (document.paymentMethod.isEmpty())
        return Label::PleaseSelectPaymentMethod;
    return std::nullopt;
}
