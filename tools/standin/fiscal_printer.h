// The fiscal-printer service of the stand-in: printers that keep their cash, clock and receipt numbers, print
// receipts, reversals and reports, and can be told to fail.
#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <functional>
#include <map>
#include <vector>

namespace standin {

// How one printer request misbehaves while it is set, in place of its good answer.
enum class FiscalFault {
    NotDone, // "Ok" false with an error message
    OkUnreadable, // "Ok" neither true nor false
    NoMessages, // the answer lacks "Messages"
    WrongAmount, // a receipt reports an amount one cent off
    NoFiscalMemory, // a receipt reports no fiscal memory serial number
    UnknownPrinter, // status 404 with the service's own JSON error
    LostAnswer, // the printer does the work, and its answer breaks off halfway
};

// A fault of one request label: on every call, or only on its `onlyCall`-th (from 1).
struct FiscalFaultRule {
    FiscalFault fault = FiscalFault::NotDone;
    int onlyCall = 0;
};

struct FiscalDevice {
    QString serialNumber;
    QString manufacturer;
    QString model;
    int itemTextMaxLength = 32;
    int commentTextMaxLength = 42;
    QString fiscalMemorySerialNumber;
    double cash = 0;
    qint64 clockOffsetMs = 0; // the printer's clock minus the servers' clock
    int lastReceiptNumber = 0;
    bool duplicateAllowed = false;
    std::vector<QJsonObject> printed; // receipt and reversal bodies as received, in order
    int xReports = 0;
    int zReports = 0;
    int restarts = 0;
};

struct Options;

struct FiscalService {
    FiscalService();
    // The faults, cash and clock the command line asks for.
    void configure(const Options& options);
    std::vector<FiscalDevice> printers;
    std::map<QString, FiscalFault> faults; // by operation label
    std::map<QString, int> faultOnlyAtCall; // by operation label: the one call (from 1) the fault applies to
    std::map<QString, int> calls; // by operation label: calls so far
    QJsonArray warnings; // added to every answer's "Messages"
    // The servers' clock, which each printer's own clock keeps its distance from.
    std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };

    FiscalDevice* printer(const QString& id); // by serial number, in any letter case
};

} // namespace standin
