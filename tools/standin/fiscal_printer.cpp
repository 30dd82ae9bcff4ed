/*
 * Answers the HTTP requests of simulated fiscal printers and keeps what they change: cash, clock
 * offset, receipt numbers and counters, all held in the server state's FiscalService. Requests on
 * a single printer run through onPrinter, which picks the configured fault, finds the device, lets
 * a small lambda do the work and may then spoil the finished answer. Handlers that need a JSON
 * body check its content type before that. Faults and starting values are applied by configure,
 * and the table at the end ties each path to its handler.
 */
#include "standin/fiscal_printer.h"

#include "standin/operations.h"
#include "standin/options.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonValue>
#include <QUrl>
#include <cmath>
#include <functional>
#include <optional>

namespace standin {
namespace {

const QString kDateTimeFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss");

Answer json(const QJsonObject& object, int status = 200)
{
    Answer answer;
    answer.status = status;
    answer.contentType = "application/json; charset=utf-8";
    answer.body = QJsonDocument(object).toJson(QJsonDocument::Compact);
    return answer;
}

QJsonObject message(const char* type, const QString& text)
{
    return {{QStringLiteral("Type"), QString::fromLatin1(type)}, {QStringLiteral("Text"), text}};
}

QJsonObject done(const FiscalService& service)
{
    return {{QStringLiteral("Ok"), true}, {QStringLiteral("Messages"), service.warnings}};
}

// A refusal leaves with HTTP status 200; the caller learns of it from "Ok" being false. The
// messages are a copy, so the error is added after the standing warnings without staying in the
// service.
Answer refused(const FiscalService& service, const QString& why)
{
    QJsonArray messages = service.warnings;
    messages.append(message("error", why));
    return json({{QStringLiteral("Ok"), false}, {QStringLiteral("Messages"), messages}});
}

// The service reads JSON bodies only.
std::optional<Answer> notJson(const FiscalService& service, const Call& call)
{
    // Matching only the start accepts a charset suffix, as in "application/json; charset=utf-8".
    if (call.contentType.startsWith("application/json"))
        return std::nullopt;
    Answer answer = refused(service, QStringLiteral("Очаква се тяло application/json."));
    answer.status = 415;
    return answer;
}

// The printer id is the path segment after "printers/".
QString printerIdOf(const Call& call)
{
    // The path is split before the segment is decoded, so an encoded slash (%2F) stays inside the
    // id. A path that ends at "printers" yields an empty id.
    const QStringList segments = call.path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const qsizetype at = segments.indexOf(QStringLiteral("printers"));
    return at >= 0 && at + 1 < segments.size() ? QUrl::fromPercentEncoding(segments[at + 1].toUtf8()) : QString();
}

// Each call of a label is counted, so a fault can hit only its k-th call (the second reversal of a refund).
std::optional<FiscalFault> faultOf(FiscalService& service, const Call& call)
{
    // The count goes up before any fault is looked up, so calls without a fault are counted too.
    // With a fault set for call 2 of a label, call 1 returns nothing, call 2 returns the fault and
    // call 3 returns nothing again.
    const int call_number = ++service.calls[call.label];
    const auto found = service.faults.find(call.label);
    if (found == service.faults.end())
        return std::nullopt;
    const auto only = service.faultOnlyAtCall.find(call.label);
    if (only != service.faultOnlyAtCall.end() && only->second != call_number)
        return std::nullopt;
    return found->second;
}

// The device keeps only a distance from the service's clock, so its time moves on by itself
// between requests.
QDateTime printerNow(const FiscalService& service, const FiscalDevice& device)
{
    return service.clock().addMSecs(device.clockOffsetMs);
}

// Every request on a printer goes through here: it finds the printer, applies a fault and answers.
using PrinterWork = std::function<Answer(FiscalService&, FiscalDevice&, QJsonObject answer)>;

// The order matters: the call is counted even if its printer does not exist, and the faults
// UnknownPrinter and NotDone return before the work runs, so they change nothing on the device.
// The remaining faults are applied after the work, so its effects on cash, counters and receipts
// stay.
Answer onPrinter(ServerState& state, const Call& call, const PrinterWork& work)
{
    FiscalService& service = state.fiscal;
    const auto fault = faultOf(service, call);
    FiscalDevice* device = service.printer(printerIdOf(call));
    // An empty optional never equals a fault value, so this comparison needs no check that a fault
    // is set.
    if (!device || fault == FiscalFault::UnknownPrinter) {
        QJsonArray messages{message("error", QStringLiteral("Няма принтер %1.").arg(printerIdOf(call)))};
        return json({{QStringLiteral("Ok"), false}, {QStringLiteral("Messages"), messages}}, 404);
    }
    if (fault == FiscalFault::NotDone)
        return refused(service, QStringLiteral("Принтерът не изпълни заявката."));
    Answer answer = work(service, *device, done(service));
    // Refusals made by the work also have status 200, so they go on to the switch and can be
    // altered like a success.
    if (!fault || answer.status != 200)
        return answer;
    QJsonObject object = QJsonDocument::fromJson(answer.body).object();
    switch (*fault) {
    case FiscalFault::OkUnreadable:
        object.insert(QStringLiteral("Ok"), QStringLiteral("maybe"));
        break;
    case FiscalFault::NoMessages:
        object.remove(QStringLiteral("Messages"));
        break;
    case FiscalFault::WrongAmount:
        object.insert(QStringLiteral("ReceiptAmount"), object.value(QStringLiteral("ReceiptAmount")).toDouble() + 0.01);
        break;
    case FiscalFault::NoFiscalMemory:
        object.insert(QStringLiteral("FiscalMemorySerialNumber"), QString());
        break;
    case FiscalFault::LostAnswer: {
        // What was done stays done; the application gets half an answer.
        Answer cut = json(object);
        cut.body.truncate(cut.body.size() / 2);
        return cut;
    }
    // NotDone and UnknownPrinter have already returned above, so they never reach the switch.
    default:
        break;
    }
    return json(object);
}

// The list is a JSON object keyed by serial number, so two printers with the same number would
// leave one entry, the later one.
QJsonObject printerList(const FiscalService& service)
{
    QJsonObject list;
    for (const FiscalDevice& device : service.printers)
        list.insert(device.serialNumber,
            QJsonObject{{QStringLiteral("Manufacturer"), device.manufacturer}, {QStringLiteral("Model"), device.model},
                {QStringLiteral("SerialNumber"), device.serialNumber},
                {QStringLiteral("ItemTextMaxLength"), device.itemTextMaxLength},
                {QStringLiteral("CommentTextMaxLength"), device.commentTextMaxLength}});
    return list;
}

// The list answers a fault too: a service that refuses, or one that no longer sees any printer.
Answer printerListAnswer(ServerState& state, const Call& call)
{
    FiscalService& service = state.fiscal;
    const auto fault = faultOf(service, call);
    if (fault == FiscalFault::NotDone)
        return refused(service, QStringLiteral("Услугата не можа да прочете принтерите."));
    // Here the fault gives status 200 with an empty object, unlike the 404 of onPrinter. Faults
    // other than this one and NotDone leave the list as it is.
    if (fault == FiscalFault::UnknownPrinter)
        return json(QJsonObject());
    return json(printerList(service));
}

Answer statusAnswer(ServerState& state, const Call& call)
{
    return onPrinter(state, call, [](FiscalService& service, FiscalDevice& device, QJsonObject answer) {
        answer.insert(QStringLiteral("DeviceDateTime"), printerNow(service, device).toString(kDateTimeFormat));
        return json(answer);
    });
}

// The content type is checked before onPrinter, so a request turned away with 415 is not counted
// and does not use up a fault meant for a certain call.
Answer setDateTimeAnswer(ServerState& state, const Call& call)
{
    if (auto refusal = notJson(state.fiscal, call))
        return *refusal;
    return onPrinter(state, call, [&call](FiscalService& service, FiscalDevice& device, QJsonObject answer) {
        // A body that is not valid JSON becomes an empty object here, so it ends in the same
        // refusal as a missing or malformed date.
        const QJsonObject body = QJsonDocument::fromJson(call.body).object();
        const QDateTime wanted
            = QDateTime::fromString(body.value(QStringLiteral("deviceDateTime")).toString(), kDateTimeFormat);
        if (!wanted.isValid())
            return refused(service, QStringLiteral("Невалидни дата и час."));
        // Stores the distance, not the time. If the service's clock shows 10:00:00 and 10:05:00 is
        // wanted, the offset is 300000 ms, and a status request one minute later reports 10:06:00.
        device.clockOffsetMs = service.clock().msecsTo(wanted);
        return json(answer);
    });
}

Answer cashAnswer(ServerState& state, const Call& call)
{
    return onPrinter(state, call, [](FiscalService&, FiscalDevice& device, QJsonObject answer) {
        answer.insert(QStringLiteral("Amount"), device.cash);
        return json(answer);
    });
}

double paymentsTotal(const QJsonObject& body)
{
    double total = 0;
    for (const QJsonValue& payment : body.value(QStringLiteral("payments")).toArray())
        total += payment.toObject().value(QStringLiteral("amount")).toDouble();
    // Rounding to whole cents removes what binary fractions add: 0.1 + 0.2 gives
    // 0.30000000000000004 and becomes 0.3.
    return std::round(total * 100) / 100;
}

// What a sale or reversal receipt needs before the printer takes it.
QString receiptFault(const QJsonObject& body, bool reversal)
{
    if (!body.value(QStringLiteral("uniqueSaleNumber")).isString())
        return QStringLiteral("Липсва уникален номер на продажба.");
    if (!body.value(QStringLiteral("items")).isArray() || body.value(QStringLiteral("payments")).toArray().isEmpty())
        return QStringLiteral("Бонът няма артикули или плащания.");
    // Items with a "type" member skip the tax group check, whatever its value. For the others a
    // missing or non-numeric group reads as 0 and is refused.
    for (const QJsonValue& item : body.value(QStringLiteral("items")).toArray())
        if (!item.toObject().contains(QStringLiteral("type"))
            && item.toObject().value(QStringLiteral("taxGroup")).toInt() != 2)
            return QStringLiteral("Непозната данъчна група.");
    if (reversal) {
        // These members must be JSON strings: toString gives an empty string for a number, so a
        // numeric receiptNumber is refused as missing.
        for (const char* member : {"receiptNumber", "receiptDateTime", "fiscalMemorySerialNumber"})
            if (body.value(QLatin1String(member)).toString().isEmpty())
                return QStringLiteral("Сторно без данни за бона.");
        const QString reason = body.value(QStringLiteral("reason")).toString();
        if (reason != QLatin1String("refund") && reason != QLatin1String("operator-error"))
            return QStringLiteral("Непозната причина за сторно.");
    }
    return {};
}

// Sales and reversals share this path; the flag adds the extra checks and turns the sign of the
// cash movement. All checks come before the first change to the device, so a refused receipt
// leaves cash, numbering and the duplicate permission as they were.
Answer printReceipt(ServerState& state, const Call& call, bool reversal)
{
    if (auto refusal = notJson(state.fiscal, call))
        return *refusal;
    // Capturing the call by reference is fine because onPrinter runs the lambda before it returns.
    return onPrinter(state, call, [&call, reversal](FiscalService& service, FiscalDevice& device, QJsonObject answer) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(call.body, &error);
        if (error.error != QJsonParseError::NoError || !document.isObject())
            return refused(service, QStringLiteral("Невалиден бон."));
        const QJsonObject body = document.object();
        if (const QString fault = receiptFault(body, reversal); !fault.isEmpty())
            return refused(service, fault);
        const double amount = paymentsTotal(body);
        // The half cent absorbs floating-point error without letting a whole cent through: with
        // 200.00 in cash a reversal of 200.00 passes, while 200.01 is refused because 200.005 is
        // less.
        if (reversal && device.cash + 0.005 < amount)
            return refused(service, QStringLiteral("Недостатъчна наличност в касата."));
        // Rounded after each receipt so that errors do not build up: 200.00 and a sale of 12.30
        // make 212.30, and its reversal brings back 200.00.
        device.cash = std::round((device.cash + (reversal ? -amount : amount)) * 100) / 100;
        device.printed.push_back(body);
        device.duplicateAllowed = true;
        // The number is raised first and padded to seven digits, so a new device starts with
        // "0000001". Sales and reversals draw on the same sequence.
        answer.insert(QStringLiteral("ReceiptNumber"),
            QStringLiteral("%1").arg(++device.lastReceiptNumber, 7, 10, QLatin1Char('0')));
        answer.insert(QStringLiteral("ReceiptDateTime"), printerNow(service, device).toString(kDateTimeFormat));
        answer.insert(QStringLiteral("ReceiptAmount"), amount);
        answer.insert(QStringLiteral("FiscalMemorySerialNumber"), device.fiscalMemorySerialNumber);
        return json(answer);
    });
}

Answer receiptAnswer(ServerState& state, const Call& call)
{
    return printReceipt(state, call, false);
}

Answer reversalAnswer(ServerState& state, const Call& call)
{
    return printReceipt(state, call, true);
}

Answer xReportAnswer(ServerState& state, const Call& call)
{
    return onPrinter(state, call, [](FiscalService&, FiscalDevice& device, QJsonObject answer) {
        ++device.xReports;
        return json(answer);
    });
}

// Only the counter changes; cash and receipt numbering carry on across the report.
Answer zReportAnswer(ServerState& state, const Call& call)
{
    return onPrinter(state, call, [](FiscalService&, FiscalDevice& device, QJsonObject answer) {
        ++device.zReports;
        return json(answer);
    });
}

Answer duplicateAnswer(ServerState& state, const Call& call)
{
    return onPrinter(state, call, [](FiscalService& service, FiscalDevice& device, QJsonObject answer) {
        if (!device.duplicateAllowed)
            return refused(service, QStringLiteral("Няма бон за дубликат."));
        // The permission is used up here, so each printed receipt or reversal allows one duplicate
        // at most, and a second request is refused until something new is printed.
        device.duplicateAllowed = false;
        return json(answer);
    });
}

Answer resetAnswer(ServerState& state, const Call& call)
{
    return onPrinter(state, call, [](FiscalService&, FiscalDevice& device, QJsonObject answer) {
        ++device.restarts;
        return json(answer);
    });
}

} // namespace

// Starts with one printer that already holds 200 in cash, so reversals up to that amount work
// before any sale.
FiscalService::FiscalService()
{
    FiscalDevice main;
    main.serialNumber = QStringLiteral("ST000001");
    main.manufacturer = QStringLiteral("Стендин");
    main.model = QStringLiteral("ФП-1");
    main.fiscalMemorySerialNumber = QStringLiteral("02000001");
    main.cash = 200;
    printers.push_back(main);
}

void FiscalService::configure(const Options& options)
{
    for (const auto& [label, rule] : options.fiscalFaults) {
        faults[label] = rule.fault;
        // A rule with onlyCall 0 gets no entry here, and faultOf then applies its fault on every
        // call.
        if (rule.onlyCall > 0)
            faultOnlyAtCall[label] = rule.onlyCall;
    }
    for (FiscalDevice& device : printers) {
        // Cash is replaced only if the option is set, so an explicit 0 empties the drawer while no
        // option keeps the starting amount. The clock offset is always overwritten.
        if (options.fiscalCash)
            device.cash = *options.fiscalCash;
        device.clockOffsetMs = options.fiscalClockOffsetMs;
    }
}

// The pointer leads into the printers vector, so it must not be kept across a change to that
// vector. It is null when no serial number matches.
FiscalDevice* FiscalService::printer(const QString& id)
{
    for (FiscalDevice& device : printers)
        if (device.serialNumber.compare(id, Qt::CaseInsensitive) == 0)
            return &device;
    return nullptr;
}

// Appends to the operations already there. In the printer paths the id directly follows
// "printers", which is where printerIdOf looks for it.
void addFiscalPrinterOperations(std::vector<Operation>& operations)
{
    using enum ServerKind;
    using enum Credentials;
    const Operation rows[] = {
        {QStringLiteral("fiscal_service_detect"), Fiscal, None, printerListAnswer, QStringLiteral("service/detect")},
        {QStringLiteral("fiscal_printers"), Fiscal, None, printerListAnswer, QStringLiteral("printers")},
        {QStringLiteral("fiscal_printer_status"), Fiscal, None, statusAnswer,
            QStringLiteral("printers/{PRINTER_ID}/status")},
        {QStringLiteral("fiscal_set_printer_datetime"), Fiscal, None, setDateTimeAnswer,
            QStringLiteral("printers/{PRINTER_ID}/datetime")},
        {QStringLiteral("fiscal_current_cash"), Fiscal, None, cashAnswer, QStringLiteral("printers/{PRINTER_ID}/cash")},
        {QStringLiteral("fiscal_x_report"), Fiscal, None, xReportAnswer,
            QStringLiteral("printers/{PRINTER_ID}/xreport")},
        {QStringLiteral("fiscal_z_report"), Fiscal, None, zReportAnswer,
            QStringLiteral("printers/{PRINTER_ID}/zreport")},
        {QStringLiteral("fiscal_duplicate"), Fiscal, None, duplicateAnswer,
            QStringLiteral("printers/{PRINTER_ID}/duplicate")},
        {QStringLiteral("fiscal_reset"), Fiscal, None, resetAnswer, QStringLiteral("printers/{PRINTER_ID}/reset")},
        {QStringLiteral("fiscal_receipt"), Fiscal, None, receiptAnswer,
            QStringLiteral("printers/{PRINTER_ID}/receipt")},
        // Both reversals share a path; the body's reason tells them apart.
        {QStringLiteral("fiscal_reversal_receipt"), Fiscal, None, reversalAnswer,
            QStringLiteral("printers/{PRINTER_ID}/reversalreceipt")},
    };
    operations.insert(operations.end(), std::begin(rows), std::end(rows));
}

} // namespace standin
