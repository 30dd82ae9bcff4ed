// The documents the agent keeps open between screens: order and offer, transfer, receipt, count, picking, visit,
// payment.
#pragma once

#include "core/state/document_templates.h"
#include "core/tables/operations.h"
#include "core/tables/reference_tables.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <pugixml.hpp>
#include <vector>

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

// Which document a booking belongs to: the operation that books it and the document it books, as its request names
// it: the debt a payment pays (its party, document and related invoice), the transaction of a reversal or of a fiscal
// notice (its id as sent), the client or object edited, the form of a new client or object (by what it says), and for
// the receipt request the open receipt or the picking of one warehouse order. The open order, offer and transfer are
// one document each and keep the operation's slot, with an empty document. A store written before documents had
// slots of their own holds its tokens there too.
struct TokenSlot {
    Operation operation = Operation::Login;
    QString document;

    friend bool operator==(const TokenSlot&, const TokenSlot&) = default;
    friend bool operator<(const TokenSlot& a, const TokenSlot& b)
    {
        return a.operation != b.operation ? a.operation < b.operation : a.document < b.document;
    }
};

// What recognises a payment whose outcome is unknown in a reloaded list of debts: the debt (`paidDebtKey`), the
// amount, the debt's balance when it was sent, and the list it was paid from (`debtListKey`), in which the debt gone
// means it was settled.
struct PendingPayment {
    QString debt;
    double amount = 0;
    double balance = 0;
    QString list;
};

// One booking request sent without a definite answer: its token and the digest of what it said. Any later send of
// the operation that says the same carries the same token, so the server books it once however often the answer is
// lost. `passedOver`: the agent sent another version of its document knowing this one may be booked, or cleared the
// document, so a changed version no longer asks about it (the same version sent again still finds its token).
struct PendingToken {
    QString token;
    QString fingerprint;
    TokenSlot slot;
    bool passedOver = false;
    std::optional<PendingPayment> payment;
};

// The slots of the receipt request's documents.
TokenSlot openReceiptTokenSlot();
TokenSlot warehouseOrderPickingTokenSlot(const QString& orderId);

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
    std::vector<PendingToken> pendingTokens; // oldest first
};

// The unanswered send of that document that said this, or null. A send that a store of an older version kept under
// the operation alone may be any document's of the operation.
PendingToken* pendingTokenSaying(DocumentsState& documents, const TokenSlot& slot, const QString& fingerprint);
// The unanswered send of an operation that went with this token, or null.
const PendingToken* pendingTokenSent(const DocumentsState& documents, Operation operation, const QString& token);
// Ends the unanswered send(s) of an operation that went with this token; true when there was one.
bool pendingTokenEnd(DocumentsState& documents, Operation operation, const QString& token);
// Keeps a new unanswered send; an operation keeps at most `pendingTokensPerOperation`, the oldest going first.
void pendingTokenAdd(DocumentsState& documents, PendingToken pending);
inline constexpr std::size_t pendingTokensPerOperation = 100;

// The open document of a kind was cleared: its unanswered sends stay, found by what they said when the same is typed
// again, but what it holds next is another document, which asks about none of them.
void documentTokensPassOver(DocumentsState& documents, OrderType type);
// The same for the new client or the new object form, by the operation that sends it.
void formTokensPassOver(DocumentsState& documents, Operation operation);
// Marks the unanswered sends that `which` picks as passed over: they ask no more, but still go with a resend.
void pendingTokensPassOver(DocumentsState& documents, const std::function<bool(const PendingToken&)>& which);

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
