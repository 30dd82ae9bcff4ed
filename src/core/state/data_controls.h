// The run-time half of the operations table: each operation's last built request, its last good answer, and the
// functions that build its own fields and take its answer, which app/ fills per operation.
#pragma once

#include "core/state/documents.h"
#include "core/state/login_index.h"
#include "core/tables/operations.h"
#include "platform/http.h"

#include <QJsonValue>
#include <QString>
#include <array>
#include <functional>
#include <pugixml.hpp>

struct Core;

// A built request: form fields for the two servers, a JSON text (often empty) for the fiscal-printer service.
struct OperationRequest {
    FormFields fields;
    QString json;
    // For a booking of an operation that books several documents, the one it books (see TokenSlot).
    QString tokenDocument;
};

// Adds an operation's own fields after the common fields and the credential block (or sets its JSON text).
using RequestCase = std::function<void(Core& core, OperationRequest& request)>;
// Takes a good answer, already stored in the operation's result, and moves on.
using ResultHandler = std::function<void(Core& core)>;

struct DataControl {
    OperationRequest request;
    pugi::xml_document result; // the two servers' answer, root `data`
    QJsonValue jsonResult; // the fiscal-printer service's answer
    RequestCase requestCase;
    ResultHandler successFunction;
    // Called once the loader has shown why the operation failed (no connection, an unreadable answer, a server
    // error, its account configuration failing), for a chain of operations that must say where it stopped.
    ResultHandler failureFunction;
};

struct DataControlsState {
    std::array<DataControl, operationCount> rows;
    // Into the login operation's result: emptied whenever that result is.
    LoginIndex loginIndex;

    DataControl& operator[](Operation operation) { return rows.at(static_cast<std::size_t>(operation)); }
    const DataControl& operator[](Operation operation) const { return rows.at(static_cast<std::size_t>(operation)); }
};

// The slot of the token that an operation's last built request carries; it is pending while the map holds it.
TokenSlot requestTokenSlot(const DataControlsState& dataControls, Operation operation);
// That request books a document whose token no answer has settled yet.
bool requestTokenPending(const DocumentsState& documents, const DataControlsState& dataControls, Operation operation);

// Forgets every built request and stored answer; the request cases and handlers stay.
void dataControlsClear(DataControlsState& dataControls);
