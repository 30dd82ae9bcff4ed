// The diagnostic log and the error report in flight.
#pragma once

#include <QString>
#include <memory>

struct ErrorReportingState {
    std::shared_ptr<void> errorReportingLoader;
    bool errorReportingSending = false;
    QString errorReportingConsole;
    int errorReportingConsoleLength = 200;
};
