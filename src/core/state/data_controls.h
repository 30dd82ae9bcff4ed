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
    // A booking's token, and the unanswered sends of earlier versions of its document that it goes past: the agent
    // is asked before it leaves (`dataControlSend`), and until then it is not kept as unanswered itself.
    QString token;
    PendingToken pending;
    std::vector<QString> passesOver;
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

// An operation's last built request is a booking that no answer has settled yet.
bool requestTokenPending(const DocumentsState& documents, const DataControlsState& dataControls, Operation operation);

// Forgets every built request and stored answer; the request cases and handlers stay.
void dataControlsClear(DataControlsState& dataControls);
