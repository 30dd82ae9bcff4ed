/*
 * Keeps the rules of the open documents: what a clear resets, how unanswered sends are kept and
 * found, and where shared screens reach each kind's fields. The sends of all operations share one
 * vector, oldest first, which pendingTokenAdd appends to and caps per operation. They are looked
 * up by what they said or by their token, and leave when pendingTokenEnd is given that token or
 * the cap pushes them out. Clearing a document's fields does not touch its sends;
 * documentTokensPassOver marks those separately.
 */
#include "core/state/documents.h"

#include "core/tables/reference_tables.h"

#include <algorithm>

QString orderTypePrefix(OrderType type)
{
    // These spellings go into stored keys, so changing one would lose touch with what was saved
    // under it.
    switch (type) {
    case OrderType::None:
        return {};
    case OrderType::Basket:
        return QStringLiteral("basket");
    case OrderType::Offer:
        return QStringLiteral("offer");
    case OrderType::Transfer:
        return QStringLiteral("transfer");
    case OrderType::WarehouseReceipt:
        return QStringLiteral("warehouseReceipt");
    case OrderType::Edit:
        return QStringLiteral("edit");
    }
    return {};
}

int settableStatus(int status)
{
    const StatusRow* row = statusById(status);
    return row && row->canBeSet ? status : statusFirmPlanned;
}

void orderDocumentClear(OrderDocument& document, OrderType type)
{
    // Defaults are taken from a new OrderDocument, so a changed member initialiser takes effect
    // here too, but a field added to the struct is reset only if it gets a line below.
    const OrderDocument fresh;
    document.status = settableStatus(document.status);
    document.client = fresh.client;
    document.clientObject = fresh.clientObject;
    document.deliveryDate = fresh.deliveryDate;
    document.endDateForPayment = fresh.endDateForPayment;
    document.note = fresh.note;
    document.extraDiscountDirection = fresh.extraDiscountDirection;
    document.extraDiscountPercent = fresh.extraDiscountPercent;
    document.extraDiscountPrice = fresh.extraDiscountPrice;
    document.specificDiscount = fresh.specificDiscount;
    // Assigning a new tree destroys the old one, so node handles taken from the old lines must not
    // be used after this.
    document.items = itemsTemplate();
    document.editOrder = editTemplate();
    if (type == OrderType::Basket) {
        document.dateCustom = fresh.dateCustom;
        document.numberOfCustom = fresh.numberOfCustom;
    }
}

TokenSlot openReceiptTokenSlot()
{
    return {Operation::CreateWarehouseReceiptWithDelete, QStringLiteral("receipt")};
}

TokenSlot warehouseOrderPickingTokenSlot(const QString& orderId)
{
    // Order id 57 gives "order/57", which can never equal the open receipt's "receipt", so the two
    // kinds share an operation without sharing a slot.
    return {Operation::CreateWarehouseReceiptWithDelete, QStringLiteral("order/") + orderId};
}

PendingToken* pendingTokenSaying(DocumentsState& documents, const TokenSlot& slot, const QString& fingerprint)
{
    // The oldest match wins, passed over or not. The pointer returned leads into the vector, so
    // adding or ending a send can invalidate it.
    for (PendingToken& pending : documents.pendingTokens)
        if (pending.slot.operation == slot.operation && pending.fingerprint == fingerprint && !pending.token.isEmpty()
            && (pending.slot.document == slot.document || pending.slot.document.isEmpty()))
            return &pending;
    return nullptr;
}

const PendingToken* pendingTokenSent(const DocumentsState& documents, Operation operation, const QString& token)
{
    // Without this check a request that carries no token would match a kept send whose token is
    // empty.
    if (token.isEmpty())
        return nullptr;
    for (const PendingToken& pending : documents.pendingTokens)
        if (pending.slot.operation == operation && pending.token == token)
            return &pending;
    return nullptr;
}

bool pendingTokenEnd(DocumentsState& documents, Operation operation, const QString& token)
{
    if (token.isEmpty())
        return false;
    return std::erase_if(documents.pendingTokens, [&](const PendingToken& pending) {
        return pending.slot.operation == operation && pending.token == token;
    }) > 0;
}

void pendingTokenAdd(DocumentsState& documents, PendingToken pending)
{
    std::vector<PendingToken>& tokens = documents.pendingTokens;
    const Operation operation = pending.slot.operation;
    tokens.push_back(std::move(pending));
    const auto kept = std::count_if(
        tokens.begin(), tokens.end(), [operation](const PendingToken& t) { return t.slot.operation == operation; });
    // The count includes the send just added: with 100 kept it reaches 101, and the first one of
    // the same operation is erased. Other operations' sends neither count nor go.
    if (static_cast<std::size_t>(kept) > pendingTokensPerOperation)
        tokens.erase(std::find_if(tokens.begin(), tokens.end(),
            [operation](const PendingToken& t) { return t.slot.operation == operation; }));
}

void pendingTokensPassOver(DocumentsState& documents, const std::function<bool(const PendingToken&)>& which)
{
    for (PendingToken& pending : documents.pendingTokens)
        if (which(pending))
            pending.passedOver = true;
}

void formTokensPassOver(DocumentsState& documents, Operation operation)
{
    pendingTokensPassOver(
        documents, [operation](const PendingToken& pending) { return pending.slot == TokenSlot{operation}; });
}

void documentTokensPassOver(DocumentsState& documents, OrderType type)
{
    auto passOver = [&documents](std::initializer_list<TokenSlot> tokenSlots) {
        // Copying an initializer_list does not copy its elements, which live only until the
        // passOver call ends. That is enough because the predicate runs at once; storing it for
        // later would leave it dangling.
        pendingTokensPassOver(documents, [tokenSlots](const PendingToken& pending) {
            return std::find(tokenSlots.begin(), tokenSlots.end(), pending.slot) != tokenSlots.end();
        });
    };
    switch (type) {
    case OrderType::Basket:
        // An order can be booked by either operation, so both slots are marked. Slots compare by
        // document as well, and here the document is empty.
        passOver({{Operation::CreateOrderWithEdit}, {Operation::CreateOrderWithDelete}});
        break;
    case OrderType::Offer:
        passOver({{Operation::CreateOfferWithDelete}});
        break;
    case OrderType::Transfer:
        passOver({{Operation::CreateTransferWithDelete}});
        break;
    case OrderType::WarehouseReceipt:
        // The pickings of warehouse orders share the receipt's request, not its document.
        passOver({openReceiptTokenSlot()});
        break;
    case OrderType::None:
    case OrderType::Edit:
        break;
    }
}

OpenDocumentFields openDocument(DocumentsState& documents, OrderType type)
{
    // The pointers lead straight into the given state, so writes through them change the open
    // document and they must not outlive it. Fields not set below stay null and need a check
    // before use.
    OpenDocumentFields fields;
    auto fillOrder = [&fields](OrderDocument& order) {
        fields.items = &order.items;
        fields.editState = &order.editOrder;
        fields.client = &order.client;
        fields.clientObject = &order.clientObject;
        fields.documentType = &order.documentType;
        fields.status = &order.status;
        fields.note = &order.note;
        fields.order = &order;
    };
    switch (type) {
    case OrderType::Basket:
        fillOrder(documents.basket);
        break;
    case OrderType::Offer:
        fillOrder(documents.offer);
        break;
    case OrderType::Transfer:
        // A transfer has warehouses instead of a client, so client, clientObject and order stay
        // null.
        fields.items = &documents.transfer.items;
        fields.editState = &documents.transfer.editTransfer;
        fields.documentType = &documents.transfer.documentType;
        fields.status = &documents.transfer.status;
        fields.note = &documents.transfer.note;
        break;
    case OrderType::WarehouseReceipt:
        fields.items = &documents.warehouseReceipt.items;
        fields.editState = &documents.warehouseReceipt.editWarehouseReceipt;
        fields.client = &documents.warehouseReceipt.client;
        fields.clientObject = &documents.warehouseReceipt.clientObject;
        fields.documentType = &documents.warehouseReceipt.documentType;
        fields.status = &documents.warehouseReceipt.status;
        fields.note = &documents.warehouseReceipt.note;
        break;
    case OrderType::None:
    case OrderType::Edit:
        break;
    }
    return fields;
}
