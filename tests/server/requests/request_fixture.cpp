/*
 * Sets up a signed-in Core with known settings and turns the fields of a request into text that
 * tests can compare. Answers and switches go straight into the data controls' result documents, as
 * if the server had sent them. Fields are then built by calling the operation's own function, so
 * the common fields of the request builder do not appear.
 */
#include "server/requests/request_fixture.h"

#include "server/login_data.h"
#include "server/requests/request_fields.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Shared by the Core's settings and by credentials(), which has to scramble with the same key for
// the expected block to match.
const QString testKey = QStringLiteral("Ab3Cd4Ef5Gh6Ij7Kl8Mn");

} // namespace

RequestFixture::RequestFixture(const QDateTime& now)
{
    // The clock is set before the Core is made, because the Core takes its day marker when it is
    // constructed.
    clock_.setNow(now);
    platform_.clock = &clock_;
    settings_ = std::make_shared<DeploymentSettings>();
    settings_->encryptKey = testKey;
    settings_->accounts.talmuth.code = QStringLiteral("TALMUTH");
    settings_->accounts.talmuth.transferClientId = QStringLiteral("TC");
    settings_->accounts.talmuth.transferObjectId = QStringLiteral("TO");
    settings_->accounts.norvast = QStringLiteral("NORVAST");
    settings_->accounts.quenby = QStringLiteral("QUENBY");
    settings_->serviceActionCodes.allProductsAlternative = QStringLiteral("ALTERNATIVE000000000");
    // The Core shares this settings object instead of a private copy made here, so a test can
    // still change settings through settings() afterwards.
    core_ = std::make_unique<Core>(platform_, settings_);
    core_->login.username = QStringLiteral("ivan");
    core_->login.password = QStringLiteral("secret");
    core_->login.accountCode = QStringLiteral("ACME");
    core_->session.database = QStringLiteral("srv/db");
    core_->user.company = QStringLiteral("C1");
    core_->user.store = QStringLiteral("S1");
    core_->user.storageLocation = QStringLiteral("SL1");
    core_->user.affiliate = QStringLiteral("A1");
}

void RequestFixture::setAnswer(Operation operation, const char* xml)
{
    const pugi::xml_parse_result parsed = core_->dataControls[operation].result.load_string(xml);
    // ASSERT_TRUE leaves only this function, so after a bad XML text the calling test still runs
    // on.
    ASSERT_TRUE(parsed) << parsed.description();
    // Login data is read through an index, which has to be rebuilt after each new Login answer.
    if (operation == Operation::Login)
        loginDataIndex(*core_);
}

void RequestFixture::setSwitchesOn(std::initializer_list<int> switches)
{
    pugi::xml_document& document = core_->dataControls[Operation::AccountConfig].result;
    // Each call starts from an empty document, so it replaces the switches of an earlier call
    // instead of adding to them.
    document.reset();
    pugi::xml_node ss = document.append_child("data").append_child("c").append_child("ss");
    for (int number : switches) {
        pugi::xml_node s = ss.append_child("s");
        s.append_attribute("i").set_value(number);
        s.append_attribute("v").set_value("1");
    }
    // A switch that is present but off must not count.
    pugi::xml_node off = ss.append_child("s");
    off.append_attribute("i").set_value(999);
    off.append_attribute("v").set_value("0");
}

FormFields RequestFixture::rawFields(Operation operation)
{
    FormFields fields;
    requestFieldsOf(operation)(*core_, fields);
    return fields;
}

QStringList RequestFixture::fields(Operation operation)
{
    QStringList lines = asLines(rawFields(operation));
    // A well-formed token reads as "*", so the tables can show where it goes.
    static const QRegularExpression token(QStringLiteral("^document_token=[A-Za-z0-9]{50}$"));
    // A token of the wrong length or with other characters keeps its real text and so fails
    // against "*".
    for (QString& line : lines)
        if (token.match(line).hasMatch())
            line = QStringLiteral("document_token=*");
    return lines;
}

QStringList RequestFixture::credentials() const
{
    // Indexed by the user's language, so only 0 and 1 are valid here.
    const char* languageIds[] = {"en", "bg"};
    return {
        QStringLiteral("d=") + scramble(core_->session.database, testKey),
        QStringLiteral("u=") + core_->login.username,
        QStringLiteral("p=") + scramble(core_->login.password, testKey),
        QStringLiteral("l=") + scramble(QString::fromLatin1(languageIds[core_->user.language]), testKey),
    };
}

// XORs each UTF-16 unit with the key, repeating the key when the text is longer, then encodes the
// result as UTF-8 and base64. With the key "AB", "en" becomes 0x24 0x2C, which is "JCw=". The key
// must not be empty, as its size is the divisor.
QString RequestFixture::scramble(const QString& text, const QString& key)
{
    QString mixed = text;
    for (qsizetype i = 0; i < mixed.size(); ++i)
        mixed[i] = QChar(char16_t(text[i].unicode() ^ key[i % key.size()].unicode()));
    return QString::fromLatin1(mixed.toUtf8().toBase64());
}

QString RequestFixture::decodeBase64(const QString& base64)
{
    return QString::fromUtf8(QByteArray::fromBase64(base64.toLatin1()));
}

QStringList asLines(const FormFields& fields)
{
    QStringList lines;
    for (const auto& [name, value] : fields.fields())
        lines << name + u'=' + value;
    return lines;
}
