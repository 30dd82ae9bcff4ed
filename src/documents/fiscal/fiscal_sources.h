// What a fiscal receipt is made from, read from the business server's answers: the order with its earlier fiscal
// prints, the invoice, and the payment transaction.
#pragma once

#include "documents/fiscal/fiscal_print_record.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <pugixml.hpp>

struct FiscalOrderLine {
    QString id;
    QString name;
    QString quantity;
    QString total; // without VAT
    QString vat;
};

// One earlier fiscal print of the order and the order lines it carried.
struct FiscalOrderPrint {
    FiscalPrintRecord record;
    QStringList lines;
};

struct FiscalOrder {
    QString uniqueSaleNumber;
    QList<FiscalOrderLine> lines;
    QList<FiscalOrderPrint> prints; // in document order

    int saleReceiptCount() const;
    // The position of the first sale receipt after `position` among the prints, or -1 when there is none.
    int nextSaleReceipt(int position) const;
    // How many sale receipts stand before the print at `position`.
    int saleReceiptsBefore(int position) const;
};

// The order of the answer root `data` (its `o`); nothing when there is none or a print record is unreadable.
std::optional<FiscalOrder> readFiscalOrder(const pugi::xml_node& data);

// The invoice of a look-up answer, every value a child element's text.
struct FiscalInvoice {
    QString type, original, number, date, paymentDueDate, notes;
    QString creditNoteOriginalInvoice, creditNoteDate, creditNoteDescription;
    QString customerName, customerRegNumber, customerRegVatNumber, customerAddress, customerContactName;
    QString taxBase, vatPercent, vatAmount, total, totalToWords, currencyName, vatTerms;
    QStringList itemAmounts;
};

// The first `invoices.invoice` of the answer root `data`; nothing when the document has no invoice.
std::optional<FiscalInvoice> readFiscalInvoice(const pugi::xml_node& data);

// What a receipt reads of the payment transaction.
struct FiscalTransaction {
    QString id;
    QString totalAmount; // `ta`
    QString creditFlag; // `cr` of the first line's paid document: "true", "false" or anything else
    QString invoiceTypeName, invoiceTypeId, invoiceNumber, invoiceDate; // the first line's related invoice
    QList<FiscalPrintRecord> prints; // `fiscal_print_json.print`, unreadable ones left out

    // The paid document has an invoice: a type id and a number that reads as a number.
    bool hasInvoice() const;
};

// Reads a `t` element, or the first `t` below the given node.
FiscalTransaction readFiscalTransaction(const pugi::xml_node& node);
