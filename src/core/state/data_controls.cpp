/*
 * Resets the operations' run-time rows and looks up whether a row's last token is still among the
 * documents' unanswered sends.
 */
#include "core/state/data_controls.h"

void dataControlsClear(DataControlsState& dataControls)
{
    for (DataControl& row : dataControls.rows) {
        row.request = OperationRequest{};
        row.result.reset();
        row.jsonResult = QJsonValue{};
    }
    dataControls.loginIndex = LoginIndex{};
}

bool requestTokenPending(const DocumentsState& documents, const DataControlsState& dataControls, Operation operation)
{
    // After a clear the token is empty, so this is false even while the send itself is kept.
    return pendingTokenSent(documents, operation, dataControls[operation].request.token) != nullptr;
}
