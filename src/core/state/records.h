// The records being viewed or printed; each is kept by its id and read from its operation's answer when needed.
#pragma once

#include "core/state/documents.h"
#include "core/tables/operations.h"

#include <QList>
#include <QString>
#include <limits>
#include <memory>
#include <optional>
#include <pugixml.hpp>

// One line of a shown document, already formatted for display.
struct PrintLine {
    QString code;
    QString label;
    QString quantity;
    QString measureUnit;
    QString differentMeasureUnit;
    QString defaultQuantity;
    QString defaultMeasureUnit;
    QString lot;
    QString lotExpiryDate;
    QString price;
    QString discountPrice;
    QString discountDirection;
    QString discountPercent;
    QString total;
};

// The formatted totals and lines of the order, offer or transfer last shown; a transfer has lines only.
struct PrintData {
    QString linesSubTotal;
    QString subTotal;
    QString extraAmount;
    QString extraAmountDirection;
    QString extraAmountPercent;
    QString vat;
    QString total;
    QList<PrintLine> lines;
};

struct UnpaidInvoice {
    static constexpr double unset = std::numeric_limits<double>::quiet_NaN();
    QString obligationId;
    QString documentType;
    QString documentNumber;
    QString documentDate;
    bool credit = false;
    QString relatedInvoice; // rin, the related invoice's number
    QString relatedInvoiceType; // rit, its document type id
    QString relatedInvoiceDate; // rid
    QString paymentType;
    double amount = unset;
    double paid = unset;
    double balance = unset;
};

struct InvoiceLookup {
    QString documentType;
    QString documentNumber;
};

struct ViewedRecords {
    std::optional<QString> order;
    std::optional<PrintData> orderDataForPrint;
    std::optional<QString> closedOrderViewType;
    // The document kind the agent worked on before a ready order was opened; it comes back when the view is left.
    std::optional<OrderType> orderTypeBeforeReadyOrder;
    std::optional<QString> closedTransferViewType;
    std::optional<QString> offerPrintDetailsOption;
    std::optional<QString> invoicePrintDetailsOptionOriginal;
    QString printedInvoiceId; // the id of the invoice last sent for printing, marked printed after it
    // Whether that print carried the invoice as its original; a duplicate printed on request marks nothing.
    bool printedInvoiceAsOriginal = false;
    std::optional<QString> visit;
    std::optional<QString> transfer;
    std::optional<QString> warehouseReceipt;
    std::optional<QString> warehouseOrder;
    std::optional<QString> draftsOrder;
    std::optional<QString> notificationsProfit;
    std::unique_ptr<pugi::xml_document> transaction;
    std::optional<UnpaidInvoice> unpaidInvoice;
    std::optional<InvoiceLookup> unpaidInvoiceGetInvoice;
    QString unpaidInvoicesClient;
    QString unpaidInvoicesClientObject;
    Operation unpaidInvoicesSourceControl = Operation::Login;
    std::optional<QString> unpaidInvoicesType;
    QString unpaidInvoicesClientSearch;
    // The client and object chosen on the debt filter: an id, "all", or empty for none.
    QString paymentClient;
    QString paymentClientObject;
};
