// What the requests to the local fiscal-printer service carry beyond their row: the printer in the path, the clock
// body.
#pragma once

#include "core/tables/operations.h"

#include <QByteArray>
#include <QString>

// The row's path with the printer id, lower-cased and percent-encoded as one path segment, in place of
// "{PRINTER_ID}"; so no id can reach another path of the service.
QString fiscalServicePath(Operation operation, const QString& printerId);

// The body that sets the printer clock: {"deviceDateTime": "..."} on one line, the server time with every blank
// made a "T", escaped as a JSON text.
QByteArray fiscalDateTimeBody(const QString& serverTimeText);
