/*
 * Turns the local service's printer list into entries, texts for the choice rows and the printer
 * that is finally stored. The detection answer stays in its data control; its handler only changes
 * the screen, and the entries are parsed when that screen is built. Setting an entry puts the
 * printer into core.documents first and then saves and goes back.
 */
#include "screens/payments/fiscal/fiscal_printer_choice.h"

#include "core/core.h"
#include "server/settings_store.h"
#include "ui/action_bar.h"
#include "ui/navigation.h"

#include <QJsonObject>

namespace {

// Accepts a width sent as a number or as text: 48.0 becomes "48", "48" stays as it is, and a
// missing value becomes empty text.
QString widthText(const QJsonValue& value)
{
    if (value.isDouble())
        return QString::number(value.toDouble(), 'f', 0);
    return value.toString();
}

void log(Core& core, const char* line)
{
    if (core.hooks.addToConsole)
        core.hooks.addToConsole(QString::fromLatin1(line));
}

} // namespace

// An answer that is not an object gives an empty list, and a member that is not an object gives an
// entry with empty texts.
QList<FiscalPrinterEntry> fiscalPrinterEntries(const QJsonValue& answer)
{
    QList<FiscalPrinterEntry> entries;
    const QJsonObject list = answer.toObject();
    for (auto member = list.begin(); member != list.end(); ++member) {
        const QJsonObject entry = member.value().toObject();
        entries.append({entry.value(QStringLiteral("Manufacturer")).toString(),
            entry.value(QStringLiteral("Model")).toString(), entry.value(QStringLiteral("SerialNumber")).toString(),
            widthText(entry.value(QStringLiteral("ItemTextMaxLength"))),
            widthText(entry.value(QStringLiteral("CommentTextMaxLength")))});
    }
    return entries;
}

QString fiscalPrinterEntryLabel(const FiscalPrinterEntry& entry)
{
    return entry.manufacturer + QStringLiteral(" - ") + entry.model;
}

QString fiscalPrinterEntrySubLabel(const FiscalPrinterEntry& entry)
{
    return entry.serialNumber.toLower();
}

int fiscalPrinterPreselected(const QList<FiscalPrinterEntry>& entries, const QString& storedId)
{
    // An empty stored id must match nothing, or a printer reported without a serial number would
    // start selected.
    for (qsizetype k = 0; k < entries.size(); ++k)
        if (!storedId.isEmpty() && entries[k].serialNumber == storedId)
            return int(k);
    return -1;
}

FiscalPrinter fiscalPrinterFromEntry(const FiscalPrinterEntry& entry)
{
    FiscalPrinter printer{
        entry.serialNumber, entry.manufacturer, entry.model, entry.itemTextMaxLength, entry.commentTextMaxLength};
    // The model is compared in lower case and by part of the name, and the reported widths are
    // then overridden whatever they were.
    if (entry.model.toLower().contains(QStringLiteral("fmp-10"))) {
        printer.itemTextMaxLength = QStringLiteral("25");
        printer.commentTextMaxLength = QStringLiteral("38");
    }
    return printer;
}

void requestFiscalServiceDetectLoaded(Core& core)
{
    log(core, "Request: fiscal service detect loaded");
    changeScreen(core);
}

void fiscalPrintersScreenSet(Core& core, const FiscalPrinterEntry& entry)
{
    log(core, "Fiscal printers screen: set");
    core.documents.fiscalPrinter = fiscalPrinterFromEntry(entry);
    sharedObjectSetAndGoBack(core);
}
