/*
 * Writes a print record as one JSON object and reads it back under the same six member names, so
 * both directions must change together. Writing gives texts throughout, while reading also accepts
 * numbers.
 */
#include "documents/fiscal/fiscal_print_record.h"

#include "documents/fiscal/fiscal_json.h"
#include "utilities/dates.h"
#include "utilities/numbers/number_format.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

QString textOf(const QJsonObject& object, const char* name)
{
    const QJsonValue value = object.value(QLatin1String(name));
    if (value.isDouble())
        return wireNumber(value.toDouble());
    // A missing member, a null, a boolean or a nested value gives the empty text here, so a record
    // can be read with gaps and still be returned.
    return value.toString();
}

} // namespace

QByteArray FiscalPrintRecord::toJson() const
{
    return FiscalJsonObject()
        .text("receiptNumber", receiptNumber)
        .text("receiptDateTime", receiptDateTime)
        .text("receiptAmount", receiptAmount)
        .text("fiscalMemorySerialNumber", fiscalMemorySerialNumber)
        .text("uniqueSaleNumber", uniqueSaleNumber)
        .text("originalReceiptNumber", originalReceiptNumber)
        .toJson();
}

std::optional<FiscalPrintRecord> FiscalPrintRecord::fromJson(const QString& json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    // The fields are filled by position, so this order must follow the struct's; two swapped texts
    // would still compile.
    return FiscalPrintRecord{textOf(object, "receiptNumber"), textOf(object, "receiptDateTime"),
        textOf(object, "receiptAmount"), textOf(object, "fiscalMemorySerialNumber"), textOf(object, "uniqueSaleNumber"),
        textOf(object, "originalReceiptNumber")};
}

FiscalPrintRecord fiscalPlaceholderReceipt(const QDate& today)
{
    // The amount and sale number stay empty, and so does the original receipt number, which makes
    // this count as a sale receipt.
    FiscalPrintRecord placeholder;
    placeholder.receiptNumber = QStringLiteral("0000001");
    placeholder.receiptDateTime = wireDate(today) + QStringLiteral("T00:00:00");
    placeholder.fiscalMemorySerialNumber = QStringLiteral("00000001");
    return placeholder;
}
