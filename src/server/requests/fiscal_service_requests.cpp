#include "server/requests/fiscal_service_requests.h"

#include "documents/fiscal/fiscal_json.h"

#include <QUrl>

QString fiscalServicePath(Operation operation, const QString& printerId)
{
    QString path = QString::fromLatin1(operationRow(operation).fiscalPath);
    QString segment = QString::fromLatin1(QUrl::toPercentEncoding(printerId.toLower()));
    // "." and ".." would be read as steps through the path, and their encoded forms are decoded again on the way.
    if (!segment.isEmpty() && segment.count(QLatin1Char('.')) == segment.size())
        segment.clear();
    return path.replace(QStringLiteral("{PRINTER_ID}"), segment);
}

QByteArray fiscalDateTimeBody(const QString& serverTimeText)
{
    QString value = serverTimeText;
    value.replace(QLatin1Char(' '), QLatin1Char('T'));
    return FiscalJsonObject().text("deviceDateTime", value).toJson();
}
