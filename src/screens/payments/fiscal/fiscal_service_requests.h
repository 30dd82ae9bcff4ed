// The requests to the local fiscal-printer service: where each goes, what it carries, and how its answer is taken.
#pragma once

#include "core/tables/operations.h"
#include "platform/http.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// The row's path with the printer id, lower-cased and percent-encoded as one path segment, in place of
// "{PRINTER_ID}"; so no id can reach another path of the service.
QString fiscalServicePath(Operation operation, const QString& printerId);

// The body that sets the printer clock: {"deviceDateTime": "..."} on one line, the server time with every blank
// made a "T", escaped as a JSON text.
QByteArray fiscalDateTimeBody(const QString& serverTimeText);

// The whole request: the service address, the path, the row's method, and the body sent as application/json.
HttpRequest fiscalServiceHttpRequest(
    const QString& serviceUrl, Operation operation, const QString& printerId, const QByteArray& body);

// What came back: a JSON object, or a failed transfer. A status of 400 or more is a failed transfer unless the body
// is still the service's own JSON object, which then says what went wrong.
struct FiscalServiceResponse {
    bool transferred = false;
    QJsonObject answer;
    QString error; // why the transfer failed, for the error report
};
FiscalServiceResponse readFiscalServiceResponse(const HttpResponse& response);
