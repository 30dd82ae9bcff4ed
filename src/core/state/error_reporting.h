// The diagnostic log and the error report in flight.
#pragma once

#include "platform/http.h"

#include <QString>
#include <QStringList>

struct ErrorReportingState {
    HttpLoader errorReportingLoader;
    bool errorReportingSending = false;
    // The newest lines, oldest first, each without its line feed; at most errorReportingConsoleLength - 1 of them.
    QStringList errorReportingConsole;
    int errorReportingConsoleLength = 200;
    // The figures of answers already reported as unreadable, as "label: figure", so each is reported once a run.
    QStringList unreadableFiguresReported;
};
