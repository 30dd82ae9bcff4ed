// The operations the stand-in answers, each one handler registered by its operation label.
#pragma once

#include "standin/answer.h"
#include "standin/server_state.h"

#include <QString>
#include <vector>

namespace standin {

enum class Credentials {
    None, // the handler identifies the caller from plain fields itself
    BusinessBlock, // `d`, `u`, `p`, `l` are checked first; a wrong one answers the error envelope
};

using Handler = Answer (*)(ServerState& state, const Call& call);

struct Operation {
    QString label; // the key of its action code in the settings' `actionCodes`
    ServerKind server;
    Credentials credentials;
    Handler handler;
    QString fiscalPath
        = {}; // fiscal service only: the path below the service, "{PRINTER_ID}" standing for any one segment
};

// Adding an operation: write its handler and add one row to its area's table (orderOperations() in orders.cpp,
// catalogueOperations() in catalogue.cpp, ...), which operations.cpp joins.
std::vector<Operation> operationTable();
// The fiscal-printer service's paths (fiscal_printer.cpp).
void addFiscalPrinterOperations(std::vector<Operation>& operations);

// Handlers, by area.
Answer accountConfigAnswer(ServerState& state, const Call& call);
Answer loginAnswer(ServerState& state, const Call& call);
Answer errorReportAnswer(ServerState& state, const Call& call);
Answer editedClientNoticeAnswer(ServerState& state, const Call& call);
Answer editedObjectNoticeAnswer(ServerState& state, const Call& call);
Answer notificationsCheckAnswer(ServerState& state, const Call& call);
Answer notificationsSetReceivedAnswer(ServerState& state, const Call& call);
Answer availableQuantitiesAnswer(ServerState& state, const Call& call);

} // namespace standin
