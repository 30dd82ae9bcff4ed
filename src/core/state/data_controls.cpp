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

TokenSlot requestTokenSlot(const DataControlsState& dataControls, Operation operation)
{
    return {operation, dataControls[operation].request.tokenDocument};
}

bool requestTokenPending(const DocumentsState& documents, const DataControlsState& dataControls, Operation operation)
{
    return documents.pendingTokens.contains(requestTokenSlot(dataControls, operation));
}
