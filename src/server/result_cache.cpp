/*
 * Keeps server answers in a local SQLite table, so that a repeated request can be answered without
 * the server. sqlOpenConnetion must come first: until its outcome sets dbReady, look-ups go to the
 * server and writes are skipped. sqlSelectRow searches by username, password digest, request text
 * and application version, then either passes the stored answer to the handler or starts loading;
 * sqlDeleteRow stores a fresh answer and passes it on. Each database step runs on a pool thread
 * with values copied into it, while its outcome handler runs in the cache's own thread, where it
 * may use core.
 */
#include "server/result_cache.h"

#include "core/core.h"
#include "core/helpers.h"
#include "core/tables/screens.h"
#include "core/texts/messages.h"
#include "platform/private_files.h"
#include "server/diagnostic_log.h"
#include "server/error_reports.h"
#include "server/operation_loader.h"
#include "server/request_builder.h"
#include "server/scrambling.h"
#include "server/waiting_notices.h"
#include "server/xml_text.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSqlError>
#include <QSqlQuery>
#include <QThreadPool>
#include <QUuid>
#include <QtConcurrent>
#include <algorithm>

namespace {

const QString cacheFileName = QStringLiteral("corvane.db");

Operation currentOperation(const Core& core)
{
    return core.link.currentDataControl;
}

QString cacheUsername(Core& core)
{
    return dataControlEncrypt(core, core.login.username);
}

// The password column holds this digest, not the password. After a password change the digest
// differs, and rows stored under the old one stop matching.
QString cachePassword(const Core& core)
{
    return secretDigest(core.stores.cacheKey, core.login.password);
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
        core.hooks.showError(message, {});
    errorReportingSendError(core, line);
}

// Local midnight of the current day, so rows written at 09:10 and at 16:40 on the same date carry
// the same time.
qint64 todayMidnightMs(const Core& core)
{
    const QDate today = currentDate(core);
    return today.startOfDay().toMSecsSinceEpoch();
}

} // namespace

// The random part of the name gives each object its own Qt connection. A connection may only be
// used in the thread that created it, and steps run on changing pool threads, so a shared name
// would break that rule.
ResultCacheFile::ResultCacheFile(const QString& path, DataFolderFault fault)
    : m_path(path)
    , m_fault(fault)
    , m_connection(QStringLiteral("result-cache-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
}

ResultCacheFile::~ResultCacheFile()
{
    close();
    QSqlDatabase::removeDatabase(m_connection);
}

bool ResultCacheFile::open()
{
    m_open = false;
    const PrivateFileAccess access = privateFileAccess(m_path, m_fault);
    if (access == PrivateFileAccess::None)
        return false;
    if (!QSqlDatabase::contains(m_connection))
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    // The false argument fetches the connection without opening it, since the options set below
    // only take effect if given before open().
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    // A file that can only be read still answers; its writes fail.
    m_readOnly = access == PrivateFileAccess::ReadOnly;
    db.setConnectOptions(m_readOnly ? QStringLiteral("QSQLITE_OPEN_READONLY") : QString());
    db.setDatabaseName(m_path);
    if (!db.open())
        return false;
    m_open = true;
    return true;
}

void ResultCacheFile::close()
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (db.isValid())
        db.close();
    m_open = false;
}

// SQLite's quick_check answers with a single row saying ok for a sound file and describes the
// problems otherwise. A file that is not open counts as not intact.
bool ResultCacheFile::intact()
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    return m_open && query.exec(QStringLiteral("PRAGMA quick_check")) && query.next()
        && query.value(0).toString() == QLatin1String("ok");
}

// Both statements leave existing objects alone, so this can run at each start. The index speeds up
// the look-up but is not unique, so the table itself does not stop duplicate rows; sqlDeleteRow
// removes before it inserts.
bool ResultCacheFile::createTable()
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    return query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS controls (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                                     "username TEXT, password TEXT, request TEXT, result TEXT, time NUMERIC, "
                                     "app_version NUMERIC)"))
        && query.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS controls_key ON controls (username, password, "
                                     "request)"));
}

// Returns nothing both when the query fails and when no row matches; failed tells the two apart.
// The version is part of the condition, so a row stored under version 41 is not found by version
// 42.
std::optional<QString> ResultCacheFile::select(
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

// Leaves the version out of the condition, so a row from version 41 is also removed when version
// 42 stores the same request. Finding nothing to delete still counts as success.
bool ResultCacheFile::remove(const QString& username, const QString& password, const QString& request)
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral(
        "DELETE FROM controls WHERE username = :username AND password = :password AND request = :request"));
    query.bindValue(QStringLiteral(":username"), username);
    query.bindValue(QStringLiteral(":password"), password);
    query.bindValue(QStringLiteral(":request"), request);
    return query.exec();
}

bool ResultCacheFile::insert(const QString& username, const QString& password, const QString& request,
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

bool ResultCacheFile::clear()
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    return query.exec(QStringLiteral("DELETE FROM controls"));
}

bool ResultCacheFile::compact()
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    // Deleting rows does not shrink a SQLite file; VACUUM rebuilds it and gives the space back. It
    // cannot run inside a transaction, so it stays a statement of its own after clear().
    return query.exec(QStringLiteral("VACUUM"));
}

ResultCache::ResultCache(const QString& path, const DataFolderFault* fault)
    : m_path(path)
    , m_fault(fault)
{
}

ResultCache::~ResultCache()
{
    // A step under way ends first; its outcome, and the steps still queued, are dropped with us.
    m_step.waitForFinished();
}

// Appends the step and, when none is marked as running, starts the front of the queue at once. The
// step must work on copied values, as it runs on a pool thread; done gets its result later.
void ResultCache::run(Step step, Done done)
{
    m_queue.emplace_back(std::move(step), std::move(done));
    if (!m_running)
        startNext();
}

void ResultCache::startNext()
{
    if (m_queue.empty())
        return;
    auto [step, done] = std::move(m_queue.front());
    m_queue.pop_front();
    m_running = true;
    QPointer<ResultCache> self(this);
    // Read here, before the worker starts, so the pool thread does not reach into shared state.
    // Through the pointer, each step gets the fault as it is when that step starts.
    const DataFolderFault fault = m_fault ? *m_fault : DataFolderFault::None;
    m_step = QtConcurrent::run(
        QThreadPool::globalInstance(), [self, path = m_path, fault, step = std::move(step), done = std::move(done)] {
            QVariant outcome;
            {
                // The inner scope closes the file before the outcome is posted. A failed open is
                // not reported here: the step's own queries then fail, and the step returns that.
                ResultCacheFile file(path, fault);
                file.open();
                outcome = step(file);
            }
            if (!self)
                return;
            QMetaObject::invokeMethod(
                self.data(),
                [self, done, outcome] {
                    if (!self)
                        return;
                    self->m_running = false;
                    if (done)
                        done(outcome);
                    // The handler may have destroyed the cache, for example by replacing
                    // dbConnection, so self is tested again after it.
                    if (self)
                        self->startNext();
                },
                Qt::QueuedConnection);
        });
}

qint64 ResultCache::fileSize() const
{
    return QFileInfo(m_path).size();
}

// Builds the request part of the key, which has to come out equal for the same request at look-up
// and at storing. Fiscal operations use their JSON text as it is; the others use their form
// fields, with secrets digested and names sorted.
QString cacheRequestText(const Core& core, Operation operation)
{
    const OperationRequest& request = core.dataControls[operation].request;
    if (operationRow(operation).type == OperationType::FiscalData)
        return request.json;
    QList<QPair<QString, QString>> fields = request.fields.fields();
    for (auto& [name, value] : fields) {
        // For p the signed-in password is digested instead of the field's value; sid and r are
        // digested from the value they carry.
        if (digestedInKey(operation, name))
            value = secretDigest(core.stores.cacheKey, name == QLatin1String("p") ? core.login.password : value);
    }
    // Sorting makes the key independent of the order in which fields were added. It is stable so
    // that repeated names keep their order: b=2, a=1, a=0 becomes a=1, a=0, b=2.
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

bool cacheBusy(const Core& core)
{
    return core.stores.dbConnection && core.stores.dbConnection->busy();
}

void sqlOpenConnetion(Core& core)
{
    errorReportingAddToConsole(core, QStringLiteral("SQL: open connection"));
    enum Opened { Ready, OpenFailed, TableFailed };
    // Cleared before the step is queued, because this function returns before the file has been
    // checked; operations started meanwhile take the path to the server.
    core.stores.dbReady = false;
    core.stores.dbConnection = std::make_shared<ResultCache>(
        QDir(core.platform.dataDir).filePath(cacheFileName), &core.platform.dataFolderFault);
    const QDateTime now = currentDateTime(core);
    core.stores.dbConnection->run(
        [now](ResultCacheFile& file) {
            // A damaged cache would fail at every start and never fill again: it goes aside and a new one is made.
            QString aside;
            // For a damaged file the first check fails, the file is closed and set aside, and a
            // new empty one passes the second check. The outcome is then Ready with aside filled,
            // so the damage is reported and the cache is still used.
            bool intact = file.intact();
            if (!intact) {
                file.close();
                aside = setAsideFile(file.path(), now);
                intact = file.open() && file.intact();
            }
            Opened opened = Ready;
            if (!intact)
                opened = OpenFailed;
            else if (!file.createTable())
                opened = TableFailed;
            // The handler reads these by position: 0 is the state, 1 the file set aside or empty
            // text, 2 whether writing is possible.
            return QVariant(QVariantList{opened, aside, !file.readOnly()});
        },
        [&core](const QVariant& outcome) {
            const QVariantList result = outcome.toList();
            if (const QString aside = result.value(1).toString(); !aside.isEmpty()) {
                const QString line = QStringLiteral("SQL: open connection error - damaged cache kept as ")
                    + QFileInfo(aside).fileName();
                errorReportingAddToConsole(core, line);
                errorReportingSendError(core, line);
            }
            // Without the cache the application still works: every operation then goes to its server.
            switch (result.value(0).toInt()) {
            case OpenFailed:
                showAndReport(core, Message::LocalDatabaseConnectError, QStringLiteral("SQL: open connection error"));
                break;
            case TableFailed:
                errorReportingAddToConsole(core, QStringLiteral("SQL: create table"));
                showAndReport(core, Message::LocalDatabaseCreateTableError, QStringLiteral("SQL: create table error"));
                break;
            default:
                errorReportingAddToConsole(core, QStringLiteral("SQL: create table"));
                errorReportingAddToConsole(core, QStringLiteral("SQL: create table success"));
                core.stores.dbReady = true;
                break;
            }
            if (core.navigation.currentScreen == Screen::Login) {
                // An older version's rows are never looked up; a cache that can only be read keeps them, rather
                // than failing to clear them with a dialog over the login screen, until a start that can.
                const bool writable = result.value(2).toBool();
                if (core.stores.dbReady && writable
                    && core.app.sharedObjectAppVersionNumber < AppConstants::appVersionNumber)
                    sqlClearTable(core);
                // Reached after a failed open as well, because the switch above only reports, so
                // the login screen is built with or without a cache.
                if (core.hooks.loginScreenBuild)
                    core.hooks.loginScreenBuild();
            }
            // What the stores have to say waits for the first screen, over which it shows.
            core.stores.firstScreenBuilt = true;
            storeNoticesShow(core);
        });
}

void sqlSelectRow(Core& core)
{
    errorReportingAddToConsole(core, QStringLiteral("SQL: select row"));
    // Taken when the cache is not ready, the query fails, no row matches or the stored text does
    // not parse. It captures nothing, so the queued handler can hold a copy.
    const auto miss = [](Core& core) {
        if (currentOperation(core) == Operation::Login)
            dataControlSetRequest(core, Operation::Login);
        dataControlLoading(core);
    };
    if (!core.stores.dbReady) {
        miss(core);
        return;
    }
    const QString username = cacheUsername(core);
    const QString password = cachePassword(core);
    const QString request = cacheRequestText(core, core.link.currentDataControl);
    // Numbers this look-up. If it is 7 and sqlExecutionCancel or a newer look-up raises the
    // counter to 8, the handler finds 7 unequal to 8 and drops the outcome.
    const unsigned long long statement = ++core.stores.dbStatement;
    core.stores.dbConnection->run(
        [username, password, request](ResultCacheFile& file) {
            bool failed = false;
            const std::optional<QString> found
                = file.select(username, password, request, AppConstants::appVersionNumber, &failed);
            return QVariant(QVariantList{failed, found.has_value(), found.value_or(QString())});
        },
        [&core, statement, miss](const QVariant& outcome) {
            // A cancelled operation is neither answered from the cache nor sent.
            if (statement != core.stores.dbStatement)
                return;
            const QVariantList row = outcome.toList();
            if (row.value(0).toBool()) {
                // A failed look-up is a miss: the server answers instead.
                reportFailure(core, QStringLiteral("SQL: select row error"));
            } else {
                errorReportingAddToConsole(core, QStringLiteral("SQL: select row success"));
                pugi::xml_document stored;
                // A row whose text is not well-formed XML is treated like a missing one. pugixml
                // copies the text, so the temporary UTF-8 array may end with this statement.
                if (row.value(1).toBool() && stored.load_string(row.value(2).toString().toUtf8().constData())) {
                    errorReportingAddToConsole(core, QStringLiteral("SQL: select row success - select row found"));
                    core.dataControls[currentOperation(core)].result.reset(stored);
                    dataControlCallHandler(core);
                    return;
                }
                errorReportingAddToConsole(core, QStringLiteral("SQL: select row success - select row not found"));
            }
            miss(core);
        });
}

// Replaces the stored row for the current operation with the answer just received, then hands that
// answer on. Everything the step needs is turned into text beforehand, because core may change
// before it runs.
void sqlDeleteRow(Core& core)
{
    errorReportingAddToConsole(core, QStringLiteral("SQL: delete row"));
    if (core.stores.dbReady) {
        const Operation operation = currentOperation(core);
        const DataControl& control = core.dataControls[operation];
        QString result;
        if (operationRow(operation).type == OperationType::FiscalData) {
            result = QString::fromUtf8(control.jsonResult.isArray()
                    ? QJsonDocument(control.jsonResult.toArray()).toJson(QJsonDocument::Compact)
                    : QJsonDocument(control.jsonResult.toObject()).toJson(QJsonDocument::Compact));
        } else {
            result = xmlText(control.result);
        }
        const QString username = cacheUsername(core);
        const QString password = cachePassword(core);
        const QString request = cacheRequestText(core, core.link.currentDataControl);
        const qint64 time = todayMidnightMs(core);
        enum Written { Done, DeleteFailed, InsertFailed };
        core.stores.dbConnection->run(
            [username, password, request, result, time](ResultCacheFile& file) {
                // Removing first keeps an older answer from staying beside the new one. If the
                // insert then fails, the key has no row and the next look-up is a miss; if the
                // removal fails, nothing is inserted.
                if (!file.remove(username, password, request))
                    return QVariant(DeleteFailed);
                return QVariant(file.insert(username, password, request, result, time, AppConstants::appVersionNumber)
                        ? Done
                        : InsertFailed);
            },
            [&core](const QVariant& outcome) {
                switch (outcome.toInt()) {
                case DeleteFailed:
                    reportFailure(core, QStringLiteral("SQL: delete row error"));
                    break;
                case InsertFailed:
                    errorReportingAddToConsole(core, QStringLiteral("SQL: delete row success"));
                    reportFailure(core, QStringLiteral("SQL: insert row error"));
                    break;
                default:
                    errorReportingAddToConsole(core, QStringLiteral("SQL: insert row success"));
                    break;
                }
            });
    }
    // The server has answered: its answer reaches the handler whatever becomes of the write, so a booked order
    // is never shown as failed and sent again. A later look-up runs after this write, in order.
    dataControlCallHandler(core);
}

void sqlClearTable(Core& core)
{
    errorReportingAddToConsole(core, QStringLiteral("SQL: clear table"));
    if (!core.stores.dbReady)
        return;
    enum Cleared { Done, ClearFailed, CompactFailed };
    core.stores.dbConnection->run(
        [](ResultCacheFile& file) {
            if (!file.clear())
                return QVariant(ClearFailed);
            return QVariant(file.compact() ? Done : CompactFailed);
        },
        [&core](const QVariant& outcome) {
            if (outcome.toInt() == ClearFailed) {
                showAndReport(core, Message::LocalDatabaseDeleteError, QStringLiteral("SQL: clear table error"));
                return;
            }
            errorReportingAddToConsole(core, QStringLiteral("SQL: clear table success"));
            if (outcome.toInt() == CompactFailed) {
                showAndReport(core, Message::LocalDatabaseConnectError, QStringLiteral("SQL: open connection error"));
                return;
            }
            errorReportingAddToConsole(core, QStringLiteral("SQL: compact success"));
            // Reached only when both clearing and compacting succeeded. The User screen, if
            // showing, is opened again on itself; on the login screen, where a version change
            // triggers the clearing, nothing follows.
            if (core.navigation.currentScreen == Screen::User && core.hooks.changeScreen) {
                core.navigation.nextScreen = Screen::User;
                core.navigation.changeScreenType = ChangeType::None;
                core.hooks.changeScreen();
            }
        });
}

void sqlExecutionCancel(Core& core)
{
    errorReportingAddToConsole(core, QStringLiteral("SQL: execution cancel"));
    // A step already queued or running still finishes; moving the counter just makes
    // sqlSelectRow's handler ignore its outcome. Writes and clearing do not look at the counter,
    // so they are not cancelled.
    ++core.stores.dbStatement;
}
