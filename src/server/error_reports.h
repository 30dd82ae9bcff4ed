// Error reports to the configuration server: the device, the addresses, the failing request and the log.
#pragma once

#include "core/tables/operations.h"
#include "platform/http.h"

#include <QString>
#include <QStringList>

struct Core;

// Sends one report while error reporting is on and none is in flight; a report asked for meanwhile is dropped.
void errorReportingSendError(Core& core, const QString& errorText);
// The report's fields; the request in `r` leaves out every field that holds a secret.
FormFields errorReportFields(const Core& core, const QString& errorText);
// Reports the figures of an operation's answer that were not plain decimals, each the first time it is met in a run.
void errorReportingUnreadableFigures(Core& core, Operation operation, const QStringList& figures);
