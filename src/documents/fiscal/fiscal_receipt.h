// The body of a sale or reversal receipt for the fiscal-printer service, made from the payment, its order and
// invoice, and the chosen printer's widths. A pure function: it reads only its input.
#pragma once

#include "documents/fiscal/fiscal_sources.h"
#include "documents/fiscal/fiscal_text_rules.h"

#include <QByteArray>
#include <QDate>
#include <optional>

struct FiscalReceiptInput {
    FiscalReceiptKind kind = FiscalReceiptKind::Sale;
    QString printerId;
    FiscalWidths widths;
    double pay = 0; // this payment; negative for a credit document
    double amount = 0; // the paid document's amount
    double paidBefore = 0;
    double balance = 0;
    FiscalOrder order;
    FiscalTransaction transaction;
    std::optional<FiscalInvoice> invoice; // set only when the invoice is to be printed and was found
    // A refund: the position among `order.prints` of the sale receipt it reverses, -1 for none.
    int salePosition = -1;
    bool singleRefund = false; // one reversal for the whole refund instead of one per sale receipt
    // An operator-error reversal: the first print of the reversed transaction, if it has one.
    std::optional<FiscalPrintRecord> operatorErrorOriginal;
    QDate today;
};

struct FiscalReceipt {
    QByteArray json;
    QList<FiscalItem> items;
    QString uniqueSaleNumber;
    QString originalReceiptNumber; // reversals: the receipt number named
    QString paymentAmount; // the two-decimal amount of `payments`, which the printed receipt must match
};

FiscalReceipt fiscalPrinterCreatePrint(const FiscalReceiptInput& input);

// A share of an amount split over `count` receipts, in whole cents: every share but the last is the amount
// divided and cut to the cent; the last takes what remains, so the shares add up to the amount exactly.
double fiscalShare(double amount, int index, int count);
// An amount spread over parts by their weights, in whole cents: every part but the last is its due cut to the cent,
// the last takes what remains, so the parts add up to the amount exactly.
QList<double> fiscalSpread(double amount, const QList<double>& weights);
