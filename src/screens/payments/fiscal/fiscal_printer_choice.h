// The choice of the fiscal printer among those the local service reports, kept per user.
#pragma once

#include "core/state/documents.h"

#include <QJsonValue>
#include <QList>
#include <QString>

struct Core;

// One printer of the service's list, as reported.
struct FiscalPrinterEntry {
    QString manufacturer;
    QString model;
    QString serialNumber;
    QString itemTextMaxLength;
    QString commentTextMaxLength;
};

// The entries of a printer list answer (service detection or the printer list), in the order of its members.
QList<FiscalPrinterEntry> fiscalPrinterEntries(const QJsonValue& answer);
// The row texts: "manufacturer - model" and the serial number in lower case.
QString fiscalPrinterEntryLabel(const FiscalPrinterEntry& entry);
QString fiscalPrinterEntrySubLabel(const FiscalPrinterEntry& entry);
// The entry whose row starts selected: the one whose serial number is the stored id, in the same letter case.
int fiscalPrinterPreselected(const QList<FiscalPrinterEntry>& entries, const QString& storedId);
// The printer to store for an entry; the narrow model always prints 25 and 38 characters.
FiscalPrinter fiscalPrinterFromEntry(const FiscalPrinterEntry& entry);

// Result handler of the service detection: completes the pending screen change.
void requestFiscalServiceDetectLoaded(Core& core);
// The "set" of the printer choice: stores the entry, writes the user's settings and goes back.
void fiscalPrintersScreenSet(Core& core, const FiscalPrinterEntry& entry);
