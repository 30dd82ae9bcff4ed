#include "documents/fiscal/fiscal_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

QByteArray fiscalJsonString(const QString& value)
{
    // Qt writes the one-element array as ["..."]; the literal is what lies between the brackets.
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return wrapped.mid(1, wrapped.size() - 2);
}

FiscalJsonObject& FiscalJsonObject::text(const char* name, const QString& value)
{
    members.append({fiscalJsonString(QString::fromLatin1(name)), fiscalJsonString(value)});
    return *this;
}

FiscalJsonObject& FiscalJsonObject::number(const char* name, const QString& decimalText)
{
    static const QRegularExpression decimal(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    // Anything else would make the body unreadable; a formatter never gives it, so it stands as 0.
    const QString literal = decimal.match(decimalText).hasMatch() ? decimalText : QStringLiteral("0");
    members.append({fiscalJsonString(QString::fromLatin1(name)), literal.toLatin1()});
    return *this;
}

FiscalJsonObject& FiscalJsonObject::integer(const char* name, int value)
{
    members.append({fiscalJsonString(QString::fromLatin1(name)), QByteArray::number(value)});
    return *this;
}

FiscalJsonObject& FiscalJsonObject::array(const char* name, const QList<FiscalJsonObject>& entries)
{
    QByteArray list = "[";
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (i > 0)
            list += ", ";
        list += entries[i].toJson();
    }
    list += "]";
    members.append({fiscalJsonString(QString::fromLatin1(name)), list});
    return *this;
}

QByteArray FiscalJsonObject::toJson() const
{
    QByteArray json = "{";
    for (qsizetype i = 0; i < members.size(); ++i) {
        if (i > 0)
            json += ", ";
        json += members[i].first + ": " + members[i].second;
    }
    json += "}";
    return json;
}
