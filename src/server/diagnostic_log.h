// The short in-memory diagnostic log that error reports carry, and the masked debug output of requests.
#pragma once

#include <QDateTime>
#include <QString>

struct Core;
struct OperationRequest;
enum class Operation : int;

// Appends one line (date and time, ": ", the text) while error reporting is on; keeps the newest 199 lines, also
// when a text holds line feeds.
void errorReportingAddToConsole(Core& core, const QString& text);
// The error-reporting setting: either change empties the log.
void errorReportingSetEnabled(Core& core, bool on);
// The whole log as sent: every line ended by a line feed.
QString errorReportingConsoleText(const Core& core);
// "Wed Apr 12 15:30:17 GMT-0700 2006".
QString consoleTimestamp(const QDateTime& when);
// A request as the debug output and error reports may show it: the password, the session id and the profit
// request's nested credentials are masked.
QString requestForDebug(Operation operation, const OperationRequest& request);
