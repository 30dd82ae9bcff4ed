/*
 * Plays three servers, configuration, business and fiscal, on one local port and tells them apart
 * by path. handleRequest() finds the operation, checks credentials where the operation needs them,
 * and settles whether a configured failure, an override file, a replayed answer, a refusal or the
 * handler decides the outcome. It logs that outcome before anything goes out on the socket. The
 * handlers share one ServerState, which also keeps the first answer to each document token. The
 * server addresses are usable only after start() has succeeded, because they contain the port.
 */
#include "standin/standin_server.h"

#include "standin/business_fields.h"
#include "standin/scrambling.h"

#include <QDir>
#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTimer>
#include <memory>

namespace standin {
namespace {

// The servers' clock: read from the clock file at each use when there is one (it stands between writes, and a
// moment that cannot be read leaves the last one read); else the system's clock, or one set to `startsAt` now that
// runs on at the same pace.
std::function<QDateTime()> serverClock(const Options& options)
{
    if (!options.clockFile.isEmpty()) {
        // Shared, because ServerState copies the clock into the books and the fiscal service:
        // every copy must fall back to the same last moment. The pointer also lets the const
        // lambda store a new one.
        auto last = std::make_shared<QDateTime>(options.startsAt);
        return [path = options.clockFile, last] {
            if (const QDateTime read = readClockFile(path); read.isValid())
                *last = read;
            return *last;
        };
    }
    if (!options.startsAt.isValid())
        return [] { return QDateTime::currentDateTime(); };
    // The distance is taken once and added to every reading: a start one hour ahead gives 3600000
    // ms, and the clock then runs on from there.
    const qint64 ahead = QDateTime::currentDateTime().msecsTo(options.startsAt);
    return [ahead] { return QDateTime::currentDateTime().addMSecs(ahead); };
}

// The interface version the application puts into the configuration server's address.
const QString kConfigurationPath = QStringLiteral("/config/1003026/request.php");
const QString kBusinessPath = QStringLiteral("/business/request.ashx");
const QString kPrintsPrefix = QStringLiteral("/business/prints/");
const QString kFiscalPrefix = QStringLiteral("/fiscal/");
const QString kSessionHeader = QStringLiteral("Vantor-SessionId");

enum class HttpStatus { Ok = 200, NotFound = 404, MethodNotAllowed = 405, InternalServerError = 500 };

const char* serverName(ServerKind kind)
{
    switch (kind) {
    case ServerKind::Configuration:
        return "configuration";
    case ServerKind::Business:
        return "business";
    case ServerKind::Fiscal:
        return "fiscal";
    }
    return "";
}

// The log shows these names as the outcome of a request that a configured failure has shaped.
const char* failName(FailMode mode)
{
    switch (mode) {
    case FailMode::Drop:
        return "drop";
    case FailMode::Hang:
        return "hang";
    case FailMode::Garbage:
        return "garbage";
    case FailMode::Http500:
        return "http500";
    case FailMode::LostAnswer:
        return "lost-answer";
    case FailMode::HeldAnswer:
        return "held-answer";
    case FailMode::RefusedOnce:
        return "refused-once";
    }
    return "";
}

// The title is inserted without escaping, as both page title and heading, so it has to be plain
// text free of markup.
Answer htmlPage(HttpStatus status, const QString& title)
{
    Answer answer;
    answer.status = int(status);
    answer.contentType = "text/html; charset=utf-8";
    answer.body
        = QStringLiteral("<!DOCTYPE html><html><head><title>%1</title></head><body><h1>%1</h1><hr></body></html>")
              .arg(title)
              .toUtf8();
    return answer;
}

// A body cut short in the middle of a tag, with an unescaped "&": no reader takes it.
Answer garbageFor(ServerKind kind)
{
    Answer answer;
    if (kind == ServerKind::Fiscal) {
        answer.contentType = "application/json";
        answer.body = "{\"ok\": tru";
    } else {
        answer.body = QStringLiteral("<data><ps><p i=\"30001\">Сок & <").toUtf8();
    }
    return answer;
}

// Compares segment by segment, with {PRINTER_ID} standing for exactly one segment of any content.
// The pattern "a/{PRINTER_ID}" matches "a/7" but not "a/7/b", whose segment count differs; a
// trailing slash counts as one more, empty segment.
bool fiscalPathMatches(const QString& pattern, const QString& path)
{
    const QStringList want = pattern.split(QLatin1Char('/'));
    const QStringList got = path.split(QLatin1Char('/'));
    if (want.size() != got.size())
        return false;
    for (qsizetype i = 0; i < want.size(); ++i)
        if (want[i] != QLatin1String("{PRINTER_ID}") && want[i] != got[i])
            return false;
    return true;
}

} // namespace

// `serverState` is built from `options`, and `log` from `serverState`. Members are initialised in
// the order of their declaration, so the class has to declare them in that order.
StandinServer::StandinServer(SettingsFile settings, Options startOptions, QObject* parent)
    : QAbstractHttpServer(parent)
    , options(std::move(startOptions))
    , serverState(std::move(settings), options.size, serverClock(options))
    , operations(operationTable())
    , log(PasswordGuard(serverState.company.users, serverState.settings.encryptKey()))
{
    // operationOf() and fiscalOperationOf() return pointers to elements of this list, so it must
    // not change while a request is being handled.
    addFiscalPrinterOperations(operations);
    serverState.fiscal.configure(options);
    // Applied after ServerState has set its defaults, so a switch given in the options replaces
    // the default with the same number.
    for (const auto& [number, value] : options.switches)
        serverState.switches[number] = value;
    if (options.mangle)
        mangler.emplace(*options.mangle);
}

bool StandinServer::start(QString* error)
{
    // The log is opened first, so that a path that cannot be written fails the start before a port
    // is taken.
    if (!log.open(options.logFile)) {
        *error = QStringLiteral("Cannot write the log %1").arg(options.logFile);
        return false;
    }
    // listen() returns the port really in use, which matters when the options ask for port 0 and
    // the system picks one; a result of 0 means failure.
    listeningPort = listen(QHostAddress::LocalHost, options.port);
    if (listeningPort == 0) {
        *error = QStringLiteral("Cannot listen on port %1").arg(options.port);
        return false;
    }
    // Can be stored only now, since the address contains the port.
    serverState.businessServerUrl = businessServerUrl();
    return true;
}

// The three addresses stop short of the request path. Their last parts must agree with the
// beginnings of kConfigurationPath, kBusinessPath and kFiscalPrefix, by which handleRequest()
// recognises the server.
QString StandinServer::configurationServerUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1/config").arg(listeningPort);
}

QString StandinServer::businessServerUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1/business").arg(listeningPort);
}

QString StandinServer::fiscalServiceUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1/fiscal").arg(listeningPort);
}

QByteArray StandinServer::settingsPointedHere() const
{
    return serverState.settings.pointedAt(configurationServerUrl(), fiscalServiceUrl());
}

// Fiscal operations are left out because they are found by their path and need no action code.
QStringList StandinServer::labelsWithoutActionCode() const
{
    QStringList missing;
    for (const Operation& operation : operations)
        if (operation.server != ServerKind::Fiscal && serverState.settings.actionCode(operation.label).isEmpty())
            missing << operation.label;
    return missing;
}

// Any countdown left for the label is dropped, so a failure set here stays until it is replaced or
// removed; no mode removes it.
void StandinServer::setFailure(const QString& label, std::optional<FailMode> mode)
{
    options.failuresLeft.erase(label);
    if (mode)
        options.failures[label] = *mode;
    else
        options.failures.erase(label);
}

// Both servers route by the action code in `a`; a code some operations share goes to the one this server answers.
const Operation* StandinServer::operationOf(Call& call, Answer* refusal) const
{
    const QString code = call.fields.value(QStringLiteral("a"));
    const QStringList labels = serverState.settings.labelsOf(code);
    const ErrorSide side = errorSideOf(call.server);
    const Operation* elsewhere = nullptr;
    for (const QString& label : labels) {
        for (const Operation& operation : operations) {
            if (operation.label != label)
                continue;
            if (operation.server == call.server) {
                call.label = label;
                return &operation;
            }
            // The search goes on after a match on another server, because a later label or
            // operation with the same code may still belong to this one.
            elsewhere = &operation;
        }
    }
    // Even a refused call gets a label in all three cases, since failures, override files and the
    // log go by it.
    if (elsewhere) {
        call.label = elsewhere->label;
        *refusal = errorAnswer(side, ErrorCode::UnknownOperation,
            QStringLiteral("Операцията %1 не е на този сървър.").arg(elsewhere->label));
    } else if (!labels.isEmpty()) {
        // The settings know the code, but no operation in the table carries any of its labels.
        call.label = labels.first();
        *refusal = errorAnswer(side, ErrorCode::UnknownOperation,
            QStringLiteral("Тестовият сървър още не отговаря на %1.").arg(call.label));
    } else {
        call.label = QStringLiteral("unknown");
        *refusal
            = errorAnswer(side, ErrorCode::UnknownOperation, QStringLiteral("Непозната операция \"%1\".").arg(code));
    }
    return nullptr;
}

// The first matching pattern wins, so the order of the table decides where {PRINTER_ID} could also
// cover a literal segment of another pattern.
const Operation* StandinServer::fiscalOperationOf(Call& call) const
{
    const QString below = call.path.mid(kFiscalPrefix.size());
    for (const Operation& operation : operations) {
        if (operation.server == ServerKind::Fiscal && fiscalPathMatches(operation.fiscalPath, below)) {
            call.label = operation.label;
            return &operation;
        }
    }
    call.label = QStringLiteral("unknown");
    return nullptr;
}

// The credential block of the business server: database, user and language scrambled, the user name plain.
void StandinServer::checkCredentials(Call& call, Answer* refusal) const
{
    const QString key = serverState.settings.encryptKey();
    const auto database = unscramble(call.fields.value(QStringLiteral("d")), key);
    const auto password = unscramble(call.fields.value(QStringLiteral("p")), key);
    const auto language = unscramble(call.fields.value(QStringLiteral("l")), key);
    // The database comes first because it leads to the account, and the user name is looked up
    // within that account.
    const Account* account = database ? serverState.company.accountOfDatabase(*database) : nullptr;
    if (!account) {
        *refusal = errorAnswer(ErrorSide::Business, ErrorCode::UnknownDatabase,
            QStringLiteral("Базата данни \"%1\" не е намерена.").arg(database.value_or(QString())));
        return;
    }
    const User* user = serverState.company.user(account->code, call.fields.value(QStringLiteral("u")));
    // A password that cannot be unscrambled is treated like a wrong one, and an unknown user gets
    // the same answer.
    if (!user || !password || *password != user->password) {
        *refusal = errorAnswer(
            ErrorSide::Business, ErrorCode::WrongPassword, QStringLiteral("Грешно потребителско име или парола!"));
        return;
    }
    if (!user->trader) {
        *refusal
            = errorAnswer(ErrorSide::Business, ErrorCode::NotATrader, QStringLiteral("Потребителят не е търговец!"));
        return;
    }
    if (!language || (*language != QLatin1String("bg") && *language != QLatin1String("en"))) {
        *refusal = errorAnswer(ErrorSide::Business, ErrorCode::UnknownOperation, QStringLiteral("Непознат език."));
        return;
    }
    // Set only after every check has passed. handleRequest() reads a null user as a refusal, and
    // gives the session header only to calls that have one.
    call.user = user;
}

Answer StandinServer::printPage(const QString& fileName) const
{
    // ".html" has five characters, so "x.html" is looked up as "x". A name without that ending is
    // looked up whole, but the next test refuses it whatever was found.
    const auto page
        = serverState.books.printPages.find(fileName.chopped(fileName.endsWith(QLatin1String(".html")) ? 5 : 0));
    if (!fileName.endsWith(QLatin1String(".html")) || page == serverState.books.printPages.end())
        return htmlPage(HttpStatus::NotFound, QStringLiteral("404 Not Found"));
    Answer answer;
    answer.contentType = "text/html; charset=utf-8";
    answer.body = page->second;
    return answer;
}

// The file is read anew at each request, so an edited answer takes effect without a restart. If
// both files exist, the .xml one wins. A call that could not be routed has the label "unknown" and
// can be overridden under that name.
std::optional<Answer> StandinServer::overrideOf(const QString& label) const
{
    if (options.answersDir.isEmpty())
        return std::nullopt;
    const QDir dir(options.answersDir);
    const std::pair<const char*, QByteArray> kinds[]
        = {{".xml", "text/xml; charset=utf-8"}, {".json", "application/json; charset=utf-8"}};
    for (const auto& [suffix, contentType] : kinds) {
        QFile file(dir.filePath(label + QLatin1String(suffix)));
        if (file.open(QIODevice::ReadOnly)) {
            Answer answer;
            answer.contentType = contentType;
            answer.body = file.readAll();
            return answer;
        }
    }
    return std::nullopt;
}

// Returns false only for a path that belongs to none of the servers, and Qt then calls
// missingHandler(). True means the socket has been dealt with, even if nothing is sent on it.
bool StandinServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    Call call;
    call.path = request.url().path();
    call.body = request.body();
    call.contentType = request.value("Content-Type");
    // Print pages are served ahead of the routing, so they are neither logged nor touched by
    // configured failures.
    if (call.path.startsWith(kPrintsPrefix)) {
        respond(request, socket, printPage(call.path.mid(kPrintsPrefix.size())));
        return true;
    }
    if (call.path == kConfigurationPath)
        call.server = ServerKind::Configuration;
    else if (call.path == kBusinessPath)
        call.server = ServerKind::Business;
    else if (call.path.startsWith(kFiscalPrefix))
        call.server = ServerKind::Fiscal;
    else
        return false;

    // A refusal is only prepared at this point, because a configured failure, an override file or
    // a replayed answer takes precedence over it below.
    Answer refusal;
    const Operation* operation = nullptr;
    bool refused = false;
    if (call.server == ServerKind::Fiscal) {
        operation = fiscalOperationOf(call);
        if (!operation) {
            refusal = htmlPage(HttpStatus::NotFound, QStringLiteral("404 Not Found"));
            refused = true;
        }
    } else if (request.method() != QHttpServerRequest::Method::Post) {
        refusal = htmlPage(HttpStatus::MethodNotAllowed, QStringLiteral("405 Method Not Allowed"));
        refused = true;
    } else {
        call.fields = FormFields::parse(call.body);
        operation = operationOf(call, &refusal);
        refused = !operation;
        if (operation && operation->credentials == Credentials::BusinessBlock) {
            checkCredentials(call, &refusal);
            refused = !call.user;
        }
    }

    const auto failure = options.failures.find(call.label);
    // A copy of the mode, because the entry in `options.failures` may be erased below while `fail`
    // is still in use.
    std::optional<FailMode> failMode;
    if (failure != options.failures.end())
        failMode = failure->second;
    const FailMode* fail = failMode ? &*failMode : nullptr;
    // A document token the business server has answered before gets that first answer again, a refusal too: the
    // request it came with was either booked then or never will be.
    const QString token
        = call.server == ServerKind::Business ? call.fields.value(QStringLiteral("document_token")) : QString();
    const auto answeredBefore
        = token.isEmpty() ? serverState.answeredTokens.end() : serverState.answeredTokens.find(token);
    const bool replay = answeredBefore != serverState.answeredTokens.end();
    // These two modes let the operation run and then withhold its answer. When the client repeats
    // a request that is already booked, the failure is lifted, so that the repeat can get through.
    const bool afterBooking = fail && (*fail == FailMode::LostAnswer || *fail == FailMode::HeldAnswer);
    if (afterBooking && (replay || alreadyBooked(serverState, call)))
        fail = nullptr;
    // A single refusal is handled as an answer and not as a failure on the socket, so `fail` is
    // cleared for it. It is not used up by a call that is refused anyway or replayed.
    const bool refuseOnce = fail && *fail == FailMode::RefusedOnce && !refused && !replay;
    if (fail && *fail == FailMode::RefusedOnce)
        fail = nullptr;
    // A failure for a number of calls is spent by each call it spoils, and then the operation answers again.
    if (const auto left = options.failuresLeft.find(call.label);
        fail && left != options.failuresLeft.end() && --left->second <= 0) {
        // With two calls left, the first spoilt call brings the count to 1 and the second to 0,
        // which ends the failure. The second is still spoilt, since `fail` points at the copy.
        // Labels without a count keep failing.
        options.failuresLeft.erase(left);
        options.failures.erase(call.label);
    }
    std::optional<Answer> answer;
    QString outcome;
    // The handler is not run for these modes, so nothing is booked and `answer` stays empty.
    if (fail && !afterBooking) {
        outcome = QString::fromLatin1(failName(*fail));
    } else if ((answer = overrideOf(call.label))) {
        outcome = QStringLiteral("override");
    } else if (replay) {
        answer = answeredBefore->second;
        outcome = QStringLiteral("replayed");
    } else if (refuseOnce) {
        // Qualified because the local variable `refusal` hides the function of the same name.
        answer = standin::refusal(call, QStringLiteral("Заявката е отказана еднократно от тестовия сървър."));
        outcome = QString::fromLatin1(failName(FailMode::RefusedOnce));
        // The iterator is still valid: the countdown above erases only while `fail` is set, and it
        // is null for this mode.
        options.failures.erase(failure);
    } else if (refused) {
        answer = refusal;
        outcome = QStringLiteral("refused");
    } else {
        // `operation` cannot be null here, since a call without one is marked as refused.
        answer = operation->handler(serverState, call);
        outcome = answer->body.contains("<error") ? QStringLiteral("error") : QStringLiteral("answered");
    }
    // The operation's own outcome is replaced, so that the log shows that the client never got the
    // complete answer.
    if (fail && afterBooking)
        outcome = QString::fromLatin1(failName(*fail));
    // Stored before the answer is withheld, spoilt or given a session header, so a repeat of the
    // token starts from the whole answer and gets the session current at that time.
    if (answer && !token.isEmpty() && !replay)
        serverState.answeredTokens.emplace(token, *answer);

    // Only the answers of a signed-in user are spoilt, so that a long random run gets past the sign-in.
    AnswerMangler::Spoil spoil = AnswerMangler::Spoil::None;
    // The spoiling is drawn before the log line is written, so that the line can name it, and is
    // carried out only afterwards.
    if (mangler && answer && call.server == ServerKind::Business && call.user && call.label != QLatin1String("login")) {
        spoil = mangler->next();
        if (spoil != AnswerMangler::Spoil::None)
            outcome = QString::fromLatin1(AnswerMangler::name(spoil));
    }

    QStringList leaks;
    // Logged before anything is sent, so that dropped and held requests leave a line as well.
    log.write({QString::fromLatin1(serverName(call.server)), call.path, call.label, call.fields.all(),
                  call.fields.all().isEmpty() ? call.body : QByteArray(), outcome, serverState.books.now()},
        &leaks);
    for (const QString& leak : leaks)
        qWarning("The password was sent in %s", qPrintable(leak));
    serverState.passwordLeaks << leaks;

    if (fail) {
        switch (*fail) {
        case FailMode::Drop:
            closeWithoutAnswer(socket);
            return true;
        case FailMode::LostAnswer:
            respondCut(request, socket, *answer);
            return true;
        case FailMode::Hang:
        case FailMode::HeldAnswer:
            // Nothing is written and the connection stays open, so the client is left waiting. For
            // HeldAnswer the answer has already been worked out; for Hang the operation was never
            // run.
            hanging.emplace_back(socket);
            return true;
        case FailMode::Garbage:
            // Garbage and Http500 fill the empty answer and go on to the normal sending below.
            answer = garbageFor(call.server);
            break;
        case FailMode::Http500:
            answer = htmlPage(HttpStatus::InternalServerError, QStringLiteral("500 Internal Server Error"));
            break;
        // Not reached, because `fail` was cleared for this mode above; the case completes the
        // switch.
        case FailMode::RefusedOnce:
            break;
        }
    }
    // Whatever the handler has booked stands; only its answer is lost.
    if (spoil == AnswerMangler::Spoil::CloseConnection) {
        closeWithoutAnswer(socket);
        return true;
    }
    if (spoil != AnswerMangler::Spoil::None)
        mangler->apply(spoil, *answer);
    // Read after the handler has run, so a session renewed there is the one sent.
    if (call.server == ServerKind::Business && call.user)
        answer->headers.append({kSessionHeader.toLatin1(), serverState.sessions.current(*call.user).toLatin1()});
    respond(request, socket, *answer);
    return true;
}

// The close waits for the next turn of the event loop, because the server's own code is still
// working with the socket when handleRequest() returns. The QPointer turns null if the socket is
// deleted before then. abort() closes at once and discards unsent data.
void StandinServer::closeWithoutAnswer(QTcpSocket* socket)
{
    QPointer<QTcpSocket> dropped(socket);
    QTimer::singleShot(0, this, [dropped] {
        if (dropped)
            dropped->abort();
    });
}

void StandinServer::respondCut(const QHttpServerRequest& request, QTcpSocket* socket, const Answer& answer)
{
    // Part of the answer has gone out, so the client cannot take the request for unsent and post it again.
    QHttpServerResponder responder = makeResponder(request, socket);
    responder.writeStatusLine(QHttpServerResponder::StatusCode(answer.status));
    responder.writeHeader("Content-Type", answer.contentType);
    // The full length is announced but only half is sent, for example 500 of 1000 bytes, so the
    // client can tell that the answer is incomplete.
    responder.writeHeader("Content-Length", QByteArray::number(answer.body.size()));
    responder.writeBody(answer.body.left(answer.body.size() / 2));
    QPointer<QTcpSocket> cut(socket);
    // disconnectFromHost() first sends what is still waiting to be written, so the half answer
    // goes out; abort() would discard it.
    QTimer::singleShot(0, this, [cut] {
        if (cut)
            cut->disconnectFromHost();
    });
}

// Requests that end up here have left handleRequest() before its logging, so the log has no line
// for them.
void StandinServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket)
{
    respond(request, socket, htmlPage(HttpStatus::NotFound, QStringLiteral("404 Not Found")));
}

void StandinServer::respond(const QHttpServerRequest& request, QTcpSocket* socket, const Answer& answer)
{
    QHttpServerResponder responder = makeResponder(request, socket);
    responder.writeStatusLine(QHttpServerResponder::StatusCode(answer.status));
    responder.writeHeader("Content-Type", answer.contentType);
    // The size of the encoded body in bytes, not characters: a Cyrillic letter counts as two in
    // UTF-8.
    responder.writeHeader("Content-Length", QByteArray::number(answer.body.size()));
    for (const auto& [name, value] : answer.headers)
        responder.writeHeader(name, value);
    responder.writeBody(answer.body);
}

} // namespace standin
