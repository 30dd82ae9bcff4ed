/*
 * Fills the requests that look up products, promotions, drafts, transfers and warehouse records,
 * along with those that store drafts, visits and inventories or ask for profits and notifications.
 * Some builders start with requestAddCredentials, usually followed by the company; others send the
 * plain username or account code, or just an id. Period lists leave their dates to
 * requestAddPeriod, which is told which report's filter to use. Documents travel as XML in base64:
 * draftOrderXml writes the open sales order for the drafts request, and the inventory sends its
 * items directly.
 */
#include "server/requests/lookup_requests.h"

#include "core/core.h"
#include "core/settings/deployment_settings.h"
#include "core/tables/reference_tables.h"
#include "platform/http.h"
#include "server/account_config.h"
#include "server/login_data.h"
#include "server/request_builder.h"
#include "server/requests/request_sources.h"
#include "server/xml_text.h"
#include "ui/lists/search_bar.h"
#include "ui/nativetext/native_text.h"
#include "utilities/dates.h"
#include "utilities/numbers/number_format.h"

namespace {

// Index of the delivery method in customProperties.rows, which is ordered by CustomProperty.
constexpr std::size_t deliveryMethodProperty = static_cast<std::size_t>(CustomProperty::MethodOfDelivery);

// The field is left out when the switch is off; no "0" is sent. Only the barcode and text searches
// use it.
void addExcludeVan(const Core& core, FormFields& fields)
{
    if (switchOn(core, Switch::ProductListsExvan))
        fields.add(QStringLiteral("exvan"), QStringLiteral("1"));
}

// The company's field name is a parameter because the requests differ: product groups and barcodes
// use "c", the others here "co".
void addCredentialsAndCompany(Core& core, FormFields& fields, const char* companyField)
{
    requestAddCredentials(core, fields);
    fields.add(QString::fromLatin1(companyField), chosen(core.user.company));
}

// "%" + the typed text + "%" while the search box is shown with text in it, else nothing.
QString searchPattern(const Core& core)
{
    if (!searchIsShown(core))
        return {};
    // qobject_cast gives null both for a null pointer and for an object of another type; either
    // case counts as no typed text.
    const auto* input = qobject_cast<const NativeText*>(core.lists.searchNativeText.data());
    const QString typed = input ? input->text() : QString();
    // Typing milk gives %milk%. Empty text gives an empty pattern rather than "%%".
    return typed.isEmpty() ? QString() : u'%' + typed + u'%';
}

void appendText(pugi::xml_node parent, const char* name, const QString& text)
{
    // pugixml copies the text and escapes it when writing, so the temporary UTF-8 buffer may go at
    // the end of the statement and callers pass plain text.
    parent.append_child(name).text().set(text.toUtf8().constData());
}

void appendDocument(pugi::xml_node parent, const char* name, const pugi::xml_document& document)
{
    // The whole "data" element is copied inside the named one, so the result nests as
    // basket_items, then data, then the items. If the document has no "data", the named element
    // stays empty.
    parent.append_child(name).append_copy(document.child("data"));
}

// The attribute is a parameter because two ids are in use: "spi" for most requests, "si" for the
// received transfers.
QString salespersonId(const Core& core, const char* attribute)
{
    return attributeText(loginSalesperson(core), attribute);
}

QString dateTimeText(const std::optional<QDateTime>& time)
{
    // A time not set yet, such as the end of a visit still running, becomes empty text.
    return time ? wireDateTime(*time) : QString();
}

} // namespace

// Writes the header, choices, discounts, items and edit state of the open sales order as one XML
// text. The order is only read. Store, affiliate, storage location and delivery method come from
// outside the order, so the draft records them as they are at this moment.
QString draftOrderXml(Core& core)
{
    const OrderDocument& order = core.documents.basket;
    pugi::xml_document draft;
    pugi::xml_node data = draft.append_child("data");
    appendText(data, "basket_client", order.client);
    appendText(data, "basket_client_object", order.clientObject);
    appendText(data, "basket_document_type", order.documentType);
    appendText(data, "basket_status", QString::number(order.status));
    appendText(data, "basket_store", chosen(core.user.store));
    appendText(data, "basket_storage_location", core.user.storageLocation);
    appendText(data, "basket_affiliate", chosen(core.user.affiliate));
    appendText(data, "basket_payment_method", order.paymentMethod);
    appendText(data, "basket_date_custom", order.dateCustom);
    appendText(data, "basket_number_of_custom", order.numberOfCustom);
    appendText(data, "basket_delivery_method", core.customProperties.rows[deliveryMethodProperty].valueId);
    appendText(data, "basket_note", order.note);
    appendText(data, "basket_extra_discount_direction", order.extraDiscountDirection);
    // The percent and price go through requestNumber, while the status and specific discount use
    // plain QString::number.
    appendText(data, "basket_extra_discount_percent", requestNumber(order.extraDiscountPercent));
    appendText(data, "basket_extra_discount_price", requestNumber(order.extraDiscountPrice));
    appendText(data, "basket_specific_discount", QString::number(order.specificDiscount));
    // The dates are stored as the order holds them; the request that creates the order is the one
    // that passes them through requestDayOffsetDate.
    appendText(data, "basket_delivery_date", order.deliveryDate);
    appendText(data, "basket_end_date_for_payment", order.endDateForPayment);
    appendDocument(data, "basket_items", order.items);
    // The edit state is kept beside the items, so the draft also holds the server copy and the
    // removed lines that the order request reads.
    appendDocument(data, "basket_edit_order", order.editOrder);
    return xmlText(data);
}

void productGroupsRequestFields(Core& core, FormFields& fields)
{
    addCredentialsAndCompany(core, fields, "c");
    fields.add(QStringLiteral("pr"), QStringLiteral("true"));
}

void productsByBarcodeRequestFields(Core& core, FormFields& fields)
{
    addCredentialsAndCompany(core, fields, "c");
    // Without a scanned or typed barcode the field is still sent, empty.
    fields.add(QStringLiteral("bc"), core.inputs.barcode.value_or(QString()));
    addExcludeVan(core, fields);
}

void productsBySearchRequestFields(Core& core, FormFields& fields)
{
    addCredentialsAndCompany(core, fields, "co");
    // Empty when the search box is hidden or has no text, so leftover input in a hidden box does
    // not narrow the result.
    fields.add(QStringLiteral("s"), searchPattern(core));
    addTalmuthClientType(core, fields);
    addExcludeVan(core, fields);
}

void promoPackageByIdRequestFields(Core& core, FormFields& fields)
{
    addCredentialsAndCompany(core, fields, "co");
    // The sales order's client and object, also while an offer is open.
    fields.add(QStringLiteral("cl"), core.documents.basket.client);
    fields.add(QStringLiteral("o"), core.documents.basket.clientObject);
    fields.add(QStringLiteral("s"), chosen(core.user.store));
    fields.add(QStringLiteral("af"), chosen(core.user.affiliate));
    // No promotional package being edited gives an empty id instead of reading through an empty
    // value.
    fields.add(QStringLiteral("pp"), core.editing.promoPackage ? core.editing.promoPackage->id : QString());
}

void keepOrderInDraftsRequestFields(Core& core, FormFields& fields)
{
    fields.add(QStringLiteral("u"), core.login.username);
    fields.add(QStringLiteral("l"), core.login.accountCode);
    // The XML is encoded so that it travels as one field value. The client and object are also
    // inside it and are repeated as fields of their own below.
    fields.add(QStringLiteral("d"), requestBase64(draftOrderXml(core)));
    fields.add(QStringLiteral("ci"), core.documents.basket.client);
    fields.add(QStringLiteral("oi"), core.documents.basket.clientObject);
}

void ordersFromDraftsRequestFields(Core& core, FormFields& fields)
{
    fields.add(QStringLiteral("u"), core.login.username);
    fields.add(QStringLiteral("l"), core.login.accountCode);
}

void draftByIdRequestFields(Core& core, FormFields& fields)
{
    fields.add(QStringLiteral("i"), chosen(core.records.draftsOrder));
}

void createVisitRequestFields(Core& core, FormFields& fields)
{
    const VisitDocument& visit = core.documents.openVisit;
    // The visit holds only ids; the names, position and address are taken from the login data when
    // the request is built.
    const pugi::xml_node client = loginEntry(core, LoginList::Clients, visit.client);
    const pugi::xml_node object = loginObject(core, visit.clientObject).object;
    fields.add(QStringLiteral("u"), core.login.username);
    fields.add(QStringLiteral("l"), core.login.accountCode);
    fields.add(QStringLiteral("cl"), visit.client);
    fields.add(QStringLiteral("cln"), loginItemName(LoginList::Clients, client));
    fields.add(QStringLiteral("ob"), visit.clientObject);
    fields.add(QStringLiteral("obn"), loginItemName(LoginList::Objects, object));
    // Latitude first, then longitude, joined by a comma in a single field, for example
    // "42.5,23.25".
    fields.add(QStringLiteral("obgc"), attributeText(object, "gla") + u',' + attributeText(object, "glo"));
    fields.add(QStringLiteral("oba"), nodeText(object.child("a")));
    fields.add(QStringLiteral("sdt"), dateTimeText(visit.startTime));
    fields.add(QStringLiteral("sgc"), visit.startGpsCoordinates);
    fields.add(QStringLiteral("edt"), dateTimeText(visit.endTime));
    fields.add(QStringLiteral("egc"), visit.endGpsCoordinates);
    fields.add(QStringLiteral("ots"), visit.onTheSpot ? QStringLiteral("true") : QStringLiteral("false"));
    fields.add(QStringLiteral("n"), visit.note);
    fields.add(QStringLiteral("r"), visit.result);
}

void profitCalculationRequestFields(Core& core, FormFields& fields)
{
    fields.add(QStringLiteral("u"), core.login.username);
    fields.add(QStringLiteral("ui"), salespersonId(core, "spi"));
    fields.add(QStringLiteral("l"), core.login.accountCode);

    // A separate set of fields that is not sent as such: it is encoded as a form, turned into
    // base64 and put whole into "r". Values that need encryption must be encrypted before encode
    // is called.
    FormFields credentials;
    credentials.add(QStringLiteral("sa"), QStringLiteral("false"));
    credentials.add(QStringLiteral("u"), core.login.username);
    credentials.add(QStringLiteral("p"), dataControlEncrypt(core, core.login.password));
    credentials.add(QStringLiteral("l"), dataControlEncrypt(core, requestLanguageId(core)));
    credentials.add(QStringLiteral("co"), chosen(core.user.company));
    credentials.add(QStringLiteral("d"), dataControlEncrypt(core, core.session.database));
    // Base64 is plain ASCII, so fromLatin1 loses nothing.
    fields.add(QStringLiteral("r"), QString::fromLatin1(credentials.encode().toBase64()));

    // The calculation covers the calendar month of the orders period's end; the orders list keeps its own period.
    const PeriodFilter& orders = periodFilterPrepare(core.periods, PeriodReport::Orders, currentDateTime(core));
    // The dereference relies on periodFilterPrepare having set dateTo, so the preparation has to
    // come first.
    const QDate end = orders.dateTo->date();
    const QDate first(end.year(), end.month(), 1);
    fields.add(QStringLiteral("df"), wireDate(first));
    // The last day is found by going to the first of the next month and one day back, which
    // handles all month lengths and the turn of the year. A period ending on 10 February of a leap
    // year gives 1 to 29 February.
    fields.add(QStringLiteral("dt"), wireDate(first.addMonths(1).addDays(-1)));
    fields.add(QStringLiteral("y"), QString::number(first.year()));
    fields.add(QStringLiteral("m"), QString::number(first.month()));
}

void notificationsReceivedTransfersRequestFields(Core& core, FormFields& fields)
{
    // Uses the "si" id, unlike the two other notification requests, which send "spi" under "ui".
    fields.add(QStringLiteral("us"), salespersonId(core, "si"));
}

void notificationsReadyOrdersRequestFields(Core& core, FormFields& fields)
{
    fields.add(QStringLiteral("ui"), salespersonId(core, "spi"));
    fields.add(QStringLiteral("l"), core.login.accountCode);
}

void notificationsProfitsRequestFields(Core& core, FormFields& fields)
{
    fields.add(QStringLiteral("ui"), salespersonId(core, "spi"));
    fields.add(QStringLiteral("u"), core.login.username);
    fields.add(QStringLiteral("l"), core.login.accountCode);
}

void transfersByPeriodRequestFields(Core& core, FormFields& fields)
{
    addCredentialsAndCompany(core, fields, "co");
    // The report passed here picks which stored period is sent; each list has its own.
    requestAddPeriod(core, fields, PeriodReport::Transfers);
}

void transferByIdRequestFields(Core& core, FormFields& fields)
{
    requestAddCredentials(core, fields);
    fields.add(QStringLiteral("or"), chosen(core.records.transfer));
}

void warehouseOrdersByPeriodRequestFields(Core& core, FormFields& fields)
{
    addCredentialsAndCompany(core, fields, "co");
    fields.add(QStringLiteral("st"), chosen(core.user.store));
    fields.add(QStringLiteral("af"), chosen(core.user.affiliate));
    addTalmuthClientType(core, fields);
    // The value differs from the one sent with a picked order's receipt, so the two texts are not
    // interchangeable.
    if (isNorvastAccount(core))
        fields.add(QStringLiteral("clientType"), QStringLiteral("norvast_2"));
    requestAddPeriod(core, fields, PeriodReport::WarehouseOrders);
}

void warehouseReceiptsByPeriodRequestFields(Core& core, FormFields& fields)
{
    addCredentialsAndCompany(core, fields, "co");
    // Receipts are narrowed by store only; the warehouse orders list sends the affiliate too.
    fields.add(QStringLiteral("st"), chosen(core.user.store));
    requestAddPeriod(core, fields, PeriodReport::WarehouseReceipts);
}

void warehouseReceiptByIdRequestFields(Core& core, FormFields& fields)
{
    requestAddCredentials(core, fields);
    fields.add(QStringLiteral("i"), chosen(core.records.warehouseReceipt));
}

void physicalInventoryRequestFields(Core& core, FormFields& fields)
{
    fields.add(QStringLiteral("u"), core.login.username);
    fields.add(QStringLiteral("l"), core.login.accountCode);
    fields.add(QStringLiteral("ui"), salespersonId(core, "spi"));
    // Sends the whole "data" element of the counted items as one encoded text, not as comma-joined
    // lists like the document requests.
    fields.add(QStringLiteral("d"), base64Xml(core.documents.availabilityInTheWarehouseItems.child("data")));
}

void offlineDatabaseRequestFields(Core& core, FormFields& fields)
{
    fields.add(QStringLiteral("l"), core.login.accountCode);
}
