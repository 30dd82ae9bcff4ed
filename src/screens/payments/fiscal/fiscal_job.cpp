#include "screens/payments/fiscal/fiscal_job.h"

#include "core/core.h"
#include "core/helpers.h"
#include "core/settings/deployment_settings.h"
#include "core/tables/screens.h"
#include "core/texts/labels.h"
#include "core/texts/messages.h"
#include "documents/decimal_text.h"
#include "documents/fiscal/fiscal_text_rules.h"
#include "screens/payments/debt_detail.h"
#include "screens/payments/debt_record.h"
#include "screens/payments/fiscal/fiscal_progress.h"
#include "server/requests/fiscal_service_requests.h"
#include "server/requests/payment_requests.h"
#include "server/requests/request_sources.h"
#include "server/settings_store.h"
#include "ui/console.h"
#include "utilities/numbers/number_format.h"

#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>
#include <cmath>

namespace {

using Step = FiscalStep;
using Kind = FiscalJobKind;

// The printer clock may differ from the server time by this much and still be in order.
constexpr qint64 clockToleranceMs = 150000;

const QString fromUnpaidInvoice = QStringLiteral("from_unpaid_invoice");

struct KindName {
    Kind kind;
    const char* text;
};
constexpr std::array<KindName, 9> kindNames{{
    {Kind::Receipt, "fiscal_receipt"},
    {Kind::RefundReversal, "fiscal_reversal_receipt_refund"},
    {Kind::OperatorErrorReversal, "fiscal_reversal_receipt_operator_error"},
    {Kind::CurrentCash, "fiscal_current_cash"},
    {Kind::XReport, "fiscal_x_report"},
    {Kind::ZReport, "fiscal_z_report"},
    {Kind::Duplicate, "fiscal_duplicate"},
    {Kind::Reset, "fiscal_reset"},
    {Kind::GenerateUsn, "fiscal_generate_usn"},
}};

void log(Core& core, const QString& line)
{
    if (core.hooks.addToConsole)
        core.hooks.addToConsole(line);
}

QString label(Core& core, Label row)
{
    return labelText(row, core.user.language);
}

FiscalDialog messageDialog(Core& core, Message row)
{
    const MessageText text = messageText(row, core.user.language);
    return {text.name, text.info, {}, {}};
}

const FiscalRoute& routeOf(Kind kind)
{
    for (const FiscalRoute& route : fiscalRoutes)
        if (route.kind == kind)
            return route;
    return fiscalRoutes.front();
}

bool singleRefund(Core& core)
{
    return core.fiscal.link.switchOn && core.fiscal.link.switchOn(Switch::SingleReversalReceipt);
}

bool startedFromDebt(const Core& core)
{
    return core.fiscal.fiscalPrinterRequestMainType == fromUnpaidInvoice;
}

bool startedAsOperatorError(const Core& core)
{
    return core.fiscal.fiscalPrinterRequestMainType == fiscalJobKindText(Kind::OperatorErrorReversal);
}

FiscalTransaction currentTransaction(const Core& core)
{
    return core.records.transaction ? readFiscalTransaction(core.records.transaction->document_element())
                                    : FiscalTransaction{};
}

// An amount of the business server's answers; no number counts as 0.
double amountOf(const QString& text)
{
    return parseDecimal(text).value_or(0);
}

double orZero(double value)
{
    return std::isnan(value) ? 0 : value;
}

qint64 cents(double value)
{
    return std::llround(roundDecimal(value, 2) * 100);
}

// The amount the printer pays out on a reversal: the typed payment on the debt screen, else the transaction's.
double amountToPayOut(const Core& core)
{
    if (startedFromDebt(core))
        return std::abs(core.documents.payment.pay);
    return std::abs(amountOf(currentTransaction(core).totalAmount));
}

Operation operationOf(const FiscalJobRun& run)
{
    switch (run.step) {
    case Step::PrinterList:
        return Operation::FiscalPrinters;
    case Step::Cash:
        return Operation::FiscalCurrentCash;
    case Step::Status:
        return Operation::FiscalPrinterStatus;
    case Step::SetClock:
        return Operation::FiscalSetPrinterDatetime;
    case Step::OrderLookup:
        return Operation::GetOrderByDocumentTypeAndNumber;
    case Step::InvoiceLookup:
        return Operation::GetInvoiceByDocumentNumber;
    case Step::CreatePayment:
        return Operation::CreatePayment;
    case Step::CreateReversePayment:
        return Operation::CreateReversePayment;
    case Step::Receipt:
        switch (run.receiptKind) {
        case FiscalReceiptKind::Sale:
            return Operation::FiscalReceipt;
        case FiscalReceiptKind::RefundReversal:
            return Operation::FiscalReversalReceiptRefund;
        case FiscalReceiptKind::OperatorErrorReversal:
            return Operation::FiscalReversalReceiptOperatorError;
        }
        break;
    case Step::Record:
        return Operation::PaymentFiscalPrinted;
    case Step::Report:
        if (run.kind == Kind::XReport)
            return Operation::FiscalXReport;
        if (run.kind == Kind::ZReport)
            return Operation::FiscalZReport;
        return Operation::FiscalDuplicate;
    case Step::Restart:
        return Operation::FiscalReset;
    case Step::OrderCreate:
        return Operation::CreateOrderWithEdit;
    case Step::Done:
        break;
    }
    return Operation::FiscalPrinters;
}

// From the payment or reverse payment up to the record of the print, Cancel would leave the agent guessing.
bool cancellable(Step step)
{
    return step != Step::CreatePayment && step != Step::CreateReversePayment && step != Step::Receipt
        && step != Step::Record;
}

bool passedOver(Core& core, const FiscalJobRun& run, Step step)
{
    switch (step) {
    case Step::SetClock:
        return !run.clockOff;
    case Step::InvoiceLookup:
        // Only the first reversal of a refund prints the invoice.
        return !core.documents.payment.printDocument || startedAsOperatorError(core) || run.resumed;
    case Step::CreatePayment:
        return !startedFromDebt(core);
    case Step::CreateReversePayment:
        return run.reversePaymentBooked;
    default:
        return false;
    }
}

// The end of a job. A job that stopped after the payment was booked goes back when its dialog closes, so the list
// it returns to is reloaded; and the dialog says what was booked and printed.
void endJob(Core& core, std::optional<FiscalDialog> dialog)
{
    const std::shared_ptr<FiscalJobRun> run = std::move(core.fiscal.job);
    core.fiscal.job.reset();
    if (!dialog)
        return;
    // A refund split over several sale receipts with parts printed says how far it got, whoever started it.
    const FiscalPrintProgress* progress = fiscalProgressOf(core, currentTransaction(core).id);
    const bool split = progress && progress->parts > 1 && !progress->printed.isEmpty();
    if (run && (run->booked || split)) {
        const QString separator = dialog->text.isEmpty() ? QString() : QStringLiteral("\n\n");
        QStringList said;
        if (split)
            said << label(core, Label::RefundPartsPrinted)
                        .arg(QString::number(progress->printed.size()), QString::number(progress->parts));
        if (run->printed > run->recorded)
            said << label(core, Label::ReceiptPrintedNotRecorded);
        else if (run->receiptOutcomeUnknown)
            said << label(core, Label::ReceiptOutcomeUnknown);
        else if (!split)
            said << label(core, Label::PaymentRecordedWithoutReceipt);
        dialog->text += separator + said.join(u' ');
        if (run->booked)
            dialog->onClose = core.fiscal.link.back;
    }
    if (core.fiscal.link.show)
        core.fiscal.link.show(*dialog);
}

// The receipt kind follows the credit flag of the transaction's first document; it is chosen once per job, so the
// further reversals of a split refund keep it.
bool chooseReceiptKind(Core& core, FiscalJobRun& run);

// The record of the print just verified, and for an operator-error reversal the transaction it takes back.
void prepareNotice(Core& core, const FiscalJobRun& run)
{
    FiscalNotice notice = fiscalNoticeOfPrint(core);
    if (run.kind == Kind::OperatorErrorReversal && core.fiscal.fiscalPrintReversalReceiptErrorToTransaction) {
        const pugi::xml_node reversed = keptTransaction(*core.fiscal.fiscalPrintReversalReceiptErrorToTransaction);
        notice.reverses = QString::fromUtf8(reversed.attribute("i").value());
    }
    // A split refund's part that others follow: should its record be lost, the refund goes on after it once the
    // record is sent again, and the parts already printed are not printed again.
    const int position = core.fiscal.fiscalReversalReceiptCount;
    if (run.receiptKind == FiscalReceiptKind::RefundReversal && !singleRefund(core) && run.order && position >= 0
        && run.order->nextSaleReceipt(position) >= 0)
        notice.refundGoesOnAfter = run.order->prints[position].record.receiptNumber;
    core.fiscal.noticeSending = notice;
    core.fiscal.noticeSentAgain = false;
    // The notice is stored before it leaves, so neither a lost answer nor a kill can lose what the printer printed.
    fiscalNoticeKeep(core, notice);
}

// The printer check and the first step of a job; a print taken up again after some of it was made says so.
void startJob(Core& core, FiscalJobKind kind, bool resumed);

void showRecordSentAgain(Core& core)
{
    FiscalDialog dialog = messageDialog(core, Message::FiscalRecordSentAgain);
    dialog.onClose = core.fiscal.link.back;
    if (core.fiscal.link.show)
        core.fiscal.link.show(dialog);
}

// The first reversal of a refund: the first sale receipt of the order that this refund has not reversed yet, so
// a refund taken up again goes on from the part that failed and reverses no sale receipt twice. A refund split over
// several sale receipts is kept as a print not yet whole before its first part, until its last is printed.
bool startRefund(Core& core, FiscalJobRun& run)
{
    if (!run.order)
        return true;
    const FiscalRefundPart part = fiscalRefundFirstPart(core, *run.order, currentTransaction(core), singleRefund(core));
    if (part.allReversed) {
        // The record just sent again was the refund's last.
        const bool resumed = run.resumed;
        endJob(core, std::nullopt);
        if (resumed)
            showRecordSentAgain(core);
        return false;
    }
    run.firstReversal = part.first;
    core.fiscal.fiscalReversalReceiptCount = part.position;
    return true;
}

void enter(Core& core, FiscalJobRun& run)
{
    if (run.step == Step::Receipt && !chooseReceiptKind(core, run))
        return;
    if (run.step == Step::Receipt && run.receiptKind == FiscalReceiptKind::RefundReversal
        && core.fiscal.fiscalReversalReceiptCount == -1 && !startRefund(core, run))
        return;
    if (run.step == Step::InvoiceLookup && core.records.unpaidInvoice) {
        // The invoice printed on the receipt is the paid debt's own, not the one a print icon looked up last.
        const UnpaidInvoice& debt = *core.records.unpaidInvoice;
        core.records.unpaidInvoiceGetInvoice = InvoiceLookup{debt.relatedInvoiceType, debt.relatedInvoice};
    }
    if (run.step == Step::Record)
        prepareNotice(core, run);
    const Operation operation = operationOf(run);
    const bool withCancel = cancellable(run.step);
    if (run.step == Step::OrderCreate) {
        // The job ends here: the order's own answer opens the order screen again.
        core.navigation.nextScreen = Screen::OpenOrder;
        core.navigation.changeScreenType = ChangeType::None;
        core.fiscal.job.reset();
    }
    if (core.fiscal.link.send)
        core.fiscal.link.send(operation, withCancel);
}

// On to the next step of the route that applies.
void advance(Core& core)
{
    FiscalJobRun& run = *core.fiscal.job;
    const FiscalRoute& route = routeOf(run.kind);
    for (++run.position; run.position < int(route.steps.size()); ++run.position) {
        const Step step = route.steps[run.position];
        if (step == Step::Done)
            break;
        if (passedOver(core, run, step))
            continue;
        run.step = step;
        enter(core, run);
        return;
    }
    // Past the last step: the print is recorded, and the screen the job started on is left.
    const bool recordedPrint = run.step == Step::Record;
    endJob(core, std::nullopt);
    if (recordedPrint && core.fiscal.link.back)
        core.fiscal.link.back();
}

// The one way back along a route: a split refund returns from the record to the next receipt.
void goTo(Core& core, Step step)
{
    FiscalJobRun& run = *core.fiscal.job;
    const auto& steps = routeOf(run.kind).steps;
    run.position = int(std::find(steps.begin(), steps.end(), step) - steps.begin());
    run.step = step;
    enter(core, run);
}

// The receipt just sent may or may not have been printed: the transaction keeps it as a print not yet whole, and
// its next print asks the agent first.
void receiptOutcomeUnknown(Core& core)
{
    FiscalJobRun& run = *core.fiscal.job;
    run.receiptOutcomeUnknown = true;
    const bool reversal = run.receiptKind != FiscalReceiptKind::Sale;
    fiscalProgressUnknown(core, currentTransaction(core).id,
        reversal ? core.fiscal.fiscalPrintOriginalReceiptNumber.value_or(QString()) : QString());
}

void unreadable(Core& core, const QString& error)
{
    // A receipt answer that cannot be trusted leaves open whether the printer printed it.
    if (core.fiscal.job->step == Step::Receipt)
        receiptOutcomeUnknown(core);
    log(core, QStringLiteral("Request: fiscal data loaded: loaded data is incorrect"));
    if (core.fiscal.link.report)
        core.fiscal.link.report(error);
    endJob(core, messageDialog(core, Message::PrintingError));
}

// The service's warnings and errors, one per line after "- ", under the heading when the list starts with one.
QString warningsText(Core& core, const QJsonArray& messages)
{
    QString text;
    for (qsizetype i = 0; i < messages.size(); ++i) {
        const QJsonObject entry = messages[i].toObject();
        const QString type = entry.value(QStringLiteral("Type")).toString();
        if (type != QLatin1String("warning") && type != QLatin1String("error"))
            continue;
        if (i == 0)
            text += label(core, Label::Messages) + QStringLiteral(":\n");
        text += QStringLiteral("- ") + entry.value(QStringLiteral("Text")).toString();
        if (i != messages.size() - 1)
            text += QLatin1Char('\n');
    }
    return text;
}

FiscalDialog withWarnings(FiscalDialog dialog, const QString& warnings)
{
    if (!warnings.isEmpty())
        dialog.text += QStringLiteral("\n\n") + warnings;
    return dialog;
}

QString payable(Core& core, double amount)
{
    return amountWithCurrency(amount, currencyForPayFormatter, label(core, Label::CurrencyBgn));
}

void refused(Core& core, Operation operation, const QString& warnings)
{
    FiscalDialog dialog = messageDialog(core, Message::PrintingError);
    if (operation == Operation::FiscalReset) {
        dialog = messageDialog(core, Message::RestartError);
    } else if (operation == Operation::FiscalCurrentCash && core.fiscal.job->kind == Kind::CurrentCash) {
        dialog = {label(core, Label::CurrentCash), label(core, Label::Error) + QLatin1Char('!'), {}, {}};
    }
    dialog = withWarnings(dialog, warnings);
    log(core, QStringLiteral("Request: fiscal data loaded: error"));
    if (core.fiscal.link.report)
        core.fiscal.link.report(dialog.title + QStringLiteral(": ") + dialog.text);
    endJob(core, dialog);
}

std::optional<qint64> deviceTimeMs(const QString& text)
{
    bool okYear = false, okMonth = false, okDay = false, okHour = false, okMinute = false, okSecond = false;
    const QDate date(text.mid(0, 4).toInt(&okYear), text.mid(5, 2).toInt(&okMonth), text.mid(8, 2).toInt(&okDay));
    const QTime time(
        text.mid(11, 2).toInt(&okHour), text.mid(14, 2).toInt(&okMinute), text.mid(17, 2).toInt(&okSecond));
    if (!(okYear && okMonth && okDay && okHour && okMinute && okSecond) || !date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time).toMSecsSinceEpoch();
}

void statusAnswered(Core& core, const QJsonObject& answer)
{
    const QJsonValue deviceTime = answer.value(QStringLiteral("DeviceDateTime"));
    const auto printer = deviceTime.isString() ? deviceTimeMs(deviceTime.toString()) : std::nullopt;
    const auto server = core.fiscal.link.serverTime ? core.fiscal.link.serverTime() : std::nullopt;
    if (!printer || !server) {
        unreadable(core, QStringLiteral("The printer status has no readable device time"));
        return;
    }
    core.fiscal.job->clockOff = std::abs(*printer - server->ms) > clockToleranceMs;
    advance(core);
}

void cashAnswered(Core& core, const QJsonObject& answer, const QString& warnings)
{
    const QJsonValue amount = answer.value(QStringLiteral("Amount"));
    if (!amount.isDouble()) {
        unreadable(core, QStringLiteral("The current cash answer has no amount"));
        return;
    }
    const double cash = amount.toDouble();
    if (core.fiscal.job->kind == Kind::CurrentCash) {
        const QString caption = label(core, Label::CurrentCash);
        endJob(core, withWarnings({caption, caption + QStringLiteral(": ") + payable(core, cash), {}, {}}, warnings));
        return;
    }
    if (cents(cash) >= cents(amountToPayOut(core))) {
        advance(core);
        return;
    }
    FiscalDialog dialog = messageDialog(core, Message::PrintingInsufficientCash);
    dialog.text
        += QStringLiteral("\n\n") + label(core, Label::CurrentCash) + QStringLiteral(": ") + payable(core, cash);
    endJob(core, withWarnings(dialog, warnings));
}

// A printed receipt counts only when it names itself in full and its amount is, to the cent, the amount sent.
void receiptAnswered(Core& core, const QJsonObject& answer)
{
    FiscalJobRun& run = *core.fiscal.job;
    const auto text = [&answer](const char* name) { return answer.value(QLatin1String(name)).toString(); };
    const QJsonValue amount = answer.value(QStringLiteral("ReceiptAmount"));
    const bool verified = !text("ReceiptNumber").isEmpty() && !text("ReceiptDateTime").isEmpty()
        && !text("FiscalMemorySerialNumber").isEmpty() && amount.isDouble()
        && cents(amount.toDouble()) == cents(amountOf(run.amountSent));
    if (!verified) {
        unreadable(core, QStringLiteral("Fiscal print not success"));
        return;
    }
    ++run.printed;
    fiscalProgressPrinted(core, currentTransaction(core).id,
        run.receiptKind != FiscalReceiptKind::Sale ? core.fiscal.fiscalPrintOriginalReceiptNumber.value_or(QString())
                                                   : QString());
    core.fiscal.fiscalPrinterDuplicatePrinted = true;
    if (core.navigation.currentScreen == Screen::Transaction)
        core.fiscal.fiscalPrintFromTransaction = true;
    const bool reversal = run.receiptKind != FiscalReceiptKind::Sale;
    FiscalPrintRecord record{text("ReceiptNumber"), text("ReceiptDateTime"), wireNumber(amount.toDouble()),
        text("FiscalMemorySerialNumber"), core.fiscal.paymentUsn,
        reversal ? core.fiscal.fiscalPrintOriginalReceiptNumber.value_or(QString()) : QString()};
    core.fiscal.fiscalPrintJson = QString::fromUtf8(record.toJson());
    advance(core);
}

bool chooseReceiptKind(Core& core, FiscalJobRun& run)
{
    if (run.receiptKindChosen)
        return true;
    run.receiptKindChosen = true;
    if (run.kind == Kind::OperatorErrorReversal) {
        run.receiptKind = FiscalReceiptKind::OperatorErrorReversal;
        return true;
    }
    // The job becomes the kind of its receipt, so that the record of each print says which it was.
    const QString credit = currentTransaction(core).creditFlag;
    if (credit == QLatin1String("false")) {
        run.receiptKind = FiscalReceiptKind::Sale;
        core.fiscal.fiscalPrinterRequestType = fiscalJobKindText(Kind::Receipt);
        return true;
    }
    if (credit == QLatin1String("true")) {
        run.receiptKind = FiscalReceiptKind::RefundReversal;
        core.fiscal.fiscalPrinterRequestType = fiscalJobKindText(Kind::RefundReversal);
        core.fiscal.fiscalReversalReceiptCount = -1;
        return true;
    }
    log(core, QStringLiteral("Fiscal printer: unknown credit flag of the paid document"));
    if (core.fiscal.link.report)
        core.fiscal.link.report(QStringLiteral("Fiscal print: unknown credit flag \"%1\"").arg(credit));
    endJob(core, messageDialog(core, Message::PrintingError));
    return false;
}

void keepTransaction(Core& core, const pugi::xml_node& data)
{
    const pugi::xml_node t = data.child("t");
    if (!t)
        return;
    auto document = std::make_unique<pugi::xml_document>();
    document->append_copy(t);
    core.records.transaction = std::move(document);
}

void recorded(Core& core)
{
    FiscalJobRun& run = *core.fiscal.job;
    ++run.recorded;
    if (run.receiptKind == FiscalReceiptKind::RefundReversal && !singleRefund(core) && run.order
        && core.fiscal.fiscalReversalReceiptCount >= 0) {
        const int next = fiscalRefundNextPart(*run.order, fiscalReceiptsReversedBy(core, currentTransaction(core)),
            core.fiscal.fiscalReversalReceiptCount);
        if (next >= 0) {
            core.fiscal.fiscalReversalReceiptCount = next;
            run.firstReversal = false;
            goTo(core, Step::Receipt);
            return;
        }
    }
    advance(core);
}

bool expecting(const Core& core, Operation operation)
{
    return core.fiscal.job && operationOf(*core.fiscal.job) == operation;
}

bool posMode(const Core& core)
{
    return core.settings && core.settings->pos;
}

// The job's inputs taken from the viewed transaction, as a debt with the transaction's amounts.
void debtFromTransaction(Core& core)
{
    if (!core.records.transaction)
        return;
    const pugi::xml_node t = core.records.transaction->document_element().name() == std::string_view("t")
        ? core.records.transaction->document_element()
        : core.records.transaction->document_element().child("t");
    const pugi::xml_node line = t.child("ls").child("l");
    const auto text
        = [](const pugi::xml_node& node, const char* name) { return QString::fromUtf8(node.attribute(name).value()); };
    UnpaidInvoice debt;
    debt.documentType = text(line.child("d"), "i");
    debt.credit = text(line.child("d"), "cr") == QLatin1String("true");
    debt.documentNumber = text(line.child("d"), "n");
    debt.documentDate = text(line.child("d"), "d");
    debt.relatedInvoiceType = text(line.child("i"), "i");
    debt.relatedInvoice = text(line.child("i"), "n");
    debt.relatedInvoiceDate = text(line.child("i"), "d");
    debt.paymentType = text(t.child("pt"), "i");
    debt.amount = amountOf(text(t, "oa"));
    debt.paid = amountOf(text(t, "pa"));
    debt.balance = debt.amount - debt.paid;
    core.records.unpaidInvoice = debt;
    core.documents.payment.pay = amountOf(text(t, "ta"));
}

void startFromButton(Core& core, Kind kind, bool fromTransaction)
{
    if (!posMode(core))
        return;
    if (kind == Kind::Duplicate && !core.fiscal.fiscalPrinterDuplicatePrinted) {
        if (core.fiscal.link.show)
            core.fiscal.link.show(messageDialog(core, Message::NoLastPrintForDuplicate));
        return;
    }
    core.fiscal.fiscalPrinterRequestMainType = fiscalJobKindText(kind);
    if (fromTransaction) {
        debtFromTransaction(core);
        if (kind == Kind::RefundReversal)
            core.fiscal.fiscalReversalReceiptCount = -1;
        const QString viewed = currentTransaction(core).id;
        const FiscalPrintProgress* pending = fiscalProgressOf(core, viewed);
        if (kind == Kind::OperatorErrorReversal && pending && !pending->reverses.isEmpty()) {
            // The reverse transaction of a booked reversal: the receipt reverses the sale of the one it takes back.
            core.fiscal.fiscalPrintReversalReceiptErrorToTransaction = fiscalReversalTakenBack(*pending);
            startJob(core, kind, true);
            return;
        }
        if (kind == Kind::OperatorErrorReversal && core.records.transaction) {
            auto reversed = std::make_unique<pugi::xml_document>();
            reversed->reset(*core.records.transaction);
            core.fiscal.fiscalPrintReversalReceiptErrorToTransaction = std::move(reversed);
        }
        if (kind == Kind::RefundReversal && pending && !pending->printed.isEmpty()) {
            startJob(core, kind, true);
            return;
        }
    }
    fiscalPrinterRequestCheckAndSet(core, kind);
}

} // namespace

const std::array<FiscalRoute, 9> fiscalRoutes{{
    {Kind::Receipt,
        {Step::PrinterList, Step::Status, Step::SetClock, Step::OrderLookup, Step::InvoiceLookup, Step::CreatePayment,
            Step::Receipt, Step::Record, Step::Done}},
    {Kind::RefundReversal,
        {Step::PrinterList, Step::Cash, Step::Status, Step::SetClock, Step::OrderLookup, Step::InvoiceLookup,
            Step::CreatePayment, Step::Receipt, Step::Record}},
    {Kind::OperatorErrorReversal,
        {Step::PrinterList, Step::Cash, Step::Status, Step::SetClock, Step::OrderLookup, Step::CreateReversePayment,
            Step::Receipt, Step::Record, Step::Done}},
    {Kind::CurrentCash, {Step::PrinterList, Step::Cash, Step::Done}},
    {Kind::XReport, {Step::PrinterList, Step::Status, Step::SetClock, Step::Report, Step::Done}},
    {Kind::ZReport, {Step::PrinterList, Step::Status, Step::SetClock, Step::Report, Step::Done}},
    {Kind::Duplicate, {Step::PrinterList, Step::Status, Step::SetClock, Step::Report, Step::Done}},
    {Kind::Reset, {Step::PrinterList, Step::Restart, Step::Done}},
    {Kind::GenerateUsn, {Step::PrinterList, Step::Status, Step::SetClock, Step::OrderCreate, Step::Done}},
}};

QString fiscalJobKindText(FiscalJobKind kind)
{
    for (const KindName& name : kindNames)
        if (name.kind == kind)
            return QString::fromLatin1(name.text);
    return {};
}

std::optional<FiscalJobKind> fiscalJobKindFromText(const QString& text)
{
    for (const KindName& name : kindNames)
        if (text == QLatin1String(name.text))
            return name.kind;
    return std::nullopt;
}

bool fiscalJobRunning(const Core& core)
{
    return bool(core.fiscal.job);
}

void fiscalJobPayDebt(Core& core)
{
    if (!posMode(core))
        return;
    core.fiscal.fiscalPrinterRequestMainType = fromUnpaidInvoice;
    // The debt as the list holds it says sale or credit; a flag that reads as neither books and prints nothing.
    if (const std::optional<DebtRecord> shown = unpaidInvoiceSelectedRecord(core)) {
        const QString flag = shown->attribute("rt", "cr");
        if (flag != QLatin1String("true") && flag != QLatin1String("false")) {
            log(core, QStringLiteral("Fiscal printer: unknown credit flag of the debt"));
            if (core.fiscal.link.show)
                core.fiscal.link.show(messageDialog(core, Message::PrintingError));
            return;
        }
    }
    const bool credit = core.records.unpaidInvoice && core.records.unpaidInvoice->credit;
    if (credit)
        core.fiscal.fiscalReversalReceiptCount = -1;
    fiscalPrinterRequestCheckAndSet(core, credit ? Kind::RefundReversal : Kind::Receipt);
}

void fiscalJobPrintTransaction(Core& core, FiscalJobKind kind)
{
    // A receipt already printed whose record was lost is recorded, never printed again.
    if (posMode(core) && !fiscalJobRunning(core)) {
        const QString viewed = QString::fromUtf8(viewedTransaction(core).attribute("i").value());
        if (const FiscalNotice* waiting = fiscalNoticeWaiting(core, viewed, kind)) {
            fiscalNoticeSendAgain(core, *waiting);
            return;
        }
    }
    startFromButton(core, kind, true);
}

void fiscalNoticeSendAgain(Core& core, FiscalNotice notice)
{
    if (!posMode(core) || fiscalJobRunning(core))
        return;
    log(core, QStringLiteral("Fiscal printer: send the print's record again"));
    core.fiscal.noticeSending = std::move(notice);
    core.fiscal.noticeSentAgain = true;
    if (core.fiscal.link.send)
        core.fiscal.link.send(Operation::PaymentFiscalPrinted, false);
}

void fiscalNoticeAnswered(Core& core, const pugi::xml_node& data)
{
    if (!core.fiscal.noticeSentAgain || !core.fiscal.noticeSending)
        return;
    core.fiscal.noticeSentAgain = false;
    const FiscalNotice sent = *core.fiscal.noticeSending;
    fiscalNoticeDrop(core, sent);
    keepTransaction(core, data);
    // Further prints of the same transaction that were not recorded either go one after the other.
    for (const FiscalNotice& notice : core.fiscal.unrecordedNotices)
        if (notice.transaction == sent.transaction) {
            fiscalNoticeSendAgain(core, notice);
            return;
        }
    // The report the view came from is asked again on the way back, so its row shows the recorded print.
    const ScreensHistoryList& history = core.navigation.screensHistoryList;
    if (core.navigation.currentScreen == Screen::Transaction && !history.empty() && history.back() == Screen::Payments)
        core.documents.payment.createdPayment = true;
    const FiscalPrintProgress* progress = fiscalProgressOf(core, sent.transaction);
    const bool partsLeft = !sent.refundGoesOnAfter.isEmpty() || (progress && fiscalProgressPartsLeft(*progress));
    if (partsLeft && currentTransaction(core).creditFlag == QLatin1String("true")) {
        // The rest of the split refund, from the transaction as the server now holds it.
        core.fiscal.fiscalPrinterRequestMainType = fiscalJobKindText(Kind::RefundReversal);
        debtFromTransaction(core);
        core.fiscal.fiscalReversalReceiptCount = -1;
        startJob(core, Kind::RefundReversal, true);
        return;
    }
    showRecordSentAgain(core);
}

void fiscalNoticeFailed(Core& core)
{
    // The loader has said why; the notice stays kept for the next send.
    core.fiscal.noticeSentAgain = false;
}

void fiscalJobFromPrinterScreen(Core& core, FiscalJobKind kind)
{
    startFromButton(core, kind, false);
}

void fiscalJobGenerateUsn(Core& core)
{
    fiscalPrinterRequestCheckAndSet(core, Kind::GenerateUsn);
}

void fiscalPrinterRequestCheckAndSet(Core& core, FiscalJobKind kind)
{
    startJob(core, kind, false);
}

namespace {

void startJob(Core& core, FiscalJobKind kind, bool resumed)
{
    if (!posMode(core))
        return;
    log(core, QStringLiteral("Fiscal printer: request check and set"));
    if (core.documents.fiscalPrinter.id.isEmpty()) {
        FiscalDialog dialog = messageDialog(core, Message::NoPrinterSelected);
        dialog.onYes = core.fiscal.link.choosePrinter;
        if (core.fiscal.link.show)
            core.fiscal.link.show(dialog);
        return;
    }
    core.fiscal.fiscalPrinterRequestType = fiscalJobKindText(kind);
    auto run = std::make_shared<FiscalJobRun>();
    run->kind = kind;
    run->resumed = resumed;
    // The reverse transaction of a booked operator-error reversal prints its receipt without another reverse payment.
    if (kind == Kind::OperatorErrorReversal && resumed) {
        run->reversePaymentBooked = true;
        run->booked = true;
    }
    core.fiscal.job = run;
    enter(core, *run);
}

} // namespace

QByteArray fiscalRequestText(Core& core, Operation operation)
{
    switch (operation) {
    case Operation::FiscalSetPrinterDatetime: {
        const auto server = core.fiscal.link.serverTime ? core.fiscal.link.serverTime() : std::nullopt;
        return fiscalDateTimeBody(server ? server->text : QString());
    }
    case Operation::FiscalReceipt:
    case Operation::FiscalReversalReceiptRefund:
    case Operation::FiscalReversalReceiptOperatorError:
        break;
    default:
        return {};
    }
    FiscalReceiptInput in;
    in.kind = operation == Operation::FiscalReceipt           ? FiscalReceiptKind::Sale
        : operation == Operation::FiscalReversalReceiptRefund ? FiscalReceiptKind::RefundReversal
                                                              : FiscalReceiptKind::OperatorErrorReversal;
    const FiscalPrinter& printer = core.documents.fiscalPrinter;
    in.printerId = printer.id;
    in.widths = fiscalWidths(printer.itemTextMaxLength, printer.commentTextMaxLength);
    in.pay = core.documents.payment.pay;
    if (core.records.unpaidInvoice) {
        in.amount = orZero(core.records.unpaidInvoice->amount);
        in.paidBefore = orZero(core.records.unpaidInvoice->paid);
        in.balance = orZero(core.records.unpaidInvoice->balance);
    }
    in.transaction = currentTransaction(core);
    FiscalJobRun* run = core.fiscal.job.get();
    if (run && run->order)
        in.order = *run->order;
    const bool invoiceWanted = core.documents.payment.printDocument && !startedAsOperatorError(core)
        && (in.kind == FiscalReceiptKind::Sale
            || (in.kind == FiscalReceiptKind::RefundReversal && run && run->firstReversal));
    if (invoiceWanted && run)
        in.invoice = run->invoice;
    in.salePosition = core.fiscal.fiscalReversalReceiptCount;
    in.singleRefund = singleRefund(core);
    if (in.kind == FiscalReceiptKind::OperatorErrorReversal
        && core.fiscal.fiscalPrintReversalReceiptErrorToTransaction) {
        const FiscalTransaction reversed
            = readFiscalTransaction(core.fiscal.fiscalPrintReversalReceiptErrorToTransaction->document_element());
        if (!reversed.prints.isEmpty())
            in.operatorErrorOriginal = reversed.prints.front();
    }
    in.today = currentDate(core);
    // A reversal's printed invoice carries its total in words with only the first letter in capitals; the receipt
    // writer is pure, so the shared helper's log line is written here.
    if (in.invoice && isReversal(in.kind))
        consoleLine(core, QStringLiteral("String: first letter uppercase"));

    const FiscalReceipt receipt = fiscalPrinterCreatePrint(in);
    core.fiscal.paymentUsn = receipt.uniqueSaleNumber;
    core.fiscal.fiscalPrintOriginalReceiptNumber = receipt.originalReceiptNumber;
    if (run)
        run->amountSent = receipt.paymentAmount;
    // From the moment the receipt leaves until its answer, whether the printer printed it is not known: a process
    // killed in between leaves the transaction asking the agent, as a lost answer does, and never prints it twice.
    if (run && run->step == Step::Receipt)
        fiscalProgressUnknown(core, in.transaction.id, isReversal(in.kind) ? receipt.originalReceiptNumber : QString());
    return receipt.json;
}

void requestFiscalPrintersLoaded(Core& core, const QJsonValue& list)
{
    if (!expecting(core, Operation::FiscalPrinters))
        return;
    log(core, QStringLiteral("Request: fiscal printers loaded"));
    const QString id = core.documents.fiscalPrinter.id;
    const QJsonObject answer = list.toObject();
    if (answer.contains(id) || answer.contains(id.toLower())) {
        advance(core);
        return;
    }
    if (!list.isObject()) {
        log(core, QStringLiteral("Request: fiscal printers loaded: error"));
        if (core.fiscal.link.report)
            core.fiscal.link.report(QStringLiteral("The printer list is not a JSON object"));
    }
    FiscalDialog dialog = messageDialog(core, Message::FiscalPrinterUnavailableSearch);
    dialog.onYes = core.fiscal.link.choosePrinter;
    endJob(core, dialog);
}

void requestFiscalLoaded(Core& core, Operation operation, const QJsonValue& value)
{
    if (!expecting(core, operation))
        return;
    log(core, QStringLiteral("Request: fiscal data loaded"));
    const QJsonObject answer = value.toObject();
    const QJsonValue ok = answer.value(QStringLiteral("Ok"));
    const QJsonValue messages = answer.value(QStringLiteral("Messages"));
    // An "Ok" that is neither true nor false says nothing about what the printer did.
    if (!ok.isBool() || !messages.isArray()) {
        unreadable(core, QStringLiteral("The fiscal service's answer has no readable Ok or Messages"));
        return;
    }
    const QString warnings = warningsText(core, messages.toArray());
    if (!ok.toBool()) {
        // The service did not print the receipt: nothing of it is left to ask about.
        if (core.fiscal.job->step == Step::Receipt)
            fiscalProgressNotPrinted(core, currentTransaction(core).id);
        refused(core, operation, warnings);
        return;
    }
    switch (core.fiscal.job->step) {
    case Step::Cash:
        cashAnswered(core, answer, warnings);
        return;
    case Step::Status:
        statusAnswered(core, answer);
        return;
    case Step::SetClock:
        advance(core);
        return;
    case Step::Receipt:
        receiptAnswered(core, answer);
        return;
    case Step::Report:
        if (core.fiscal.job->kind == Kind::Duplicate)
            core.fiscal.fiscalPrinterDuplicatePrinted = false;
        endJob(core, withWarnings(messageDialog(core, Message::PrintingSuccessful), warnings));
        return;
    case Step::Restart:
        endJob(core, withWarnings(messageDialog(core, Message::PrinterRestarted), warnings));
        return;
    default:
        unreadable(core, QStringLiteral("A fiscal answer came for a step that sends none"));
        return;
    }
}

void fiscalJobBusinessAnswer(Core& core, Operation operation, const pugi::xml_node& data)
{
    if (!expecting(core, operation))
        return;
    FiscalJobRun& run = *core.fiscal.job;
    switch (run.step) {
    case Step::OrderLookup:
        run.order = readFiscalOrder(data);
        if (!run.order) {
            unreadable(core, QStringLiteral("The order of the paid document or its fiscal prints cannot be read"));
            return;
        }
        break;
    case Step::InvoiceLookup:
        // No invoice found: the receipt is made as for an invoice that is not printed.
        run.invoice = readFiscalInvoice(data);
        break;
    case Step::CreatePayment:
    case Step::CreateReversePayment:
        run.booked = true;
        core.documents.payment.createdPayment = true;
        if (run.step == Step::CreateReversePayment)
            core.fiscal.fiscalPrintReversalReceiptErrorNote.clear();
        keepTransaction(core, data);
        if (run.step == Step::CreateReversePayment && core.records.transaction
            && core.fiscal.fiscalPrintReversalReceiptErrorToTransaction)
            fiscalReversalBooked(core, keptTransaction(*core.records.transaction),
                keptTransaction(*core.fiscal.fiscalPrintReversalReceiptErrorToTransaction));
        break;
    case Step::Record:
        if (core.fiscal.noticeSending)
            fiscalNoticeDrop(core, *core.fiscal.noticeSending);
        keepTransaction(core, data);
        recorded(core);
        return;
    default:
        return;
    }
    advance(core);
}

void fiscalJobFailed(Core& core, Operation operation)
{
    if (!expecting(core, operation))
        return;
    const OperationRow& row = operationRow(operation);
    log(core, QStringLiteral("Fiscal printer: %1 did not get through").arg(QString::fromLatin1(row.label)));
    FiscalJobRun& run = *core.fiscal.job;
    if (run.step == Step::Receipt)
        receiptOutcomeUnknown(core);
    // A failed receipt of a print in parts (a split refund's) is said with the parts printed.
    const FiscalPrintProgress* progress = fiscalProgressOf(core, currentTransaction(core).id);
    const bool partsSaid = run.step == Step::Receipt && progress && progress->parts > 1;
    if (!run.booked && !partsSaid) {
        endJob(core, std::nullopt);
        return;
    }
    // The loader has said why; this dialog, which may take its place, says it again and what it leaves behind.
    FiscalDialog dialog = messageDialog(core, Message::NoFiscalDeviceConnection);
    if (row.type != OperationType::FiscalData)
        dialog.text.clear();
    endJob(core, dialog);
}

void fiscalJobCancelled(Core& core)
{
    // A reverse transaction's reversal taken up again has its payment booked, and may still be cancelled before
    // its receipt.
    if (!core.fiscal.job || !cancellable(core.fiscal.job->step))
        return;
    log(core, QStringLiteral("Fiscal printer: cancelled"));
    endJob(core, std::nullopt);
}

bool fiscalJobExpects(const Core& core, Operation operation)
{
    return expecting(core, operation);
}
