/*
 * Builds the requests that create sales orders, offers, transfers and warehouse receipts from the
 * open documents in core.documents. Header fields are added one by one, while lines are gathered
 * in LineLists, where the nth entry of each list in a set describes the nth line. The edit state
 * supplies the id of the server copy and, for orders sent with edit, the ids of kept and removed
 * lines. A warehouse receipt has two sources; receiptFromPicking chooses between them for both the
 * fields and the token slot, so the two agree as long as the pending screen does not change in
 * between.
 */
#include "server/requests/document_requests.h"

#include "core/core.h"
#include "core/settings/deployment_settings.h"
#include "core/tables/reference_tables.h"
#include "core/tables/screens.h"
#include "documents/decimal_text.h"
#include "platform/http.h"
#include "server/account_config.h"
#include "server/login_data.h"
#include "server/request_builder.h"
#include "server/requests/request_sources.h"
#include "utilities/numbers/number_format.h"

#include <QHash>
#include <QSet>
#include <map>
#include <vector>

namespace {

constexpr int talmuthReleasedFrom = static_cast<int>(DocumentStatus::FirmPlanned);
// Sent in place of an empty lot or storage place on an order line, and as the lot of every
// transfer line.
const QString withoutValue = QStringLiteral("without");
// Takes the place of a server line id when a line has no counterpart in the server copy.
const QString newLine = QStringLiteral("new");

// Lists of one request, one entry per line, each added as one comma-joined field in the order first named.
class LineLists {
public:
    // Appends to the list of that name, or starts a new list at the end if the name was not
    // declared. Within one set, each line should add one entry to each list, even an empty one, or
    // later entries would slip to the wrong line.
    void add(const char* field, const QString& entry)
    {
        for (auto& [name, entries] : lists_) {
            // name is a string_view, so this compares the characters; equal literals at different
            // addresses still match.
            if (name == field) {
                entries << entry;
                return;
            }
        }
        lists_.push_back({field, QStringList{entry}});
    }
    // Makes the field exist, so a document without lines still sends it, empty.
    void declare(std::initializer_list<const char*> fields)
    {
        // No check is made for a name already present. Declaring one twice would send the field
        // twice, with add filling only the first, so declare each name once and before its first
        // add.
        for (const char* field : fields)
            lists_.push_back({field, {}});
    }
    void addTo(FormFields& fields) const
    {
        // Empty entries keep their place in the joined text: entries 5, empty and 7 give "5,,7",
        // so the third value still belongs to the third line.
        for (const auto& [name, entries] : lists_)
            fields.add(QString::fromLatin1(name), entries.join(u','));
    }

private:
    // A vector keeps the order in which names were first given. The string_view does not own its
    // text, so names must outlive the object; the callers here pass string literals.
    std::vector<std::pair<std::string_view, QStringList>> lists_;
};

// The id of the server copy being edited, or "" for a new document.
QString serverCopyId(const pugi::xml_document& editState)
{
    const pugi::xml_node copy = EditStateView(editState).serverCopy();
    const auto copies = copy.children("o");
    const auto count = std::distance(copies.begin(), copies.end());
    // Only a single "o" under the server copy counts as an edit. With none, or with several, the
    // id is empty and the document goes as new.
    return count == 1 ? attributeText(copy.child("o"), "i") : QString();
}

// Only an empty value is replaced; a text such as "0" is kept.
QString orDefault(const QString& value, const QString& fallback)
{
    return value.isEmpty() ? fallback : value;
}

// A line's specific discount percent as the fraction the server takes; an empty discount is 0.
QString discountFraction(const pugi::xml_node& line)
{
    // A discount of 15 percent is sent as 0.15.
    return wireNumber(decimalOr(attributeText(line, "sd")) / 100.0);
}

// The server line ids that an order's lines keep, read once from the edit state: a product whose server line was
// removed goes as "new" (its line id travels in the removed list), else it keeps the id of the server copy's
// regular product line of that product (the first, if several), else it is "new".
class ServerLineIds {
public:
    explicit ServerLineIds(const pugi::xml_document& editState)
    {
        const EditStateView edit(editState);
        // Gathered by product id, not line id, because the open lines are looked up by product.
        for (pugi::xml_node removed : edit.deletedLines().children("l"))
            removed_.insert(attributeText(removed, "pi"));
        for (pugi::xml_node line : edit.serverCopy().child("o").child("ls").children("l")) {
            // A missing attribute reads as empty text in pugixml, so a line without "b" passes the
            // first test, while one without "p" fails the second.
            const bool regularProductLine = std::string_view(line.attribute("b").value()) != "P"
                && std::string_view(line.attribute("p").value()) == "0";
            const QString product = attributeText(line, "pi");
            // emplace leaves an existing key alone, which is what makes the first server line of a
            // product win.
            if (regularProductLine)
                kept_.emplace(product, attributeText(line, "li"));
        }
    }
    // A server line goes with the first open line of its product; a second line of the product (another lot)
    // is a new line, so no server line is named twice.
    QString of(const QString& productId)
    {
        // Tested before the kept ids, so a product that was removed and added again goes as new
        // even if the server copy still lists a line for it.
        if (removed_.contains(productId))
            return newLine;
        const auto kept = kept_.find(productId);
        if (kept == kept_.end())
            return newLine;
        const QString id = kept->second;
        kept_.erase(kept);
        return id;
    }

private:
    QSet<QString> removed_;
    // Shrinks with each id handed out, so of() gives a different answer on a repeated call; call
    // it once per line, in document order.
    std::map<QString, QString> kept_;
};

// Joins the line ids of the removed lines, while ServerLineIds uses the product ids of the same
// elements. Without removed lines the text is empty.
QString deletedLineIds(const pugi::xml_document& editState)
{
    QStringList ids;
    for (pugi::xml_node removed : EditStateView(editState).deletedLines().children("l"))
        ids << attributeText(removed, "li");
    return ids.join(u',');
}

// Used by orders and offers alike. Packages have a LineLists of their own, so their number need
// not match the number of product lines.
void addPackageLines(FormFields& fields, const pugi::xml_document& items)
{
    LineLists lists;
    lists.declare({"pa", "paq"});
    for (pugi::xml_node package : DocumentItemsView(items).packageLines().children("pp")) {
        lists.add("pa", attributeText(package, "i"));
        lists.add("paq", attributeText(package, "q"));
    }
    lists.addTo(fields);
}

// WithEdit adds the line ids, the removed ids, the client type and, under further conditions, the
// fiscal printer id; WithDelete sends none of these.
enum class OrderRequest { WithEdit, WithDelete };

void addSalesOrderFields(Core& core, FormFields& fields, OrderRequest kind)
{
    const OrderDocument& order = core.documents.basket;
    const bool talmuth = isTalmuthAccount(core);
    const bool withEdit = kind == OrderRequest::WithEdit;
    requestAddCredentials(core, fields);
    // Sent for both kinds of request, empty for a document that has no server copy.
    fields.add(QStringLiteral("de"), serverCopyId(order.editOrder));
    fields.add(QStringLiteral("co"), chosen(core.user.company));
    fields.add(QStringLiteral("cl"), order.client);
    fields.add(QStringLiteral("o"), order.clientObject);
    fields.add(QStringLiteral("st"), chosen(core.user.store));
    fields.add(QStringLiteral("sb"), core.user.storageLocation);
    fields.add(QStringLiteral("af"), chosen(core.user.affiliate));
    fields.add(QStringLiteral("ot"), order.documentType);
    fields.add(QStringLiteral("s"), QString::number(order.status));
    // The comparison is strict: the flag goes only for a status above FirmPlanned, not for
    // FirmPlanned itself.
    if (talmuth && order.status > talmuthReleasedFrom)
        fields.add(QStringLiteral("crl"), QStringLiteral("true"));
    // The lot choice is an index into basketLotsList. One outside the list, negative included,
    // sends an empty "bl" instead of reading past the end.
    const bool knownLot = order.lot >= 0 && order.lot < static_cast<int>(basketLotsList.size());
    const QString lotMethod
        = knownLot ? QString::fromLatin1(basketLotsList[static_cast<std::size_t>(order.lot)].value) : QString();
    // The two requests add these same fields in opposite order, which is the only difference
    // between the branches.
    if (withEdit) {
        fields.add(QStringLiteral("bl"), lotMethod);
        fields.add(QStringLiteral("pt"), order.paymentMethod);
    } else {
        fields.add(QStringLiteral("pt"), order.paymentMethod);
        fields.add(QStringLiteral("bl"), lotMethod);
    }
    fields.add(QStringLiteral("n"), order.note);
    fields.add(QStringLiteral("document_token"), requestDocumentToken(core));
    // The printer id goes only when all four conditions hold: a request with edit, a deployment
    // with pos, usnChecked set and no usn on the order yet.
    if (withEdit && deployment(core).pos && order.usnChecked && order.usn.isEmpty())
        fields.add(QStringLiteral("fpn"), core.documents.fiscalPrinter.id);
    fields.add(QStringLiteral("dd"), requestDayOffsetDate(core, order.deliveryDate));
    fields.add(QStringLiteral("pd"), requestDayOffsetDate(core, order.endDateForPayment));
    fields.add(QStringLiteral("cd"), order.dateCustom);
    fields.add(QStringLiteral("cn"), order.numberOfCustom);

    const bool sendNetPrice = switchOn(core, Switch::DiscountGroupLimit);
    // Created once, outside the loop, because it remembers which server lines were already given
    // out; a fresh one for each line would repeat ids.
    ServerLineIds serverLineIds(order.editOrder);
    LineLists lists;
    lists.declare({"pr", "prp", "prq", "prmu", "prl", "cdp", "prs", "prsb"});
    // Declared only here, so a request with delete has no "li" field at all rather than an empty
    // one.
    if (withEdit)
        lists.declare({"li"});
    for (pugi::xml_node line : DocumentItemsView(order.items).productLines().children("p")) {
        const QString product = attributeText(line, "i");
        lists.add("pr", product);
        // A line not priced yet has no price of its own to send; the server prices it.
        const QString netPrice = attributeText(line, "d");
        // A net price is sent only with the switch on, a nonzero discount and a price other than
        // the text "null". Otherwise an empty entry holds the place: prices 9.50 with a discount
        // and 4.00 without one give "9.50,".
        lists.add("prp",
            sendNetPrice && decimalOr(attributeText(line, "sd")) != 0 && netPrice != QLatin1String("null") ? netPrice
                                                                                                           : QString());
        lists.add("prq", attributeText(line, "q"));
        lists.add("prmu", attributeText(line, "mu"));
        lists.add("prl", orDefault(attributeText(line, "l"), withoutValue));
        lists.add("cdp", discountFraction(line));
        lists.add("prs", attributeText(line, "s"));
        lists.add("prsb", orDefault(attributeText(line, "sl"), withoutValue));
        // The one call for each line; another would use up the id of a further line or return
        // "new".
        if (withEdit)
            lists.add("li", serverLineIds.of(product));
    }
    lists.addTo(fields);
    addPackageLines(fields, order.items);
    if (withEdit) {
        // Tells the server which of its lines were removed, since they no longer appear among the
        // product lines above.
        fields.add(QStringLiteral("dli"), deletedLineIds(order.editOrder));
        addTalmuthClientType(core, fields);
    }
    if (switchOn(core, Switch::DeliveryMethod)) {
        // The rows of customProperties are indexed by the enum's value, so the order of
        // CustomProperty and of the rows must stay the same.
        const auto row = static_cast<std::size_t>(CustomProperty::MethodOfDelivery);
        fields.add(QStringLiteral("delivery_method"), core.customProperties.rows[row].valueId);
    }
}

// The custom value of a property whose attribute has the wanted text; an empty node when none has it.
pugi::xml_node customValue(const Core& core, CustomProperty property, const char* attribute, const QString& wanted)
{
    const pugi::xml_document& values = core.customProperties.rows[static_cast<std::size_t>(property)].dataControlResult;
    // Converted once before the loop, as pugixml hands out its attribute values as UTF-8 here. The
    // first match in document order is returned.
    const QByteArray text = wanted.toUtf8();
    for (pugi::xml_node value : values.child("data").children("cp"))
        if (text == value.attribute(attribute).value())
            return value;
    return {};
}

void addReceiptCustomProperties(Core& core, FormFields& fields)
{
    // The expense type is found by the id already chosen. That id is sent as it stands, while its
    // code and name come from the matching custom value.
    const QString expenseId
        = core.customProperties.rows[static_cast<std::size_t>(CustomProperty::TypeOfExpenditure)].valueId;
    const pugi::xml_node expense = customValue(core, CustomProperty::TypeOfExpenditure, "d_value_id", expenseId);
    fields.add(QStringLiteral("expenseTypeCode"), attributeText(expense, "d_value"));
    fields.add(QStringLiteral("expenseTypeName"), attributeText(expense, "d_desc"));
    fields.add(QStringLiteral("expenseTypeValueId"), expenseId);

    // The salesperson type is the value described by the signed-in salesperson's name; the choice is kept.
    const pugi::xml_node trader = customValue(core, CustomProperty::Trader, "d_desc", nodeText(loginSalesperson(core)));
    CustomPropertyState& traderChoice = core.customProperties.rows[static_cast<std::size_t>(CustomProperty::Trader)];
    // Assigned whether or not a value matched, so an earlier choice does not survive a salesperson
    // without a matching description. This write is why the function needs a Core it can change.
    traderChoice.valueId = attributeText(trader, "d_value_id");
    fields.add(QStringLiteral("salesPersonTypeCode"), attributeText(trader, "d_value"));
    fields.add(QStringLiteral("salesPersonTypeName"), attributeText(trader, "d_desc"));
    fields.add(QStringLiteral("salesPersonTypeValueId"), traderChoice.valueId);
}

bool isLotMethod(const QString& lot)
{
    // The table row with an empty value is skipped, so an empty lot does not count as a method.
    for (const LotMethodRow& row : basketLotsList)
        if (*row.value != '\0' && lot == QLatin1String(row.value))
            return true;
    return false;
}

void addOpenReceiptFields(Core& core, FormFields& fields)
{
    const WarehouseReceiptDocument& receipt = core.documents.warehouseReceipt;
    fields.add(QStringLiteral("de"), serverCopyId(receipt.editWarehouseReceipt));
    // The receipt carries its own warehouse; the picking form below sends the user's chosen store
    // under the same name.
    fields.add(QStringLiteral("st"), receipt.warehouse);
    fields.add(QStringLiteral("dt"), receipt.documentType);
    fields.add(QStringLiteral("s"), QString::number(receipt.status));
    fields.add(QStringLiteral("n"), receipt.note);
    if (switchOn(core, Switch::TypeOfExpenditure))
        addReceiptCustomProperties(core, fields);
    if (switchOn(core, Switch::WarehouseReceiptClientAndObject))
        fields.add(QStringLiteral("oi"), receipt.clientObject);
    LineLists lists;
    lists.declare({"pr", "prq", "prmu", "prl", "stbin", "prsn", "psol"});
    for (pugi::xml_node line : DocumentItemsView(receipt.items).productLines().children("p")) {
        const QString lot = attributeText(line, "l");
        lists.add("pr", attributeText(line, "i"));
        lists.add("prq", attributeText(line, "q"));
        lists.add("prmu", attributeText(line, "mu"));
        // A line's "l" may hold the name of a lot method instead of a lot. Such a name is not sent
        // as a lot; an empty entry takes its place.
        lists.add("prl", isLotMethod(lot) ? QString() : lot);
        // These three lists have no source in an open receipt, but are filled so that both receipt
        // forms send the same fields with one entry per line. Two lines give ",".
        lists.add("stbin", QString());
        lists.add("prsn", QString());
        lists.add("psol", QString());
    }
    lists.addTo(fields);
}

// The picked lines of warehouse orders, keyed by order, order line and product, read once.
QSet<QString> pickKeys(const Core& core)
{
    QSet<QString> keys;
    for (pugi::xml_node pick : DocumentItemsView(core.documents.closedWarehouseOrder).productLines().children())
        keys.insert(attributeText(pick, "woi") + u'\n' + attributeText(pick, "li") + u'\n' + attributeText(pick, "i"));
    return keys;
}

// The receipt request takes its picking form while the picking screen is the pending one.
bool receiptFromPicking(const Core& core)
{
    return core.navigation.nextScreen == Screen::ClosedWarehouseOrder;
}

void addPickedOrderFields(Core& core, FormFields& fields)
{
    const QByteArray orderId = chosen(core.records.warehouseOrder).toUtf8();
    pugi::xml_node order;
    // The chosen order is looked up in the stored answer of the orders list, not fetched. If it is
    // not there, order stays an empty node, the loop below finds no lines and the lists go out
    // empty.
    for (pugi::xml_node candidate : storedAnswer(core, Operation::GetWarehouseOrdersByPeriod).child("os").children("o"))
        if (orderId == candidate.attribute("i").value()) {
            order = candidate;
            break;
        }
    fields.add(QStringLiteral("st"), chosen(core.user.store));
    // The status is fixed here; the open receipt sends its own.
    fields.add(QStringLiteral("s"), QString::number(static_cast<int>(DocumentStatus::Released)));
    fields.add(QStringLiteral("dir"), nodeText(order.child("dir")));
    fields.add(QStringLiteral("n"), nodeText(order.child("no")));
    fields.add(QStringLiteral("pi"), attributeText(order.child("par"), "i"));
    if (isNorvastAccount(core))
        fields.add(QStringLiteral("clientType"), QStringLiteral("norvast"));
    const QSet<QString> picked = pickKeys(core);
    LineLists lists;
    lists.declare({"pr", "prq", "prmu", "prl", "stbin", "prsn", "psol"});
    for (pugi::xml_node line : order.child("lines").children("l")) {
        const pugi::xml_node product = line.child("p");
        // Same three parts as in pickKeys: order, order line, product. The order id is included
        // because the picked lines may hold more than one order's.
        const QString key
            = QString::fromUtf8(orderId) + u'\n' + attributeText(line, "i") + u'\n' + attributeText(product, "i");
        // Order lines without a pick are left out. As the loop runs over order lines and the keys
        // form a set, a line picked in several steps is still sent once.
        if (!picked.contains(key))
            continue;
        // The ordered quantity goes whatever was picked: the server books the order line.
        lists.add("pr", attributeText(product, "i"));
        lists.add("prq", nodeText(line.child("q")));
        lists.add("prmu", attributeText(line.child("mu"), "i"));
        lists.add("prl", attributeText(line.child("lot"), "i"));
        lists.add("stbin", attributeText(line.child("sb"), "i"));
        lists.add("prsn", attributeText(line.child("sn"), "i"));
        // The order line's id ties each receipt line to the line it fulfils; the open receipt
        // sends this entry empty.
        lists.add("psol", attributeText(line, "i"));
    }
    lists.addTo(fields);
}

} // namespace

void createOrderWithEditRequestFields(Core& core, FormFields& fields)
{
    addSalesOrderFields(core, fields, OrderRequest::WithEdit);
}

void createOrderWithDeleteRequestFields(Core& core, FormFields& fields)
{
    addSalesOrderFields(core, fields, OrderRequest::WithDelete);
}

// Follows the sales order's header without the lot method and customs fields. Its lines carry
// neither lot, net price nor storage place, so four lists are enough.
void createOfferRequestFields(Core& core, FormFields& fields)
{
    const OrderDocument& offer = core.documents.offer;
    requestAddCredentials(core, fields);
    fields.add(QStringLiteral("de"), serverCopyId(offer.editOrder));
    fields.add(QStringLiteral("co"), chosen(core.user.company));
    fields.add(QStringLiteral("cl"), offer.client);
    fields.add(QStringLiteral("o"), offer.clientObject);
    fields.add(QStringLiteral("st"), chosen(core.user.store));
    fields.add(QStringLiteral("sb"), core.user.storageLocation);
    fields.add(QStringLiteral("af"), chosen(core.user.affiliate));
    fields.add(QStringLiteral("ot"), offer.documentType);
    fields.add(QStringLiteral("s"), QString::number(offer.status));
    fields.add(QStringLiteral("pt"), offer.paymentMethod);
    fields.add(QStringLiteral("n"), offer.note);
    fields.add(QStringLiteral("document_token"), requestDocumentToken(core));
    fields.add(QStringLiteral("dd"), requestDayOffsetDate(core, offer.deliveryDate));
    fields.add(QStringLiteral("pd"), requestDayOffsetDate(core, offer.endDateForPayment));
    LineLists lists;
    lists.declare({"pr", "prq", "prmu", "cdp"});
    for (pugi::xml_node line : DocumentItemsView(offer.items).productLines().children("p")) {
        lists.add("pr", attributeText(line, "i"));
        lists.add("prq", attributeText(line, "q"));
        lists.add("prmu", attributeText(line, "mu"));
        lists.add("cdp", discountFraction(line));
    }
    lists.addTo(fields);
    addPackageLines(fields, offer.items);
}

void createTransferRequestFields(Core& core, FormFields& fields)
{
    const TransferDocument& transfer = core.documents.transfer;
    requestAddCredentials(core, fields);
    fields.add(QStringLiteral("de"), serverCopyId(transfer.editTransfer));
    fields.add(QStringLiteral("co"), chosen(core.user.company));
    fields.add(QStringLiteral("fs"), transfer.warehouseFrom);
    fields.add(QStringLiteral("ts"), transfer.warehouseTo);
    fields.add(QStringLiteral("af"), chosen(core.user.affiliate));
    fields.add(QStringLiteral("ot"), transfer.documentType);
    fields.add(QStringLiteral("s"), QString::number(transfer.status));
    fields.add(QStringLiteral("n"), transfer.note);
    // Both dates go as the document holds them, unlike order and offer dates, which pass through
    // requestDayOffsetDate.
    fields.add(QStringLiteral("dout"), transfer.sendingDate);
    fields.add(QStringLiteral("din"), transfer.receivingDate);
    fields.add(QStringLiteral("document_token"), requestDocumentToken(core));
    LineLists lists;
    lists.declare({"pr", "prq", "prmu", "prl"});
    for (pugi::xml_node line : DocumentItemsView(transfer.items).productLines().children("p")) {
        lists.add("pr", attributeText(line, "i"));
        lists.add("prq", attributeText(line, "q"));
        lists.add("prmu", attributeText(line, "mu"));
        // Transfer lines have no lot of their own to send, but the list still needs one entry per
        // line to match the others.
        lists.add("prl", withoutValue);
    }
    lists.addTo(fields);
}

void createWarehouseReceiptRequestFields(Core& core, FormFields& fields)
{
    requestAddCredentials(core, fields);
    fields.add(QStringLiteral("co"), chosen(core.user.company));
    fields.add(QStringLiteral("af"), chosen(core.user.affiliate));
    fields.add(QStringLiteral("document_token"), requestDocumentToken(core));
    // The common fields above go first in both cases; exactly one of the two bodies follows, each
    // adding its own header and line lists.
    if (receiptFromPicking(core))
        addPickedOrderFields(core, fields);
    else
        addOpenReceiptFields(core, fields);
}

TokenSlot warehouseReceiptTokenSlot(const Core& core)
{
    // Uses the same test as the field builder. If nextScreen changed between the two calls, the
    // slot would stand for one document and the fields for another.
    return receiptFromPicking(core) ? warehouseOrderPickingTokenSlot(chosen(core.records.warehouseOrder))
                                    : openReceiptTokenSlot();
}
