#include "server/requests/request_sources.h"

#include "core/core.h"
#include "core/random_key.h"
#include "core/settings/deployment_settings.h"
#include "core/texts/languages_list.h"
#include "platform/http.h"
#include "utilities/dates.h"
#include "utilities/numbers/number_format.h"

#include <cmath>
#include <sstream>

namespace {

constexpr int documentTokenLength = 50;

void log(Core& core, const QString& line)
{
    if (core.hooks.addToConsole)
        core.hooks.addToConsole(line);
}

} // namespace

pugi::xml_node storedAnswer(const Core& core, Operation operation)
{
    const auto& result = core.link.dataControlResults.at(static_cast<std::size_t>(operation));
    return result ? result->child("data") : pugi::xml_node();
}

bool settingsSwitchOn(const Core& core, int number)
{
    const QByteArray wanted = QByteArray::number(number);
    for (pugi::xml_node s : storedAnswer(core, Operation::AccountConfig).child("c").child("ss").children("s")) {
        if (wanted == s.attribute("i").value())
            return std::string_view(s.attribute("v").value()) == "1";
    }
    return false;
}

QString scrambled(Core& core, const QString& text)
{
    log(core, QStringLiteral("Data control: encrypt"));
    const QString& key = core.settings->encryptKey;
    QString mixed = text;
    if (!key.isEmpty())
        for (qsizetype i = 0; i < mixed.size(); ++i)
            mixed[i] = QChar(char16_t(text[i].unicode() ^ key[i % key.size()].unicode()));
    return QString::fromLatin1(mixed.toUtf8().toBase64());
}

QString languageId(const Core& core)
{
    return QString::fromLatin1(languageRow(core.user.language).id);
}

void addCredentials(Core& core, FormFields& fields)
{
    fields.add(QStringLiteral("d"), scrambled(core, core.session.database));
    fields.add(QStringLiteral("u"), core.login.username);
    fields.add(QStringLiteral("p"), scrambled(core, core.login.password));
    fields.add(QStringLiteral("l"), scrambled(core, languageId(core)));
}

bool isTalmuthAccount(const Core& core)
{
    return isConfiguredAccount(core.settings->accounts.talmuth.code, core.login.accountCode);
}

bool isNorvastAccount(const Core& core)
{
    return isConfiguredAccount(core.settings->accounts.norvast, core.login.accountCode);
}

bool isQuenbyAccount(const Core& core)
{
    return isConfiguredAccount(core.settings->accounts.quenby, core.login.accountCode);
}

void addTalmuthClientType(const Core& core, FormFields& fields)
{
    if (isTalmuthAccount(core))
        fields.add(QStringLiteral("clientType"), QStringLiteral("talmuth"));
}

void addQuenbyClientType(const Core& core, FormFields& fields)
{
    if (isQuenbyAccount(core))
        fields.add(QStringLiteral("clientType"), QStringLiteral("quenby"));
}

QString newDocumentToken(Core& core)
{
    return generateRandomKey(documentTokenLength, *core.random);
}

QDateTime currentDateTime(const Core& core)
{
    return core.platform.clock ? core.platform.clock->now() : QDateTime::currentDateTime();
}

QString wireDateAfterDays(const Core& core, const QString& dayOffset)
{
    bool ok = false;
    const int days = dayOffset.trimmed().toInt(&ok);
    return wireDate(currentDateTime(core).date().addDays(ok ? days : 0));
}

QString chosen(const std::optional<QString>& value)
{
    return value.value_or(QString());
}

QString base64Text(const QString& text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}

QString xmlText(const pugi::xml_node& node)
{
    std::ostringstream out;
    node.print(out, "", pugi::format_raw, pugi::encoding_utf8);
    return QString::fromStdString(out.str());
}

QString base64Xml(const pugi::xml_node& node)
{
    return base64Text(xmlText(node));
}

QString nodeText(const pugi::xml_node& node)
{
    return QString::fromUtf8(node.text().get());
}

QString attributeText(const pugi::xml_node& node, const char* name)
{
    return QString::fromUtf8(node.attribute(name).value());
}

pugi::xml_node salesperson(const Core& core)
{
    return storedAnswer(core, Operation::Login).child("s");
}

pugi::xml_node loginClient(const Core& core, const QString& clientId)
{
    const QByteArray id = clientId.toUtf8();
    for (pugi::xml_node client : storedAnswer(core, Operation::Login).child("cls").children("c"))
        if (id == client.attribute("i").value())
            return client;
    return {};
}

LoginObject loginObject(const Core& core, const QString& objectId)
{
    const QByteArray id = objectId.toUtf8();
    for (pugi::xml_node client : storedAnswer(core, Operation::Login).child("cls").children("c"))
        for (pugi::xml_node object : client.child("os").children("o"))
            if (id == object.attribute("i").value())
                return {client, object};
    return {};
}

QString openDocumentClient(Core& core)
{
    const OpenDocumentFields open = openDocument(core.documents, core.documents.orderType);
    return open.client ? *open.client : QString();
}

QString openDocumentObject(Core& core)
{
    const OpenDocumentFields open = openDocument(core.documents, core.documents.orderType);
    return open.clientObject ? *open.clientObject : QString();
}

QString requestNumber(double value)
{
    return std::isnan(value) ? QString() : wireNumber(value);
}

void addPeriod(Core& core, FormFields& fields, PeriodReport report)
{
    const PeriodFilter& period = periodFilterPrepare(core.periods, report, currentDateTime(core));
    fields.add(QStringLiteral("df"), wireDate(period.dateFrom->date()));
    fields.add(QStringLiteral("dt"), wireDate(period.dateTo->date()));
}
