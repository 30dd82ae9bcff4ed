/*
 * Each public function appends one query's own fields to a form the caller supplies, taking the
 * values from the session, the chosen settings, the open document and the editing state held in
 * Core. Most start with the credential block; the two visit queries write a shorter identification
 * of their own instead. A value that is not available usually still travels as an empty field,
 * while a field tied to a switch or a screen is left out altogether. Key names belong to their
 * query: `dt` is today for the objects to visit but the end of the period for the reports.
 */
#include "server/requests/catalogue_requests.h"

#include "core/core.h"
#include "core/settings/deployment_settings.h"
#include "core/tables/reference_tables.h"
#include "core/tables/screens.h"
#include "platform/http.h"
#include "server/account_config.h"
#include "server/request_builder.h"
#include "server/requests/request_sources.h"
#include "utilities/dates.h"
#include "utilities/numbers/number_format.h"

namespace {

// The tail shared by the product lists: the talmuth client type, then `exvan` while Switch::ProductListsExvan is on.
void addProductListTail(Core& core, FormFields& fields)
{
    addTalmuthClientType(core, fields);
    if (switchOn(core, Switch::ProductListsExvan))
        fields.add(QStringLiteral("exvan"), QStringLiteral("1"));
}

// With no product being edited the id is empty, so callers still send `pr`, only without a value.
QString productId(const Core& core)
{
    return core.editing.product ? core.editing.product->id : QString();
}

// An exact text match on where the product was opened from; a value that matches no tested context
// takes the caller's default branch.
bool productScreenContext(const Core& core, const char* context)
{
    return core.editing.choiseAddProductType == QLatin1String(context);
}

} // namespace

void loginRequestFields(Core& core, FormFields& fields)
{
    requestAddCredentials(core, fields);
    if (switchOn(core, Switch::LoginCws))
        fields.add(QStringLiteral("cws"), QStringLiteral("1"));
}

void productsByClientRequestFields(Core& core, FormFields& fields)
{
    requestAddCredentials(core, fields);
    fields.add(QStringLiteral("co"), chosen(core.user.company));
    // The client goes under `c` here, but under `cl` in the promo package, product details and
    // price queries.
    fields.add(QStringLiteral("c"), core.documents.basket.client);
    addProductListTail(core, fields);
}

void soldToClientProductsRequestFields(Core& core, FormFields& fields)
{
    requestAddCredentials(core, fields);
    fields.add(QStringLiteral("co"), chosen(core.user.company));
    fields.add(QStringLiteral("o"), core.documents.basket.clientObject);
    addProductListTail(core, fields);
}

void allProductsRequestFields(Core& core, FormFields& fields)
{
    requestAddCredentials(core, fields);
    fields.add(QStringLiteral("co"), chosen(core.user.company));
    addTalmuthClientType(core, fields);
    // The account asks for its whole catalogue under a second code; `log` keeps the row's own code.
    if (switchOn(core, Switch::AllProductsAlternativeCode)) {
        // The builder adds `a` and works out `log` before it runs the request case, so the code is
        // replaced here rather than added, and `log` is already settled.
        fields.set(QStringLiteral("a"), deployment(core).serviceActionCodes.allProductsAlternative);
        fields.add(QStringLiteral("li"), core.login.accountCode);
    }
    // The same ending as `addProductListTail`, written out because `li` falls between its two
    // parts when the alternative code is on.
    if (switchOn(core, Switch::ProductListsExvan))
        fields.add(QStringLiteral("exvan"), QStringLiteral("1"));
}

void accentsProductsRequestFields(Core& core, FormFields& fields)
{
    requestAddCredentials(core, fields);
    fields.add(QStringLiteral("co"), chosen(core.user.company));
    addProductListTail(core, fields);
}

void productsByDivisionsRequestFields(Core& core, FormFields& fields)
{
    requestAddCredentials(core, fields);
    fields.add(QStringLiteral("co"), chosen(core.user.company));
    fields.add(QStringLiteral("di"), core.user.productsCategories);
    addProductListTail(core, fields);
}

void promoPackagesRequestFields(Core& core, FormFields& fields)
{
    requestAddCredentials(core, fields);
    fields.add(QStringLiteral("co"), chosen(core.user.company));
    // Client and object come from the basket itself, whichever kind of document is open, unlike
    // the price queries, which follow the open document.
    fields.add(QStringLiteral("cl"), core.documents.basket.client);
    fields.add(QStringLiteral("o"), core.documents.basket.clientObject);
}

void productDetailsRequestFields(Core& core, FormFields& fields)
{
    requestAddCredentials(core, fields);
    fields.add(QStringLiteral("pr"), productId(core));
    fields.add(QStringLiteral("co"), chosen(core.user.company));
    // Outside an order screen `cl` and `o` are absent, not empty; the single price query below
    // sends both in every case.
    if (productScreenContext(core, "open_order")) {
        fields.add(QStringLiteral("cl"), openDocumentClient(core));
        fields.add(QStringLiteral("o"), openDocumentObject(core));
    }
    const bool fromTransfer = productScreenContext(core, "open_transfer");
    // A transfer has one source warehouse for all its products, so that replaces the store picked
    // for the single product.
    fields.add(
        QStringLiteral("s"), fromTransfer ? core.documents.transfer.warehouseFrom : core.editing.basketProductStore);
    // The product's own storage location: the details are asked again when it changes on the store picker.
    if (!fromTransfer)
        fields.add(QStringLiteral("sb"), core.editing.basketProductStorageLocation);
    fields.add(QStringLiteral("af"), chosen(core.user.affiliate));
    // The value runs opposite to the switch: on sends "0", off sends "1".
    fields.add(QStringLiteral("aq"),
        switchOn(core, Switch::ProductDetailsAvailable) ? QStringLiteral("0") : QStringLiteral("1"));
    addTalmuthClientType(core, fields);
}

void productPriceRequestFields(Core& core, FormFields& fields)
{
    requestAddCredentials(core, fields);
    // Outside an order or offer (transfers, picking, reports) the kind has no client: both go empty.
    fields.add(QStringLiteral("cl"), openDocumentClient(core));
    fields.add(QStringLiteral("o"), openDocumentObject(core));
    fields.add(QStringLiteral("co"), chosen(core.user.company));
    fields.add(QStringLiteral("af"), chosen(core.user.affiliate));
    fields.add(QStringLiteral("pr"), productId(core));
    fields.add(QStringLiteral("prq"), requestNumber(core.editing.quantity.value()));
    fields.add(QStringLiteral("prmu"), chosen(core.editing.measureUnit));
}

// Asks for the prices of many document lines in one request, by sending their ids, quantities and
// units as comma-joined lists that match by position.
void productsPriceRequestFields(Core& core, FormFields& fields)
{
    requestAddCredentials(core, fields);
    fields.add(QStringLiteral("co"), chosen(core.user.company));
    // The transfer is recognised by the screen being moved to, not by the open document, so
    // `nextScreen` has to be set before this request is built.
    const bool forTransfer = core.navigation.nextScreen == Screen::OpenTransfer;
    const bool talmuth = isTalmuthAccount(core);
    const pugi::xml_document* items = nullptr;
    if (forTransfer) {
        // The configured transfer client and object are used for any account here; `talmuth`
        // decides only whether `st` is sent.
        fields.add(QStringLiteral("cl"), deployment(core).accounts.talmuth.transferClientId);
        fields.add(QStringLiteral("o"), deployment(core).accounts.talmuth.transferObjectId);
        items = &core.documents.transfer.items;
    } else {
        fields.add(QStringLiteral("cl"), openDocumentClient(core));
        fields.add(QStringLiteral("o"), openDocumentObject(core));
        items = openDocument(core.documents, core.documents.orderType).items;
    }
    QStringList products, quantities, units, stores;
    // A document kind without items leaves the pointer null; the lists then go out empty.
    if (items) {
        for (pugi::xml_node line : DocumentItemsView(*items).productLines().children("p")) {
            // Only lines whose `d` holds the word "null" are asked about. pugixml gives an empty
            // text for a missing attribute, so a line without `d` is skipped too.
            if (std::string_view(line.attribute("d").value()) != "null")
                continue;
            // Each kept line must add one entry to all four lists, or later entries would pair
            // with the wrong product. Lines A (2 of unit x) and B (5 of unit y) give `pr` "A,B",
            // `prq` "2,5" and `prmu` "x,y".
            products << attributeText(line, "i");
            quantities << attributeText(line, "q");
            units << attributeText(line, "mu");
            stores << (forTransfer ? core.documents.transfer.warehouseFrom : attributeText(line, "s"));
        }
    }
    fields.add(QStringLiteral("pr"), products.join(u','));
    fields.add(QStringLiteral("prq"), quantities.join(u','));
    fields.add(QStringLiteral("prmu"), units.join(u','));
    if (talmuth)
        fields.add(QStringLiteral("st"), stores.join(u','));
}

void productPricesHistoryRequestFields(Core& core, FormFields& fields)
{
    requestAddCredentials(core, fields);
    fields.add(QStringLiteral("pr"), productId(core));
    const bool talmuth = isTalmuthAccount(core);
    if (talmuth)
        fields.add(QStringLiteral("source"), QStringLiteral("invoice"));
    // The prices sold to the open document's own client: an offer asks for its client, not the sales order's.
    // Elsewhere (the reports catalogue) the sales order's client stands, whichever document was opened last.
    const OpenDocumentFields document = openDocument(
        core.documents, productScreenContext(core, "open_order") ? core.documents.orderType : OrderType::Basket);
    // The same key `o` carries the client for a talmuth account and the client's object for
    // others. The pointer is null when the document kind has no such field, and `o` then goes
    // empty.
    const QString* sent = talmuth ? document.client : document.clientObject;
    fields.add(QStringLiteral("o"), sent ? *sent : QString());
}

void productProfitRequestFields(Core& core, FormFields& fields)
{
    requestAddCredentials(core, fields);
    // Without a stored calculation the default inputs are sent, so the fields are present either
    // way.
    const ProfitCalculationInputs query
        = core.editing.basketProductCalculateProfitList.value_or(ProfitCalculationInputs{});
    fields.add(QStringLiteral("p_q"), requestNumber(query.quantity));
    fields.add(QStringLiteral("p_stdp"), requestNumber(query.standardPrice));
    fields.add(QStringLiteral("p_p"), requestNumber(query.price));
    // The total uses the quantity being edited, not `query.quantity`: 3 edited at a net price of
    // 2.5 gives 7.5, even if the calculation was stored for another quantity.
    fields.add(QStringLiteral("p_t"), requestNumber(core.editing.quantity.value() * query.netPrice));
    fields.add(QStringLiteral("p_dq"), query.discountGroup);
}

void orderProfitRequestFields(Core& core, FormFields& fields)
{
    requestAddCredentials(core, fields);
    QString order;
    if (core.editing.orderCalculateProfitType == QLatin1String("open_order")) {
        // Without a prepared XML `order` stays empty but is still sent.
        if (core.editing.basketOrderCalculateProfitXML)
            order = base64Xml(*core.editing.basketOrderCalculateProfitXML);
    } else {
        // Any other context uses the last stored answer of `GetOrderById`, so that order must have
        // been loaded first.
        order = base64Xml(core.dataControls[Operation::GetOrderById].result);
    }
    fields.add(QStringLiteral("order"), order);
}

void availabilityInTheWarehouseRequestFields(Core& core, FormFields& fields)
{
    requestAddCredentials(core, fields);
    fields.add(QStringLiteral("co"), chosen(core.user.company));
    fields.add(QStringLiteral("si"), chosen(core.user.store));
}

void customPropertyValuesRequestFields(Core& core, FormFields& fields)
{
    requestAddCredentials(core, fields);
    // The cast to an unsigned type lets one comparison cover both ends: a negative value such as
    // -1 becomes huge, fails the size check and gives an empty `p_id`.
    const auto row = static_cast<std::size_t>(core.clientAdmin.currentCustomProperty);
    fields.add(QStringLiteral("p_id"),
        row < customPropertiesList.size() ? QString::fromLatin1(customPropertiesList[row].propertyId) : QString());
}

// Identifies the agent by user name and account code alone, with no database, password or
// language.
void objectsToVisitByDateRequestFields(Core& core, FormFields& fields)
{
    fields.add(QStringLiteral("u"), core.login.username);
    fields.add(QStringLiteral("li"), core.login.accountCode);
    fields.add(QStringLiteral("dt"), wireDate(currentDateTime(core).date()));
}

// Writes `d` and `u` as the credential block does, but leaves out `p` and `l` and adds the account
// code.
void visitsByPeriodRequestFields(Core& core, FormFields& fields)
{
    fields.add(QStringLiteral("d"), dataControlEncrypt(core, core.session.database));
    fields.add(QStringLiteral("u"), core.login.username);
    fields.add(QStringLiteral("li"), core.login.accountCode);
    requestAddPeriod(core, fields, PeriodReport::Visits);
}

void ordersByPeriodRequestFields(Core& core, FormFields& fields)
{
    requestAddCredentials(core, fields);
    fields.add(QStringLiteral("co"), chosen(core.user.company));
    requestAddPeriod(core, fields, PeriodReport::Orders);
}
