// Orders and offers: creating and editing them, listing them by period, opening and deleting them, and the
// order drafts the configuration server keeps.
#include "standin/business_fields.h"
#include "standin/business_operations.h"
#include "standin/pricing.h"
#include "standin/sales_records.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace standin {
namespace {

// Sent in a list or field where nothing was chosen. orTheDefault treats it like a blank, and for a
// lot it means no lot at all.
const QString kWithout = QStringLiteral("without");
// Stands in place of a line id for a line the edited document does not have yet; such a line is
// numbered from nextLineId later.
const QString kNewLine = QStringLiteral("new");
const QString kOneLot = QStringLiteral("one");

struct Bank {
    const char* name;
    const char* code;
    const char* account;
};

// Plain char texts, so they hold UTF-8 bytes and have to go through QString::fromUtf8 before they
// are written to an answer.
const Bank kBank = {"Банка \"Търговска\" & Ко АД", "TBNKBGSF", "BG80TBNK96611020345678"};

// A blank and the word "without" both count as no choice. With an empty fallback, as for the
// storage location of the header, it just turns "without" into an empty id.
QString orTheDefault(const QString& value, const QString& fallback)
{
    return value.isEmpty() || value == kWithout ? fallback : value;
}

// A missing or malformed date gives an invalid QDate and no refusal. invoiceOrder relies on that
// when it falls back from the payment date to the day of creation.
QDate dateField(const Call& call, const char* name)
{
    return QDate::fromString(field(call, name), Qt::ISODate);
}

// What the lists of a create request ask for, before anything is booked.
struct LineRequest {
    // Points at the product found in the company's table and is not owned here. readLines sets it
    // before it keeps a request, so it is not null in the finished list.
    Product* product = nullptr;
    DocumentLine line;
    // Set only when the request names a price. Left empty, the price is up to priceLine and the
    // line may earn the quantity bonus mark "D".
    std::optional<double> price;
};

// Reads the parallel lists of a request into lines and returns a refusal for the first bad entry,
// or nothing when all are good. It changes no stored data, so a refusal halfway leaves nothing to
// undo. `edited` is null for a new document, and line ids in the request are then ignored.
std::optional<Answer> readLines(ServerState& state, const Call& call, const SalesDocument& header,
    const SalesDocument* edited, std::vector<LineRequest>* lines)
{
    const QStringList products = call.fields.list(QStringLiteral("pr"));
    // The product list sets the number of lines. The other lists are read at the same index, so
    // entry n of each belongs to product n, and each needs `count` entries.
    const qsizetype count = products.size();
    const QStringList quantities = listField(call, "prq", count);
    const QStringList units = listField(call, "prmu", count);
    const QStringList lots = listField(call, "prl", count);
    const QStringList discounts = listField(call, "cdp", count);
    const QStringList stores = listField(call, "prs", count);
    const QStringList locations = listField(call, "prsb", count);
    const QStringList lineIds = listField(call, "li", count);
    const QStringList prices = listField(call, "prp", count);
    for (qsizetype n = 0; n < count; ++n) {
        LineRequest request;
        request.product = state.company.products.find(products[n]);
        if (!request.product)
            return notFound(call, QStringLiteral("продукт %1").arg(products[n]));
        DocumentLine& line = request.line;
        line.productId = products[n];
        const auto quantity = quantityOf(quantities[n]);
        if (!quantity)
            return refusal(
                call, QStringLiteral("Невалидно количество \"%1\" за %2.").arg(quantities[n], request.product->name));
        line.quantity = *quantity;
        // Falls back step by step: a line without a unit is in the product's own unit, and one
        // without a store or location takes that of the document header.
        line.unitId = orTheDefault(units[n], request.product->measureUnit);
        line.lotId = lots[n] == kWithout ? QString() : lots[n];
        // Unlike a quantity or a price, a discount that cannot be read is not refused but counts
        // as 0.
        line.specificDiscount = decimalOf(discounts[n]).value_or(0);
        line.storeId = orTheDefault(stores[n], header.storeId);
        line.storageLocationId = orTheDefault(locations[n], header.storageLocationId);
        if (!prices[n].isEmpty() && !(request.price = decimalOf(prices[n])))
            return refusal(call, QStringLiteral("Невалидна цена \"%1\" за %2.").arg(prices[n], request.product->name));
        // A line id must belong to the edited document, so an edit cannot bring in the line of
        // another one. Blank and "new" leave lineId empty, which createSalesDocument reads as a
        // line still to be numbered.
        if (edited && !lineIds[n].isEmpty() && lineIds[n] != kNewLine) {
            bool known = false;
            for (const DocumentLine& old : edited->lines)
                known = known || old.lineId == lineIds[n];
            if (!known)
                return notFound(call, QStringLiteral("ред %1 на документ %2").arg(lineIds[n], edited->number));
            line.lineId = lineIds[n];
        }
        // A product taken from one lot must fit in its largest lot.
        if (line.lotId == kOneLot && header.kind == SalesKind::Order) {
            // Compared in the product's default unit: 10 boxes of 12 are 120 units and are refused
            // when the largest lot holds 100, even if two lots together hold 150. This has to come
            // before the lot method is replaced by the lot taken, because "one" is then no longer
            // in lotId.
            double largest = 0;
            for (const ProductLot& lot : productLots(*request.product))
                largest = std::max(largest, lotStock(*request.product, lot, line.storeId));
            if (line.quantity * unitFactor(*request.product, line.unitId) > largest)
                return businessRefusal(BusinessRefusal::OneLot,
                    QStringLiteral("Продукт %1 не може да бъде взет от една партида.").arg(request.product->name),
                    request.product->code + QStringLiteral(" ") + request.product->name, request.product->id);
        }
        // The server names the lot it took for a line sent with a lot method.
        if (isLotMethod(line.lotId))
            line.lotId = lotTaken(
                *request.product, line.lotId, line.quantity * unitFactor(*request.product, line.unitId), line.storeId);
        lines->push_back(request);
    }
    return std::nullopt;
}

// Expands the ordered packages into ordinary lines on the document, after the lines already there,
// and also records each package with its count. An unknown package or a bad count is refused; the
// document is still the caller's local value then, so nothing has been booked.
std::optional<Answer> readPackages(ServerState& state, const Call& call, SalesDocument* document)
{
    const QStringList packages = call.fields.list(QStringLiteral("pa"));
    const QStringList quantities = listField(call, "paq", packages.size());
    for (qsizetype n = 0; n < packages.size(); ++n) {
        const PromoPackage* package = state.books.promoPackage(packages[n]);
        if (!package)
            return notFound(call, QStringLiteral("промо пакет %1").arg(packages[n]));
        const auto quantity = quantityOf(quantities[n]);
        if (!quantity)
            return refusal(call, QStringLiteral("Невалиден брой пакети \"%1\".").arg(quantities[n]));
        const double count = *quantity;
        document->packages.push_back({package->id, count});
        for (const auto& [productId, each] : package->products) {
            const Product* product = state.company.products.find(productId);
            if (!product)
                continue;
            // The amount in one package times the number of packages: 3 pieces in each of 4
            // packages make a line of 12. The package id on the line is what later ties it back to
            // its package for the price and keeps it from earning bonus units.
            DocumentLine line;
            line.lineId = QString::number(document->nextLineId++);
            line.productId = productId;
            line.unitId = product->measureUnit;
            line.quantity = each * count;
            line.storeId = document->storeId;
            line.lotId = lotTaken(*product, QStringLiteral("auto"), line.quantity, line.storeId);
            line.packageId = package->id;
            // The discount is a fraction taken off the list price: 20.00 with 0.1 gives 18.00. It
            // is handed over as a given price, as if the request had named it.
            priceLine(line, *product, document->clientId, toPrice(product->listPrice * (1 - package->discount)));
            document->lines.push_back(line);
        }
    }
    return std::nullopt;
}

// A bonus program adds to an order one unit of the next product of its kind for every 48 default units of a line:
// the first such product after it that the order's company sells and the order does not hold. The line on top is at
// its list price, as the order screen prices a bonus line it keeps. An offer gets none: its edit takes every line as
// one to sell.
void addBonusLines(ServerState& state, SalesDocument* document)
{
    constexpr double kUnitsPerBonus = 48;
    if (document->kind != SalesKind::Order)
        return;
    // Product ids already on the order, package lines included. Bonus products are added as they
    // are given, so two lines of one kind do not earn the same product.
    std::set<QString> held;
    for (const DocumentLine& line : document->lines)
        held.insert(line.productId);
    // A copy, for two reasons: appending to document->lines while looping over it would invalidate
    // the loop, and bonus lines must not earn a bonus themselves.
    const std::vector<DocumentLine> sold = document->lines;
    for (const DocumentLine& line : sold) {
        // Whole bonus units only: 9 boxes of 12 are 108 units, 108 / 48 is 2.25, so 2 units are
        // given. Below 48 units the count is 0 and the line is skipped.
        const double count = std::floor(line.quantity * line.unitFactor / kUnitsPerBonus);
        const Product* product = state.company.products.find(line.productId);
        if (!line.packageId.isEmpty() || count < 1 || !product)
            continue;
        std::vector<const Product*> kind;
        for (const Product* candidate : state.company.products.list())
            if (candidate->categoryId == product->categoryId)
                kind.push_back(candidate);
        // Turns the list so that it starts at the line's own product: A B C D with C sold becomes
        // C D A B. The search then tries D, A and B, wrapping round the end; C itself is passed
        // over because it is already held.
        const auto self = std::find(kind.begin(), kind.end(), product);
        std::rotate(kind.begin(), self, kind.end());
        // Stops at the first product that fits. When all of the kind are held or not sold by the
        // company, the line simply gets no bonus.
        for (const Product* candidate : kind) {
            if (held.contains(candidate->id) || !ofCompany(candidate->companyIds, document->companyId))
                continue;
            DocumentLine bonus;
            bonus.lineId = QString::number(document->nextLineId++);
            bonus.productId = candidate->id;
            bonus.unitId = candidate->measureUnit;
            bonus.quantity = count;
            bonus.storeId = line.storeId;
            bonus.storageLocationId = line.storageLocationId;
            bonus.lotId = lotTaken(*candidate, QStringLiteral("auto"), count, bonus.storeId);
            bonus.bonus = QStringLiteral("P");
            priceLine(bonus, *candidate, document->clientId, listPrice(*candidate, bonus.unitId));
            // Overrides the net price that priceLine has set, so that no client discount shows on
            // a bonus line. It must stay after that call.
            bonus.netPrice = bonus.listPrice;
            document->lines.push_back(bonus);
            held.insert(candidate->id);
            break;
        }
    }
}

// Fills the header from the plain fields of the request, for new and edited documents alike. The
// creation time is that of now; for an edit, createSalesDocument later puts back the original time
// together with the ids.
SalesDocument headerOf(const ServerState& state, const Call& call, SalesKind kind)
{
    SalesDocument header;
    header.kind = kind;
    header.user = call.user->name;
    header.created = state.books.now();
    header.companyId = field(call, "co");
    header.clientId = field(call, "cl");
    header.objectId = field(call, "o");
    // Without a store in the request the company's first one is used, so the company needs at
    // least one store.
    header.storeId = orTheDefault(field(call, "st"), state.company.stores.front().id);
    header.storageLocationId = orTheDefault(field(call, "sb"), QString());
    header.affiliateId = field(call, "af");
    header.documentTypeId = field(call, "ot");
    header.status = statusField(call);
    header.lotMethod = field(call, "bl");
    header.paymentMethodId = field(call, "pt");
    header.note = field(call, "n");
    header.deliveryDate = dateField(call, "dd");
    header.paymentDate = dateField(call, "pd");
    header.customDate = field(call, "cd");
    header.customNumber = field(call, "cn");
    header.deliveryMethod = field(call, "delivery_method");
    return header;
}

// A sales order is invoiced once it is released, and its invoice then follows the order's gross amount; what was
// paid on it stays paid. Planned orders owe nothing yet.
void invoiceOrder(ServerState& state, const SalesDocument& order)
{
    if (order.kind != SalesKind::Order)
        return;
    // Looked up through the order's documentId, so an edited order finds the invoice it already
    // has. The status only holds back a first invoice: once there is one, it goes on following the
    // order even if the status drops below released.
    Invoice* invoice = nullptr;
    const auto known = state.books.invoiceOfDocument.find(order.documentId);
    if (known != state.books.invoiceOfDocument.end())
        invoice = state.ledger.invoices.find(known->second);
    if (!invoice && order.status < kReleased)
        return;
    if (!invoice) {
        Invoice fresh;
        // The number is the order's id on top of 3000000000: order 1001 gets 3000001001, always
        // ten digits for ids of this size. An id that is not a number would count as 0.
        fresh.number = QStringLiteral("%1").arg(3000000000LL + order.id.toLongLong(), 10, 10, QLatin1Char('0'));
        const QString id = state.ledger.invoices.create(fresh);
        state.books.invoiceOfDocument[order.documentId] = id;
        // Fetched again by id, because the changes below must reach the stored invoice and not the
        // local `fresh`.
        invoice = state.ledger.invoices.find(id);
    }
    invoice->clientId = order.clientId;
    invoice->objectId = order.objectId;
    invoice->companyId = order.companyId;
    invoice->date = order.created.date();
    invoice->dueDate = order.paymentDate.isValid() ? order.paymentDate : order.created.date();
    invoice->amount = order.gross();
    // When an edit makes the order cheaper than what was paid, the paid sum is lowered with it:
    // 120 paid on an order now worth 100 becomes 100, and the debt is 0 instead of -20.
    invoice->paid = std::min(invoice->paid, invoice->amount);
}

Answer documentAnswer(ServerState& state, const SalesDocument& document)
{
    pugi::xml_document answer;
    addSalesDocument(answer.append_child("data"), state, document);
    return xmlAnswer(answer);
}

// Creates or edits an order or offer. It builds the whole document in a local value, with all
// refusals on the way, and only then books it, reserves stock and follows up with the invoice.
// That order matters: a refusal must come before the first change to stored data.
Answer createSalesDocument(ServerState& state, const Call& call, SalesKind kind)
{
    if (alreadyBooked(state, call)) {
        // A resent token is answered with the document booked first. Returning here matters
        // because the stock reservation below stands outside bookOnce and would run a second time.
        // If that document has been deleted since, the answer is empty.
        const SalesDocument* booked
            = state.books.documents.find(state.ledger.bookedTokens[field(call, "document_token")]);
        return booked ? documentAnswer(state, *booked) : emptyAnswer();
    }
    SalesDocument document = headerOf(state, call, kind);
    // The client is found through the object and then compared with the client sent, so a document
    // cannot join an object to somebody else's account.
    const Client* owner = state.company.clientOfObject(document.objectId);
    if (!owner)
        return refusal(call, QStringLiteral("Не е избран обект на клиент."));
    if (owner->id != document.clientId)
        return refusal(call, QStringLiteral("Обектът \"%1\" не е на избрания клиент.").arg(document.objectId));
    const SalesDocument* edited = nullptr;
    // A `de` field makes this an edit of the document it names. The kind must match too, so an
    // order cannot be edited as an offer or the other way round.
    if (!field(call, "de").isEmpty()) {
        edited = state.books.documents.find(field(call, "de"));
        if (!edited || edited->kind != kind)
            return notFound(call, QStringLiteral("документ %1").arg(field(call, "de")));
    }
    std::vector<LineRequest> lines;
    if (auto refused = readLines(state, call, document, edited, &lines))
        return *refused;
    if (edited) {
        const QStringList removed = call.fields.list(QStringLiteral("dli"));
        // An edit keeps the identity of the stored document. documentId is the key to its invoice,
        // so a new one would lead to a second invoice, and nextLineId goes on counting so that new
        // lines do not reuse the ids of old ones.
        document.id = edited->id;
        document.number = edited->number;
        document.documentId = edited->documentId;
        document.created = edited->created;
        document.nextLineId = edited->nextLineId;
        document.uniqueSaleNumber = edited->uniqueSaleNumber;
        // The removed lines are only checked for belonging to the document. They disappear because
        // the new version is built from the lines of the request and replaces the old one.
        for (const QString& lineId : removed) {
            bool known = false;
            for (const DocumentLine& old : edited->lines)
                known = known || old.lineId == lineId;
            if (!known)
                return notFound(call, QStringLiteral("ред %1 на документ %2").arg(lineId, edited->number));
        }
    }
    // A server line named twice (two lots of one product) stays with the first; the later ones are new lines.
    std::set<QString> kept;
    for (LineRequest& request : lines) {
        // insert() reports whether the id is new to the set. Of two lines sent with id 5, the
        // first keeps 5 and the second takes the next free number.
        if (request.line.lineId.isEmpty() || !kept.insert(request.line.lineId).second)
            request.line.lineId = QString::number(document.nextLineId++);
        // Priced before the bonus check, which needs the line's unitFactor: readLines does not
        // fill it in.
        priceLine(request.line, *request.product, document.clientId, request.price);
        if (!request.price && quantityBonus(request.line.quantity * request.line.unitFactor))
            request.line.bonus = QStringLiteral("D");
        document.lines.push_back(request.line);
    }
    if (auto refused = readPackages(state, call, &document))
        return *refused;
    addBonusLines(state, &document);
    // Tested after the packages are expanded, because an order of packages alone is valid although
    // its product list is empty.
    if (document.lines.empty())
        return refusal(call, QStringLiteral("Документът няма редове."));
    // Made of the field in capitals, the salesperson's id and the serial in seven digits: "ab12",
    // salesperson 5 and serial 42 give "AB12-5-0000042". Without the field, an edited document
    // keeps the number it had.
    if (!field(call, "fpn").isEmpty())
        document.uniqueSaleNumber = QStringLiteral("%1-%2-%3")
                                        .arg(field(call, "fpn").toUpper(), call.user->salespersonId)
                                        .arg(state.books.serial, 7, 10, QLatin1Char('0'));

    // The booking itself runs inside bookOnce, which remembers the id under the token for a
    // resend. With an empty token it still books, but nothing is remembered.
    const QString id = state.ledger.bookOnce(field(call, "document_token"), [&] {
        if (edited) {
            // The old version's stock is given back while `edited` still shows the old lines;
            // after put() they are replaced. The new version's stock is reserved below, so an edit
            // changes the reservation by the difference.
            if (kind == SalesKind::Order)
                reserveStock(state.company, *edited, -1);
            state.books.documents.put(document);
            return document.id;
        }
        document.number = state.books.nextNumber(kind == SalesKind::Order ? Series::Order : Series::Offer);
        const QString created = state.books.documents.create(document);
        // The documentId is built from the id, which is known only once the table has created the
        // entry, so it is set on the stored copy.
        state.books.documents.find(created)->documentId = QStringLiteral("doc-") + created;
        return created;
    });
    // From here on the stored document is used: for a new one, the local value has neither the id
    // nor the documentId that the invoice and the answer need.
    const SalesDocument& stored = *state.books.documents.find(id);
    if (kind == SalesKind::Order)
        reserveStock(state.company, stored, 1);
    invoiceOrder(state, stored);
    return documentAnswer(state, stored);
}

Answer createOrder(ServerState& state, const Call& call)
{
    return createSalesDocument(state, call, SalesKind::Order);
}

Answer createOffer(ServerState& state, const Call& call)
{
    return createSalesDocument(state, call, SalesKind::Offer);
}

// Lists the caller's own documents of one kind, filtered by company and by the day of creation. As
// an edit keeps that day, an edited document stays in its original period.
Answer documentsByPeriod(ServerState& state, const Call& call, SalesKind kind)
{
    const PartyIndex parties(state.company);
    const QString company = field(call, "co");
    pugi::xml_document answer;
    pugi::xml_node list = child(answer.append_child("data"), "os");
    for (const SalesDocument* document : state.books.documents.list()) {
        if (document->kind != kind || document->user != call.user->name || !ofCompany({document->companyId}, company)
            || !inPeriod(call, document->created.date()))
            continue;
        pugi::xml_node node = child(list, "o");
        attribute(node, "i", document->id);
        attribute(node, "n", document->number);
        attribute(node, "d", dateTimeText(document->created));
        attribute(node, "s", QString::number(document->status));
        attribute(node, "st", moneyText(document->net()));
        attribute(node, "dt", document->documentTypeId);
        const ClientObject* object = parties.object(document->objectId);
        attribute(child(node, "o", object ? object->name : QString()), "i", document->objectId);
    }
    return xmlAnswer(answer);
}

Answer ordersByPeriod(ServerState& state, const Call& call)
{
    return documentsByPeriod(state, call, SalesKind::Order);
}

Answer offersByPeriod(ServerState& state, const Call& call)
{
    return documentsByPeriod(state, call, SalesKind::Offer);
}

// A document of the other kind counts as not found, so an offer's id sent to the order operation
// gives the same answer as an unknown one.
Answer documentById(ServerState& state, const Call& call, const char* idField, SalesKind kind)
{
    const SalesDocument* document = state.books.documents.find(field(call, idField));
    if (!document || document->kind != kind)
        return notFound(call, QStringLiteral("документ %1").arg(field(call, idField)));
    return documentAnswer(state, *document);
}

Answer orderById(ServerState& state, const Call& call)
{
    return documentById(state, call, "or", SalesKind::Order);
}

Answer offerById(ServerState& state, const Call& call)
{
    return documentById(state, call, "id", SalesKind::Offer);
}

// Orders and offers are deleted alike; an order on whose invoice money was paid stays.
Answer deleteOrder(ServerState& state, const Call& call)
{
    const SalesDocument* document = state.books.documents.find(field(call, "or"));
    if (!document)
        return notFound(call, QStringLiteral("документ %1").arg(field(call, "or")));
    // The invoice goes first, while the document still exists to give its documentId. A document
    // without one, such as an offer or a planned order, skips this part.
    const auto invoiceId = state.books.invoiceOfDocument.find(document->documentId);
    if (invoiceId != state.books.invoiceOfDocument.end()) {
        const Invoice* invoice = state.ledger.invoices.find(invoiceId->second);
        if (invoice && invoice->paid > 0)
            return refusal(call, QStringLiteral("По документ %1 има плащания.").arg(document->number));
        state.ledger.invoices.erase(invoiceId->second);
        state.books.invoiceOfDocument.erase(invoiceId);
    }
    // Gives the reserved stock back before the document is erased, since the amounts are read from
    // its lines. Offers never reserved any.
    if (document->kind == SalesKind::Order)
        reserveStock(state.company, *document, -1);
    state.books.documents.erase(document->id);
    return emptyAnswer();
}

Answer keepOrderInDrafts(ServerState& state, const Call& call)
{
    // Filled by plainUser when it finds no user, so it is meaningful only when the pointer is
    // null.
    Answer refused;
    const User* user = plainUser(state, call, "l", &refused);
    if (!user)
        return refused;
    const QString text = decodedBase64(field(call, "d"));
    pugi::xml_document draft;
    // The draft is parsed just to check it: it must be well-formed XML with a `data` root. What is
    // kept is the decoded text, not the parsed tree.
    const QByteArray bytes = text.toUtf8();
    if (!draft.load_buffer(bytes.constData(), std::size_t(bytes.size())) || !draft.child("data"))
        return refusal(call, QStringLiteral("Черновата не може да бъде прочетена."));
    state.books.drafts.create(
        {QString(), user->name, user->accountCode, field(call, "ci"), field(call, "oi"), state.books.now(), text});
    return emptyAnswer();
}

Answer ordersFromDrafts(ServerState& state, const Call& call)
{
    Answer refused;
    const User* user = plainUser(state, call, "l", &refused);
    if (!user)
        return refused;
    pugi::xml_document answer;
    pugi::xml_node list = child(answer.append_child("data"), "os");
    for (const Draft* draft : state.books.drafts.list()) {
        // Drafts belong to a user within an account, so both must match. Account codes are
        // compared without regard to case: "ABC" and "abc" are one account.
        if (draft->user != user->name || draft->accountCode.compare(user->accountCode, Qt::CaseInsensitive) != 0)
            continue;
        pugi::xml_node node = child(list, "o");
        attribute(node, "i", draft->id);
        attribute(node, "ci", draft->clientId);
        attribute(node, "oi", draft->objectId);
        attribute(node, "d", dateTimeText(draft->kept));
    }
    return xmlAnswer(answer);
}

Answer orderFromDrafts(ServerState& state, const Call& call)
{
    const Draft* draft = state.books.drafts.find(field(call, "i"));
    if (!draft)
        return notFound(call, QStringLiteral("чернова %1").arg(field(call, "i")));
    // The load result needs no check of its own, as keepOrderInDrafts takes in only text that
    // parses and has a `data` root.
    pugi::xml_document kept;
    const QByteArray bytes = draft->document.toUtf8();
    kept.load_buffer(bytes.constData(), std::size_t(bytes.size()));
    pugi::xml_document answer;
    pugi::xml_node node = child(answer.append_child("data"), "o");
    attribute(node, "i", draft->id);
    attribute(node, "d", dateTimeText(draft->kept));
    // Copies the whole subtree into the answer, since a node of one pugixml document cannot simply
    // be hung into another. The draft's own `data` thus ends up inside the `o` element.
    node.append_copy(kept.child("data"));
    return xmlAnswer(answer);
}

Answer deleteOrderFromDrafts(ServerState& state, const Call& call)
{
    if (!state.books.drafts.erase(field(call, "i")))
        return notFound(call, QStringLiteral("чернова %1").arg(field(call, "i")));
    return emptyAnswer();
}

// The order behind a debt, with the lines a fiscal receipt prints and the fiscal prints already made for it: one
// element per transaction on its invoice that was printed, holding its sale and reversal prints alike, each sale
// covering the whole order. A debt older than the orders kept here is one line for its invoice's goods.
Answer orderByDocumentTypeAndNumber(ServerState& state, const Call& call)
{
    // The loop does not stop at a match, so if two invoices share a number the one listed last is
    // taken.
    const Invoice* invoice = nullptr;
    for (const Invoice* listed : state.ledger.invoices.list())
        if (listed->number == field(call, "no"))
            invoice = listed;
    if (!invoice)
        return notFound(call, QStringLiteral("документ %1").arg(field(call, "no")));
    // A credit note stands for the order of the invoice it takes back, whose sale receipts a refund reverses.
    if (const Invoice* original = state.ledger.invoices.find(invoice->creditOf))
        invoice = original;
    // Null for a debt with no order behind it; the answer then uses the invoice's own id and
    // number and a single line for its goods.
    const SalesDocument* document = documentOfInvoiceNumber(state, invoice->number);
    pugi::xml_document answer;
    pugi::xml_node order = child(answer.append_child("data"), "o");
    attribute(order, "i", document ? document->id : invoice->id);
    attribute(order, "n", document ? document->number : invoice->number);
    child(order, "fsn", document ? document->uniqueSaleNumber : QString());
    pugi::xml_node lines = child(order, "ls");
    QStringList lineIds;
    // Writes one line and also collects its id. The prints below quote the collected ids, so the
    // lines have to be written first.
    auto addLine = [&](const QString& lineId, const QString& name, double quantity, double net) {
        pugi::xml_node node = child(lines, "l");
        attribute(node, "li", lineId);
        child(node, "n", name);
        child(node, "q", decimalText(quantity));
        child(node, "t", moneyText(net));
        child(node, "vat", moneyText(net * 0.2));
        lineIds << lineId;
    };
    if (document) {
        for (const DocumentLine& line : document->lines) {
            const Product* product = state.company.products.find(line.productId);
            addLine(line.lineId, product ? product->name : QString(), line.quantity, line.total);
        }
    } else {
        // The invoice amount is gross with 20% tax, so the net is the amount divided by 1.2:
        // 120.00 gives 100.00, and addLine then works out 20.00 of tax.
        addLine(QStringLiteral("1"), QStringLiteral("Стоки по фактура %1").arg(invoice->number), 1,
            toCents(invoice->amount / 1.2));
    }
    // The element is written even when prints were not asked for; it is then just empty.
    pugi::xml_node prints = child(order, "return_fiscal_prints");
    if (field(call, "returnPrints") == QLatin1String("true")) {
        for (const Transaction* transaction : state.books.transactions.list()) {
            if (transaction->invoiceId != invoice->id || transaction->fiscalPrints.isEmpty())
                continue;
            pugi::xml_node printed = child(prints, "order");
            attribute(printed, "lines", lineIds.join(QLatin1Char(',')));
            for (const QString& print : transaction->fiscalPrints)
                child(printed, "print", print);
        }
    }
    return xmlAnswer(answer);
}

void addNamedChild(pugi::xml_node parent, const char* name, const QString& id, const QString& text)
{
    attribute(child(parent, name, text), "i", id);
}

} // namespace

// Writes the full form of an order or offer, used for the answer after saving and after opening
// one. Names are looked up here by the ids the document stores, so a renamed client or product
// shows its present name, and an id with no match gives an empty name for clients, objects and
// products.
void addSalesDocument(pugi::xml_node parent, ServerState& state, const SalesDocument& document)
{
    const Client* client = state.company.clientOfObject(document.objectId);
    const ClientObject* object = nullptr;
    if (client)
        for (const ClientObject& candidate : client->objects)
            if (candidate.id == document.objectId)
                object = &candidate;
    pugi::xml_node node = child(parent, "o");
    attribute(node, "i", document.id);
    attribute(node, "n", document.number);
    attribute(node, "d", dateText(document.created.date()));
    attribute(node, "ct", dateTimeText(document.created));
    attribute(node, "s", QString::number(document.status));
    attribute(node, "st", moneyText(document.net()));
    attribute(node, "ap", moneyText(document.gross()));
    attribute(node, "dd", dateText(document.deliveryDate));
    attribute(node, "pd", dateText(document.paymentDate));
    attribute(node, "cd", document.customDate);
    attribute(node, "di", document.documentId);
    attribute(node, "co", document.companyId);
    addNamedChild(node, "cl", document.clientId, client ? client->name : QString());
    addNamedChild(node, "o", document.objectId, object ? object->name : QString());
    addNamedChild(node, "s", document.storeId, storeName(state, document.storeId));
    attribute(child(node, "a"), "i", document.affiliateId);
    addNamedChild(node, "dt", document.documentTypeId, documentTypeName(state, document.documentTypeId));
    addNamedChild(node, "pt", document.paymentMethodId, paymentMethodName(state, document.paymentMethodId));
    child(node, "cn", document.customNumber);
    child(node, "no", document.note);
    child(node, "fsn", document.uniqueSaleNumber);
    child(node, "dm", document.deliveryMethod);
    child(node, "bn", QString::fromUtf8(kBank.name));
    child(node, "bc", QString::fromUtf8(kBank.code));
    child(node, "bac", QString::fromUtf8(kBank.account));
    // The custom properties the order was sent with, each by its code and the text of its value.
    pugi::xml_node properties = child(node, "cps");
    // The method's code is sent when the company knows the method; otherwise the value from the
    // request is passed on as it came.
    if (!document.deliveryMethod.isEmpty()) {
        const DeliveryMethod* method = state.company.deliveryMethod(document.deliveryMethod);
        pugi::xml_node property = child(properties, "cp");
        attribute(property, "c", QStringLiteral("DeliveryStyle"));
        child(property, "v", method ? method->code : document.deliveryMethod);
    }
    pugi::xml_node packages = child(node, "pps");
    for (const PackageLine& line : document.packages) {
        const PromoPackage* package = state.books.promoPackage(line.packageId);
        // The price of one package is not stored but worked out from its lines: if they total
        // 90.00 for 3 packages, the price is 30.00. A quantity of 0 gives 0 and avoids the
        // division.
        double price = 0;
        for (const DocumentLine& member : document.lines)
            if (member.packageId == line.packageId)
                price += member.total;
        pugi::xml_node entry = child(packages, "pp");
        attribute(entry, "i", line.packageId);
        attribute(entry, "c", package ? package->code : QString());
        attribute(entry, "q", decimalText(line.quantity));
        attribute(entry, "p", moneyText(line.quantity > 0 ? price / line.quantity : 0));
        child(entry, "n", package ? package->name : QString());
    }
    pugi::xml_node lines = child(node, "ls");
    for (const DocumentLine& line : document.lines) {
        const Product* product = state.company.products.find(line.productId);
        // For a product that is no longer found, the line's own unit stands in for the default
        // one, so the element still has an id.
        const QString defaultUnit = product ? product->measureUnit : line.unitId;
        pugi::xml_node entry = child(lines, "l");
        attribute(entry, "li", line.lineId);
        attribute(entry, "pi", line.productId);
        attribute(entry, "c", product ? product->code : QString());
        attribute(entry, "p", line.packageId.isEmpty() ? QStringLiteral("0") : QStringLiteral("1"));
        attribute(entry, "b", line.bonus);
        child(entry, "n", product ? product->name : QString());
        child(entry, "q", decimalText(line.quantity));
        // The quantity in the default unit: 3 boxes of 12 are sent as 36, next to the 3 in the
        // unit sold.
        child(entry, "dq", decimalText(line.quantity * line.unitFactor));
        addNamedChild(entry, "mu", line.unitId, unitName(state, line.unitId));
        addNamedChild(entry, "dmu", defaultUnit, unitName(state, defaultUnit));
        child(entry, "p", decimalText(line.listPrice));
        child(entry, "stdp", decimalText(line.standardPrice));
        // The discount as a fraction, from the two prices: 8.50 net on a list price of 10.00 gives
        // 0.15. A list price of 0 has nothing to divide by and counts as no discount.
        child(entry, "dp", decimalText(line.listPrice > 0 ? 1 - line.netPrice / line.listPrice : 0, 6));
        child(entry, "cdp", decimalText(line.specificDiscount, 6));
        child(entry, "t", moneyText(line.total));
        attribute(child(entry, "ls"), "i", line.storeId);
        attribute(child(entry, "lsb"), "i", line.storageLocationId);
        QString lotName;
        QDate expiry;
        // Lots with an empty id are passed over, so that a line without a lot does not match one
        // of them and take its name and expiry.
        if (product)
            for (const ProductLot& lot : productLots(*product))
                if (!lot.id.isEmpty() && lot.id == line.lotId) {
                    lotName = lot.name;
                    expiry = lot.expiry;
                }
        pugi::xml_node lot = child(entry, "l", lotName);
        // The lot id is sent only together with a name found for it. A lot the product no longer
        // has is therefore shown as no lot.
        attribute(lot, "i", lotName.isEmpty() ? QString() : line.lotId);
        attribute(lot, "d", dateText(expiry));
    }
}

// Goes from invoice number to invoice, then to the document with the matching documentId, by
// searching through both. Gives null when no order stands behind the invoice. The pointer is into
// the stored documents and must not be kept past a change to them.
const SalesDocument* documentOfInvoiceNumber(const ServerState& state, const QString& number)
{
    for (const auto& [documentId, invoiceId] : state.books.invoiceOfDocument) {
        const Invoice* invoice = state.ledger.invoices.find(invoiceId);
        if (!invoice || invoice->number != number)
            continue;
        for (const SalesDocument* document : state.books.documents.list())
            if (document->documentId == documentId)
                return document;
    }
    return nullptr;
}

std::vector<Operation> orderOperations()
{
    using enum ServerKind;
    using enum Credentials;
    // Both order labels share createOrder, since the `de` field of the request, not the label,
    // decides between a new document and an edit. The drafts are the rows that belong to the
    // configuration server.
    return {
        {QStringLiteral("create_order_with_edit"), Business, BusinessBlock, createOrder},
        {QStringLiteral("create_order_with_delete"), Business, BusinessBlock, createOrder},
        {QStringLiteral("create_offer_with_delete"), Business, BusinessBlock, createOffer},
        {QStringLiteral("get_orders_by_period"), Business, BusinessBlock, ordersByPeriod},
        {QStringLiteral("get_offers_by_period"), Business, BusinessBlock, offersByPeriod},
        {QStringLiteral("get_order_by_id"), Business, BusinessBlock, orderById},
        {QStringLiteral("get_offer_by_id"), Business, BusinessBlock, offerById},
        {QStringLiteral("delete_order"), Business, BusinessBlock, deleteOrder},
        {QStringLiteral("get_order_by_document_type_and_number"), Business, BusinessBlock,
            orderByDocumentTypeAndNumber},
        {QStringLiteral("keep_order_in_drafts"), Configuration, None, keepOrderInDrafts},
        {QStringLiteral("get_orders_from_drafts"), Configuration, None, ordersFromDrafts},
        {QStringLiteral("get_order_from_drafts"), Configuration, None, orderFromDrafts},
        {QStringLiteral("delete_order_from_drafts"), Configuration, None, deleteOrderFromDrafts},
    };
}

} // namespace standin
