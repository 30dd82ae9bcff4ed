#include "screens/payments/fiscal/fiscal_chain.h"

#include "core/texts/messages.h"
#include "documents/fiscal/fiscal_print_record.h"
#include "screens/payments/fiscal/fiscal_job_wiring.h"
#include "server/operation_loader.h"
#include "server/request_builder.h"
#include "server/settings_store.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

FiscalChain::FiscalChain(bool pos)
    : server(standin::SettingsFile::bundled(), standin::Options{})
{
    // A fatal gtest assertion returns from its function, which a constructor does not allow, so a
    // failed start is only recorded and the setup goes on.
    QString error;
    EXPECT_TRUE(server.start(&error)) << error.toStdString();
    settings->pos = pos;
    settings->fiscalServiceUrl = server.fiscalServiceUrl();
    platform.clock = &clock;
    platform.http = &http;
    clock.setNow(QDateTime(QDate(2026, 3, 5), QTime(10, 0)));
    // The stand-in's servers and its printer keep the chain's time.
    server.state().books.clock = [this] { return clock.now(); };
    server.state().fiscal.clock = server.state().books.clock;
    platform.dataDir = dataFolder.path();
    wire();
}

// Serves both the first start and each restart. The settings, the platform and the data folder
// have to be ready before it, because the new Core is built on them.
void FiscalChain::wire()
{
    core = std::make_unique<Core>(platform, settings);
    core->login.username = QStringLiteral("demo");
    core->user.language = 0; // English
    core->documents.fiscalPrinter
        = {printer().serialNumber, printer().manufacturer, printer().model, QStringLiteral("32"), QStringLiteral("42")};
    core->documents.payment.printDocument = false;

    // The job runs on the real operation loader; the account configuration step and the business server are
    // played here.
    fiscalJobWire(*core);
    // The loader's errors join the job's own dialogs in one list, so a test sees them in the order
    // shown. The callback that comes with an error is dropped and never called.
    core->hooks.showError = [this](Message row, std::function<void()>) {
        const MessageText text = messageText(row, core->user.language);
        dialogs.push_back({text.name, text.info, {}, {}});
    };
    FiscalJobLink& link = core->fiscal.link;
    // The request has to be built first: the recorded body is copied from it, and the loader sends
    // it afterwards.
    link.send = [this](Operation operation, bool cancellable) {
        dataControlSetRequest(*core, operation);
        sent.push_back({operation, cancellable, core->dataControls[operation].request.json.toUtf8()});
        dispatch(operation);
    };
    link.show = [this](const FiscalDialog& dialog) { dialogs.push_back(dialog); };
    link.report = [this](const QString& text) { reports.push_back(text); };
    // A switch the test never set reads as off, since the map's operator[] adds it as false.
    link.switchOn = [this](Switch which) { return switches[which]; };
    // Both forms come from one shifted moment, so they cannot disagree. An offset of 151000 ms at
    // 10:00:00 gives a server time of 10:02:31.
    link.serverTime = [this]() {
        const QDateTime now = clock.now().addMSecs(serverClockOffsetMs);
        return std::optional(
            FiscalServerTime{now.toMSecsSinceEpoch(), now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))});
    };
    link.back = [this]() { ++backs; };
    if (qEnvironmentVariableIsSet("FISCAL_TRACE"))
        core->hooks.addToConsole = [](const QString& line) { qInfo("%s", qPrintable(line)); };
}

void FiscalChain::restart()
{
    // The killed run's request in flight is never answered. What the store holds was written when it changed.
    held = false;
    pending = 0;
    // The old Core has to be gone before `wire` makes the next one. Assigning over it would build
    // the new one while the old still existed on the same data folder. The scripts and the
    // recorded lists belong to the chain and carry on.
    core->fiscal.link = {};
    core.reset();
    wire();
    sharedObjectGetData(*core);
}

// Fiscal operations go through the real loader and HTTP; others are answered from the scripts. A
// handler comes first, then the queue for the next call, then the standing answer, and an
// operation with none of these fails.
void FiscalChain::dispatch(Operation operation)
{
    ++pending;
    if (operationRow(operation).type != OperationType::FiscalData) {
        // The business server's answer comes later, as the loader's would.
        QTimer::singleShot(0, [this, operation]() {
            // Counted off before the answer is handed over, because the success or failure
            // function may send the next request at once.
            --pending;
            DataControl& control = core->dataControls[operation];
            if (const auto made = handlers.find(operation); made != handlers.end()) {
                const std::optional<QString> answer = made->second();
                // Looked at only after the handler has run, since it is the handler that sets it.
                // Neither function is called then, so the job stays waiting.
                if (held)
                    return;
                if (!answer) {
                    dialogs.push_back({QStringLiteral("Error"), QStringLiteral("server error"), {}, {}});
                    if (control.failureFunction)
                        control.failureFunction(*core);
                    return;
                }
                control.result.load_string(answer->toUtf8().constData());
                if (control.successFunction)
                    control.successFunction(*core);
                return;
            }
            std::optional<QString> queued;
            // Kept apart from the queued value because a queued answer may itself be a failure.
            // With an empty optional queued and XML standing, the next call fails and the one
            // after it gets the XML.
            const bool once = !next[operation].empty();
            if (once) {
                queued = next[operation].front();
                next[operation].pop_front();
            }
            const auto standing = business.find(operation);
            const std::optional<QString> scripted = once ? queued
                : standing == business.end()             ? std::nullopt
                                                         : standing->second;
            if (!scripted) {
                // The loader shows the server's error, then tells the operation.
                dialogs.push_back({QStringLiteral("Error"), QStringLiteral("server error"), {}, {}});
                if (control.failureFunction)
                    control.failureFunction(*core);
                return;
            }
            control.result.load_string(scripted->toUtf8().constData());
            if (control.successFunction)
                control.successFunction(*core);
        });
        return;
    }
    dataControlLoading(*core);
    // The loader calls the handler or the failure function; either way the request is no longer in flight.
    QTimer::singleShot(0, [this]() { watchLoader(); });
}

// Looks again every 5 ms while the loader is active and lowers `pending` once it is idle, whether
// the request succeeded or failed.
void FiscalChain::watchLoader()
{
    if (core->link.dataControlLoader.active()) {
        QTimer::singleShot(5, [this]() { watchLoader(); });
        return;
    }
    --pending;
}

// The 10 second limit runs on real time, not on the chain's virtual clock, so a stuck job cannot
// hang the test run.
void FiscalChain::settle()
{
    QElapsedTimer guard;
    guard.start();
    while (!held && (fiscalJobRunning(*core) || pending > 0) && guard.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (killWhen && killWhen()) {
            // Cleared so that it fires once; otherwise the first `settle` after a restart could
            // stop on the same condition.
            killWhen = nullptr;
            held = true;
        }
    }
    EXPECT_TRUE(held || !fiscalJobRunning(*core)) << "the job never ended";
}

std::vector<Operation> FiscalChain::sentOperations() const
{
    std::vector<Operation> operations;
    for (const Sent& s : sent)
        operations.push_back(s.operation);
    return operations;
}

QString orderAnswer(const QStringList& salePrintNumbers)
{
    QString prints;
    for (qsizetype k = 0; k < salePrintNumbers.size(); ++k) {
        const FiscalPrintRecord record{salePrintNumbers[k], QStringLiteral("2026-03-01T09:00:00"), QStringLiteral("40"),
            QStringLiteral("02000001"), QStringLiteral("USN-7"), {}};
        // The record is JSON placed inside XML, so its markup characters have to be escaped for
        // the document to parse.
        prints += QStringLiteral("<order lines=\"%1\"><print>%2</print></order>")
                      .arg(k + 1)
                      .arg(QString::fromUtf8(record.toJson()).toHtmlEscaped());
    }
    return QStringLiteral("<data><o><fsn>USN-7</fsn><ls>"
                          "<l li=\"1\"><n>Сок</n><q>2</q><t>25</t><vat>5</vat></l>"
                          "<l li=\"2\"><n>Вода</n><q>1</q><t>25</t><vat>5</vat></l>"
                          "<l li=\"3\"><n>Чай</n><q>4</q><t>33.33</t><vat>6.67</vat></l>"
                          "</ls><return_fiscal_prints>%1</return_fiscal_prints></o></data>")
        .arg(prints);
}

// One amount fills `ta`, `oa` and the line's `a`, while `pa` stays 0. `prints` goes in as given,
// so the caller escapes it. The three texts are filled in by one call, so a percent sign inside
// `prints` is not taken for a place marker.
QString transactionAnswer(const char* totalAmount, const char* credit, const QString& prints)
{
    return QStringLiteral("<data><t i=\"T1\" ta=\"%1\" oa=\"%1\" pa=\"0\"><pt i=\"1\"/>"
                          "<fiscal_print_json>%3</fiscal_print_json>"
                          "<ls><l a=\"%1\"><d i=\"5\" n=\"100\" d=\"2026-03-01\" cr=\"%2\">Поръчка</d></l></ls>"
                          "</t></data>")
        .arg(QString::fromLatin1(totalAmount), QString::fromLatin1(credit), prints);
}
