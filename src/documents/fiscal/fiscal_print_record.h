// The record of one verified fiscal print, as the business server keeps it beside a payment and an order.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <optional>

struct FiscalPrintRecord {
    QString receiptNumber;
    QString receiptDateTime;
    QString receiptAmount;
    QString fiscalMemorySerialNumber;
    QString uniqueSaleNumber;
    QString originalReceiptNumber; // empty for a sale receipt; a reversal names the receipt it reverses

    bool isSaleReceipt() const { return originalReceiptNumber.isEmpty(); }
    // The six members, all texts, in this order.
    QByteArray toJson() const;
    // Nothing when the text is not a JSON object; members it lacks stay empty, numbers are taken as their text.
    static std::optional<FiscalPrintRecord> fromJson(const QString& json);
    bool operator==(const FiscalPrintRecord&) const = default;
};

// The receipt a reversal names when no sale receipt of the order is known.
FiscalPrintRecord fiscalPlaceholderReceipt(const QDate& today);
