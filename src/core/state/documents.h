// The documents the agent keeps open between screens: order and offer, transfer, receipt, count, picking, visit,
// payment.
#pragma once

#include "core/state/document_templates.h"
#include "core/tables/operations.h"
#include "core/tables/reference_tables.h"

#include <QDateTime>
#include <QString>
#include <map>
#include <optional>
#include <pugixml.hpp>

// Status ids that new documents start with.
inline constexpr int statusFirmPlanned = static_cast<int>(DocumentStatus::FirmPlanned);
inline constexpr int statusReleased = static_cast<int>(DocumentStatus::Released);
// The lot method chosen by the server.
inline constexpr int lotAutomatic = static_cast<int>(LotMethod::Automatically);

enum class OrderType {
    None,
    Basket,
    Offer,
    Transfer,
    WarehouseReceipt,
    Edit,
};

// The prefix that names the kind in stored keys and log lines: "basket", "offer" ...; empty for none.
QString orderTypePrefix(OrderType type);

// A sales order or an offer; the fields marked order only stay unused in an offer.
struct OrderDocument {
    QString client;
    QString clientObject;
    QString documentType;
    int status = statusFirmPlanned;
    int lot = lotAutomatic; // order only
    QString paymentMethod;
    QString deliveryDate; // days from today, empty for today
    QString endDateForPayment; // days from today, empty for today
    QString dateCustom; // order only
    QString numberOfCustom; // order only
    QString note;
    int specificDiscount = 0;
    QString extraDiscountDirection;
    double extraDiscountPercent = 0;
    double extraDiscountPrice = 0;
    pugi::xml_document items = itemsTemplate();
    pugi::xml_document editOrder = editTemplate();
    bool usnChecked = true; // order only
    QString usn; // order only
    bool createOrderWithoutUnpaidInvoice = false; // order only
};

// The status itself when the agent may choose it, else Firm planned: a document never starts Completed or Closed.
int settableStatus(int status);

// Back to a fresh document, keeping document type, lot method, payment method and a status the agent may choose.
// The chosen delivery method of an order lives in the custom properties; the caller clears it.
void orderDocumentClear(OrderDocument& document, OrderType type);

struct TransferDocument {
    QString warehouseFrom;
    QString warehouseTo;
    QString documentType;
    int status = statusFirmPlanned;
    QString sendingDate;
    QString receivingDate;
    QString note;
    pugi::xml_document items = linesTemplate();
    pugi::xml_document editTransfer = editTemplate();
};

struct WarehouseReceiptDocument {
    QString warehouse;
    QString client;
    QString clientObject;
    QString documentType;
    int status = statusFirmPlanned;
    QString note;
    pugi::xml_document items = linesTemplate();
    pugi::xml_document editWarehouseReceipt = editTemplate();
};

struct VisitDocument {
    QString client;
    QString clientObject;
    bool onTheSpot = true;
    std::optional<QDateTime> startTime;
    QString startGpsCoordinates;
    std::optional<QDateTime> endTime;
    QString endGpsCoordinates;
    QString note;
    QString result;
    std::optional<QString> timeType;
};

struct PaymentDocument {
    QString documentType;
    int status = statusReleased;
    QString note;
    bool withDocumentPrint = true;
    bool printDocument = true;
    QString client;
    QString clientObject;
    QString usn;
    double pay = 0;
    bool payInCash = false;
    bool createdPayment = false;
};

struct FiscalPrinter {
    QString id;
    QString manufacturer;
    QString model;
    QString itemTextMaxLength;
    QString commentTextMaxLength;
};

// The token of a booking request not yet known to have arrived, and the digest of what that request said. A resend
// that says the same carries the same token, so the server books it once however often the answer is lost.
struct PendingToken {
    QString token;
    QString fingerprint;
};

// Which document a pending token belongs to: the operation that books it and the document it books, as its request
// names it: the debt a payment pays (its party, document and related invoice), the transaction of a reversal or of
// a fiscal notice (its id as sent), the client or object edited, the form of a new client or object (by what it
// says), and for the receipt request the open receipt or the picking of one warehouse order. The open order, offer and
// transfer are one document each and keep the operation's one slot, with an empty document. A store written before
// documents had slots of their own holds every token there, until the document whose request it was made for claims it
// (once the receipt is cleared, only a picking may claim the receipt request's: `sharedPickingTokenSlot`).
struct TokenSlot {
    Operation operation = Operation::Login;
    QString document;

    friend bool operator==(const TokenSlot&, const TokenSlot&) = default;
    friend bool operator<(const TokenSlot& a, const TokenSlot& b)
    {
        return a.operation != b.operation ? a.operation < b.operation : a.document < b.document;
    }
};

// The slots of the receipt request's documents.
TokenSlot openReceiptTokenSlot();
TokenSlot warehouseOrderPickingTokenSlot(const QString& orderId);
// That shared token once the receipt has been cleared: it may still be a picking's, no longer the receipt's.
TokenSlot sharedPickingTokenSlot();

struct DocumentsState {
    OrderType orderType = OrderType::None;
    OrderDocument basket;
    OrderDocument offer;
    TransferDocument transfer;
    WarehouseReceiptDocument warehouseReceipt;
    pugi::xml_document availabilityInTheWarehouseItems = linesTemplate();
    pugi::xml_document closedWarehouseOrder = linesTemplate();
    VisitDocument openVisit;
    PaymentDocument payment;
    FiscalPrinter fiscalPrinter;
    std::map<TokenSlot, PendingToken> pendingTokens; // by the document they book
};

// Forgets the tokens of the open document of a kind once it is cleared, so that whatever it holds next goes as new.
void documentTokensDrop(DocumentsState& documents, OrderType type);

// The fields that the shared screens reach on the document of a kind; those the kind lacks are null.
struct OpenDocumentFields {
    pugi::xml_document* items = nullptr;
    pugi::xml_document* editState = nullptr;
    QString* client = nullptr;
    QString* clientObject = nullptr;
    QString* documentType = nullptr;
    int* status = nullptr;
    QString* note = nullptr;
    OrderDocument* order = nullptr; // delivery and payment dates, payment method, discounts
};

OpenDocumentFields openDocument(DocumentsState& documents, OrderType type);
