/*
 * Parses the deployment settings into a two-way lookup between operation labels and action codes.
 * fromJson() gathers codes from two objects of the document and adds one alias, then index()
 * inverts both maps so that a code finds its labels. The parsed document is kept beside the
 * lookups, which lets pointedAt() give out the same settings with only the two addresses replaced.
 */
#include "standin/settings_file.h"

#include <QFile>
#include <QJsonDocument>

namespace standin {

SettingsFile SettingsFile::bundled()
{
    QFile file(QStringLiteral(":/standin/settings.json"));
    // A file that cannot be opened yields no bytes, which fromJson() reports as an error, so this
    // case ends in qFatal() below as well.
    file.open(QIODevice::ReadOnly);
    QString error;
    SettingsFile settings = fromJson(file.readAll(), &error);
    if (!error.isEmpty())
        qFatal("The bundled settings are unreadable: %s", qPrintable(error));
    return settings;
}

SettingsFile SettingsFile::fromJson(const QByteArray& json, QString* error)
{
    SettingsFile settings;
    QJsonParseError parseError;
    const QJsonDocument parsed = QJsonDocument::fromJson(json, &parseError);
    if (!parsed.isObject()) {
        *error = parseError.errorString();
        return settings;
    }
    settings.document = parsed.object();
    settings.key = settings.document.value(QLatin1String("encryptKey")).toString();
    const QJsonObject demo = settings.document.value(QLatin1String("demo")).toObject();
    // The application's settings name the demo user only; its account is the one the stand-in's company opens.
    settings.demoSignIn = {demo.value(QLatin1String("username")).toString(),
        demo.value(QLatin1String("password")).toString(), QStringLiteral("DEMO")};
    const QJsonObject actionCodes = settings.document.value(QLatin1String("actionCodes")).toObject();
    for (auto it = actionCodes.begin(); it != actionCodes.end(); ++it)
        settings.codes.insert(it.key(), it.value().toString());
    // The requests beside the operations table carry codes of their own, kept apart in the settings.
    const QJsonObject serviceCodes = settings.document.value(QLatin1String("serviceActionCodes")).toObject();
    // The left name is the key in the settings, the right one the operation label it is stored
    // under.
    const std::pair<const char*, const char*> services[] = {{"errorReport", "error_report"},
        {"editedClientNotice", "edited_client_notice"}, {"editedObjectNotice", "edited_object_notice"},
        {"notificationsCheck", "notifications_check"}, {"notificationsSetReceived", "notifications_set_received"}};
    for (const auto& [key, label] : services) {
        const QString code = serviceCodes.value(QLatin1String(key)).toString();
        // A missing code gets no entry, since index() would otherwise file the label under the
        // empty code.
        if (!code.isEmpty())
            settings.codes.insert(QLatin1String(label), code);
    }
    // The all-products request's second code reaches the same operation.
    const QString alternative = serviceCodes.value(QLatin1String("allProductsAlternative")).toString();
    if (!alternative.isEmpty())
        settings.aliases.insert(alternative, QStringLiteral("get_all_products"));
    // Runs after `codes` and `aliases` are both filled, because it builds `labels` from the two.
    settings.index();
    // The settings are returned even when a check fails, so the caller has to look at `error`
    // before using them.
    if (settings.key.isEmpty())
        *error = QStringLiteral("encryptKey is missing");
    else if (settings.demoSignIn.username.isEmpty() || settings.demoSignIn.accountCode.isEmpty())
        *error = QStringLiteral("demo is incomplete");
    else
        error->clear();
    return settings;
}

// Updates the lookup and the document together, so that pointedAt() writes out the new code too.
void SettingsFile::setActionCode(const QString& label, const QString& actionCode)
{
    codes.insert(label, actionCode);
    QJsonObject actionCodes = document.value(QLatin1String("actionCodes")).toObject();
    actionCodes.insert(label, actionCode);
    document.insert(QLatin1String("actionCodes"), actionCodes);
    index();
}

// Rebuilt from nothing, so a replaced code no longer finds its label. QMap iterates in key order:
// if "b" and "a" both have code 7, the entry for 7 is "a", "b", and aliases are appended after
// them.
void SettingsFile::index()
{
    labels.clear();
    for (auto it = codes.begin(); it != codes.end(); ++it)
        labels[it.value()].append(it.key());
    for (auto it = aliases.begin(); it != aliases.end(); ++it)
        labels[it.key()].append(it.value());
}

QByteArray SettingsFile::pointedAt(const QString& configurationServerUrl, const QString& fiscalServiceUrl) const
{
    // A copy, so the addresses put in here do not reach the stored document.
    QJsonObject pointed = document;
    pointed.insert(QLatin1String("configurationServerUrl"), configurationServerUrl);
    pointed.insert(QLatin1String("fiscalServiceUrl"), fiscalServiceUrl);
    return QJsonDocument(pointed).toJson(QJsonDocument::Indented);
}

} // namespace standin
