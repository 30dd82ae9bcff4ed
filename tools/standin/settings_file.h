// The deployment settings as the stand-in reads them: scrambling key, action codes and demo sign-in.
#pragma once

#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>

namespace standin {

struct DemoSignIn {
    QString username;
    QString password;
    QString accountCode;
};

class SettingsFile {
public:
    // Reads the settings bundled into the stand-in at build time.
    static SettingsFile bundled();
    // Reads settings from JSON text; an empty error means success.
    static SettingsFile fromJson(const QByteArray& json, QString* error);

    const QJsonObject& json() const { return document; }
    QString encryptKey() const { return key; }
    const DemoSignIn& demo() const { return demoSignIn; }
    // The action code of an operation label, empty when the settings have none.
    QString actionCode(const QString& label) const { return codes.value(label); }
    // Every label that uses this action code, in name order; some operations share a code.
    QStringList labelsOf(const QString& actionCode) const { return labels.value(actionCode); }
    void setActionCode(const QString& label, const QString& actionCode);

    // The same settings with the two server addresses pointing at the stand-in.
    QByteArray pointedAt(const QString& configurationServerUrl, const QString& fiscalServiceUrl) const;

private:
    void index();

    QJsonObject document;
    QString key;
    DemoSignIn demoSignIn;
    QMap<QString, QString> codes;
    QMap<QString, QStringList> labels;
    QMap<QString, QString> aliases; // a second action code -> the label it also reaches
};

} // namespace standin
