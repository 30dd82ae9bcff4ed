#include "core/state/documents.h"

#include "core/tables/reference_tables.h"

QString orderTypePrefix(OrderType type)
{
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
    return {Operation::CreateWarehouseReceiptWithDelete, QStringLiteral("order/") + orderId};
}

TokenSlot sharedPickingTokenSlot()
{
    return {Operation::CreateWarehouseReceiptWithDelete, QStringLiteral("pickings")};
}

void documentTokensDrop(DocumentsState& documents, OrderType type)
{
    auto drop = [&documents](std::initializer_list<TokenSlot> tokenSlots) {
        for (const TokenSlot& slot : tokenSlots)
            documents.pendingTokens.erase(slot);
    };
    switch (type) {
    case OrderType::Basket:
        drop({{Operation::CreateOrderWithEdit}, {Operation::CreateOrderWithDelete}});
        break;
    case OrderType::Offer:
        drop({{Operation::CreateOfferWithDelete}});
        break;
    case OrderType::Transfer:
        drop({{Operation::CreateTransferWithDelete}});
        break;
    case OrderType::WarehouseReceipt:
        // The pickings of warehouse orders share the receipt's request but not its token.
        drop({openReceiptTokenSlot()});
        // A token kept for the whole request may have been this receipt's: what the receipt holds next must not
        // find it, though the picking it may have been made for still can.
        if (auto shared = documents.pendingTokens.extract(TokenSlot{Operation::CreateWarehouseReceiptWithDelete})) {
            shared.key() = sharedPickingTokenSlot();
            documents.pendingTokens.insert(std::move(shared));
        }
        break;
    case OrderType::None:
    case OrderType::Edit:
        break;
    }
}

OpenDocumentFields openDocument(DocumentsState& documents, OrderType type)
{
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
