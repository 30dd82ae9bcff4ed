/*
 * Builds the requests to the fiscal-printer service and sorts its answers into usable and failed.
 * The operations table gives each request its path template and method; fiscalServiceHttpRequest
 * joins these with the service address and drops the body where the method carries none.
 * readFiscalServiceResponse takes the reply in two steps, transport first and then JSON, and sets
 * `transferred` only when both have passed.
 */
#include "screens/payments/fiscal/fiscal_service_requests.h"

#include "documents/fiscal/fiscal_json.h"

#include <QJsonDocument>
#include <QUrl>

QString fiscalServicePath(Operation operation, const QString& printerId)
{
    QString path = QString::fromLatin1(operationRow(operation).fiscalPath);
    // Lower-casing comes before encoding, so the escapes keep their capital hex digits: "AB/1"
    // becomes "ab%2F1".
    const QString segment = QString::fromLatin1(QUrl::toPercentEncoding(printerId.toLower()));
    return path.replace(QStringLiteral("{PRINTER_ID}"), segment);
}

QByteArray fiscalDateTimeBody(const QString& serverTimeText)
{
    QString value = serverTimeText;
    value.replace(QLatin1Char(' '), QLatin1Char('T'));
    return FiscalJsonObject().text("deviceDateTime", value).toJson();
}

HttpRequest fiscalServiceHttpRequest(
    const QString& serviceUrl, Operation operation, const QString& printerId, const QByteArray& body)
{
    HttpRequest request;
    QString base = serviceUrl;
    // Every trailing slash goes because the join below puts exactly one back.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    // The path is already encoded; strict mode keeps the encoded id as it is.
    request.url = QUrl(base + QLatin1Char('/') + fiscalServicePath(operation, printerId), QUrl::StrictMode);
    request.method
        = operationRow(operation).method == SendMethod::Get ? HttpRequest::Method::Get : HttpRequest::Method::Post;
    // A Get goes out with an empty body even when the caller passed one.
    request.body = request.method == HttpRequest::Method::Post ? body : QByteArray();
    request.contentType = "application/json";
    return request;
}

FiscalServiceResponse readFiscalServiceResponse(const HttpResponse& response)
{
    FiscalServiceResponse read;
    if (!response.ok()) {
        read.error = response.errorText.isEmpty() ? QStringLiteral("no connection") : response.errorText;
        return read;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(response.body, &error);
    // The status counts only when the body is no JSON object: a 500 with a JSON object passes on
    // as transferred, a 500 with an HTML page gives "HTTP status 500", and a 200 with that page
    // gives the parser's error.
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        read.error = response.status >= 400 ? QStringLiteral("HTTP status %1").arg(response.status)
                                            : QStringLiteral("answer is not JSON: %1").arg(error.errorString());
        return read;
    }
    read.transferred = true;
    read.answer = document.object();
    return read;
}
