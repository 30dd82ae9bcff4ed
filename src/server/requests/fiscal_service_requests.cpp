#include "server/requests/fiscal_service_requests.h"

#include "documents/fiscal/fiscal_json.h"

#include <QUrl>

QString fiscalServicePath(Operation operation, const QString& printerId)
{
    QString path = QString::fromLatin1(operationRow(operation).fiscalPath);
    const QString segment = QString::fromLatin1(QUrl::toPercentEncoding(printerId.toLower()));
    return path.replace(QStringLiteral("{PRINTER_ID}"), segment);
}

QByteArray fiscalDateTimeBody(const QString& serverTimeText)
{
    QString value = serverTimeText;
    value.replace(QLatin1Char(' '), QLatin1Char('T'));
    return FiscalJsonObject().text("deviceDateTime", value).toJson();
}
