/*
 * Checks that the settings loader accepts the bundled JSON and rejects damaged variants with a
 * message naming the exact key. The rejection cases start from the bundled file, change one
 * detail, serialize the result and pass the bytes to loadDeploymentSettings, so they depend on
 * that file being valid. The expected texts are compared in full, which makes the wording of the
 * loader's messages part of the contract. Input that is not a JSON object at all is tested
 * separately from raw bytes.
 */
#include "core/settings/deployment_settings.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

QJsonObject bundledSettings()
{
    // The file is read again on each call, so a change made by one case cannot reach the next.
    QFile file(QString::fromLatin1(bundledSettingsPath));
    // A failed EXPECT_TRUE does not stop the test. The read then yields no bytes and the function
    // returns an empty object, so later mismatches follow from this first failure.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "the settings file is bundled";
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Applies `change` to the bundled settings and returns the loader's message, or the empty text if it accepted.
QString errorAfter(const std::function<void(QJsonObject&)>& change)
{
    // Only SettingsError is turned into text. Any other exception leaves this function and fails
    // the calling test.
    QJsonObject settings = bundledSettings();
    change(settings);
    try {
        loadDeploymentSettings(QJsonDocument(settings).toJson());
    } catch (const SettingsError& error) {
        return QString::fromStdString(error.what());
    }
    return QString();
}

// Sets one key inside a nested object, or removes it when the value is Undefined. An empty QString
// is still a JSON string, so it gives "must not be empty", while Undefined gives "missing key". If
// the group is absent it is created, because toObject() then returns an empty object.
void setIn(QJsonObject& root, const QString& group, const QString& key, const QJsonValue& value)
{
    // toObject() returns a copy, so the edit has no effect on root until the copy is stored back
    // at the end.
    QJsonObject object = root[group].toObject();
    if (value.isUndefined())
        object.remove(key);
    else
        object[key] = value;
    root[group] = object;
}

} // namespace

TEST(DeploymentSettings, BundledFileLoads)
{
    const DeploymentSettings settings = loadDeploymentSettingsFile(QString::fromLatin1(bundledSettingsPath));
    EXPECT_EQ(settings.encryptKey.size(), 20);
    EXPECT_FALSE(settings.pos);
    EXPECT_FALSE(settings.n18);
    EXPECT_FALSE(settings.debugMode);
    EXPECT_EQ(settings.demo.username, QStringLiteral("demo"));
    EXPECT_FALSE(settings.demo.password.isEmpty());
    // Comparing the two booleans checks both directions: a FiscalData row must have no action
    // code, and a row of another type must have one.
    for (const OperationRow& row : operationsTable)
        EXPECT_EQ(settings.actionCode(row.index).isEmpty(), row.type == OperationType::FiscalData) << row.label;
    // These pairs of operations share one code. The Login check below guards against the
    // equalities holding merely because all codes are the same.
    EXPECT_EQ(settings.actionCode(Operation::GetProductPrice), settings.actionCode(Operation::GetProductsPrice));
    EXPECT_EQ(settings.actionCode(Operation::GetPaymentById), settings.actionCode(Operation::GetTransactionById));
    EXPECT_EQ(
        settings.actionCode(Operation::GetPaymentsByPeriodTwin), settings.actionCode(Operation::GetPaymentsByPeriod));
    EXPECT_NE(settings.actionCode(Operation::Login), settings.actionCode(Operation::GetAllProducts));
    EXPECT_EQ(settings.accounts.talmuth.transferClientId, QStringLiteral("0c6f75e8-e270-4905-89ee-c3ed43102fd3"));
    // Account codes match regardless of letter case, but two empty texts do not match, so an
    // account left without a code is not configured for a user whose code is empty.
    EXPECT_TRUE(isConfiguredAccount(settings.accounts.talmuth.code, settings.accounts.talmuth.code.toLower()));
    EXPECT_FALSE(isConfiguredAccount(QString(), QString()));
}

TEST(DeploymentSettings, ErrorsNameTheKey)
{
    // Each row pairs the full expected message with one change to a fresh copy of the settings. An
    // empty expected text means the loader must accept the change.
    const struct {
        const char* expected;
        std::function<void(QJsonObject&)> change;
    } cases[] = {
        {"settings: missing key demo.password",
            [](QJsonObject& s) {
                setIn(s, QStringLiteral("demo"), QStringLiteral("password"), QJsonValue::Undefined);
            }},
        {"settings: missing key configurationServerUrl",
            [](QJsonObject& s) { s.remove(QStringLiteral("configurationServerUrl")); }},
        {"settings: key demo.password must not be empty",
            [](QJsonObject& s) { setIn(s, QStringLiteral("demo"), QStringLiteral("password"), QString()); }},
        {"settings: key pos must be true or false",
            [](QJsonObject& s) { s[QStringLiteral("pos")] = QStringLiteral("no"); }},
        {"settings: key demo must be an object", [](QJsonObject& s) { s[QStringLiteral("demo")] = 1; }},
        {"settings: key encryptKey must be 20 letters and digits",
            [](QJsonObject& s) { s[QStringLiteral("encryptKey")] = QStringLiteral("K7j9Ew8Nf7Ff0Tt4Ty1"); }},
        {"settings: key actionCodes.login must be 20 letters and digits",
            [](QJsonObject& s) {
                // This value has 21 characters, one too many; the encryptKey value above has 19,
                // one too few.
                setIn(
                    s, QStringLiteral("actionCodes"), QStringLiteral("login"), QStringLiteral("1B21E7EC60E3FFB9818D0"));
            }},
        {"settings: key actionCodes.delete_order must be 20 letters and digits",
            [](QJsonObject& s) {
                // The length of 20 is right here, so the plus sign alone causes the rejection.
                setIn(s, QStringLiteral("actionCodes"), QStringLiteral("delete_order"),
                    QStringLiteral("A66A7F0232C8435094F+"));
            }},
        {"settings: missing key actionCodes.vat_search",
            [](QJsonObject& s) {
                setIn(s, QStringLiteral("actionCodes"), QStringLiteral("vat_search"), QJsonValue::Undefined);
            }},
        {"settings: unknown key actionCodes.get_all_product",
            [](QJsonObject& s) {
                // The value is well formed and the existing codes stay in place, so the unexpected
                // name is the only thing to report.
                setIn(s, QStringLiteral("actionCodes"), QStringLiteral("get_all_product"),
                    QStringLiteral("600A4E48F43033D52A93"));
            }},
        {"settings: unknown key fiscalServiceURL",
            [](QJsonObject& s) { s[QStringLiteral("fiscalServiceURL")] = QStringLiteral("http://127.0.0.1:9696"); }},
        {"settings: unknown key demo.user",
            [](QJsonObject& s) { setIn(s, QStringLiteral("demo"), QStringLiteral("user"), QStringLiteral("demo")); }},
        {"settings: unknown key accounts.quenby.codes",
            [](QJsonObject& s) {
                // Accounts are nested two levels deep and setIn reaches one, so it works on a copy
                // of accounts that must be assigned back to s.
                QJsonObject accounts = s[QStringLiteral("accounts")].toObject();
                setIn(accounts, QStringLiteral("quenby"), QStringLiteral("codes"), QStringLiteral("Q1"));
                s[QStringLiteral("accounts")] = accounts;
            }},
        {"settings: unknown key accounts.other",
            [](QJsonObject& s) {
                setIn(s, QStringLiteral("accounts"), QStringLiteral("other"), QJsonObject{{QStringLiteral("code"), 1}});
            }},
        {"settings: key demo.username must not be empty",
            [](QJsonObject& s) { setIn(s, QStringLiteral("demo"), QStringLiteral("username"), QString()); }},
        // Account codes and the user names of the user lists may be empty, which matches nobody.
        {"",
            [](QJsonObject& s) {
                QJsonObject accounts = s[QStringLiteral("accounts")].toObject();
                setIn(accounts, QStringLiteral("norvast"), QStringLiteral("code"), QString());
                s[QStringLiteral("accounts")] = accounts;
                s[QStringLiteral("uniqueObjectsUser")] = QString();
                s[QStringLiteral("visitUsers")] = QJsonArray{QString()};
            }},
        {"settings: key actionCodes.get_products_price must equal actionCodes.get_product_price",
            [](QJsonObject& s) {
                // Twenty zeros pass the letters and digits rule, so the loader gets as far as
                // comparing the two codes that must agree.
                setIn(s, QStringLiteral("actionCodes"), QStringLiteral("get_products_price"),
                    QStringLiteral("00000000000000000000"));
            }},
        {"settings: key fiscalServiceUrl must be an http or https address",
            [](QJsonObject& s) { s[QStringLiteral("fiscalServiceUrl")] = QStringLiteral("127.0.0.1:9696"); }},
        {"settings: key accounts.talmuth.storeIds must list 2 store ids",
            [](QJsonObject& s) {
                // The list has the right element type but one entry instead of two, so the count
                // is what fails.
                QJsonObject accounts = s[QStringLiteral("accounts")].toObject();
                setIn(
                    accounts, QStringLiteral("talmuth"), QStringLiteral("storeIds"), QJsonArray{QStringLiteral("one")});
                s[QStringLiteral("accounts")] = accounts;
            }},
        {"settings: key visitUsers must be a list of texts",
            [](QJsonObject& s) { s[QStringLiteral("visitUsers")] = QJsonArray{1}; }},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorAfter(c.change), QString::fromUtf8(c.expected));
}

TEST(DeploymentSettings, BrokenFiles)
{
    // Takes raw bytes because errorAfter can only produce a well-formed JSON object.
    const auto messageOf = [](const QByteArray& json) {
        try {
            loadDeploymentSettings(json);
        } catch (const SettingsError& error) {
            return QString::fromStdString(error.what());
        }
        return QString();
    };
    // Only the start of the message is fixed, so the loader may add parser details after it.
    EXPECT_TRUE(messageOf("{\"pos\": ").startsWith(QStringLiteral("settings: not valid JSON")));
    EXPECT_EQ(messageOf("[]"), QStringLiteral("settings: the file must hold one JSON object"));
    // A file that cannot be opened is reported with the same exception type as bad content, so
    // callers need one handler.
    EXPECT_THROW(loadDeploymentSettingsFile(QStringLiteral("/nonexistent/settings.json")), SettingsError);
}
