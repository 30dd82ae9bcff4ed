/*
 * Joins the fiscal job to the operation loader, the dialogs and the printer screens. The job
 * reaches the app only through the callbacks placed in core.fiscal.link, and answers come back
 * through the handlers set on the data-control rows. Fiscal rows hand over JSON, business-server
 * rows the `data` element of their XML. Wiring has to run after the other features have set their
 * own handlers and cancel hook, because those are captured here and called later. The link and the
 * cancel hook hold Core by reference, so it must outlive them.
 */
#include "screens/payments/fiscal/fiscal_job_wiring.h"

#include "core/core.h"
#include "core/settings/deployment_settings.h"
#include "core/tables/screens.h"
#include "core/texts/labels.h"
#include "screens/login/preference_pickers.h"
#include "screens/payments/fiscal/fiscal_job.h"
#include "screens/payments/fiscal/fiscal_printer_choice.h"
#include "screens/payments/fiscal/fiscal_printer_screens.h"
#include "server/account_config.h"
#include "server/error_reports.h"
#include "server/operation_loader.h"
#include "ui/action_bar.h"

namespace {

// Rows that share one request text and one success handler. FiscalPrinters and FiscalServiceDetect
// are wired apart because their answers go to different functions.
constexpr Operation fiscalRows[]
    = {Operation::FiscalReceipt, Operation::FiscalReversalReceiptRefund, Operation::FiscalReversalReceiptOperatorError,
        Operation::FiscalCurrentCash, Operation::FiscalXReport, Operation::FiscalZReport, Operation::FiscalDuplicate,
        Operation::FiscalReset, Operation::FiscalPrinterStatus, Operation::FiscalSetPrinterDatetime};

// Operations that only a fiscal job sends, and those that other features send too: the job takes their answer
// while it waits for one, else the handler already in place does.
constexpr Operation jobOnlyRows[] = {Operation::GetOrderByDocumentTypeAndNumber, Operation::CreateReversePayment};
// PaymentFiscalPrinted is in neither list: outside a job its answer goes to the kept-notice
// functions, not to a handler set earlier.
constexpr Operation sharedRows[] = {Operation::CreatePayment, Operation::GetInvoiceByDocumentNumber};

// The presence of onYes picks the form: a No/Yes question, or an error text whose closing runs
// onClose. With the hook unset nothing appears and no callback runs.
void show(Core& core, const FiscalDialog& dialog)
{
    if (dialog.onYes) {
        if (core.hooks.showWarning)
            core.hooks.showWarning(
                Markup::plain(dialog.title), Markup::plain(dialog.text), Label::No, Label::Yes, {}, dialog.onYes);
        return;
    }
    if (core.hooks.showErrorText)
        core.hooks.showErrorText(Markup::plain(dialog.title), Markup::plain(dialog.text), std::nullopt, dialog.onClose);
}

// Reads the time from the last account configuration answer. A missing `dt` element, or a `t` that
// is not a whole number (an absent attribute reads as empty text), gives no value, so the caller
// can tell an unknown time from time zero.
std::optional<FiscalServerTime> serverTime(const Core& core)
{
    const pugi::xml_node dt = core.dataControls[Operation::AccountConfig].result.child("data").child("dt");
    if (!dt)
        return std::nullopt;
    bool ok = false;
    const qint64 ms = QString::fromUtf8(dt.attribute("t").value()).toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return FiscalServerTime{ms, QString::fromUtf8(dt.attribute("d").value())};
}

} // namespace

void fiscalJobWire(Core& core)
{
    fiscalPrinterScreensRegister(core);
    FiscalJobLink& link = core.fiscal.link;
    link.send = [&core](Operation operation, bool cancellable) { dataControlSend(core, operation, cancellable); };
    link.show = [&core](const FiscalDialog& dialog) { show(core, dialog); };
    link.report = [&core](const QString& text) { errorReportingSendError(core, text); };
    link.switchOn = [&core](Switch which) { return switchOn(core, which); };
    link.serverTime = [&core]() { return serverTime(core); };
    // The dialogs of a missing printer offer the same search as the printers settings screen.
    link.choosePrinter = [&core]() { printersScreenGetFiscalPrinters(core); };
    link.back = [&core]() { actionBarBack(core); };

    // The earlier hook is copied into the closure before the assignment replaces it; looking it up
    // at call time would make the hook call itself. It runs first, then the job hears of the
    // cancel.
    core.uiHooks.cancelPendingOperation = [&core, previous = core.uiHooks.cancelPendingOperation]() {
        if (previous)
            previous();
        fiscalJobCancelled(core);
    };

    // The operation is read from currentDataControl when the request is built, so one function
    // serves all fiscal rows. It relies on the loader having set that field to the row being sent.
    const auto fiscalText = [](Core& c, OperationRequest& request) {
        request.json = QString::fromUtf8(fiscalRequestText(c, c.link.currentDataControl));
    };
    // Makes a failure handler that carries its operation by value, since the handler runs long
    // after the loops below have ended.
    const auto failed = [](Operation operation) { return [operation](Core& c) { fiscalJobFailed(c, operation); }; };

    for (const Operation operation : fiscalRows) {
        DataControl& control = core.dataControls[operation];
        control.requestCase = fiscalText;
        // The result is looked up when the handler runs, so it sees the answer just received, not
        // the state at wiring time.
        control.successFunction
            = [operation](Core& c) { requestFiscalLoaded(c, operation, c.dataControls[operation].jsonResult); };
        control.failureFunction = failed(operation);
    }
    DataControl& printers = core.dataControls[Operation::FiscalPrinters];
    printers.requestCase = fiscalText;
    printers.successFunction
        = [](Core& c) { requestFiscalPrintersLoaded(c, c.dataControls[Operation::FiscalPrinters].jsonResult); };
    printers.failureFunction = failed(Operation::FiscalPrinters);
    // Only success is wired here; the row's failure function stays as it was. The answer itself is
    // read later, when the printer choice is built.
    DataControl& detect = core.dataControls[Operation::FiscalServiceDetect];
    detect.requestCase = fiscalText;
    detect.successFunction = requestFiscalServiceDetectLoaded;

    for (const Operation operation : jobOnlyRows) {
        DataControl& control = core.dataControls[operation];
        control.successFunction = [operation](Core& c) {
            fiscalJobBusinessAnswer(c, operation, c.dataControls[operation].result.child("data"));
        };
        control.failureFunction = failed(operation);
    }
    // The record of a print: a job's step, or a kept notice sent again from the transaction view.
    DataControl& notice = core.dataControls[Operation::PaymentFiscalPrinted];
    notice.successFunction = [](Core& c) {
        const pugi::xml_node data = c.dataControls[Operation::PaymentFiscalPrinted].result.child("data");
        // Decided when the answer arrives: if the job is waiting for this operation the answer
        // moves the job on, otherwise it belongs to a notice sent again on its own.
        if (fiscalJobExpects(c, Operation::PaymentFiscalPrinted))
            fiscalJobBusinessAnswer(c, Operation::PaymentFiscalPrinted, data);
        else
            fiscalNoticeAnswered(c, data);
    };
    notice.failureFunction = [](Core& c) {
        if (fiscalJobExpects(c, Operation::PaymentFiscalPrinted))
            fiscalJobFailed(c, Operation::PaymentFiscalPrinted);
        else
            fiscalNoticeFailed(c);
    };
    for (const Operation operation : sharedRows) {
        DataControl& control = core.dataControls[operation];
        // The row's existing handler is kept inside the new one, so an answer that no job waits
        // for still reaches the feature that sent the request. Assigning without the capture would
        // cut that feature off.
        control.successFunction = [operation, previous = control.successFunction](Core& c) {
            if (fiscalJobExpects(c, operation)) {
                fiscalJobBusinessAnswer(c, operation, c.dataControls[operation].result.child("data"));
                return;
            }
            if (previous)
                previous(c);
        };
        control.failureFunction = [operation, previous = control.failureFunction](Core& c) {
            if (fiscalJobExpects(c, operation))
                fiscalJobFailed(c, operation);
            else if (previous)
                previous(c);
        };
    }
}
