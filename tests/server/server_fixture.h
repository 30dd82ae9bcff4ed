// A Core wired to the server link, with its platform on a virtual clock, a keychain in memory, a temporary data
// folder and scripted servers on loopback; the dialogs, toasts and screen changes it asks for are recorded.
#pragma once

#include "core/core.h"
#include "core/settings/deployment_settings.h"
#include "platform/clock.h"
#include "platform/http.h"
#include "platform/keychain.h"

#include <QAbstractHttpServer>
#include <QHttpServerRequest>
#include <QPointer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

struct ScriptedReply {
    enum class Kind { Answer, Cut, Drop, Hold }; // Hold keeps the connection open and never answers
    Kind kind = Kind::Answer;
    int status = 200;
    QByteArray body;
    QByteArray contentType = "text/xml; charset=utf-8";
    QList<QPair<QByteArray, QByteArray>> headers;

    static ScriptedReply xml(const QByteArray& body, int status = 200);
};

struct ReceivedRequest {
    QString path;
    FormFields fields;
    QByteArray body;
    QByteArray contentType;
};

// Answers each request with the reply its route gives; "config", "business" and "fiscal" by path.
class ScriptedServers : public QAbstractHttpServer {
public:
    using Route = std::function<ScriptedReply(const ReceivedRequest&)>;
    ScriptedServers();
    quint16 port() const { return m_port; }
    QString base(const char* server) const;
    Route config;
    Route business;
    Route fiscal;
    std::vector<ReceivedRequest> received;
    std::vector<QPointer<QTcpSocket>> held;
    int count(const char* server) const;

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    quint16 m_port = 0;
};

// Records what the server link shows.
struct Shown {
    std::vector<int> errors; // message rows
    std::vector<QString> errorTexts; // generic dialogs' texts
    std::vector<QString> warnings; // questions' titles
    std::vector<QString> toasts;
    std::vector<QString> alerts;
    int screenChanges = 0;
    int loadingHidden = 0;
    int backs = 0;
    int loginScreens = 0;
    std::function<void()> warningConfirm;
    std::function<void()> warningCancel;
};

class ServerTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new Core on the same data folder, as after a restart.
    void restart();
    // Processes events until the condition holds (network completions arrive as events); false after 5 s.
    bool waitUntil(const std::function<bool()>& condition);
    // Sends an operation through the loading screen and waits until no request of the link is in flight.
    void send(Operation operation);
    void settle();

    // A good account configuration answer pointing at the scripted business server, with these switches.
    QByteArray configAnswer(const QString& switches = {}) const;
    QString fileText(const QString& name) const;

    QTemporaryDir m_dir;
    std::unique_ptr<Clock> m_clock;
    std::unique_ptr<HttpClient> m_http;
    MemoryKeychain m_keychain;
    Platform m_platform;
    std::shared_ptr<DeploymentSettings> m_settings;
    std::unique_ptr<ScriptedServers> m_servers;
    std::unique_ptr<Core> m_core;
    Shown m_shown;
    int m_handled = 0; // calls of the test's own result handler
};
