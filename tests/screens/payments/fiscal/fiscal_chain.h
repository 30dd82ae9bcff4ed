// A fiscal job run against the stand-in's fiscal printer over loopback HTTP; the business server's answers are
// scripted per operation, so each step of the chain can be broken on its own.
#pragma once

#include "core/core.h"
#include "core/settings/deployment_settings.h"
#include "platform/clock.h"
#include "platform/http.h"
#include "screens/payments/fiscal/fiscal_job.h"
#include "standin/standin_server.h"
#include "test_clock.h"

#include <QString>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

class FiscalChain {
public:
    explicit FiscalChain(bool pos = true);

    // Runs the event loop until the job has ended and nothing is in flight.
    void settle();

    // The business server's answer to an operation: XML text, or none for a failed request.
    void answer(Operation operation, std::optional<QString> xml) { business[operation] = std::move(xml); }
    // An answer for the next call only, before the standing one; several queue up in order.
    void answerNext(Operation operation, std::optional<QString> xml) { next[operation].push_back(std::move(xml)); }
    // An answer made at each call, before any scripted one: a small business server of the test's own.
    void respond(Operation operation, std::function<std::optional<QString>()> make)
    {
        handlers[operation] = std::move(make);
    }
    // Set by a handler: its request is never answered (the application is about to be killed), and `settle` stops.
    bool held = false;
    // Checked while settling: once it says so, the application is about to be killed, as when `held` is set.
    std::function<bool()> killWhen;
    // Ends the application as a kill does and starts it again on the same data folder, signed in as the same
    // user: only what the store held is kept.
    void restart();

    // The operations sent, in order.
    std::vector<Operation> sentOperations() const;

    standin::StandinServer server;
    standin::FiscalDevice& printer() { return server.state().fiscal.printers.front(); }
    Clock clock{Clock::Mode::Virtual, testStartsAt};
    HttpClient http;
    Platform platform;
    std::shared_ptr<DeploymentSettings> settings = std::make_shared<DeploymentSettings>();
    QTemporaryDir dataFolder;
    std::unique_ptr<Core> core;

    struct Sent {
        Operation operation;
        bool cancellable;
        QByteArray body;
    };
    std::vector<Sent> sent;
    std::vector<FiscalDialog> dialogs;
    std::vector<QString> reports;
    int backs = 0;
    std::map<Switch, bool> switches;
    qint64 serverClockOffsetMs = 0; // the server time's distance from the chain's clock

private:
    void wire();
    void dispatch(Operation operation);
    void watchLoader();

    std::map<Operation, std::optional<QString>> business;
    std::map<Operation, std::function<std::optional<QString>()>> handlers;
    std::map<Operation, std::deque<std::optional<QString>>> next;
    int pending = 0;
};

// Fixture texts of the business server.
QString orderAnswer(const QStringList& salePrintNumbers = {});
QString transactionAnswer(const char* totalAmount, const char* credit, const QString& prints = {});
