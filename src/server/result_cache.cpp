#include "server/result_cache.h"

#include "core/core.h"
#include "core/tables/screens.h"
#include "core/texts/messages.h"
#include "server/diagnostic_log.h"
#include "server/error_reports.h"
#include "server/operation_loader.h"
#include "server/request_builder.h"
#include "server/scrambling.h"
#include "server/xml_text.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <algorithm>

namespace {

const QString cacheFileName = QStringLiteral("corvane.db");

Operation currentOperation(const Core& core)
{
    return static_cast<Operation>(core.link.currentDataControl);
}

QString cacheUsername(Core& core)
{
    return dataControlEncrypt(core, core.login.username);
}

QString cachePassword(const Core& core)
{
    return secretDigest(core.login.password);
}

// Values that stand for a secret in the key: the password, the session id and the profit request's nested
// credentials are kept only as digests.
bool digestedInKey(Operation operation, const QString& name)
{
    return name == QLatin1String("p") || name == QLatin1String("sid")
        || (operation == Operation::RequestProfitCalculation && name == QLatin1String("r"));
}

void reportFailure(Core& core, const QString& line)
{
    errorReportingAddToConsole(core, line);
    errorReportingSendError(core, line);
}

void showAndReport(Core& core, Message message, const QString& line)
{
    errorReportingAddToConsole(core, line);
    if (core.hooks.showError)
        core.hooks.showError(static_cast<int>(message), {});
    errorReportingSendError(core, line);
}

qint64 todayMidnightMs(const Core& core)
{
    const QDate today = core.platform.clock ? core.platform.clock->today() : QDate::currentDate();
    return today.startOfDay().toMSecsSinceEpoch();
}

} // namespace

ResultCache::ResultCache(const QString& path)
    : m_path(path)
    , m_connection(QStringLiteral("result-cache-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
}

ResultCache::~ResultCache()
{
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        if (db.isValid())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

bool ResultCache::open()
{
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(m_path);
    return db.open();
}

bool ResultCache::createTable()
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    return query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS controls (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                                     "username TEXT, password TEXT, request TEXT, result TEXT, time NUMERIC, "
                                     "app_version NUMERIC)"))
        && query.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS controls_key ON controls (username, password, "
                                     "request)"));
}

std::optional<QString> ResultCache::select(
    const QString& username, const QString& password, const QString& request, int appVersion, bool* failed)
{
    *failed = false;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral("SELECT id, result FROM controls WHERE username = :username AND password = "
                                 ":password AND request = :request AND app_version = :app_version"));
    query.bindValue(QStringLiteral(":username"), username);
    query.bindValue(QStringLiteral(":password"), password);
    query.bindValue(QStringLiteral(":request"), request);
    query.bindValue(QStringLiteral(":app_version"), appVersion);
    if (!query.exec()) {
        *failed = true;
        return std::nullopt;
    }
    if (!query.next())
        return std::nullopt;
    return query.value(1).toString();
}

bool ResultCache::remove(const QString& username, const QString& password, const QString& request)
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral(
        "DELETE FROM controls WHERE username = :username AND password = :password AND request = :request"));
    query.bindValue(QStringLiteral(":username"), username);
    query.bindValue(QStringLiteral(":password"), password);
    query.bindValue(QStringLiteral(":request"), request);
    return query.exec();
}

bool ResultCache::insert(const QString& username, const QString& password, const QString& request,
    const QString& result, qint64 time, int appVersion)
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral("INSERT INTO controls (username, password, request, result, time, app_version) "
                                 "VALUES (:username, :password, :request, :result, :time, :app_version)"));
    query.bindValue(QStringLiteral(":username"), username);
    query.bindValue(QStringLiteral(":password"), password);
    query.bindValue(QStringLiteral(":request"), request);
    query.bindValue(QStringLiteral(":result"), result);
    query.bindValue(QStringLiteral(":time"), time);
    query.bindValue(QStringLiteral(":app_version"), appVersion);
    return query.exec();
}

bool ResultCache::clear()
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    return query.exec(QStringLiteral("DELETE FROM controls"));
}

bool ResultCache::compact()
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    return query.exec(QStringLiteral("VACUUM"));
}

qint64 ResultCache::fileSize() const
{
    return QFileInfo(m_path).size();
}

QString cacheRequestText(const Core& core, int index)
{
    const auto operation = static_cast<Operation>(index);
    const OperationRequest& request = core.dataControls[operation].request;
    if (operationRow(operation).type == OperationType::FiscalData)
        return request.json;
    QList<QPair<QString, QString>> fields = request.fields.fields();
    for (auto& [name, value] : fields) {
        if (digestedInKey(operation, name))
            value = name == QLatin1String("p") ? secretDigest(core.login.password) : secretDigest(value);
    }
    std::stable_sort(fields.begin(), fields.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    FormFields sorted;
    for (const auto& [name, value] : fields)
        sorted.add(name, value);
    return QString::fromLatin1(sorted.encode());
}

qint64 cacheFileSize(const Core& core)
{
    return core.stores.dbConnection ? core.stores.dbConnection->fileSize() : 0;
}

void sqlOpenConnetion(Core& core)
{
    errorReportingAddToConsole(core, QStringLiteral("SQL: open connection"));
    auto cache = std::make_shared<ResultCache>(QDir(core.platform.dataDir).filePath(cacheFileName));
    core.stores.dbReady = false;
    // Without the cache the application still works: every operation then goes to its server.
    if (!cache->open()) {
        showAndReport(core, Message::LocalDatabaseConnectError, QStringLiteral("SQL: open connection error"));
    } else {
        errorReportingAddToConsole(core, QStringLiteral("SQL: create table"));
        if (!cache->createTable()) {
            showAndReport(core, Message::LocalDatabaseCreateTableError, QStringLiteral("SQL: create table error"));
        } else {
            errorReportingAddToConsole(core, QStringLiteral("SQL: create table success"));
            core.stores.dbConnection = cache;
            core.stores.dbReady = true;
        }
    }
    if (core.navigation.currentScreen != Screen::Login)
        return;
    if (core.stores.dbReady && core.app.sharedObjectAppVersionNumber < AppConstants::appVersionNumber)
        sqlClearTable(core);
    if (core.hooks.loginScreenBuild)
        core.hooks.loginScreenBuild();
}

void sqlSelectRow(Core& core)
{
    errorReportingAddToConsole(core, QStringLiteral("SQL: select row"));
    const Operation operation = currentOperation(core);
    if (core.stores.dbReady) {
        bool failed = false;
        const auto found = core.stores.dbConnection->select(cacheUsername(core), cachePassword(core),
            cacheRequestText(core, core.link.currentDataControl), AppConstants::appVersionNumber, &failed);
        if (failed) {
            // A failed look-up is a miss: the server answers instead.
            reportFailure(core, QStringLiteral("SQL: select row error"));
        } else {
            errorReportingAddToConsole(core, QStringLiteral("SQL: select row success"));
            pugi::xml_document stored;
            if (found && stored.load_string(found->toUtf8().constData())) {
                errorReportingAddToConsole(core, QStringLiteral("SQL: select row success - select row found"));
                core.dataControls[operation].result.reset(stored);
                dataControlCallHandler(core);
                return;
            }
            errorReportingAddToConsole(core, QStringLiteral("SQL: select row success - select row not found"));
        }
    }
    if (operation == Operation::Login)
        dataControlSetRequest(core, Operation::Login);
    dataControlLoading(core);
}

void sqlDeleteRow(Core& core)
{
    errorReportingAddToConsole(core, QStringLiteral("SQL: delete row"));
    if (core.stores.dbReady) {
        const Operation operation = currentOperation(core);
        const QString username = cacheUsername(core);
        const QString password = cachePassword(core);
        const QString request = cacheRequestText(core, core.link.currentDataControl);
        ResultCache& cache = *core.stores.dbConnection;
        // A failed write is reported; the answer the server gave still reaches its handler, so a booked order is
        // never shown as failed and sent again.
        if (!cache.remove(username, password, request)) {
            reportFailure(core, QStringLiteral("SQL: delete row error"));
        } else {
            errorReportingAddToConsole(core, QStringLiteral("SQL: delete row success"));
            errorReportingAddToConsole(core, QStringLiteral("SQL: insert row"));
            const DataControl& control = core.dataControls[operation];
            QString result;
            if (operationRow(operation).type == OperationType::FiscalData) {
                result = QString::fromUtf8(control.jsonResult.isArray()
                        ? QJsonDocument(control.jsonResult.toArray()).toJson(QJsonDocument::Compact)
                        : QJsonDocument(control.jsonResult.toObject()).toJson(QJsonDocument::Compact));
            } else {
                result = xmlText(control.result);
            }
            if (!cache.insert(
                    username, password, request, result, todayMidnightMs(core), AppConstants::appVersionNumber))
                reportFailure(core, QStringLiteral("SQL: insert row error"));
            else
                errorReportingAddToConsole(core, QStringLiteral("SQL: insert row success"));
        }
    }
    dataControlCallHandler(core);
}

void sqlClearTable(Core& core)
{
    errorReportingAddToConsole(core, QStringLiteral("SQL: clear table"));
    if (!core.stores.dbReady)
        return;
    if (!core.stores.dbConnection->clear()) {
        showAndReport(core, Message::LocalDatabaseDeleteError, QStringLiteral("SQL: clear table error"));
        return;
    }
    errorReportingAddToConsole(core, QStringLiteral("SQL: clear table success"));
    if (!core.stores.dbConnection->compact()) {
        showAndReport(core, Message::LocalDatabaseConnectError, QStringLiteral("SQL: open connection error"));
        return;
    }
    errorReportingAddToConsole(core, QStringLiteral("SQL: compact success"));
    if (core.navigation.currentScreen == Screen::User && core.hooks.changeScreen) {
        core.navigation.nextScreen = Screen::User;
        core.navigation.changeScreenType = ChangeType::None;
        core.hooks.changeScreen();
    }
}

void sqlExecutionCancel(Core& core)
{
    // Statements run to completion inside the step that starts them, so none is ever left running.
    errorReportingAddToConsole(core, QStringLiteral("SQL: execution cancel"));
}
