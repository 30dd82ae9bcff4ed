/*
 * Runs a Core against HTTP servers on the loopback address and records what the Core asks the user
 * interface to show. A request reaches handleRequest, is stored in received, and is then answered
 * by the route its path selects. SetUp builds the clock, HTTP client, servers and settings before
 * restart() makes the Core on top of them, and restart() may be called again to start anew on the
 * same data folder. Tests call send(), which starts an operation and runs the event loop until
 * network and cache are idle, and then read m_shown, m_handled and the received requests.
 */
#include "server_fixture.h"

#include "server/operation_loader.h"
#include "server/result_cache.h"
#include "server/server_link.h"

#include <QDir>
#include <QFile>
#include <QHttpServerResponder>
#include <QTest>
#include <QTimer>

ScriptedReply ScriptedReply::xml(const QByteArray& body, int status)
{
    ScriptedReply reply;
    reply.body = body;
    reply.status = status;
    return reply;
}

ScriptedServers::ScriptedServers()
{
    // Port 0 lets the system choose a free port, so test processes can run side by side. listen()
    // returns 0 on failure, which SetUp checks.
    m_port = listen(QHostAddress::LocalHost, 0);
}

QString ScriptedServers::base(const char* server) const
{
    return QStringLiteral("http://127.0.0.1:%1/%2").arg(m_port).arg(QLatin1String(server));
}

int ScriptedServers::count(const char* server) const
{
    // The slash on both sides makes the match a whole path segment: "config" counts "/config/x"
    // but not "/configuration/x".
    const QString prefix = QLatin1Char('/') + QLatin1String(server) + QLatin1Char('/');
    return static_cast<int>(
        std::count_if(received.begin(), received.end(), [&](const auto& r) { return r.path.startsWith(prefix); }));
}

// Returns true on every path, which tells the base class that the request is taken, whatever kind
// of reply was chosen.
bool ScriptedServers::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    ReceivedRequest got;
    got.path = request.url().path();
    got.body = request.body();
    got.contentType = request.value("content-type");
    // A JSON body has no form fields; fields stays empty for it and a test has to look at body.
    if (!got.contentType.startsWith("application/json"))
        got.fields = FormFields::decode(got.body);
    // Recorded before the route runs, so a dropped, cut or held request counts too, and a route
    // that reads received finds its own request there.
    received.push_back(got);
    const Route* route = got.path.startsWith(QStringLiteral("/config/")) ? &config
        : got.path.startsWith(QStringLiteral("/business/"))              ? &business
        : got.path.startsWith(QStringLiteral("/fiscal/"))                ? &fiscal
                                                                         : nullptr;
    // A path outside the three servers, or a route that was never set, gets an empty but
    // well-formed document.
    ScriptedReply reply = route && *route ? (*route)(got) : ScriptedReply::xml("<data/>");
    if (reply.kind == ScriptedReply::Kind::Drop) {
        QPointer<QTcpSocket> dropped(socket);
        // The abort waits for the next turn of the event loop instead of pulling the socket away
        // inside the server's own call. The QPointer covers a socket that is deleted before then.
        QTimer::singleShot(0, this, [dropped] {
            if (dropped)
                dropped->abort();
        });
        return true;
    }
    if (reply.kind == ScriptedReply::Kind::Hold) {
        held.emplace_back(socket);
        return true;
    }
    if (reply.kind == ScriptedReply::Kind::Cut) {
        // Promises more than it sends, then closes the connection.
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: 4000\r\n\r\n<data><ps>");
        // Only the ten bytes of "<data><ps>" follow a header that promises 4000, so the client
        // sees the body end early. disconnectFromHost, unlike abort, lets written bytes leave
        // first.
        socket->flush();
        QPointer<QTcpSocket> cut(socket);
        QTimer::singleShot(0, this, [cut] {
            if (cut)
                cut->disconnectFromHost();
        });
        return true;
    }
    QHttpServerResponder responder = makeResponder(request, socket);
    responder.writeStatusLine(QHttpServerResponder::StatusCode(reply.status));
    responder.writeHeader("Content-Type", reply.contentType);
    responder.writeHeader("Content-Length", QByteArray::number(reply.body.size()));
    for (const auto& [name, value] : reply.headers)
        responder.writeHeader(name, value);
    responder.writeBody(reply.body);
    return true;
}

void ScriptedServers::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket)
{
    QHttpServerResponder responder = makeResponder(request, socket);
    responder.write(QHttpServerResponder::StatusCode::NotFound);
}

void ServerTest::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    m_clock = std::make_unique<Clock>(Clock::Mode::Virtual);
    // The same moment as the dt element in configAnswer(), so application and server agree on the
    // time.
    m_clock->setNow(QDateTime(QDate(2026, 3, 2), QTime(9, 30)));
    m_http = std::make_unique<HttpClient>();
    m_servers = std::make_unique<ScriptedServers>();
    ASSERT_NE(m_servers->port(), 0);
    m_settings
        = std::make_shared<DeploymentSettings>(loadDeploymentSettingsFile(QString::fromLatin1(bundledSettingsPath)));
    // The addresses are known only once the servers listen, and they must be in the settings
    // before restart() makes the Core.
    m_settings->configurationServerUrl = m_servers->base("config");
    m_settings->fiscalServiceUrl = m_servers->base("fiscal");
    m_servers->config = [this](const ReceivedRequest&) { return ScriptedReply::xml(configAnswer()); };
    m_platform.clock = m_clock.get();
    m_platform.http = m_http.get();
    m_platform.keychain = &m_keychain;
    m_platform.dataDir = m_dir.filePath(QStringLiteral("data"));
    QDir().mkpath(m_platform.dataDir);
    restart();
}

void ServerTest::TearDown()
{
    // The Core ends first, while the clock, the HTTP client and the servers it uses still live.
    m_core.reset();
}

void ServerTest::restart()
{
    // Without this line the assignment below would build the new Core while the old one still had
    // the same files open. Ending the old one first also lets its last write land before the new
    // one reads.
    m_core.reset();
    m_core = std::make_unique<Core>(m_platform, m_settings);
    Core& core = *m_core;
    serverLinkWire(core);
    Hooks& hooks = core.hooks;
    // The loading screen appears at once here; removing it ends the operation as the real one does.
    hooks.showLoading = [&core](bool) { core.uiHooks.accountConfigCheck(); };
    hooks.hideLoading = [this, &core] {
        ++m_shown.loadingHidden;
        core.uiHooks.cancelPendingOperation();
    };
    // Like the other dialogs here, it ends the pending operation at once, as no one will press a
    // button. The callback it is given is not called.
    hooks.showError = [this, &core](Message row, std::function<void()>) {
        m_shown.errors.push_back(static_cast<int>(row));
        core.uiHooks.cancelPendingOperation();
    };
    hooks.showErrorText
        = [this, &core](const Markup&, const Markup& text, std::optional<Label>, std::function<void()>) {
              m_shown.errorTexts.push_back(text.plainText());
              core.uiHooks.cancelPendingOperation();
          };
    hooks.showWarning = [this, &core](const Markup& title, const Markup&, Label, Label, std::function<void()> cancel,
                            std::function<void()> confirm) {
        m_shown.warnings.push_back(title.plainText());
        // Kept so that a test can answer the question itself by calling one of the two.
        m_shown.warningCancel = std::move(cancel);
        m_shown.warningConfirm = std::move(confirm);
        core.uiHooks.cancelPendingOperation();
    };
    hooks.showAlert = [this](const Markup& text, std::function<void()>) { m_shown.alerts.push_back(text.plainText()); };
    hooks.showToast = [this](const Markup& text) { m_shown.toasts.push_back(text.plainText()); };
    hooks.changeScreen = [this, &core] {
        ++m_shown.screenChanges;
        core.navigation.currentScreen = core.navigation.nextScreen;
    };
    hooks.actionBarBack = [this] { ++m_shown.backs; };
    hooks.loginScreenBuild = [this] { ++m_shown.loginScreens; };
    // Every operation's answer reaches a handler the test can count; tests of the real handlers register them.
    for (DataControl& row : core.dataControls.rows)
        row.successFunction = [this](Core&) { ++m_handled; };
    // Starting comes after the hooks are in place, because the start can already show an error or
    // ask for the login screen.
    serverLinkStart(core);
    waitUntil([&core] { return !cacheBusy(core); });
}

bool ServerTest::waitUntil(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, 5000);
}

void ServerTest::settle()
{
    // Both must be idle at the same moment, since an operation may pass from the cache to the
    // network and back. The event pass after it delivers what was queued last.
    waitUntil([this] { return m_http->inFlight() == 0 && !cacheBusy(*m_core); });
    QCoreApplication::processEvents();
}

void ServerTest::send(Operation operation)
{
    dataControlSend(*m_core, operation);
    settle();
}

QByteArray ServerTest::configAnswer(const QString& switches) const
{
    QString ss;
    // "27=1,2=0" becomes two s elements, i=27 v=1 and i=2 v=0. An entry without "=" gets an empty
    // v, and an empty text gives no elements.
    for (const QString& entry : switches.split(u',', Qt::SkipEmptyParts)) {
        const QStringList pair = entry.split(u'=');
        ss += QStringLiteral("<s i=\"%1\" v=\"%2\"/>").arg(pair.value(0), pair.value(1));
    }
    // The t value is the d time in milliseconds since the epoch, read as UTC: 1772443800 seconds
    // is 2026-03-02 09:30:00.
    return QStringLiteral("<data><c><asps u=\"%1\" sa=\"1\"/><es du=\"SRV\" d=\"DEMO\"/><ss>%2</ss><lr/></c>"
                          "<dt d=\"2026-03-02 09:30:00\" t=\"1772443800000\"/></data>")
        .arg(m_servers->base("business"), ss)
        .toUtf8();
}

QString ServerTest::fileText(const QString& name) const
{
    QFile file(QDir(m_platform.dataDir).filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Latin-1 maps each byte to one character, so binary files can be searched for ASCII text;
    // Cyrillic text would not be found this way.
    return QString::fromLatin1(file.readAll());
}
