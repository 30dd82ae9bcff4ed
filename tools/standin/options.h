// The stand-in's command line.
#pragma once

#include "standin/answer_mangler.h"
#include "standin/demo_company.h"
#include "standin/fiscal_printer.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>

namespace standin {

// How an operation named by `--fail` misbehaves instead of answering.
enum class FailMode {
    Drop, // the connection is closed without an answer
    Hang, // no answer ever comes
    Garbage, // a good status with a broken body
    Http500, // status 500 with an HTML page
    // The request is booked, then its answer is cut off halfway and the connection closed (or, held, the connection
    // is kept open without an answer).
    // A resend with a token already booked gets the first booking's answer, as after a passing network fault.
    LostAnswer,
    HeldAnswer,
    // The first request is refused with the server's own error answer, booking nothing; later ones are answered.
    RefusedOnce,
};

struct Options {
    bool help = false; // --help: print `usage` and serve nothing
    QString usage; // every option, one a line
    quint16 port = 0;
    QString writeConfig;
    std::map<int, QString> switches;
    DemoSize size;
    QString logFile;
    QString answersDir;
    std::map<QString, FailMode> failures; // by operation label
    // By operation label: how many more calls misbehave before the operation answers again; absent, every call.
    std::map<QString, int> failuresLeft;
    std::map<QString, FiscalFaultRule> fiscalFaults; // by operation label of the fiscal-printer service
    std::optional<double> fiscalCash; // the printer's cash at start
    qint64 fiscalClockOffsetMs = 0; // the printer's clock ahead of the true time (behind when negative)
    std::optional<MangleRule> mangle; // spoils a share of the business answers after sign-in
    QDateTime startsAt; // the servers' clock at start, running on from there; the system's clock when invalid
    // A file holding the servers' date and time, read at each use: whoever writes it moves the clock.
    QString clockFile;
};

// Parses "27=1,2=0" into switch values; empty on a malformed entry.
std::optional<std::map<int, QString>> parseSwitches(const QString& text);
// "create_payment=drop", or "create_payment=drop:1" for the first call only.
struct FailureRule {
    QString label;
    FailMode mode = FailMode::Drop;
    std::optional<int> times;
};
std::optional<FailureRule> parseFailure(const QString& text);
// The moment a clock file holds ("2026-12-29T10:00:00.000"); invalid when it cannot be read.
QDateTime readClockFile(const QString& path);
// "fiscal_receipt=wrong-amount" and the like; "fiscal_reversal_receipt=not-done@2" for its second call only.
std::optional<std::pair<QString, FiscalFaultRule>> parseFiscalFault(const QString& text);
// Reads the arguments (the program name first); on a mistake returns nothing and explains it in `error`, followed
// by the usage when the mistake is an unknown option or a positional argument.
std::optional<Options> parseOptions(const QStringList& arguments, QString* error);

} // namespace standin
