/*
 * Turns the deployment's JSON file into a DeploymentSettings, or throws a SettingsError at the
 * first thing wrong with it, so a caller never receives half-filled settings. The root object is
 * wrapped in a Reader, which hands out child Readers for nested objects; each checks the type of
 * what it returns and notes the key in one shared record. When everything has been read, the file
 * is walked again and a key missing from that record is refused. A new setting therefore has to be
 * read here and be present in every deployment's file.
 */
#include "core/settings/deployment_settings.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QUrl>
#include <memory>

namespace {

constexpr qsizetype codeLength = 20;

// Marked noreturn because callers rely on it to stop them: value() dereferences its iterator
// straight after the test that calls this.
[[noreturn]] void fail(const QString& message)
{
    throw SettingsError(QStringLiteral("settings: %1").arg(message).toStdString());
}

// Reads typed values under a key path, so every error can name the full key. The readers of one file share the
// record of the keys they read, so that a key nobody reads (a typing mistake, a key of an older file) is refused.
class Reader {
public:
    // Starts an empty record of read keys, so it suits the root of a file only. Children come from
    // child(), which passes the record on.
    Reader(const QJsonObject& object, QString path)
        : object(object)
        , path(std::move(path))
        , read(std::make_shared<QSet<QString>>())
    {
    }

    // Builds the dotted path used both in messages and in the record: username under demo becomes
    // "demo.username", and a top-level key gets no leading dot.
    QString key(const QString& name) const { return path.isEmpty() ? name : path + u'.' + name; }

    // The typed getters all pass through here, which is what keeps the record complete. A key
    // whose value is JSON null counts as present and then fails the getter's type check.
    QJsonValue value(const QString& name) const
    {
        const auto found = object.find(name);
        if (found == object.end())
            fail(QStringLiteral("missing key %1").arg(key(name)));
        read->insert(key(name));
        return *found;
    }

    // An empty text is accepted, and for account codes it has a meaning: isConfiguredAccount
    // matches nothing against it.
    QString text(const QString& name) const
    {
        const QJsonValue found = value(name);
        if (!found.isString())
            fail(QStringLiteral("key %1 must be a text").arg(key(name)));
        return found.toString();
    }

    QString nonEmptyText(const QString& name) const
    {
        QString result = text(name);
        if (result.isEmpty())
            fail(QStringLiteral("key %1 must not be empty").arg(key(name)));
        return result;
    }

    // Nothing is converted: 1 or "true" in quotes is refused.
    bool flag(const QString& name) const
    {
        const QJsonValue found = value(name);
        if (!found.isBool())
            fail(QStringLiteral("key %1 must be true or false").arg(key(name)));
        return found.toBool();
    }

    QString address(const QString& name) const
    {
        const QString result = text(name);
        const QUrl url(result, QUrl::StrictMode);
        const QString scheme = url.scheme();
        if (!url.isValid() || url.host().isEmpty() || (scheme != u"http" && scheme != u"https"))
            fail(QStringLiteral("key %1 must be an http or https address").arg(key(name)));
        return result;
    }

    QString code(const QString& name) const
    {
        const QString result = text(name);
        // isLetter alone would accept letters of any script; the bound keeps them to ASCII.
        const bool lettersAndDigits
            = std::ranges::all_of(result, [](QChar c) { return c.isDigit() || (c.isLetter() && c.unicode() < 0x80); });
        if (result.size() != codeLength || !lettersAndDigits)
            fail(QStringLiteral("key %1 must be %2 letters and digits").arg(key(name)).arg(codeLength));
        return result;
    }

    // Order and repeated entries are kept, and an empty list is valid. One item of another type
    // refuses the whole list.
    QStringList texts(const QString& name) const
    {
        const QJsonValue found = value(name);
        if (!found.isArray())
            fail(QStringLiteral("key %1 must be a list of texts").arg(key(name)));
        QStringList result;
        for (const QJsonValue& item : found.toArray()) {
            if (!item.isString())
                fail(QStringLiteral("key %1 must be a list of texts").arg(key(name)));
            result << item.toString();
        }
        return result;
    }

    // Reading the child also records the object's own key, which refuseUnread at the parent level
    // looks for.
    Reader child(const QString& name) const
    {
        const QJsonValue found = value(name);
        if (!found.isObject())
            fail(QStringLiteral("key %1 must be an object").arg(key(name)));
        return Reader(found.toObject(), key(name), read);
    }

    // Fails on the first key, at any depth below this reader, that was never read.
    void refuseUnread() const
    {
        // Nested objects are walked with the same record, so a stray "hint" inside demo is
        // reported as "demo.hint" although demo itself was read. Arrays are not entered: reading a
        // list's key covers its items.
        for (auto it = object.begin(); it != object.end(); ++it) {
            const QString full = key(it.key());
            if (!read->contains(full))
                fail(QStringLiteral("unknown key %1").arg(full));
            if (it->isObject())
                Reader(it->toObject(), full, read).refuseUnread();
        }
    }

    // Held by value, because child() and refuseUnread() pass in temporaries that are gone once the
    // Reader is built.
    const QJsonObject object;

private:
    Reader(const QJsonObject& object, QString path, std::shared_ptr<QSet<QString>> read)
        : object(object)
        , path(std::move(path))
        , read(std::move(read))
    {
    }

    QString path;
    // Shared by the Readers of one file. The const getters can still insert into it, since
    // constness covers the pointer and not the set.
    std::shared_ptr<QSet<QString>> read;
};

void readActionCodes(const Reader& reader, DeploymentSettings& settings)
{
    for (const OperationRow& row : operationsTable) {
        // These rows take no code from the file, and their entries in actionCodes keep the
        // default.
        if (row.type == OperationType::FiscalData)
            continue;
        // The row's label is the key in the file and its index the place in the table; at() throws
        // on an index outside the table instead of writing there.
        settings.actionCodes.at(static_cast<std::size_t>(row.index)) = reader.code(QString::fromLatin1(row.label));
    }

    // These rows are one server action each; a deployment that splits them would send a code the server lacks.
    const std::pair<Operation, Operation> sharedCodes[] = {
        {Operation::GetProductPrice, Operation::GetProductsPrice},
        {Operation::GetPaymentById, Operation::GetTransactionById},
        {Operation::GetPaymentsByPeriodTwin, Operation::GetPaymentsByPeriod},
    };
    // Runs once the table is filled, as a pair's codes may come from rows far apart. The message
    // names the second key as the one to change, so GetProductsPrice is told to equal
    // GetProductPrice.
    for (const auto& [first, second] : sharedCodes)
        if (settings.actionCode(first) != settings.actionCode(second))
            fail(QStringLiteral("key %1 must equal %2")
                     .arg(reader.key(QString::fromLatin1(operationRow(second).label)),
                         reader.key(QString::fromLatin1(operationRow(first).label))));
}

void readAccounts(const Reader& reader, ConfiguredAccounts& accounts)
{
    const Reader talmuth = reader.child(QStringLiteral("talmuth"));
    accounts.talmuth.code = talmuth.text(QStringLiteral("code"));
    const QStringList stores = talmuth.texts(QStringLiteral("storeIds"));
    // The destination has a fixed size. The count must match before the copy, or a longer list
    // would write past its end and a shorter one would leave ids unset.
    if (stores.size() != static_cast<qsizetype>(accounts.talmuth.storeIds.size()))
        fail(QStringLiteral("key %1 must list %2 store ids")
                 .arg(talmuth.key(QStringLiteral("storeIds")))
                 .arg(accounts.talmuth.storeIds.size()));
    std::ranges::copy(stores, accounts.talmuth.storeIds.begin());
    accounts.talmuth.transferClientId = talmuth.text(QStringLiteral("transferClientId"));
    accounts.talmuth.transferObjectId = talmuth.text(QStringLiteral("transferObjectId"));

    // The temporary Readers vanish at the end of each statement, but the keys they read stay in
    // the shared record.
    accounts.norvast = reader.child(QStringLiteral("norvast")).text(QStringLiteral("code"));
    accounts.quenby = reader.child(QStringLiteral("quenby")).text(QStringLiteral("code"));
    accounts.banner = reader.child(QStringLiteral("banner")).text(QStringLiteral("code"));
    accounts.collapsedLines = reader.child(QStringLiteral("collapsedLines")).text(QStringLiteral("code"));
    const Reader netAmount = reader.child(QStringLiteral("netAmountDocument"));
    accounts.netAmountDocument.code = netAmount.text(QStringLiteral("code"));
    accounts.netAmountDocument.documentTypeId = netAmount.text(QStringLiteral("documentTypeId"));
}

} // namespace

DeploymentSettings loadDeploymentSettings(const QByteArray& json)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        fail(QStringLiteral("not valid JSON at offset %1: %2").arg(parseError.offset).arg(parseError.errorString()));
    // An array at the top level is valid JSON too, but it has no keys to read.
    if (!document.isObject())
        fail(QStringLiteral("the file must hold one JSON object"));

    const Reader root(document.object(), QString());
    DeploymentSettings settings;
    settings.configurationServerUrl = root.address(QStringLiteral("configurationServerUrl"));
    settings.fiscalServiceUrl = root.address(QStringLiteral("fiscalServiceUrl"));
    settings.makerWebsiteUrl = root.address(QStringLiteral("makerWebsiteUrl"));
    settings.mapSearchUrl = root.address(QStringLiteral("mapSearchUrl"));
    settings.encryptKey = root.code(QStringLiteral("encryptKey"));
    settings.pos = root.flag(QStringLiteral("pos"));
    settings.n18 = root.flag(QStringLiteral("n18"));
    settings.debugMode = root.flag(QStringLiteral("debugMode"));

    const Reader demo = root.child(QStringLiteral("demo"));
    settings.demo.username = demo.nonEmptyText(QStringLiteral("username"));
    settings.demo.password = demo.nonEmptyText(QStringLiteral("password"));

    readActionCodes(root.child(QStringLiteral("actionCodes")), settings);

    const Reader service = root.child(QStringLiteral("serviceActionCodes"));
    settings.serviceActionCodes.allProductsAlternative = service.code(QStringLiteral("allProductsAlternative"));
    settings.serviceActionCodes.errorReport = service.code(QStringLiteral("errorReport"));
    settings.serviceActionCodes.editedClientNotice = service.code(QStringLiteral("editedClientNotice"));
    settings.serviceActionCodes.editedObjectNotice = service.code(QStringLiteral("editedObjectNotice"));
    settings.serviceActionCodes.notificationsCheck = service.code(QStringLiteral("notificationsCheck"));
    settings.serviceActionCodes.notificationsSetReceived = service.code(QStringLiteral("notificationsSetReceived"));
    // Both codes have passed the format check by now. If they were equal, the server would get the
    // same action code for two different requests.
    if (settings.serviceActionCodes.notificationsCheck == settings.serviceActionCodes.notificationsSetReceived)
        fail(QStringLiteral("key serviceActionCodes.notificationsSetReceived must differ from "
                            "serviceActionCodes.notificationsCheck"));

    readAccounts(root.child(QStringLiteral("accounts")), settings.accounts);
    settings.visitUsers = root.texts(QStringLiteral("visitUsers"));
    settings.uniqueObjectsUser = root.text(QStringLiteral("uniqueObjectsUser"));
    // Must stay the last step: a key read after this call would already have been refused as
    // unknown.
    root.refuseUnread();
    return settings;
}

// A file that cannot be opened raises the same exception type as bad content, so a single catch in
// the caller covers both.
DeploymentSettings loadDeploymentSettingsFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    return loadDeploymentSettings(file.readAll());
}

bool isConfiguredAccount(const QString& configuredCode, const QString& accountCode)
{
    // The first test keeps an account with an empty code from matching a setting left empty.
    // Otherwise case is ignored, so "ab1" matches "AB1".
    return !configuredCode.isEmpty() && accountCode.compare(configuredCode, Qt::CaseInsensitive) == 0;
}
