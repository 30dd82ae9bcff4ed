/*
 * Joins the operations of the configuration and business servers into one table, where a row pairs
 * a label with its server, the credentials to check first and the handler to call. The rows
 * written out here come first, then those of the areas.
 */
#include "standin/operations.h"

#include "standin/business_operations.h"

namespace standin {

std::vector<Operation> operationTable()
{
    using enum ServerKind;
    using enum Credentials;
    std::vector<Operation> table{
        {QStringLiteral("account_config"), Configuration, None, accountConfigAnswer},
        {QStringLiteral("login"), Business, BusinessBlock, loginAnswer},
        {QStringLiteral("get_available_quantities"), Business, BusinessBlock, availableQuantitiesAnswer},
        {QStringLiteral("error_report"), Configuration, None, errorReportAnswer},
        {QStringLiteral("edited_client_notice"), Configuration, None, editedClientNoticeAnswer},
        {QStringLiteral("edited_object_notice"), Configuration, None, editedObjectNoticeAnswer},
        {QStringLiteral("notifications_check"), Configuration, None, notificationsCheckAnswer},
        {QStringLiteral("notifications_set_received"), Configuration, None, notificationsSetReceivedAnswer},
    };
    // The area functions must share one signature for the braced list to have a type. Their
    // vectors are temporaries, so the rows can be moved out.
    for (auto area : {catalogueOperations, clientOperations, orderOperations, paymentAndReportOperations,
             warehouseOperations, visitOperations, printOperations})
        for (Operation& operation : area())
            table.push_back(std::move(operation));
    return table;
}

} // namespace standin
