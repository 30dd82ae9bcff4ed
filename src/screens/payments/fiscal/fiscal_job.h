// The fiscal job of point-of-sale mode as one state machine: each kind of job walks its route of steps, each step
// sends one request and reads its answer, and a job that stops says what the server and the printer now hold.
#pragma once

#include "core/state/fiscal.h"
#include "core/tables/operations.h"
#include "documents/fiscal/fiscal_receipt.h"

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <array>
#include <optional>
#include <pugixml.hpp>

struct Core;

enum class FiscalJobKind {
    Receipt,
    RefundReversal,
    OperatorErrorReversal,
    CurrentCash,
    XReport,
    ZReport,
    Duplicate,
    Reset,
    GenerateUsn,
};

// The job's wire name ("fiscal_receipt" ...), kept in `fiscalPrinterRequestType`.
QString fiscalJobKindText(FiscalJobKind kind);
std::optional<FiscalJobKind> fiscalJobKindFromText(const QString& text);

enum class FiscalStep {
    PrinterList, // 96: is the chosen printer there
    Cash, // 83: the cash in the printer, checked or shown
    Status, // 90: the printer's clock
    SetClock, // 91: only when the clock is more than 150 s off
    OrderLookup, // 93: the order of the paid document and its earlier fiscal prints
    InvoiceLookup, // 19: only when the invoice is printed on the receipt
    CreatePayment, // 29: only for a payment typed on the debt screen
    CreateReversePayment, // 94
    Receipt, // 80, 81 or 82 by the receipt kind
    Record, // 92: the verified print recorded with the payment; a split refund goes back to Receipt
    Report, // 84, 85 or 86
    Restart, // 87
    OrderCreate, // 24: the order that asked for a unique sale number
    Done,
};

// Every kind's steps in order; steps whose condition does not hold are passed over.
struct FiscalRoute {
    FiscalJobKind kind;
    std::array<FiscalStep, 9> steps; // ends with Done
};
extern const std::array<FiscalRoute, 9> fiscalRoutes;

// The job in progress.
struct FiscalJobRun {
    FiscalJobKind kind = FiscalJobKind::Receipt;
    int position = 0; // in the route
    FiscalStep step = FiscalStep::PrinterList;
    bool clockOff = false;
    std::optional<FiscalOrder> order;
    std::optional<FiscalInvoice> invoice;
    FiscalReceiptKind receiptKind = FiscalReceiptKind::Sale;
    bool receiptKindChosen = false;
    bool firstReversal = false; // the first reversal of a refund, the only one that prints the invoice
    QString amountSent; // the two-decimal amount of the receipt last sent
    bool booked = false; // a payment or reverse payment now exists on the business server
    int printed = 0; // receipts printed and verified
    int recorded = 0; // of those, recorded with the payment
    bool receiptOutcomeUnknown = false; // the last receipt's answer never came or could not be trusted
    // A print taken up again after some of it was made: a split refund prints the invoice only on its first part.
    bool resumed = false;
    bool reversePaymentBooked = false; // an operator-error reversal printed for a reverse payment booked before
};

// Starting a job. With point-of-sale mode off each of them does nothing.
// A payment typed on the debt screen: a sale receipt, or a refund for a credit document.
void fiscalJobPayDebt(Core& core);
// The viewed transaction's fiscal voucher, refund reversal or operator-error reversal. Where that print was made
// and only its record was lost, the kept notice is sent again instead and nothing is printed; a print not yet whole
// (`fiscal_progress.h`) goes on from the part that failed, and a reverse transaction whose reverse payment is booked
// prints its reversal without booking another.
void fiscalJobPrintTransaction(Core& core, FiscalJobKind kind);
// Sends a kept notice again, saying exactly what it said, behind the loading screen without Cancel.
void fiscalNoticeSendAgain(Core& core, FiscalNotice notice);
// The answer to a notice sent again outside a job: the print is recorded, the agent told, and the view left; for
// a part of a split refund with parts still to print, the refund goes on with the next of them.
void fiscalNoticeAnswered(Core& core, const pugi::xml_node& data);
void fiscalNoticeFailed(Core& core);
// The fiscal printer screen's functions: duplicate, current cash, X and Z report, restart.
void fiscalJobFromPrinterScreen(Core& core, FiscalJobKind kind);
// The printer clock check before an order that asks for a unique sale number is created.
void fiscalJobGenerateUsn(Core& core);
// The printer check that precedes every job.
void fiscalPrinterRequestCheckAndSet(Core& core, FiscalJobKind kind);

// The request text of a fiscal-printer row: empty, the clock body or a receipt.
QByteArray fiscalRequestText(Core& core, Operation operation);

// Answers and failures, handed over by the operation loader and by the result handlers of the business-server
// operations that a job sends (93, 19, 29, 94, 92).
void requestFiscalPrintersLoaded(Core& core, const QJsonValue& answer);
void requestFiscalLoaded(Core& core, Operation operation, const QJsonValue& answer);
void fiscalJobBusinessAnswer(Core& core, Operation operation, const pugi::xml_node& data);
// The request did not get through: no connection, an unreadable answer or a server error, which the loader has
// already shown. The job ends; after a booked payment it says what the server and the printer now hold.
void fiscalJobFailed(Core& core, Operation operation);
// The loading screen went, by its Cancel or under a dialog: a job that has booked nothing ends where it stands.
// From the payment on there is no Cancel, and a failure still reaches the job to say what was booked.
void fiscalJobCancelled(Core& core);

bool fiscalJobRunning(const Core& core);
// Whether the job waits for this operation's answer.
bool fiscalJobExpects(const Core& core, Operation operation);
