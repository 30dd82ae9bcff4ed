// The fiscal-printing chain of point-of-sale mode.
#pragma once

#include "core/tables/operations.h"
#include "core/tables/switches.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <vector>

// A dialog a fiscal job shows: one button, or "No" and "Yes" when `onYes` is set. `onClose` runs when the one
// button closes it.
struct FiscalDialog {
    QString title;
    QString text;
    std::function<void()> onYes;
    std::function<void()> onClose;
};

// The server time of the latest account configuration: `t` in milliseconds and the `d` text.
struct FiscalServerTime {
    qint64 ms = 0;
    QString text;
};

// How a fiscal job reaches the operation loader, the dialog layer and the account configuration; app/ wires it.
struct FiscalJobLink {
    // Builds the operation's request and sends it behind the loading screen, with Cancel or without.
    std::function<void(Operation operation, bool cancellable)> send;
    std::function<void(const FiscalDialog& dialog)> show;
    std::function<void(const QString& text)> report; // an error report with the diagnostic log
    std::function<bool(Switch which)> switchOn; // a settings switch of the account configuration
    std::function<std::optional<FiscalServerTime>()> serverTime;
    std::function<void()> choosePrinter; // the service's printer search and the printer choice
    std::function<void()> back; // one screen back, reloading a list whose payment changed
};

struct FiscalJobRun; // the job in progress, defined with the job

// The record of a verified fiscal print as the business server is told of it: the fields `s`, `i` and `j` of
// `payment_fiscal_printed`. It is kept, in the store per user, from before it is first sent until the server has
// answered it well, so a print whose record was lost is recorded by sending the same notice again (with the same
// pending token, since it says the same), never by printing the receipt a second time.
struct FiscalNotice {
    QString status; // s
    QString transaction; // i: the transaction printed
    QString print; // j: the print's record
    QString reverses; // an operator-error reversal's: the id of the transaction whose receipt it takes back
    // A part of a refund split over the order's sale receipts with parts still to print: the number of the sale
    // receipt this part reversed, after which the refund goes on once the record is in.
    QString refundGoesOnAfter;

    friend bool operator==(const FiscalNotice&, const FiscalNotice&) = default;
};

// A fiscal print of a booked transaction that is not yet whole: a refund split over the order's sale receipts while
// parts are still to print, an operator-error reversal whose reverse payment is booked and whose receipt is not yet
// printed, or a receipt whose printer answer never came or could not be trusted. It is kept, in the store per user,
// from before its first receipt until every part is printed, so a refusal, a lost answer, a kill or a logout leaves
// the transaction offering its print, and that print goes on from the part that failed (`fiscal_progress.h`).
struct FiscalPrintProgress {
    QString transaction; // the refund, sale or reverse transaction printed
    QString reverses; // an operator-error reversal's: the id of the transaction whose receipt it takes back
    QString reversedRecord; // ... that transaction's `t`, whose sale receipt the reversal names
    QString transactionRecord; // ... the reverse transaction's own `t`, which the reversed one leads to
    int parts = 1; // receipts to print: the order's sale receipts for a split refund, else one
    // The sale receipts whose reversal is printed (for a sale receipt, one empty entry), in print order.
    QStringList printed;
    // Of those, the ones counted printed on the agent's word after an unknown outcome: no record can be made of them.
    QStringList unrecordable;
    bool outcomeUnknown = false; // the last receipt's printer answer never came or could not be trusted
    QString unknownReverses; // ... the sale receipt that receipt reversed (empty for a sale receipt)

    friend bool operator==(const FiscalPrintProgress&, const FiscalPrintProgress&) = default;
};

struct FiscalState {
    std::optional<QString> fiscalPrinterRequestType;
    QString fiscalPrinterRequestMainType;
    bool fiscalPrinterDuplicatePrinted = false;
    std::optional<QString> fiscalPrintJson;
    std::optional<QString> fiscalPrintOriginalReceiptNumber;
    int fiscalReversalReceiptCount = 0;
    // Set only by a receipt printed and verified while the transaction view is shown: the payments report then
    // announces "Printing successful!". A reverse payment booked without its receipt only reloads the report.
    bool fiscalPrintFromTransaction = false;
    QString fiscalPrintReversalReceiptErrorNote;
    std::unique_ptr<pugi::xml_document> fiscalPrintReversalReceiptErrorToTransaction;
    QString paymentUsn;
    std::vector<FiscalNotice> unrecordedNotices; // printed, not yet known to the server, oldest first
    std::vector<FiscalPrintProgress> printsInProgress; // one per transaction, oldest first
    std::optional<FiscalNotice> noticeSending; // what the next or last `payment_fiscal_printed` says
    bool noticeSentAgain = false; // that request sends a kept notice again, outside any job
    FiscalJobLink link;
    std::shared_ptr<FiscalJobRun> job; // empty while no job runs
};
