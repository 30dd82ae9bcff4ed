#include "core/state/data_controls.h"

#include <algorithm>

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
    const QString& token = dataControls[operation].request.token;
    return !token.isEmpty()
        && std::any_of(documents.pendingTokens.begin(), documents.pendingTokens.end(),
            [&](const PendingToken& pending) { return pending.slot.operation == operation && pending.token == token; });
}
