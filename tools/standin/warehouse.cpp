// Warehouse documents: transfer orders, warehouse orders and their picking, warehouse receipts, the stock of a
// store and the physical inventory counts.
#include "standin/business_fields.h"
#include "standin/business_operations.h"
#include "standin/pricing.h"
#include "standin/product_records.h"

namespace standin {
namespace {

// A value of the lot field that means the line has no lot; readLines stores it as an empty lot id.
const QString kWithout = QStringLiteral("without");
// The direction that adds to the stock in moveStock; any other direction takes from it.
const QString kIncoming = QStringLiteral("R");

void addNamed(pugi::xml_node parent, const char* name, const QString& id, const QString& text)
{
    attribute(child(parent, name, text), "i", id);
}

// Gives an empty name for a missing product, an empty lot id or a lot the product does not have,
// so callers can pass on what they found without testing it first.
QString lotName(const Product* product, const QString& lotId)
{
    if (product && !lotId.isEmpty())
        for (const ProductLot& lot : productLots(*product))
            if (lot.id == lotId)
                return lot.name;
    return {};
}

// A transfer moves what is there; a receipt may also book a line out of the store, with a quantity below 0.
enum class Quantities { Positive, NotZero };

// The lines of a document request: one entry of each list per line.
std::optional<Answer> readLines(
    ServerState& state, const Call& call, Quantities allowed, std::vector<DocumentLine>* lines)
{
    // The list of products sets the number of lines. The other lists are requested at that same
    // length, since the loop reads all of them with one index.
    const QStringList products = call.fields.list(QStringLiteral("pr"));
    const QStringList quantities = listField(call, "prq", products.size());
    const QStringList units = listField(call, "prmu", products.size());
    const QStringList lots = listField(call, "prl", products.size());
    const QStringList bins = listField(call, "stbin", products.size());
    const QStringList serials = listField(call, "prsn", products.size());
    const QStringList orderLines = listField(call, "psol", products.size());
    for (qsizetype n = 0; n < products.size(); ++n) {
        const Product* product = state.company.products.find(products[n]);
        if (!product)
            return notFound(call, QStringLiteral("продукт %1").arg(products[n]));
        DocumentLine line;
        line.productId = product->id;
        // Zero is refused for both kinds of document. With NotZero a quantity such as -2 is kept
        // with its sign, and moveStock later turns it into a movement the other way.
        const auto quantity = allowed == Quantities::Positive ? quantityOf(quantities[n]) : decimalOf(quantities[n]);
        if (!quantity || *quantity == 0)
            return refusal(
                call, QStringLiteral("Невалидно количество \"%1\" за %2.").arg(quantities[n], product->name));
        line.quantity = *quantity;
        // A line without a unit is counted in the product's own measure unit. The factor is looked
        // up after this choice, so it belongs to the unit that is stored: 3 boxes of 12 are kept
        // as quantity 3 with factor 12.
        line.unitId = units[n].isEmpty() ? product->measureUnit : units[n];
        line.unitFactor = unitFactor(*product, line.unitId);
        // "without", the name of a lot method and an empty entry all end as an empty lot id, so
        // later code has one form of "no lot" to deal with.
        line.lotId = lots[n] == kWithout || isLotMethod(lots[n]) ? QString() : lots[n];
        line.storageBinId = bins[n];
        line.serialId = serials[n];
        // Names the line of a warehouse order that this line was picked for; pickedOrder and
        // createWarehouseReceipt match on it.
        line.orderLineId = orderLines[n];
        lines->push_back(line);
    }
    // A request whose product list is empty passes the loop untouched and is caught here.
    if (lines->empty())
        return refusal(call, QStringLiteral("Документът няма редове."));
    // An empty result means success. A filled one is the refusal the caller must return, and the
    // lines read before it are then of no use.
    return std::nullopt;
}

void addTransfer(pugi::xml_node parent, const ServerState& state, const Transfer& transfer)
{
    pugi::xml_node node = child(parent, "o");
    attribute(node, "i", transfer.id);
    attribute(node, "n", transfer.number);
    attribute(node, "d", dateText(transfer.created.date()));
    attribute(node, "s", QString::number(transfer.status));
    attribute(node, "dout", transfer.sendingDate);
    attribute(node, "din", transfer.receivingDate);
    attribute(child(node, "a"), "i", transfer.affiliateId);
    child(node, "dt", documentTypeName(state, transfer.documentTypeId));
    child(node, "fs", storeName(state, transfer.fromStoreId));
    child(node, "ts", storeName(state, transfer.toStoreId));
    child(node, "no", transfer.note);
    pugi::xml_node lines = child(node, "ls");
    for (const DocumentLine& line : transfer.lines) {
        const Product* product = state.company.products.find(line.productId);
        // A product that can no longer be found does not drop the line: it goes out with an empty
        // code and name, and its own unit stands in for the default one.
        const QString defaultUnit = product ? product->measureUnit : line.unitId;
        pugi::xml_node entry = child(lines, "l");
        attribute(entry, "pi", line.productId);
        attribute(entry, "c", product ? product->code : QString());
        child(entry, "n", product ? product->name : QString());
        addNamed(entry, "l", line.lotId, lotName(product, line.lotId));
        child(entry, "q", decimalText(line.quantity));
        addNamed(entry, "mu", line.unitId, unitName(state, line.unitId));
        // The same quantity in the product's default unit: 3 boxes with a factor of 12 give 36.
        child(entry, "dq", decimalText(line.quantity * line.unitFactor));
        addNamed(entry, "dmu", defaultUnit, unitName(state, defaultUnit));
    }
}

// Used for a new transfer, a repeated request and a look-up by id, so all three answer in the same
// form.
Answer transferAnswer(const ServerState& state, const Transfer& transfer)
{
    pugi::xml_document document;
    addTransfer(document.append_child("data"), state, transfer);
    return xmlAnswer(document);
}

// A released transfer has left its store for the other one; taking it back (sign -1) returns the goods.
void moveTransferStock(ServerState& state, const Transfer& transfer, int sign)
{
    // A transfer below the released status has not touched the stock. The same test guards the way
    // back, so taking back such a transfer changes nothing either.
    if (transfer.status < kReleased)
        return;
    for (const DocumentLine& line : transfer.lines)
        if (Product* product = state.company.products.find(line.productId)) {
            // Stock is held in the default unit. With 2 boxes of 12 and sign 1, 24 leave the first
            // store and reach the second: 100 and 5 become 76 and 29. With sign -1 the amount is
            // -24, and the same two lines bring back 100 and 5.
            const double moved = sign * line.quantity * line.unitFactor;
            double& from = product->stock[transfer.fromStoreId];
            // The stock of the sending store stops at 0 and does not go negative: 10 on hand with
            // 24 to move leaves 0.
            from = std::max(0.0, from - moved);
            product->stock[transfer.toStoreId] += moved;
        }
}

// Creates a transfer, or replaces the one named in de. Everything that can be refused is checked
// first; stock, numbers and records change only inside the bookOnce call at the end.
Answer createTransfer(ServerState& state, const Call& call)
{
    if (alreadyBooked(state, call)) {
        // A token that was booked before answers with the transfer it created, so a client that
        // lost the first answer can send the request again without moving the goods twice. If that
        // transfer has been deleted since, the answer is empty.
        const Transfer* booked = state.books.transfers.find(state.ledger.bookedTokens[field(call, "document_token")]);
        return booked ? transferAnswer(state, *booked) : emptyAnswer();
    }
    Transfer transfer;
    transfer.user = call.user->name;
    transfer.created = state.books.now();
    transfer.companyId = field(call, "co");
    transfer.fromStoreId = field(call, "fs");
    transfer.toStoreId = field(call, "ts");
    transfer.affiliateId = field(call, "af");
    transfer.documentTypeId = field(call, "ot");
    transfer.status = statusField(call);
    transfer.note = field(call, "n");
    transfer.sendingDate = field(call, "dout");
    transfer.receivingDate = field(call, "din");
    // An empty name is how an unknown or missing store shows itself, so this covers both an empty
    // field and a wrong id.
    if (storeName(state, transfer.fromStoreId).isEmpty() || storeName(state, transfer.toStoreId).isEmpty())
        return refusal(call, QStringLiteral("Изберете склад за изпращане и склад за получаване."));
    if (transfer.fromStoreId == transfer.toStoreId)
        return refusal(call, QStringLiteral("Складът за изпращане и за получаване е един и същ."));
    if (auto refused = readLines(state, call, Quantities::Positive, &transfer.lines))
        return *refused;
    const Transfer* edited = nullptr;
    // Looked up before the booking starts, so an unknown id is refused with the stock unmoved and
    // the token unused.
    if (!field(call, "de").isEmpty() && !(edited = state.books.transfers.find(field(call, "de"))))
        return notFound(call, QStringLiteral("трансфер %1").arg(field(call, "de")));
    // The id returned by the lambda is the one a repeated request finds through bookedTokens at
    // the top of this function.
    const QString id = state.ledger.bookOnce(field(call, "document_token"), [&] {
        moveTransferStock(state, transfer, 1);
        if (edited) {
            // The old transfer supplies the lines to take back as well as the id, number and
            // creation time. All of this is read before put stores the new version under the same
            // id.
            moveTransferStock(state, *edited, -1);
            transfer.id = edited->id;
            transfer.number = edited->number;
            transfer.created = edited->created;
            state.books.transfers.put(transfer);
            return transfer.id;
        }
        // Taken for new transfers alone. An edited one keeps its number, and a refused request
        // does not get this far, so neither uses up a number.
        transfer.number = state.books.nextNumber(Series::Transfer);
        return state.books.transfers.create(transfer);
    });
    return transferAnswer(state, *state.books.transfers.find(id));
}

Answer transfersByPeriod(ServerState& state, const Call& call)
{
    pugi::xml_document document;
    pugi::xml_node list = child(document.append_child("data"), "ts");
    for (const Transfer* transfer : state.books.transfers.list()) {
        // The period is compared with the creation date, which an edit preserves, so an edited
        // transfer stays in the period it was first listed in.
        if (!ofCompany({transfer->companyId}, field(call, "co")) || !inPeriod(call, transfer->created.date()))
            continue;
        pugi::xml_node node = child(list, "t");
        attribute(node, "i", transfer->id);
        attribute(node, "n", transfer->number);
        attribute(node, "d", dateText(transfer->created.date()));
        attribute(node, "s", QString::number(transfer->status));
        child(node, "fs", storeName(state, transfer->fromStoreId));
        child(node, "ts", storeName(state, transfer->toStoreId));
    }
    return xmlAnswer(document);
}

Answer transferById(ServerState& state, const Call& call)
{
    const Transfer* transfer = state.books.transfers.find(field(call, "or"));
    if (!transfer)
        return notFound(call, QStringLiteral("трансфер %1").arg(field(call, "or")));
    return transferAnswer(state, *transfer);
}

Answer deleteTransfer(ServerState& state, const Call& call)
{
    const Transfer* transfer = state.books.transfers.find(field(call, "or"));
    if (!transfer)
        return notFound(call, QStringLiteral("трансфер %1").arg(field(call, "or")));
    // The stock goes back first, because the lines and stores are read from the record that erase
    // removes.
    moveTransferStock(state, *transfer, -1);
    state.books.transfers.erase(transfer->id);
    return emptyAnswer();
}

void addWarehouseOrder(pugi::xml_node list, const ServerState& state, const WarehouseOrder& order)
{
    pugi::xml_node node = child(list, "o");
    attribute(node, "i", order.id);
    attribute(node, "n", order.number);
    child(node, "d", dateText(order.date));
    child(node, "dir", order.direction);
    addNamed(node, "par", order.partnerId, order.partnerName);
    child(node, "distrib", order.distributor);
    attribute(child(node, "a"), "i", order.affiliateId);
    child(node, "dt", documentTypeName(state, QStringLiteral("706")));
    child(node, "no", order.note);
    pugi::xml_node lines = child(node, "lines");
    for (const DocumentLine& line : order.lines) {
        const Product* product = state.company.products.find(line.productId);
        // A line whose product is unknown is left out entirely, unlike in a transfer, where it is
        // printed without a name.
        if (!product)
            continue;
        pugi::xml_node entry = child(lines, "l");
        // The client sends this id back in psol when the line is picked, and pickedOrder uses it
        // to recognise the order.
        attribute(entry, "i", line.lineId);
        pugi::xml_node item = child(entry, "p");
        attribute(item, "i", product->id);
        attribute(item, "c", product->code);
        attribute(item, "n", product->name);
        // The shelf is made up from the last two characters of the product id: an id ending in 17
        // gives "A-17".
        attribute(item, "Fach", QStringLiteral("A-%1").arg(product->id.right(2)));
        pugi::xml_node codes = child(item, "bc");
        attribute(child(codes, "c", product->barcode), "ratioBase", QStringLiteral("1"));
        const auto units = productUnits(*product);
        // A product with more than one unit gets a second barcode for its box, with the factor of
        // the last unit as the ratio: for a box of 12, scanning it stands for 12 base units.
        if (units.size() > 1)
            attribute(child(codes, "c", boxBarcode(*product)), "ratioBase", decimalText(units.back().factor));
        addNamed(entry, "lot", line.lotId, lotName(product, line.lotId));
        addNamed(entry, "sb", line.storageBinId, QStringLiteral("Стелаж А1"));
        attribute(child(entry, "sn"), "i", line.serialId);
        child(entry, "q", decimalText(line.quantity));
        child(entry, "neq", decimalText(line.quantity));
        addNamed(entry, "mu", line.unitId, unitName(state, line.unitId));
        child(entry, "pcs", decimalText(line.quantity));
        // Weight and volume are made up from the quantity at fixed rates: a quantity of 4 gives 4
        // * 0.75 = 3 for the weight and 4 * 0.002 = 0.008 for the volume.
        child(entry, "kg", decimalText(line.quantity * 0.75, 3));
        child(entry, "vol", decimalText(line.quantity * 0.002, 4));
    }
}

Answer warehouseOrdersByPeriod(ServerState& state, const Call& call)
{
    pugi::xml_document document;
    pugi::xml_node list = child(document.append_child("data"), "os");
    // An order disappears from this list once createWarehouseReceipt marks it as placed. An empty
    // store field lists the orders of all stores.
    for (const WarehouseOrder* order : state.books.warehouseOrders.list())
        if (!order->placed && ofCompany({order->companyId}, field(call, "co"))
            && (field(call, "st").isEmpty() || order->storeId == field(call, "st")) && inPeriod(call, order->date))
            addWarehouseOrder(list, state, *order);
    return xmlAnswer(document);
}

// A picked warehouse order is known by its subject, note and line ids: the request names no order id.
WarehouseOrder* pickedOrder(ServerState& state, const Call& call, const std::vector<DocumentLine>& lines)
{
    for (const WarehouseOrder* listed : state.books.warehouseOrders.list()) {
        // An order that is already placed is passed over, so the same order cannot be matched by a
        // second receipt.
        if (listed->placed || listed->partnerId != field(call, "pi") || listed->note != field(call, "n"))
            continue;
        bool all = true;
        for (const DocumentLine& line : lines) {
            bool found = false;
            for (const DocumentLine& ordered : listed->lines)
                found = found || (ordered.lineId == line.orderLineId && ordered.productId == line.productId);
            all = all && found;
        }
        if (all)
            return state.books.warehouseOrders.find(listed->id);
    }
    return nullptr;
}

void moveStock(ServerState& state, const WarehouseReceipt& receipt)
{
    // The direction and the sign of the quantity work together: an incoming line of 3 boxes of 12
    // adds 36, and an incoming line of -3 takes 36 out.
    const double sign = receipt.direction == kIncoming ? 1 : -1;
    for (const DocumentLine& line : receipt.lines)
        if (Product* product = state.company.products.find(line.productId)) {
            double& stock = product->stock[receipt.storeId];
            // Stock stops at 0 here as well: 10 on hand less 36 leaves 0.
            stock = std::max(0.0, stock + sign * line.quantity * line.unitFactor);
        }
}

Answer createWarehouseReceipt(ServerState& state, const Call& call)
{
    // A repeated token gets an empty answer, without the id and number that the first request
    // received, and the stock is not moved again.
    if (alreadyBooked(state, call))
        return emptyAnswer();
    WarehouseReceipt receipt;
    receipt.user = call.user->name;
    receipt.created = state.books.now();
    receipt.companyId = field(call, "co");
    receipt.affiliateId = field(call, "af");
    receipt.storeId = field(call, "st");
    receipt.status = statusField(call);
    receipt.note = field(call, "n");
    // Without a type of its own the receipt gets the one that addWarehouseOrder prints for
    // warehouse orders.
    receipt.documentTypeId = field(call, "dt").isEmpty() ? QStringLiteral("706") : field(call, "dt");
    receipt.objectId = field(call, "oi");
    for (const char* name : {"expenseTypeCode", "expenseTypeName", "expenseTypeValueId", "salesPersonTypeCode",
             "salesPersonTypeName", "salesPersonTypeValueId"})
        if (call.fields.has(QLatin1String(name)))
            receipt.customValues[QLatin1String(name)] = field(call, name);
    if (storeName(state, receipt.storeId).isEmpty())
        return refusal(call, QStringLiteral("Не е избран склад."));
    if (auto refused = readLines(state, call, Quantities::NotZero, &receipt.lines))
        return *refused;
    WarehouseOrder* order = nullptr;
    // The presence of dir tells that the receipt comes from a picked order; its value is not read,
    // since the direction is taken from the order itself. A receipt without dir keeps the default
    // direction and has no order to close.
    if (call.fields.has(QStringLiteral("dir"))) {
        order = pickedOrder(state, call, receipt.lines);
        if (!order)
            return notFound(call, QStringLiteral("складова поръчка \"%1\"").arg(field(call, "n")));
        receipt.direction = order->direction;
        receipt.partnerName = order->partnerName;
        receipt.distributor = order->distributor;
        receipt.warehouseOrderId = order->id;
        // The lot comes from the order, not from the request. pickedOrder has already made sure
        // that each received line has an ordered line with its id.
        for (DocumentLine& line : receipt.lines)
            for (const DocumentLine& ordered : order->lines)
                if (ordered.lineId == line.orderLineId)
                    line.lotId = ordered.lotId;
    }
    // By now every refusal is behind us, so the order is marked as placed only together with a
    // booked receipt. The direction has to be set before this point, because moveStock takes its
    // sign from it.
    const QString id = state.ledger.bookOnce(field(call, "document_token"), [&] {
        receipt.number = state.books.nextNumber(Series::Receipt);
        if (order)
            order->placed = true;
        moveStock(state, receipt);
        return state.books.receipts.create(receipt);
    });
    pugi::xml_document document;
    pugi::xml_node node = child(document.append_child("data"), "t");
    attribute(node, "i", id);
    attribute(node, "n", state.books.receipts.find(id)->number);
    return xmlAnswer(document);
}

Answer receiptsByPeriod(ServerState& state, const Call& call)
{
    pugi::xml_document document;
    pugi::xml_node list = child(document.append_child("data"), "ts");
    for (const WarehouseReceipt* receipt : state.books.receipts.list()) {
        // Company, store and period must all fit; an empty store field lets every store through.
        // The period applies to the day the receipt was created.
        if (!ofCompany({receipt->companyId}, field(call, "co"))
            || (!field(call, "st").isEmpty() && receipt->storeId != field(call, "st"))
            || !inPeriod(call, receipt->created.date()))
            continue;
        pugi::xml_node node = child(list, "t");
        attribute(node, "i", receipt->id);
        attribute(node, "n", receipt->number);
        attribute(node, "d", dateTimeText(receipt->created));
        attribute(node, "s", QString::number(receipt->status));
        child(node, "dir", receipt->direction);
        child(node, "par", receipt->partnerName);
        child(node, "distrib", receipt->distributor);
    }
    return xmlAnswer(document);
}

Answer receiptById(ServerState& state, const Call& call)
{
    const WarehouseReceipt* receipt = state.books.receipts.find(field(call, "i"));
    if (!receipt)
        return notFound(call, QStringLiteral("складова разписка %1").arg(field(call, "i")));
    pugi::xml_document document;
    pugi::xml_node node = child(document.append_child("data"), "t");
    attribute(node, "i", receipt->id);
    attribute(node, "n", receipt->number);
    attribute(node, "d", dateTimeText(receipt->created));
    attribute(node, "dir", receipt->direction);
    attribute(node, "s", QString::number(receipt->status));
    child(node, "par", receipt->partnerName);
    child(node, "distrib", receipt->distributor);
    // The name s is used twice on this node: the attribute holds the status and the child element
    // the store.
    addNamed(node, "s", receipt->storeId, storeName(state, receipt->storeId));
    attribute(child(node, "a"), "i", receipt->affiliateId);
    child(node, "dt", documentTypeName(state, receipt->documentTypeId));
    // Line ends go out as CR LF whichever way they were stored. Reducing them to LF first keeps an
    // existing CR LF from becoming CR CR LF: "a\r\nb\nc" turns into "a\nb\nc" and then into
    // "a\r\nb\r\nc".
    child(node, "no",
        QString(receipt->note)
            .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
            .replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
    pugi::xml_node lines = child(node, "ls");
    for (const DocumentLine& line : receipt->lines) {
        const Product* product = state.company.products.find(line.productId);
        pugi::xml_node entry = child(lines, "l");
        attribute(entry, "c", product ? product->code : QString());
        child(entry, "n", product ? product->name : QString());
        addNamed(entry, "l", line.lotId, lotName(product, line.lotId));
        attribute(child(entry, "sb"), "i", line.storageBinId);
        child(entry, "q", decimalText(line.quantity));
        child(entry, "mu", unitName(state, line.unitId));
    }
    return xmlAnswer(document);
}

Answer availabilityInWarehouse(ServerState& state, const Call& call)
{
    const QString store = field(call, "si");
    pugi::xml_document document;
    pugi::xml_node list = child(document.append_child("data"), "ps");
    for (const Product* product : state.company.products.list()) {
        // Products with nothing on hand in the chosen store are left out, so a product missing
        // from the answer means no stock there and not an error.
        if (!ofCompany(product->companyIds, field(call, "co")) || stockOf(*product, store) <= 0)
            continue;
        pugi::xml_node node = child(list, "p", product->name);
        attribute(node, "i", product->id);
        attribute(node, "c", product->code);
        attribute(node, "mu", product->measureUnit);
        child(node, "aq", decimalText(stockOf(*product, store)));
    }
    return xmlAnswer(document);
}

// The configuration server keeps the count for the office to book; the business server's stock stays as it is.
Answer sendPhysicalInventory(ServerState& state, const Call& call)
{
    Answer refused;
    const User* user = plainUser(state, call, "l", &refused);
    if (!user)
        return refused;
    // The salesperson named in the request must be the one tied to the signed-in user, so nobody
    // can send a count under another person's id.
    if (user->salespersonPartyId != field(call, "ui"))
        return refusal(call, QStringLiteral("Търговецът не отговаря на потребителя."));
    const QString text = decodedBase64(field(call, "d"));
    pugi::xml_document counted;
    const QByteArray bytes = text.toUtf8();
    // The count must be XML with a data root; what is inside it is not examined. The parsed
    // document serves this check alone, and the decoded text is what gets stored.
    if (!counted.load_buffer(bytes.constData(), std::size_t(bytes.size())) || !counted.child("data"))
        return refusal(call, QStringLiteral("Инвентаризацията не може да бъде прочетена."));
    // The first value is the id, left empty for create to fill in.
    state.books.inventories.create({QString(), user->name, state.books.now(), text});
    return emptyAnswer();
}

} // namespace

std::vector<Operation> warehouseOperations()
{
    using enum ServerKind;
    using enum Credentials;
    // createTransfer and createWarehouseReceipt read call.user without testing it, so their
    // entries depend on the credential block being checked beforehand. The physical inventory goes
    // to the configuration server with no such check and looks up its user itself.
    return {
        {QStringLiteral("create_transfer_with_delete"), Business, BusinessBlock, createTransfer},
        {QStringLiteral("get_transfers_by_period"), Business, BusinessBlock, transfersByPeriod},
        {QStringLiteral("get_transfer_by_id"), Business, BusinessBlock, transferById},
        {QStringLiteral("delete_transfer"), Business, BusinessBlock, deleteTransfer},
        {QStringLiteral("get_warehouse_orders_by_period"), Business, BusinessBlock, warehouseOrdersByPeriod},
        {QStringLiteral("create_warehouse_receipt_with_delete"), Business, BusinessBlock, createWarehouseReceipt},
        {QStringLiteral("get_warehouse_receipts_by_period"), Business, BusinessBlock, receiptsByPeriod},
        {QStringLiteral("get_warehouse_receipt_by_id"), Business, BusinessBlock, receiptById},
        {QStringLiteral("get_availability_in_the_warehouse"), Business, BusinessBlock, availabilityInWarehouse},
        {QStringLiteral("send_physical_inventory"), Configuration, None, sendPhysicalInventory},
    };
}

} // namespace standin
