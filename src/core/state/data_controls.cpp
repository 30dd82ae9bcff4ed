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
