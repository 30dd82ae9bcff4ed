/*
 * Tells the server that a client or a client's object was edited. Both notices read their values
 * from the edited-object data in the core, so that must be filled before a send function is
 * called. The fields are built, encoded and posted at once, and later changes to the data do not
 * reach a notice already sent. Nobody waits for the answer.
 */
#include "server/edit_notices.h"

#include "core/core.h"
#include "core/settings/deployment_settings.h"
#include "server/diagnostic_log.h"
#include "server/operation_loader.h"

namespace {

// The text goes through UTF-8 first, so letters outside Latin-1 survive. The result is plain
// ASCII, which makes fromLatin1 exact: "Ana" becomes "QW5h".
QString base64(const QString& text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}

// The fields both notices begin with. These are added as plain text, while the edited values that
// follow are in base64.
FormFields noticeStart(const Core& core, const QString& actionCode)
{
    FormFields fields;
    fields.add(QStringLiteral("a"), actionCode);
    fields.add(QStringLiteral("l"), core.login.accountCode);
    fields.add(QStringLiteral("u"), core.login.username);
    return fields;
}

void post(Core& core, const FormFields& fields)
{
    if (!core.platform.http)
        return;
    HttpRequest request;
    request.url = QUrl(requestAddress(core, OperationType::PhpData));
    request.body = fields.encode();
    // One slot for both notices: a notice still on its way is let go on, not cancelled, when the next one comes.
    core.clientAdmin.editedDataLoader.release();
    // The callback does nothing and captures nothing, so a released notice can finish at any time
    // without touching the core. A notice that fails is therefore not retried, shown or logged
    // here.
    core.clientAdmin.editedDataLoader = core.platform.http->send(request, [](const HttpResponse&) {});
}

} // namespace

FormFields editedClientNoticeFields(const Core& core)
{
    const EditNotice& notice = core.clientAdmin.editedObjectData;
    // Without deployment settings the action code is an empty string, and the notice is still
    // built.
    FormFields fields
        = noticeStart(core, core.settings ? core.settings->serviceActionCodes.editedClientNotice : QString());
    fields.add(QStringLiteral("client_id"), base64(notice.clientId));
    fields.add(QStringLiteral("client_name"), base64(notice.clientName));
    return fields;
}

FormFields editedClientObjectNoticeFields(const Core& core)
{
    const EditNotice& n = core.clientAdmin.editedObjectData;
    FormFields fields
        = noticeStart(core, core.settings ? core.settings->serviceActionCodes.editedObjectNotice : QString());
    // Pairs each field name with a pointer to its value, which avoids copying the strings. The
    // pointers lead into the core's edited-object data and are used within this call alone. The
    // names are what the server receives, so renaming a member must not change them.
    const std::pair<const char*, const QString*> values[] = {
        {"client_id", &n.clientId},
        {"client_name", &n.clientName},
        {"object_id", &n.objectId},
        {"object_name", &n.objectName},
        {"object_from_address", &n.objectFromAddress},
        {"object_to_address", &n.objectToAddress},
        {"object_from_telephone", &n.objectFromTelephone},
        {"object_to_telephone", &n.objectToTelephone},
        {"object_from_email", &n.objectFromEmail},
        {"object_to_email", &n.objectToEmail},
        {"object_from_contact_person", &n.objectFromContactPerson},
        {"object_to_contact_person", &n.objectToContactPerson},
        {"object_from_gps_latitude", &n.objectFromGpsLatitude},
        {"object_from_gps_longitude", &n.objectFromGpsLongitude},
        {"object_to_gps_latitude", &n.objectToGpsLatitude},
        {"object_to_gps_longitude", &n.objectToGpsLongitude},
        {"object_location_branch_code_type", &n.objectLocationBranchCodeType},
        {"object_from_location_branch_code", &n.objectFromLocationBranchCode},
        {"object_from_location_branch_code_value", &n.objectFromLocationBranchCodeValue},
        {"object_from_location_branch_code_desc", &n.objectFromLocationBranchCodeDesc},
        {"object_from_location_branch_code_id", &n.objectFromLocationBranchCodeId},
        {"object_to_location_branch_code", &n.objectToLocationBranchCode},
        {"object_to_location_branch_code_value", &n.objectToLocationBranchCodeValue},
        {"object_to_location_branch_code_desc", &n.objectToLocationBranchCodeDesc},
        {"object_to_location_branch_code_id", &n.objectToLocationBranchCodeId},
    };
    // Every entry is sent, in the order of the table and also when its value is empty, so the set
    // of fields is the same for each object. A further value needs just one more row above.
    for (const auto& [name, value] : values)
        fields.add(QString::fromLatin1(name), base64(*value));
    return fields;
}

void editedClientDataSend(Core& core)
{
    errorReportingAddToConsole(core, QStringLiteral("Edited client: data send"));
    post(core, editedClientNoticeFields(core));
}

void editedClientObjectDataSend(Core& core)
{
    errorReportingAddToConsole(core, QStringLiteral("Edited client object: data send"));
    post(core, editedClientObjectNoticeFields(core));
}
