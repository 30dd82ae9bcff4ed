/*
 * Keeps the application's settings, open documents and unanswered sends in a SQLite key-value
 * file, with the password and session id in the keychain. Changes are staged in memory by
 * KeyValueStore and reach the file together, in one transaction, when it is flushed. A table of
 * per-user keys pairs a key prefix with the functions that write and read its field in Core, and
 * saving and restoring both walk that table. Start-up restores the remembered login and the cache
 * key first; the user's keys follow in two groups, some at login and the rest on leaving the login
 * screen. A failed write keeps its changes staged and is repeated by a timer.
 */
#include "server/settings_store.h"

#include "core/core.h"
#include "core/helpers.h"
#include "core/settings/deployment_settings.h"
#include "core/tables/reference_tables.h"
#include "core/texts/labels.h"
#include "device/udid.h"
#include "platform/device_description.h"
#include "platform/keychain.h"
#include "platform/private_files.h"
#include "server/account_config.h"
#include "server/diagnostic_log.h"
#include "server/error_reports.h"
#include "server/request_builder.h"
#include "server/result_cache.h"
#include "server/waiting_notices.h"
#include "server/xml_text.h"
#include "ui/action_bar.h"

#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <algorithm>
#include <functional>
#include <vector>

// ---- The key-value file ----

namespace {

// The variant is streamed together with its type, so a bool, a map or a list comes back as what it
// was. setValue compares types and readPendingTokensRecord tells two record forms apart by type,
// and both rely on this.
QByteArray encodeValue(const QVariant& value)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << value;
    return bytes;
}

// Empty or unreadable bytes give an invalid variant, which value() then reports as no value at
// all.
QVariant decodeValue(const QByteArray& bytes)
{
    QDataStream stream(bytes);
    QVariant value;
    stream >> value;
    return value;
}

} // namespace

// The connection name carries a fresh UUID because Qt keeps connections in one list by name: two
// stores alive together must not share one. The fault is held by pointer and looked at again at
// each open and write, so it must outlive the store.
KeyValueStore::KeyValueStore(const QString& path, const DataFolderFault* fault)
    : m_path(path)
    , m_fault(fault)
    , m_connection(QStringLiteral("settings-store-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    open();
}

// Called by the constructor and again by flush() when the store is closed or open for reading
// only. On failure the store stays closed with the reason in m_lastError. Staged changes are left
// alone on every path, so a later successful open can still write them.
void KeyValueStore::open()
{
    if (!QSqlDatabase::contains(m_connection))
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    // The second argument fetches the connection without opening it, since the options and the
    // file name below only take effect at the next open.
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    db.close();
    m_open = false;
    const DataFolderFault fault = m_fault ? *m_fault : DataFolderFault::None;
    const PrivateFileAccess access = privateFileAccess(m_path, fault);
    if (access == PrivateFileAccess::None) {
        m_lastError = QStringLiteral("the store's file cannot be made");
        return;
    }
    // A connection opened for reading only stays so: it is opened again at the next write, which then lands once
    // the folder takes writes again (and the file, once an open has narrowed it, may be written into).
    m_readOnly = access == PrivateFileAccess::ReadOnly;
    // The empty string matters as well: it clears a read-only option left from an earlier open.
    db.setConnectOptions(m_readOnly ? QStringLiteral("QSQLITE_OPEN_READONLY") : QString());
    db.setDatabaseName(m_path);
    if (!db.open()) {
        m_lastError = db.lastError().text();
        return;
    }
    QSqlQuery query(db);
    // A file cut short or overwritten may still answer some reads: only one that passes the check is used. A file
    // that is merely out of reach (locked, unreadable) is not damaged.
    const bool checked = query.exec(QStringLiteral("PRAGMA quick_check")) && query.next();
    if (!checked || query.value(0).toString() != QLatin1String("ok")) {
        const QString code = query.lastError().nativeErrorCode();
        // A check that ran but answered something other than "ok" means damage, while one that
        // could not run counts as damage only for the two codes named here. With code 5, a locked
        // file, m_damaged becomes false, and openStore then leaves the file in place.
        m_damaged = checked || code == QLatin1String("11") || code == QLatin1String("26"); // corrupt, not a database
        m_lastError = checked ? query.value(0).toString() : query.lastError().text();
        // The statement is finished before the connection closes, so that no active query still
        // holds the file.
        query.finish();
        db.close();
        return;
    }
    m_damaged = false;
    // A full sync with the rollback journal: a write either lands whole or not at all, even if the process dies.
    query.exec(QStringLiteral("PRAGMA synchronous = FULL"));
    // On a read-only connection the CREATE has nothing to do when the table exists. A file without
    // the table fails here, and the store stays closed.
    if (!query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value BLOB)"))
        || !query.exec(QStringLiteral("SELECT key, value FROM entries"))) {
        m_lastError = query.lastError().text();
        query.finish();
        db.close();
        return;
    }
    // The copy in memory is rebuilt from the file, while m_staged is untouched. After a reopen
    // value() therefore still prefers the waiting changes.
    m_stored.clear();
    while (query.next())
        m_stored[query.value(0).toString()] = decodeValue(query.value(1).toByteArray());
    // What was staged before the file could first be read was made without its values (the fields it feeds kept
    // their defaults): written now, it would put them over every setting and open document the file holds.
    if (!m_read && !m_staged.empty() && !m_stored.empty())
        m_unseen = true;
    // Set at the first successful read and not cleared here, so the test above can succeed once at
    // most. Example: the first open fails, a save stages 80 defaults, and the next open finds 80
    // stored entries. m_unseen is then set and flush() refuses to write from there on.
    m_read = true;
    m_open = true;
}

// Plays the data folder's fault on the connection, so that the write fails in SQLite as it would on the device.
bool KeyValueStore::applyFault()
{
    if (!m_fault)
        return true;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    const bool refused = *m_fault == DataFolderFault::RefusesWrites;
    return query.exec(QStringLiteral("PRAGMA query_only = %1").arg(refused ? 1 : 0));
}

KeyValueStore::~KeyValueStore()
{
    // Changes whose write failed are still staged: the application is ending (an exit writes nothing of its own),
    // so they get one last try rather than going with the process.
    if (!m_staged.empty())
        flush();
    {
        // The inner block ends the life of this handle before removeDatabase runs. Qt requires
        // that no QSqlDatabase object still refers to a connection being removed.
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        if (db.isValid())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

// A staged change hides the stored value, including a staged removal: with "a" stored as 5 and its
// removal staged, the answer is nullopt and not 5. An invalid variant also counts as absent, which
// is how unset optional fields come back unset.
std::optional<QVariant> KeyValueStore::value(const QString& key) const
{
    const auto staged = m_staged.find(key);
    if (staged != m_staged.end()) {
        if (!staged->second || !staged->second->isValid())
            return std::nullopt;
        return *staged->second;
    }
    const auto stored = m_stored.find(key);
    if (stored == m_stored.end() || !stored->second.isValid())
        return std::nullopt;
    return stored->second;
}

// Setting a value back to what the file holds cancels the staged change, so a full save writes
// just the differences. The type is compared too, because QVariant finds the int 1 equal to the
// double 1.0, and the file would otherwise keep the old type.
void KeyValueStore::setValue(const QString& key, const QVariant& value)
{
    const auto stored = m_stored.find(key);
    if (stored != m_stored.end() && stored->second == value && stored->second.typeId() == value.typeId())
        m_staged.erase(key);
    else
        m_staged[key] = value;
}

// A key that the loaded file does not hold needs no DELETE; dropping its staged value is enough. A
// stored key gets an empty optional, which flush() turns into a DELETE.
void KeyValueStore::remove(const QString& key)
{
    if (m_stored.count(key))
        m_staged[key] = std::nullopt;
    else
        m_staged.erase(key);
}

// Writes the staged changes as one transaction and returns whether memory and file now agree. On
// failure the changes stay staged, m_lastError tells why and the write count is 0. A closed store
// is opened even when nothing is staged.
bool KeyValueStore::flush()
{
    m_lastWriteCount = 0;
    if (m_staged.empty() && m_open)
        return true;
    // A closed or read-only store gets another chance at each flush, which is how writing resumes
    // once the folder allows it. If the store comes back read-only again, the first statement of
    // the transaction fails and the changes keep waiting.
    if (!m_open || m_readOnly) {
        open();
        if (!m_open)
            return false;
    }
    // Tested after the reopen above, because that open may be the one that sets the flag.
    if (m_unseen) {
        m_lastError = QStringLiteral("the store could not be read when this run began, so it is kept as it is");
        return false;
    }
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!applyFault()) {
        m_lastError = QStringLiteral("the store cannot be prepared for writing");
        return false;
    }
    if (!db.transaction()) {
        m_lastError = db.lastError().text();
        return false;
    }
    QSqlQuery write(db);
    write.prepare(QStringLiteral("INSERT OR REPLACE INTO entries (key, value) VALUES (:key, :value)"));
    QSqlQuery erase(db);
    erase.prepare(QStringLiteral("DELETE FROM entries WHERE key = :key"));
    for (const auto& [key, value] : m_staged) {
        // An empty optional stands for a removal. An optional holding an invalid variant is still
        // written as a row, and value() reads that row as absent.
        QSqlQuery& query = value ? write : erase;
        query.bindValue(QStringLiteral(":key"), key);
        if (value)
            query.bindValue(QStringLiteral(":value"), encodeValue(*value));
        if (!query.exec()) {
            m_lastError = query.lastError().text();
            // One failing entry undoes the whole batch. Because m_staged is cleared only after a
            // commit, the next flush sends all the entries again, including those that had
            // succeeded before the failure.
            db.rollback();
            return false;
        }
    }
    if (!db.commit()) {
        m_lastError = db.lastError().text();
        // A failed commit can leave the transaction open; it is ended here so that the next flush
        // can begin a new one.
        db.rollback();
        return false;
    }
    // The copy of the file's contents follows only after the commit. Updating it earlier would let
    // setValue take an unwritten value for a stored one and drop its staged change.
    for (const auto& [key, value] : m_staged) {
        if (value)
            m_stored[key] = *value;
        else
            m_stored.erase(key);
    }
    // Counted before the clear, and counts entries touched, removals included: two values set and
    // one key removed give 3.
    m_lastWriteCount = static_cast<int>(m_staged.size());
    m_staged.clear();
    return true;
}

// ---- The settings of the application ----

namespace {

// These names, like the prefixes in the table below, are part of the stored format. A changed
// spelling, even a correction, leaves values saved under the old name unread.
const QString storeFileName = QStringLiteral("corvane.settings");
const QString passwordKey = QStringLiteral("password");
const QString cacheKeyName = QStringLiteral("cache_key");
const QString sessionPrefix = QStringLiteral("asp_data_control_session_");
const QString accountConfigPrefix = QStringLiteral("dataControlsList_9_result_");

// Login keys are read by sharedObjectGetCache and LeavingLogin keys by sharedObjectGetData. Never
// marks a key that is written with the others but not read back by readKeys.
enum class ReadAt { Login, LeavingLogin, Never };

// One per-user key: the prefix, when it is read, and how its field is written and read.
struct UserKey {
    // The username completes the key: "stats_" for the user "u7" is stored as "stats_u7".
    const char* prefix;
    ReadAt readAt;
    // Takes a const Core, so collecting the values changes nothing. The variant it returns must be
    // one that `read` below can turn back into the same field.
    std::function<QVariant(const Core&)> write;
    std::function<void(Core&, const QVariant&)> read;
    // A record of the user's own work: a user with none stored has none, whatever an earlier user left in memory.
    bool noneWhenMissing = false;
};

// Keeps "not set" apart from "set but empty": an unset text becomes an invalid variant and comes
// back unset, while an empty one comes back as an empty text. sharedObjectNewUser depends on that
// difference.
QVariant optionalText(const std::optional<QString>& value)
{
    return value ? QVariant(*value) : QVariant();
}

// An unset date takes the same path as an unset text: stored as invalid, then found absent, so the
// field is not touched on reading.
QVariant optionalDate(const std::optional<QDateTime>& value)
{
    return value ? QVariant(*value) : QVariant();
}

// A stored document that no longer parses is replaced by its empty form, and said so in a report.
void readDocument(Core& core, pugi::xml_document& document, const QVariant& value, pugi::xml_document (*empty)())
{
    if (!xmlParseInto(document, value.toString())) {
        // reset() with a document as argument copies that document's nodes, so the temporary
        // returned by empty() may go away afterwards and nothing of the failed parse remains.
        document.reset(empty());
        errorReportingAddToConsole(core, QStringLiteral("Shared object: stored document cannot be read"));
        errorReportingSendError(core, QStringLiteral("Shared object: stored document cannot be read"));
    }
}

// The macros build one table row each. `field` is pasted after `c.`, so it has to be a member path
// starting at Core, and the same path serves writing and reading. A row made this way leaves
// noneWhenMissing false: with no stored value, the field keeps what it has.
#define TEXT_KEY(prefix, readAt, field)                                                                                \
    UserKey                                                                                                            \
    {                                                                                                                  \
        prefix, readAt, [](const Core& c) { return QVariant(c.field); },                                               \
            [](Core& c, const QVariant& v) { c.field = v.toString(); }                                                 \
    }
// The read function always sets the optional, but it is not reached for an unset one, because
// value() reports the stored invalid variant as absent.
#define OPTIONAL_TEXT_KEY(prefix, field)                                                                               \
    UserKey                                                                                                            \
    {                                                                                                                  \
        prefix, ReadAt::LeavingLogin, [](const Core& c) { return optionalText(c.field); },                             \
            [](Core& c, const QVariant& v) { c.field = v.toString(); }                                                 \
    }
// toInt gives 0 for a stored value that is no number, and that 0 then replaces the field.
#define INT_KEY(prefix, readAt, field)                                                                                 \
    UserKey                                                                                                            \
    {                                                                                                                  \
        prefix, readAt, [](const Core& c) { return QVariant(c.field); },                                               \
            [](Core& c, const QVariant& v) { c.field = v.toInt(); }                                                    \
    }
#define NUMBER_KEY(prefix, field)                                                                                      \
    UserKey                                                                                                            \
    {                                                                                                                  \
        prefix, ReadAt::LeavingLogin, [](const Core& c) { return QVariant(c.field); },                                 \
            [](Core& c, const QVariant& v) { c.field = v.toDouble(); }                                                 \
    }
#define BOOL_KEY(prefix, readAt, field)                                                                                \
    UserKey                                                                                                            \
    {                                                                                                                  \
        prefix, readAt, [](const Core& c) { return QVariant(c.field); },                                               \
            [](Core& c, const QVariant& v) { c.field = v.toBool(); }                                                   \
    }
#define DATE_KEY(prefix, field)                                                                                        \
    UserKey                                                                                                            \
    {                                                                                                                  \
        prefix, ReadAt::LeavingLogin, [](const Core& c) { return optionalDate(c.field); },                             \
            [](Core& c, const QVariant& v) { c.field = v.toDateTime(); }                                               \
    }
// The document is stored as XML text. `empty` names the function that makes the form readDocument
// falls back on when the text no longer parses.
#define DOCUMENT_KEY(prefix, field, empty)                                                                             \
    UserKey                                                                                                            \
    {                                                                                                                  \
        prefix, ReadAt::LeavingLogin, [](const Core& c) { return QVariant(xmlText(c.field)); },                        \
            [](Core& c, const QVariant& v) { readDocument(c, c.field, v, empty); }                                     \
    }

// Returns the id if exactly one payment method of the login answer has it for the user's company,
// otherwise an empty text. A method with ci "1,3" counts for company "3" but not for "13", since
// whole list items are compared; an empty ci counts for any company. An id found twice gives 2
// matches and is dropped as well.
QString paymentMethodChecked(const Core& core, const QString& id)
{
    const QString company = core.user.company.value_or(QString());
    int matches = 0;
    const pugi::xml_node methods = core.dataControls[Operation::Login].result.child("data").child("pms");
    for (pugi::xml_node pm = methods.child("pm"); pm; pm = pm.next_sibling("pm")) {
        const QString companies = QString::fromUtf8(pm.attribute("ci").value());
        const bool ofCompany = companies.isEmpty() || companies.split(u',').contains(company);
        if (ofCompany && QString::fromUtf8(pm.attribute("i").value()) == id)
            ++matches;
    }
    return matches == 1 ? id : QString();
}

constexpr auto deliveryMethodRow = static_cast<std::size_t>(CustomProperty::MethodOfDelivery);
// The same attribute names are used in the loaded answer, in the stored table and in the small
// document rebuilt from it, so a name added here is saved and restored without further changes.
const char* const chosenValueTexts[] = {"d_value", "d_desc"};

// Finds the loaded entry whose d_value_id equals the row's chosen id. The result is a null node
// when nothing is chosen or the id is not among the loaded values.
pugi::xml_node chosenCustomValue(const CustomPropertyState& row)
{
    const QByteArray id = row.valueId.toUtf8();
    return row.valueId.isEmpty()
        ? pugi::xml_node()
        : row.dataControlResult.child("data").find_child_by_attribute("cp", "d_value_id", id.constData());
}

// Writes a map for each property, although readCustomPropertiesTable takes back only the delivery
// method. The rows and customPropertiesList are matched by index, so the two must keep the same
// order.
QVariant customPropertiesTable(const Core& core)
{
    QVariantList table;
    for (std::size_t i = 0; i < core.customProperties.rows.size(); ++i) {
        const CustomPropertyState& row = core.customProperties.rows.at(i);
        QVariantMap entry{{QStringLiteral("index"), static_cast<int>(i)},
            {QStringLiteral("property_id"), QString::fromLatin1(customPropertiesList.at(i).propertyId)},
            {QStringLiteral("value_id"), row.valueId}, {QStringLiteral("language"), row.language}};
        // The restored order shows its delivery method by name before the account's values are loaded again.
        if (const pugi::xml_node chosen = i == deliveryMethodRow ? chosenCustomValue(row) : pugi::xml_node())
            for (const char* text : chosenValueTexts)
                entry.insert(QString::fromLatin1(text), QString::fromUtf8(chosen.attribute(text).value()));
        table << entry;
    }
    return table;
}

// The chosen delivery method goes with the restored order, with the texts it is shown by; the other properties
// are chosen anew.
void readCustomPropertiesTable(Core& core, const QVariant& value)
{
    for (const QVariant& entry : value.toList()) {
        const QVariantMap row = entry.toMap();
        // Rows are recognised by the stored index, so moving MethodOfDelivery within its
        // enumeration would make older records restore another row's choice.
        if (row.value(QStringLiteral("index")).toInt() != static_cast<int>(deliveryMethodRow))
            continue;
        CustomPropertyState& property = core.customProperties.rows.at(deliveryMethodRow);
        property.valueId = row.value(QStringLiteral("value_id")).toString();
        // The id alone is restored when it is empty, when the record carries no texts, or when the
        // loaded values already contain it. In the last case the rebuild below would replace a
        // full list with a single entry.
        if (property.valueId.isEmpty() || !row.contains(QStringLiteral("d_value")) || chosenCustomValue(property))
            continue;
        // Builds the smallest answer that chosenCustomValue can search: a data element with one cp
        // holding the id and its texts. The next save finds the texts there again, so they survive
        // several restarts without the values being loaded.
        property.dataControlResult.reset();
        pugi::xml_node chosen = property.dataControlResult.append_child("data").append_child("cp");
        chosen.append_attribute("d_value_id").set_value(property.valueId.toUtf8().constData());
        for (const char* text : chosenValueTexts)
            chosen.append_attribute(text).set_value(
                row.value(QString::fromLatin1(text)).toString().toUtf8().constData());
    }
}

// The two length limits are saved as the texts they are held as, without conversion to numbers.
// The names of the map must match those in readFiscalPrinterRecord.
QVariant fiscalPrinterRecord(const Core& core)
{
    const FiscalPrinter& p = core.documents.fiscalPrinter;
    return QVariantMap{{QStringLiteral("id"), p.id}, {QStringLiteral("manufacturer"), p.manufacturer},
        {QStringLiteral("model"), p.model}, {QStringLiteral("itemTextMaxLength"), p.itemTextMaxLength},
        {QStringLiteral("commentTextMaxLength"), p.commentTextMaxLength}};
}

void readFiscalPrinterRecord(Core& core, const QVariant& value)
{
    const QVariantMap record = value.toMap();
    FiscalPrinter& p = core.documents.fiscalPrinter;
    // A name absent from the record gives an empty text, so the fields end up as the record
    // describes them and do not keep parts of a printer set earlier.
    p.id = record.value(QStringLiteral("id")).toString();
    p.manufacturer = record.value(QStringLiteral("manufacturer")).toString();
    p.model = record.value(QStringLiteral("model")).toString();
    p.itemTextMaxLength = record.value(QStringLiteral("itemTextMaxLength")).toString();
    p.commentTextMaxLength = record.value(QStringLiteral("commentTextMaxLength")).toString();
}

// The unanswered booking sends, oldest first, each a map: the operation's label, the document it books, its token,
// the digest of what it said, whether a later version passed over it, and for a payment what recognises it on a
// reloaded list. A store written before holds a map by the operation's label (and after a "/" the document) of token
// and digest; it reads as the same sends.
const QChar tokenDocumentSeparator = u'/';

// The label is what the stored records name an operation by, so renaming one in the table makes
// older entries unknown. An unknown label gives null, and readPendingTokensRecord then leaves that
// entry out.
const OperationRow* operationOfLabel(const QString& label)
{
    const auto row = std::find_if(operationsTable.begin(), operationsTable.end(),
        [&label](const OperationRow& candidate) { return QLatin1String(candidate.label) == label; });
    return row == operationsTable.end() ? nullptr : &*row;
}

QVariant pendingTokensRecord(const Core& core)
{
    QVariantList record;
    // The list is written in the order it has in memory, and the reader appends in the same order,
    // which keeps the oldest send first.
    for (const PendingToken& pending : core.documents.pendingTokens) {
        QVariantMap entry{
            {QStringLiteral("operation"), QString::fromLatin1(operationRow(pending.slot.operation).label)},
            {QStringLiteral("document"), pending.slot.document}, {QStringLiteral("token"), pending.token},
            {QStringLiteral("fingerprint"), pending.fingerprint}, {QStringLiteral("passedOver"), pending.passedOver}};
        // The four payment names go in together or not at all; the reader takes the presence of
        // "debt" as the sign that the entry belongs to a payment.
        if (const auto& payment = pending.payment) {
            entry.insert(QStringLiteral("debt"), payment->debt);
            entry.insert(QStringLiteral("amount"), payment->amount);
            entry.insert(QStringLiteral("balance"), payment->balance);
            entry.insert(QStringLiteral("list"), payment->list);
        }
        record.append(entry);
    }
    return record;
}

// A store written before the new client and object forms were one document each kept their sends under what they
// said: they are the form's.
TokenSlot storedTokenSlot(Operation operation, const QString& document)
{
    if (operation == Operation::CreateClient || operation == Operation::CreateObject)
        return {operation};
    return {operation, document};
}

// Replaces the list in memory by the stored one. When the user has no record, readKeys passes an
// invalid variant: it is no list and converts to an empty map, so the list simply ends up empty.
void readPendingTokensRecord(Core& core, const QVariant& value)
{
    std::vector<PendingToken>& tokens = core.documents.pendingTokens;
    tokens.clear();
    if (value.typeId() == QMetaType::QVariantList) {
        for (const QVariant& item : value.toList()) {
            const QVariantMap entry = item.toMap();
            const OperationRow* row = operationOfLabel(entry.value(QStringLiteral("operation")).toString());
            PendingToken pending{.token = entry.value(QStringLiteral("token")).toString(),
                .fingerprint = entry.value(QStringLiteral("fingerprint")).toString(),
                .passedOver = entry.value(QStringLiteral("passedOver")).toBool()};
            // Without a known operation or a token the entry cannot be tied to a send, so it is
            // passed over while the others are still read.
            if (!row || pending.token.isEmpty())
                continue;
            pending.slot = storedTokenSlot(row->index, entry.value(QStringLiteral("document")).toString());
            if (entry.contains(QStringLiteral("debt")))
                pending.payment = PendingPayment{.debt = entry.value(QStringLiteral("debt")).toString(),
                    .amount = entry.value(QStringLiteral("amount")).toDouble(),
                    .balance = entry.value(QStringLiteral("balance")).toDouble(),
                    .list = entry.value(QStringLiteral("list")).toString()};
            tokens.push_back(std::move(pending));
        }
        return;
    }
    // The older form. A key such as "label/42" is split at the first separator into "label" and
    // "42", and its value must hold exactly the token and the digest. The map is sorted by key, so
    // these sends arrive in key order.
    const QVariantMap record = value.toMap();
    for (auto entry = record.constBegin(); entry != record.constEnd(); ++entry) {
        const qsizetype separator = entry.key().indexOf(tokenDocumentSeparator);
        // Without a separator indexOf gives -1, and left(-1) returns the whole key, so a key
        // consisting of a label alone is looked up correctly.
        const OperationRow* row = operationOfLabel(entry.key().left(separator));
        const QStringList pending = entry.value().toStringList();
        if (!row || pending.size() != 2 || pending[0].isEmpty())
            continue;
        const QString document = separator < 0 ? QString() : entry.key().mid(separator + 1);
        tokens.push_back(
            {.token = pending[0], .fingerprint = pending[1], .slot = storedTokenSlot(row->index, document)});
    }
}

// Used by the key table and by sharedObjectSetDocumentTokens, so that the full save and the single
// one write the same entry.
const char* const pendingTokensPrefix = "document_tokens_";

// The fiscal notices the business server has not yet answered, oldest first, each as its texts; a record written
// before a split refund's parts were followed has four.
QVariant unrecordedNoticesRecord(const Core& core)
{
    // The texts are told apart by position alone: status, transaction, print, reverses,
    // refundGoesOnAfter. A new text can only be added at the end, and the size test in the reader
    // then has to accept the new length too.
    QVariantList record;
    for (const FiscalNotice& notice : core.fiscal.unrecordedNotices)
        record.append(
            QStringList{notice.status, notice.transaction, notice.print, notice.reverses, notice.refundGoesOnAfter});
    return record;
}

void readUnrecordedNoticesRecord(Core& core, const QVariant& value)
{
    core.fiscal.unrecordedNotices.clear();
    for (const QVariant& entry : value.toList()) {
        const QStringList texts = entry.toStringList();
        // The second text is the transaction; a notice without it is left out, as is a record of
        // any other length than four or five.
        if ((texts.size() != 4 && texts.size() != 5) || texts[1].isEmpty())
            continue;
        // value(4) gives an empty text where the record has only four, while texts[4] would reach
        // past the end of the list.
        core.fiscal.unrecordedNotices.push_back({texts[0], texts[1], texts[2], texts[3], texts.value(4)});
    }
}

const char* const unrecordedNoticesPrefix = "fiscal_notices_";

// The fiscal prints not yet whole, one map each.
QVariant printsInProgressRecord(const Core& core)
{
    QVariantList record;
    for (const FiscalPrintProgress& progress : core.fiscal.printsInProgress)
        record.append(QVariantMap{{QStringLiteral("transaction"), progress.transaction},
            {QStringLiteral("reverses"), progress.reverses},
            {QStringLiteral("reversedRecord"), progress.reversedRecord},
            {QStringLiteral("transactionRecord"), progress.transactionRecord},
            {QStringLiteral("parts"), progress.parts}, {QStringLiteral("printed"), progress.printed},
            {QStringLiteral("unrecordable"), progress.unrecordable},
            {QStringLiteral("outcomeUnknown"), progress.outcomeUnknown},
            {QStringLiteral("unknownReverses"), progress.unknownReverses}});
    return record;
}

void readPrintsInProgressRecord(Core& core, const QVariant& value)
{
    // Cleared before reading, so that a user without a record does not keep the prints of the one
    // before; readKeys passes an invalid variant in that case, and the loop has nothing to visit.
    core.fiscal.printsInProgress.clear();
    for (const QVariant& entry : value.toList()) {
        const QVariantMap map = entry.toMap();
        FiscalPrintProgress progress;
        progress.transaction = map.value(QStringLiteral("transaction")).toString();
        if (progress.transaction.isEmpty())
            continue;
        progress.reverses = map.value(QStringLiteral("reverses")).toString();
        progress.reversedRecord = map.value(QStringLiteral("reversedRecord")).toString();
        progress.transactionRecord = map.value(QStringLiteral("transactionRecord")).toString();
        // A print has at least one part: an absent, unreadable or zero count becomes 1, while a
        // stored 3 stays 3.
        progress.parts = std::max(1, map.value(QStringLiteral("parts")).toInt());
        progress.printed = map.value(QStringLiteral("printed")).toStringList();
        progress.unrecordable = map.value(QStringLiteral("unrecordable")).toStringList();
        progress.outcomeUnknown = map.value(QStringLiteral("outcomeUnknown")).toBool();
        progress.unknownReverses = map.value(QStringLiteral("unknownReverses")).toString();
        core.fiscal.printsInProgress.push_back(progress);
    }
}

// Shared by the key table and sharedObjectSetFiscalProgress, for the same reason as the prefixes
// of the two records above.
const char* const printsInProgressPrefix = "fiscal_progress_";

// The table behind saving, restoring and sharedObjectUserValues. A new setting needs one row here
// and is then saved and read with the others. The three records of unanswered or unfinished work
// set the last member, so that they are emptied for a user who has none stored.
const std::vector<UserKey>& userKeys()
{
    using R = ReadAt;
    // Built at the first call and shared afterwards. The order of rows is the order of reading, so
    // a row whose read function uses another field must stand below that field's row.
    static const std::vector<UserKey> keys = {
        BOOL_KEY("cache_", R::Login, session.cache),
        BOOL_KEY("offline_", R::Login, session.offline),
        TEXT_KEY("database_", R::Login, session.database),
        UserKey{"php_data_", R::Never,
            [](const Core& c) { return QVariant(c.settings ? c.settings->configurationServerUrl : QString()); },
            [](Core&, const QVariant&) {}},
        INT_KEY("language_", R::LeavingLogin, user.language),
        INT_KEY("ui_theme_", R::LeavingLogin, user.uiTheme),
        OPTIONAL_TEXT_KEY("company_", user.company),
        OPTIONAL_TEXT_KEY("store_", user.store),
        TEXT_KEY("storage_place_", R::LeavingLogin, user.storageLocation),
        OPTIONAL_TEXT_KEY("affiliate_", user.affiliate),
        TEXT_KEY("products_categories_", R::LeavingLogin, user.productsCategories),
        BOOL_KEY("stats_", R::LeavingLogin, user.stats),
        BOOL_KEY("error_reporting_", R::LeavingLogin, user.errorReporting),
        INT_KEY("printer_", R::LeavingLogin, user.printer),
        UserKey{"fiscal_printer_", R::LeavingLogin, fiscalPrinterRecord, readFiscalPrinterRecord},
        INT_KEY("get_available_quantities_", R::LeavingLogin, user.getAvailableQuantities),
        OPTIONAL_TEXT_KEY("offline_data_file_date_", session.offlineDataFileDate),
        TEXT_KEY("basket_client_", R::LeavingLogin, documents.basket.client),
        TEXT_KEY("basket_client_object_", R::LeavingLogin, documents.basket.clientObject),
        TEXT_KEY("basket_document_type_", R::LeavingLogin, documents.basket.documentType),
        INT_KEY("basket_status_", R::LeavingLogin, documents.basket.status),
        INT_KEY("basket_lot_", R::LeavingLogin, documents.basket.lot),
        UserKey{"basket_payment_method_", R::LeavingLogin,
            [](const Core& c) { return QVariant(c.documents.basket.paymentMethod); },
            [](Core& c, const QVariant& v) {
                // Depends on user.company, which the company_ row further up has already restored,
                // and on the login answer being loaded. If company_ were moved below, the method
                // would be checked against the wrong company and could be lost.
                c.documents.basket.paymentMethod = paymentMethodChecked(c, v.toString());
            }},
        TEXT_KEY("basket_delivery_date_", R::LeavingLogin, documents.basket.deliveryDate),
        TEXT_KEY("basket_end_date_for_payment_", R::LeavingLogin, documents.basket.endDateForPayment),
        TEXT_KEY("basket_date_custom_", R::LeavingLogin, documents.basket.dateCustom),
        TEXT_KEY("basket_number_of_custom_", R::LeavingLogin, documents.basket.numberOfCustom),
        TEXT_KEY("basket_note_", R::LeavingLogin, documents.basket.note),
        TEXT_KEY("basket_extra_discount_direction_", R::LeavingLogin, documents.basket.extraDiscountDirection),
        NUMBER_KEY("basket_extra_discount_percent_", documents.basket.extraDiscountPercent),
        NUMBER_KEY("basket_extra_discount_price_", documents.basket.extraDiscountPrice),
        INT_KEY("basket_specific_dicount_", R::LeavingLogin, documents.basket.specificDiscount),
        DOCUMENT_KEY("basket_items_", documents.basket.items, itemsTemplate),
        DOCUMENT_KEY("basket_edit_order_", documents.basket.editOrder, editTemplate),
        TEXT_KEY("offer_client_", R::LeavingLogin, documents.offer.client),
        TEXT_KEY("offer_client_object_", R::LeavingLogin, documents.offer.clientObject),
        TEXT_KEY("offer_document_type_", R::LeavingLogin, documents.offer.documentType),
        INT_KEY("offer_status_", R::LeavingLogin, documents.offer.status),
        UserKey{"offer_payment_method_", R::LeavingLogin,
            [](const Core& c) { return QVariant(c.documents.offer.paymentMethod); },
            [](Core& c, const QVariant& v) {
                // The offer's method passes the same check as the basket's, so an id the login
                // answer no longer offers to this company is restored as an empty text.
                c.documents.offer.paymentMethod = paymentMethodChecked(c, v.toString());
            }},
        TEXT_KEY("offer_delivery_date_", R::LeavingLogin, documents.offer.deliveryDate),
        TEXT_KEY("offer_end_date_for_payment_", R::LeavingLogin, documents.offer.endDateForPayment),
        TEXT_KEY("offer_note_", R::LeavingLogin, documents.offer.note),
        TEXT_KEY("offer_extra_discount_direction_", R::LeavingLogin, documents.offer.extraDiscountDirection),
        NUMBER_KEY("offer_extra_discount_percent_", documents.offer.extraDiscountPercent),
        NUMBER_KEY("offer_extra_discount_price_", documents.offer.extraDiscountPrice),
        INT_KEY("offer_specific_dicount_", R::LeavingLogin, documents.offer.specificDiscount),
        DOCUMENT_KEY("offer_items_", documents.offer.items, itemsTemplate),
        DOCUMENT_KEY("offer_edit_order_", documents.offer.editOrder, editTemplate),
        TEXT_KEY("payment_document_type_", R::LeavingLogin, documents.payment.documentType),
        INT_KEY("payment_status_", R::LeavingLogin, documents.payment.status),
        TEXT_KEY("payment_note_", R::LeavingLogin, documents.payment.note),
        BOOL_KEY("payment_with_document_print_", R::LeavingLogin, documents.payment.withDocumentPrint),
        TEXT_KEY("transfer_warehouse_from_", R::LeavingLogin, documents.transfer.warehouseFrom),
        TEXT_KEY("transfer_warehouse_to_", R::LeavingLogin, documents.transfer.warehouseTo),
        TEXT_KEY("transfer_document_type_", R::LeavingLogin, documents.transfer.documentType),
        INT_KEY("transfer_status_", R::LeavingLogin, documents.transfer.status),
        TEXT_KEY("transfer_sending_date_", R::LeavingLogin, documents.transfer.sendingDate),
        TEXT_KEY("transfer_receiving_date_", R::LeavingLogin, documents.transfer.receivingDate),
        TEXT_KEY("transfer_note_", R::LeavingLogin, documents.transfer.note),
        DOCUMENT_KEY("transfer_items_", documents.transfer.items, linesTemplate),
        DOCUMENT_KEY("transfer_edit_order_", documents.transfer.editTransfer, editTemplate),
        TEXT_KEY("warehouse_receipt_document_type_", R::LeavingLogin, documents.warehouseReceipt.documentType),
        INT_KEY("warehouse_receipt_status_", R::LeavingLogin, documents.warehouseReceipt.status),
        TEXT_KEY("warehouse_receipt_warehouse_", R::LeavingLogin, documents.warehouseReceipt.warehouse),
        TEXT_KEY("warehouse_receipt_client_", R::LeavingLogin, documents.warehouseReceipt.client),
        TEXT_KEY("warehouse_receipt_client_object_", R::LeavingLogin, documents.warehouseReceipt.clientObject),
        TEXT_KEY("warehouse_receipt_note_", R::LeavingLogin, documents.warehouseReceipt.note),
        DOCUMENT_KEY("warehouse_receipt_items_", documents.warehouseReceipt.items, linesTemplate),
        DOCUMENT_KEY(
            "warehouse_receipt_edit_warehouse_receipt_", documents.warehouseReceipt.editWarehouseReceipt, editTemplate),
        DOCUMENT_KEY("closed_warehouse_order_", documents.closedWarehouseOrder, linesTemplate),
        TEXT_KEY("open_visit_client_", R::LeavingLogin, documents.openVisit.client),
        TEXT_KEY("open_visit_client_object_", R::LeavingLogin, documents.openVisit.clientObject),
        BOOL_KEY("open_visit_on_the_spot_", R::LeavingLogin, documents.openVisit.onTheSpot),
        DATE_KEY("open_visit_start_time_", documents.openVisit.startTime),
        TEXT_KEY("open_visit_start_gps_coordinates_", R::LeavingLogin, documents.openVisit.startGpsCoordinates),
        DATE_KEY("open_visit_end_time_", documents.openVisit.endTime),
        TEXT_KEY("open_visit_end_gps_coordinates_", R::LeavingLogin, documents.openVisit.endGpsCoordinates),
        TEXT_KEY("open_visit_note_", R::LeavingLogin, documents.openVisit.note),
        TEXT_KEY("open_visit_result_", R::LeavingLogin, documents.openVisit.result),
        DOCUMENT_KEY("availability_in_the_warehouse_items_", documents.availabilityInTheWarehouseItems, linesTemplate),
        TEXT_KEY("add_client_selected_client_", R::LeavingLogin, clientAdmin.addClientSelectedClient),
        TEXT_KEY("edit_client_", R::LeavingLogin, clientAdmin.editClient),
        TEXT_KEY("edit_object_", R::LeavingLogin, clientAdmin.editObject),
        UserKey{"custom_properties_data_", R::LeavingLogin, customPropertiesTable, readCustomPropertiesTable},
        UserKey{pendingTokensPrefix, R::LeavingLogin, pendingTokensRecord, readPendingTokensRecord, true},
        UserKey{unrecordedNoticesPrefix, R::LeavingLogin, unrecordedNoticesRecord, readUnrecordedNoticesRecord, true},
        UserKey{printsInProgressPrefix, R::LeavingLogin, printsInProgressRecord, readPrintsInProgressRecord, true},
    };
    return keys;
}

#undef TEXT_KEY
#undef OPTIONAL_TEXT_KEY
#undef INT_KEY
#undef NUMBER_KEY
#undef BOOL_KEY
#undef DATE_KEY
#undef DOCUMENT_KEY

QDateTime wallTime(const Core& core)
{
    return currentDateTime(core);
}

// The flag makes the notice appear once for a run of failures. A successful write clears it, so
// that a new failure is told again.
void settingsWriteFailed(Core& core)
{
    if (core.stores.settingsWriteFailing)
        return;
    core.stores.settingsWriteFailing = true;
    storeNoticeQueue(core, Message::SettingsNotSaved);
}

// A store that cannot be read is never written over: it is set aside for whoever can mend it, and the run goes on
// with a fresh one. A store that cannot even be made leaves every change in memory until a write succeeds.
std::shared_ptr<KeyValueStore> openStore(Core& core)
{
    const QString path = QDir(core.platform.dataDir).filePath(storeFileName);
    // The address of the platform's own field is passed, not its value, so the store notices when
    // the fault changes during the run.
    const DataFolderFault* fault = &core.platform.dataFolderFault;
    auto kv = std::make_shared<KeyValueStore>(path, fault);
    if (!kv->isOpen() && kv->damaged()) {
        // The reason is copied first, because the store that holds it is destroyed on the next
        // line.
        const QString error = kv->lastError();
        // Destroying the store closes its connection, so the file is no longer open when it is
        // moved.
        kv.reset();
        const QString aside = setAsideFile(path, wallTime(core));
        // An empty name means the file could not be moved. The store made below then meets the
        // same file again, and if it stays closed, the test further down logs and tells the
        // failure.
        if (!aside.isEmpty()) {
            const QString line = QStringLiteral("Shared object: store cannot be read (%1), kept as %2")
                                     .arg(error, QFileInfo(aside).fileName());
            errorReportingAddToConsole(core, line);
            errorReportingSendError(core, line);
            storeNoticeQueue(core, Message::SettingsSetAside);
        }
        kv = std::make_shared<KeyValueStore>(path, fault);
    }
    // A store that did not open is returned all the same: it takes changes into memory, and each
    // flush tries to open it again.
    if (!kv->isOpen()) {
        errorReportingAddToConsole(core, QStringLiteral("Shared object: store cannot be opened: ") + kv->lastError());
        settingsWriteFailed(core);
    }
    return kv;
}

// Opens the store at first use and returns a pointer that is not null, even if the file could not
// be opened. Ownership stays with core.stores, so callers must not delete it.
KeyValueStore* store(Core& core)
{
    if (!core.stores.sharedObject)
        core.stores.sharedObject = openStore(core);
    return core.stores.sharedObject.get();
}

// May be null on a platform without a keychain, so callers test it before use.
Keychain* keychain(Core& core)
{
    return core.platform.keychain;
}

QString userKey(const char* prefix, const QString& username)
{
    return QString::fromLatin1(prefix) + username;
}

// How often a write that failed is tried again while its changes wait in memory.
constexpr qint64 settingsWriteRetryMs = 3000;

// Declared ahead because flush() hands it to the timer, while its body needs the same state that
// flush() sets up.
void settingsWriteRetried(Core& core);

// A failed write loses nothing yet (the changes stay staged in memory and go with the next write), but the agent is
// told, once until a write succeeds again, so that the work is not trusted to a device that cannot keep it. Until
// then the write is tried again every few seconds: a process killed after the folder takes writes again, before
// any further change or an exit, keeps the work (a fiscal notice among it, whose loss would print a second receipt).
void flush(Core& core)
{
    KeyValueStore* kv = store(core);
    if (kv->flush()) {
        // Success ends the failing state: the flag is cleared, so the next failure is reported and
        // told again, and the timer is dropped because nothing is left to repeat.
        core.stores.settingsWriteFailing = false;
        core.stores.settingsWriteRetry.reset();
        return;
    }
    const QString line = QStringLiteral("Shared object: write error: ") + kv->lastError();
    errorReportingAddToConsole(core, line);
    // Looks at the flag before settingsWriteFailed sets it below. In the opposite order the report
    // would not be sent for the first failure either.
    if (!core.stores.settingsWriteFailing)
        errorReportingSendError(core, line);
    settingsWriteFailed(core);
    // One timer at most, and only where a repeat can help: something must be staged, and the store
    // must not be one that is kept as it is, since that one refuses all writes.
    if (!core.stores.settingsWriteRetry && core.platform.clock && kv->hasStaged() && !kv->keptAsItIs())
        core.stores.settingsWriteRetry
            = core.platform.clock->every(settingsWriteRetryMs, [&core] { settingsWriteRetried(core); });
}

// A retry that fails again says nothing more: the failure was logged, reported and told when it began.
void settingsWriteRetried(Core& core)
{
    KeyValueStore* kv = core.stores.sharedObject.get();
    // The staged changes can vanish without a write, for example when a value is set back to what
    // the file holds. The pointer is taken directly and not through store(), so a retry does not
    // open a store by itself.
    if (!kv || !kv->hasStaged() || kv->keptAsItIs()) {
        core.stores.settingsWriteRetry.reset();
        return;
    }
    // On failure the timer is left running, and the next attempt follows after another 3000 ms.
    if (!kv->flush())
        return;
    errorReportingAddToConsole(core, QStringLiteral("Shared object: staged changes written"));
    core.stores.settingsWriteFailing = false;
    core.stores.settingsWriteRetry.reset();
}

// Reads the keys of one moment for the current username, in table order. A key without a stored
// value leaves its field as it is, except for records marked noneWhenMissing, whose read function
// gets an invalid variant and empties them.
void readKeys(Core& core, ReadAt moment)
{
    KeyValueStore* kv = store(core);
    for (const UserKey& key : userKeys()) {
        if (key.readAt != moment)
            continue;
        if (const auto value = kv->value(userKey(key.prefix, core.login.username)))
            key.read(core, *value);
        else if (key.noneWhenMissing)
            key.read(core, QVariant());
    }
}

// The session id lives in the keychain; a copy left in the file by an earlier version moves there once.
void readSession(Core& core)
{
    // The username is part of the key, so it must be known before this runs. When neither the
    // keychain nor the file has an entry, the session id in memory stays unchanged.
    const QString key = sessionPrefix + core.login.username;
    if (Keychain* chain = keychain(core)) {
        // The keychain wins: once it holds a session for this user, the file is not looked at.
        if (const auto session = chain->read(key)) {
            core.session.aspDataControlSession = *session;
            return;
        }
    }
    KeyValueStore* kv = store(core);
    if (const auto old = kv->value(key)) {
        core.session.aspDataControlSession = old->toString();
        if (keychain(core))
            keychain(core)->write(key, core.session.aspDataControlSession);
        kv->remove(key);
        flush(core);
    }
}

// The key of the cache's digests: in the keychain, or in the store where no keychain answers (a key kept only in
// memory would make every start's cache a stranger's). A key found in the store moves to a keychain that answers.
void cacheKeyLoad(Core& core)
{
    constexpr qsizetype keyBytes = 32;
    Keychain* chain = keychain(core);
    KeyValueStore* kv = store(core);
    std::optional<QString> text = chain ? chain->read(cacheKeyName) : std::nullopt;
    // Tells whether the keychain answers at all, as opposed to answering but holding no key yet.
    // Only in the first case may the key be written to it below.
    const bool lasting = chain && chain->available();
    if (!text) {
        if (const auto stored = kv->value(cacheKeyName))
            text = stored->toString();
    }
    QByteArray key = text ? QByteArray::fromBase64(text->toLatin1()) : QByteArray();
    // A key of another length, including none or a text that does not decode properly, is replaced
    // by a new random one.
    if (key.size() != keyBytes) {
        key.resize(keyBytes);
        // fillRange fills 32-bit numbers, not bytes: 32 bytes are 32 / 4 = 8 of them.
        QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(key.data()), keyBytes / 4);
    }
    core.stores.cacheKey = key;
    const QString encoded = QString::fromLatin1(key.toBase64());
    // The store's copy is removed only after the keychain has accepted the key. If that write
    // fails, the key goes to the store instead, so it is kept in one of the two.
    if (lasting && chain->write(cacheKeyName, encoded)) {
        kv->remove(cacheKeyName);
    } else {
        kv->setValue(cacheKeyName, encoded);
    }
    // Costs nothing on an ordinary start: a key equal to the stored one stages no change, and an
    // open store with nothing staged returns at once.
    flush(core);
}

} // namespace

void sharedObjectRememberMeCheck(Core& core)
{
    errorReportingAddToConsole(core, QStringLiteral("Shared object: remember me check"));
    KeyValueStore* kv = store(core);
    const auto storedUdid = kv->value(QStringLiteral("udid"));
    const std::optional<QString> udid = storedUdid ? std::optional<QString>(storedUdid->toString()) : std::nullopt;
    // A usable stored id is kept from run to run. Otherwise one is made from the time and the
    // device's capability text; it stays in memory until the next sharedObjectSet stages it for
    // the file.
    if (udidUsable(udid)) {
        core.device.udid = *udid;
    } else {
        Clock* clock = core.platform.clock;
        core.device.udid = udidCreate([clock] { return clock->now().toMSecsSinceEpoch(); },
            core.platform.device ? core.platform.device->capabilityText() : QString());
    }
    if (const auto version = kv->value(QStringLiteral("app_version")))
        core.app.sharedObjectAppVersionNumber = version->toInt();
    if (const auto rememberMe = kv->value(QStringLiteral("remember_me")))
        core.login.rememberMe = rememberMe->toBool();
    if (core.login.rememberMe) {
        const auto license = kv->value(QStringLiteral("license"));
        const auto username = kv->value(QStringLiteral("username"));
        // The keychain is asked first. If it has no password, an older encrypted one from the file
        // is decrypted and used; sharedObjectSet later removes that entry from the file.
        std::optional<QString> password = keychain(core) ? keychain(core)->read(passwordKey) : std::nullopt;
        if (!password) {
            if (const auto old = kv->value(passwordKey))
                password = dataControlDecrypt(core, old->toString());
        }
        // Without a keychain the password is gone after a restart: the name and account code still come back,
        // and the login screen then waits for the password instead of signing in.
        if (license && username && !username->toString().isEmpty()) {
            core.login.accountCode = license->toString();
            core.login.username = username->toString();
            core.login.password = password.value_or(QString());
            // These two per-user keys are read ahead of the others, as the rest of their group
            // waits until the login screen is left. Language and theme are thus already right for
            // a remembered user.
            if (const auto language = kv->value(userKey("language_", core.login.username)))
                core.user.language = language->toInt();
            if (const auto theme = kv->value(userKey("ui_theme_", core.login.username)))
                core.user.uiTheme = theme->toInt();
        }
    }
    // The key has to be in place before the result cache is opened, because the cache's digests
    // are made with it.
    cacheKeyLoad(core);
    sqlOpenConnetion(core);
}

// Restores the few values needed around signing in: the cache and offline switches, the database
// and the session id. core.login.username must already be the user who is signing in, since the
// stored keys are built from it.
void sharedObjectGetCache(Core& core)
{
    errorReportingAddToConsole(core, QStringLiteral("Shared object: get cache"));
    readKeys(core, ReadAt::Login);
    readSession(core);
}

void sharedObjectGetData(Core& core)
{
    errorReportingAddToConsole(core, QStringLiteral("Shared object: get"));
    // Three outcomes: with no entry the result in memory stays as it is, an empty text clears it,
    // and a text that does not parse clears it and is reported.
    if (const auto config = store(core)->value(accountConfigPrefix + core.login.username)) {
        pugi::xml_document& result = core.dataControls[Operation::AccountConfig].result;
        const QString text = config->toString();
        if (text.isEmpty()) {
            result.reset();
        } else if (!xmlParseInto(result, text)) {
            result.reset();
            errorReportingAddToConsole(core, QStringLiteral("Shared object: stored document cannot be read"));
            errorReportingSendError(core, QStringLiteral("Shared object: stored document cannot be read"));
        }
    }
    // Reads the larger group, and needs the login answer for it, because the payment methods of
    // the basket and the offer are checked against that answer.
    readKeys(core, ReadAt::LeavingLogin);
}

void sharedObjectSet(Core& core)
{
    errorReportingAddToConsole(core, QStringLiteral("Shared object: set"));
    // The calls below only stage changes; nothing is written before the flush at the end.
    // Device-wide and per-user values therefore land together or not at all, and unchanged ones
    // are not written again.
    KeyValueStore* kv = store(core);
    kv->setValue(QStringLiteral("license"), core.login.accountCode);
    kv->setValue(QStringLiteral("username"), core.login.username);
    kv->setValue(QStringLiteral("remember_me"), core.login.rememberMe);
    kv->setValue(QStringLiteral("udid"), core.device.udid);
    kv->setValue(QStringLiteral("app_version"), AppConstants::appVersionNumber);
    // The password is kept only while the user wants to be remembered, and never in the file.
    if (Keychain* chain = keychain(core)) {
        // An empty password is treated like a user who does not want to be remembered: the
        // keychain entry is removed, so an old password does not stay behind.
        if (core.login.rememberMe && !core.login.password.isEmpty())
            chain->write(passwordKey, core.login.password);
        else
            chain->remove(passwordKey);
    }
    kv->remove(passwordKey);
    // With nobody signed in there is no user to write for: the leaver's keys keep their last values.
    if (!core.login.username.isEmpty()) {
        for (const UserKey& key : userKeys())
            kv->setValue(userKey(key.prefix, core.login.username), key.write(core));
    }
    flush(core);
}

void sharedObjectSetAndGoBack(Core& core)
{
    // Saving comes first, so that what is stored is the state before the step back.
    sharedObjectSet(core);
    actionBarBack(core);
}

// Gives the per-user keys and values sharedObjectSet would stage at this moment, without touching
// the store. Unset optional fields appear as invalid variants, and with nobody signed in the map
// is empty.
std::map<QString, QVariant> sharedObjectUserValues(const Core& core)
{
    std::map<QString, QVariant> values;
    if (core.login.username.isEmpty())
        return values;
    for (const UserKey& key : userKeys())
        values[userKey(key.prefix, core.login.username)] = key.write(core);
    return values;
}

void sharedObjectSetSession(Core& core)
{
    errorReportingAddToConsole(core, QStringLiteral("Shared object: set session"));
    if (core.login.username.isEmpty())
        return;
    const QString key = sessionPrefix + core.login.username;
    // The session id goes to the keychain only. Any copy in the file is removed below, so that
    // readSession cannot later find an outdated one there.
    if (Keychain* chain = keychain(core))
        chain->write(key, core.session.aspDataControlSession);
    store(core)->remove(key);
    flush(core);
}

void sharedObjectSetDocumentTokens(Core& core)
{
    if (core.login.username.isEmpty())
        return;
    // Stages this one record, without collecting the other fields, so it is cheap enough to call
    // at each change of the list. The flush still writes whatever else is waiting from an earlier
    // failure.
    store(core)->setValue(userKey(pendingTokensPrefix, core.login.username), pendingTokensRecord(core));
    flush(core);
}

void sharedObjectSetFiscalNotices(Core& core)
{
    if (core.login.username.isEmpty())
        return;
    // Uses the prefix and the record function of the key table's row, so a later full save finds
    // the value unchanged and does not write it twice.
    store(core)->setValue(userKey(unrecordedNoticesPrefix, core.login.username), unrecordedNoticesRecord(core));
    flush(core);
}

void sharedObjectSetFiscalProgress(Core& core)
{
    if (core.login.username.isEmpty())
        return;
    // Saves the list of unfinished prints as a whole, so an entry removed from memory also
    // disappears from the file with this call.
    store(core)->setValue(userKey(printsInProgressPrefix, core.login.username), printsInProgressRecord(core));
    flush(core);
}

void sharedObjectSetAccountConfigResult(Core& core)
{
    errorReportingAddToConsole(core, QStringLiteral("Shared object: set data controls list 9 result"));
    if (core.login.username.isEmpty())
        return;
    // This result has no row in the key table: sharedObjectSet does not write it, so a changed
    // answer has to be saved through this function. sharedObjectGetData reads it back under the
    // same key.
    store(core)->setValue(
        accountConfigPrefix + core.login.username, xmlText(core.dataControls[Operation::AccountConfig].result));
    flush(core);
}

// Returns true if this user has never had a company, store or affiliate set, and in either case
// saves all settings. serverLinkScreenChecks uses the answer to skip the check of access rights.
bool sharedObjectNewUser(Core& core)
{
    errorReportingAddToConsole(core, QStringLiteral("Shared object: new user"));
    bool reset = false;
    if (!core.user.company && !core.user.store && !core.user.affiliate) {
        // Empty but set texts mark the user as known. After the save below they come back as set,
        // so the alert is not shown again at the next login.
        core.user.company = QString();
        core.user.store = QString();
        core.user.affiliate = QString();
        if (core.hooks.showAlert)
            core.hooks.showAlert(Markup::plain(labelText(Label::FirstLoginConfigureProfile, core.user.language)), {});
        reset = true;
    }
    sharedObjectSet(core);
    return reset;
}

namespace {

// An entry without a ci attribute reads as an empty text and belongs to all companies. Otherwise
// ci is a comma-separated list: "1,3" holds "1" and "3", but not "13".
bool ofCompany(const pugi::xml_node& entry, const QString& company)
{
    const QString companies = QString::fromUtf8(entry.attribute("ci").value());
    return companies.isEmpty() || companies.split(u',').contains(company);
}

// Looks for an entry with the id that also passes the optional tests; a null company or an empty
// `extra` skips that test. The search goes on after an entry that fails, because the same id may
// appear again for another company.
bool listHas(const pugi::xml_node& list, const char* child, const QString& id, const QString* company,
    const std::function<bool(const pugi::xml_node&)>& extra = {})
{
    for (pugi::xml_node entry = list.child(child); entry; entry = entry.next_sibling(child)) {
        if (QString::fromUtf8(entry.attribute("i").value()) != id)
            continue;
        if (company && !ofCompany(entry, *company))
            continue;
        if (extra && !extra(entry))
            continue;
        return true;
    }
    return false;
}

} // namespace

bool sharedObjectPermissionsChanged(Core& core)
{
    errorReportingAddToConsole(core, QStringLiteral("Shared object: permissions changed"));
    // The check runs while the flag is set. It is cleared only when something had to be changed,
    // so as long as all choices hold, it is repeated at each call.
    if (!core.session.checkPermissions)
        return false;
    const pugi::xml_node data = core.dataControls[Operation::Login].result.child("data");
    bool changed = false;
    // The company is checked first, because store and affiliate are judged by it. An empty choice
    // is passed over: nothing has been chosen that could have been withdrawn.
    if (core.user.company && !core.user.company->isEmpty()
        && !listHas(data.child("cos"), "c", *core.user.company, nullptr)) {
        core.user.company = QString();
        changed = true;
    }
    // Read after the step above, so a company just cleared counts as empty here. A store whose ci
    // is "1" then no longer matches and is cleared too, while one without a company list stays.
    const QString company = core.user.company.value_or(QString());
    if (core.user.store && !core.user.store->isEmpty() && !listHas(data.child("ss"), "s", *core.user.store, &company)) {
        core.user.store = QString();
        changed = true;
    }
    if (core.user.affiliate && !core.user.affiliate->isEmpty()) {
        // With n18 on and the AllAffiliates switch off, an affiliate's pos attribute must agree
        // with the device's own setting: with settings->pos true, only an entry saying "true" is
        // kept. An entry without the attribute matches neither value and is refused.
        const bool posRule = core.settings && core.settings->n18 && !switchOn(core, Switch::AllAffiliates);
        const bool pos = core.settings && core.settings->pos;
        const bool kept = listHas(
            data.child("afs"), "af", *core.user.affiliate, &company, [posRule, pos](const pugi::xml_node& af) {
                return !posRule || QLatin1String(af.attribute("pos").value()) == QLatin1String(pos ? "true" : "false");
            });
        if (!kept) {
            core.user.affiliate = QString();
            changed = true;
        }
    }
    if (changed) {
        // Cleared before the save and the alert, so the check is not repeated on the way to the
        // menu.
        core.session.checkPermissions = false;
        sharedObjectSet(core);
        if (core.hooks.showAlert)
            core.hooks.showAlert(Markup::plain(labelText(Label::AccessRightsAdjusted, core.user.language)), [&core] {
                // The hook is tested when the alert's callback runs, not when the alert is made,
                // so a hook set or removed in between is respected.
                if (core.hooks.menuScreenGotoMenuScreen)
                    core.hooks.menuScreenGotoMenuScreen();
            });
    }
    return changed;
}
