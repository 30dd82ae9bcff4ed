/*
 * Turns client administration state held in Core into the form fields of its server requests. The
 * builders append credentials first, then the identifying keys, then any rows of vatParametersList
 * that a predicate selects, converted by fieldText. When a request names a branch-code row, its
 * companion fields are added straight after it. The two edit builders also write
 * core.clientAdmin.editedObjectData, so building those requests changes state as well as filling
 * fields. The position and address look-ups instead choose their rows by screen.
 */
#include "server/requests/client_requests.h"

#include "core/core.h"
#include "core/settings/deployment_settings.h"
#include "core/tables/reference_tables.h"
#include "core/tables/screens.h"
#include "platform/http.h"
#include "server/account_config.h"
#include "server/login_data.h"
#include "server/request_builder.h"
#include "server/requests/request_sources.h"

namespace {

// Chosen by the request, not the row. UpperCaseWithSwitch changes letters only while
// Switch::ClientFormUpperCase is on, whereas AsTyped ignores that switch; the object requests use
// AsTyped, the client requests the other.
enum class Letters { AsTyped, UpperCaseWithSwitch };

// A row's value as the form request sends it: a flag as "true" or "false", a picked branch code as its code.
QString valueText(const VatParameterValue& value)
{
    // get_if gives null when the variant holds another alternative, so the tests fall through from
    // text to flag to branch code.
    if (const auto* text = std::get_if<QString>(&value))
        return *text;
    if (const auto* flag = std::get_if<bool>(&value))
        return *flag ? QStringLiteral("true") : QStringLiteral("false");
    // std::get throws if the value is none of the three kinds, so a new alternative in
    // VatParameterValue needs its own branch before this line.
    return std::get<BranchCodeValue>(value).dValue;
}

// Gives the cleaned form of a value for sending. The original row is left alone, since the changes
// are made on a copy.
QString fieldText(const Core& core, const VatParameter& row, Letters letters)
{
    QString text = valueText(row.value);
    // The entity has to go before upper-casing: the match is case-sensitive, so "&QUOT;" would no
    // longer be found. A value a&quot;b becomes ab, or AB with upper-casing on.
    text.remove(QStringLiteral("&quot;"));
    if (letters == Letters::UpperCaseWithSwitch && switchOn(core, Switch::ClientFormUpperCase))
        text = text.toUpper();
    return text;
}

// The description of the branch code that follows its row: a typed code goes exactly as typed, a picked one as
// its code with its code, description and id beside it.
void addBranchCodeFields(FormFields& fields, const VatParameterValue& value)
{
    if (const auto* picked = std::get_if<BranchCodeValue>(&value)) {
        fields.add(QStringLiteral("location_branch_code_type"), QStringLiteral("value"));
        // The row loop may already have added a field of this name from the row itself; the check
        // keeps the code from being added a second time.
        if (!fields.contains(QStringLiteral("location_branch_code")))
            fields.add(QStringLiteral("location_branch_code"), picked->dValue);
        fields.add(QStringLiteral("location_branch_code_value"), picked->dValue);
        fields.add(QStringLiteral("location_branch_code_desc"), picked->dDesc);
        fields.add(QStringLiteral("location_branch_code_id"), picked->dId);
        return;
    }
    fields.add(QStringLiteral("location_branch_code_type"), QStringLiteral("custom"));
    // set is used rather than add because the row may already have been sent under this name after
    // fieldText changed it. With upper-casing on, a typed ab1 went in as AB1, and the raw ab1
    // takes its place here.
    fields.set(QStringLiteral("location_branch_code"), valueText(value));
}

// The rows a request carries, in table order; the branch-code fields follow the row that holds the code, if any.
template <typename Select>
void addFormRows(Core& core, FormFields& fields, Letters letters, std::optional<VatField> branchCodeRow, Select select)
{
    for (const VatParameter& row : core.clientAdmin.vatParametersList) {
        if (!select(row))
            continue;
        fields.add(QString::fromLatin1(row.name), fieldText(core, row, letters));
        // Tested only for rows that passed select, so a branch-code row that is filtered out
        // brings no companion fields either. Passing nullopt turns the companion fields off for
        // the whole request.
        if (branchCodeRow && row.index == *branchCodeRow)
            addBranchCodeFields(fields, row.value);
    }
}

// Shared by creating a client and by both forms of editing one; object requests add their own keys
// because theirs differ.
void addCompanyAndLicense(Core& core, FormFields& fields)
{
    fields.add(QStringLiteral("co"), chosen(core.user.company));
    fields.add(QStringLiteral("license"), core.login.accountCode);
    fields.add(QStringLiteral("document_token"), requestDocumentToken(core));
}

// Reads a row without fieldText, so neither the entity removal nor the upper-casing applies; the
// edit notice and the look-ups get the value as the form holds it.
QString rowValue(const Core& core, VatField field)
{
    return valueText(vatParameter(core.clientAdmin.vatParametersList, field).value);
}

// Both adding screens read the same Location rows, while the object edit screen has separate
// EditLocation rows; that is why callers test it on its own.
bool onClientForm(Screen screen)
{
    return screen == Screen::AddClient || screen == Screen::AddObject;
}

} // namespace

void vatSearchRequestFields(Core& core, FormFields& fields)
{
    requestAddCredentials(core, fields);
    const int country = core.clientAdmin.vatCountryCode;
    // The list size is cast to int so that a negative code is compared as signed and fails the
    // first test. With an index outside the list "c" is still sent, but empty.
    const bool known = country >= 0 && country < static_cast<int>(vatCountryCodeList.size());
    fields.add(QStringLiteral("c"),
        known ? QString::fromLatin1(vatCountryCodeList[static_cast<std::size_t>(country)].id) : QString());
    fields.add(QStringLiteral("n"), core.clientAdmin.vatSearchNumber);
}

void createClientRequestFields(Core& core, FormFields& fields)
{
    requestAddCredentials(core, fields);
    addCompanyAndLicense(core, fields);
    const QString& talmuthCode = deployment(core).accounts.talmuth.code;
    addFormRows(core, fields, Letters::UpperCaseWithSwitch, VatField::LocationBranchCode, [&](const VatParameter& row) {
        // Rows meant for editing an object are left out, and the remaining ones must also apply to
        // the signed-in account. The lambda captures by reference, which holds because addFormRows
        // uses it only during the call.
        return row.type != VatParameterType::EditObject
            && vatParameterApplies(row, core.login.accountCode, talmuthCode);
    });
}

void createObjectRequestFields(Core& core, FormFields& fields)
{
    requestAddCredentials(core, fields);
    fields.add(QStringLiteral("co"), chosen(core.user.company));
    fields.add(QStringLiteral("cl"), core.clientAdmin.addClientSelectedClient);
    fields.add(QStringLiteral("document_token"), requestDocumentToken(core));
    // Only rows for objects, or shared by clients and objects, are sent. With nullopt no
    // branch-code companion fields are added.
    addFormRows(core, fields, Letters::AsTyped, std::nullopt, [](const VatParameter& row) {
        return row.type == VatParameterType::Object || row.type == VatParameterType::ClientAndObject;
    });
}

void editClientRequestFields(Core& core, FormFields& fields)
{
    requestAddCredentials(core, fields);
    addCompanyAndLicense(core, fields);
    // The two kinds of edit identify the client from different state: existingCustomerId here,
    // editClient2 below. This branch returns before the notice is written, so editedObjectData
    // keeps what it held.
    if (core.clientAdmin.editClientType == QLatin1String("existingClient")) {
        // Taking over a client the server already knows sends the whole form, edit rows included.
        fields.add(QStringLiteral("customer_id"), core.clientAdmin.existingCustomerId);
        addFormRows(core, fields, Letters::UpperCaseWithSwitch, VatField::LocationBranchCode,
            [](const VatParameter&) { return true; });
        return;
    }
    fields.add(QStringLiteral("edit_type"), QStringLiteral("editClient"));
    fields.add(QStringLiteral("customer_id"), core.clientAdmin.editClient2);
    const pugi::xml_node client = loginEntry(core, LoginList::Clients, core.clientAdmin.editClient2);
    core.clientAdmin.editedObjectData.clientId = attributeText(client, "i");
    core.clientAdmin.editedObjectData.clientName = loginItemName(LoginList::Clients, client);
}

void editClientObjectRequestFields(Core& core, FormFields& fields)
{
    requestAddCredentials(core, fields);
    fields.add(QStringLiteral("co"), chosen(core.user.company));
    fields.add(QStringLiteral("o"), core.clientAdmin.editObject);
    fields.add(QStringLiteral("license"), core.login.accountCode);
    fields.add(QStringLiteral("document_token"), requestDocumentToken(core));
    // The rows must be added before the notice is filled, because its new branch-code values are
    // read back from fields.
    addFormRows(core, fields, Letters::AsTyped, VatField::EditLocationBranchCode,
        [](const VatParameter& row) { return row.type == VatParameterType::EditObject; });

    // The values before the edit come from the login data as it stands before the edit's reload.
    const LoginObject before = loginObject(core, core.clientAdmin.editObject);
    // Contact person and branch code sit one level deeper than the other old values. If the object
    // has no such child, pugixml gives an empty node and the reads below find nothing under it.
    const pugi::xml_node ccs = before.object.child("ccs");
    EditNotice& notice = core.clientAdmin.editedObjectData;
    notice.clientId = attributeText(before.client, "i");
    notice.clientName = loginItemName(LoginList::Clients, before.client);
    notice.objectId = core.clientAdmin.editObject;
    notice.objectName = loginItemName(LoginList::Objects, before.object);
    notice.objectFromAddress = nodeText(before.object.child("a"));
    // New values come from the form rows and old ones from the login data, paired field by field;
    // a new pair needs both sides.
    notice.objectToAddress = rowValue(core, VatField::EditLocationAddress);
    notice.objectFromTelephone = nodeText(before.object.child("tel"));
    notice.objectToTelephone = rowValue(core, VatField::EditLocationTelephone);
    notice.objectFromEmail = nodeText(before.object.child("email"));
    notice.objectToEmail = rowValue(core, VatField::EditLocationEmail);
    notice.objectFromContactPerson = nodeText(ccs.child("CONTACT_PERSON"));
    notice.objectToContactPerson = rowValue(core, VatField::EditLocationContactPerson);
    notice.objectFromGpsLatitude = attributeText(before.object, "gla");
    notice.objectToGpsLatitude = rowValue(core, VatField::EditLocationGpsLatitude);
    notice.objectFromGpsLongitude = attributeText(before.object, "glo");
    notice.objectToGpsLongitude = rowValue(core, VatField::EditLocationGpsLongitude);
    // Read from the request rather than the row, so the notice states what is sent. A typed code
    // adds only the type and the code itself, leaving value, description and id with no field to
    // read.
    notice.objectLocationBranchCodeType = fields.value(QStringLiteral("location_branch_code_type"));
    notice.objectFromLocationBranchCode = nodeText(ccs.child("branch_code"));
    // The same node serves as code and value, in line with addBranchCodeFields, which sends a
    // picked code under both names.
    notice.objectFromLocationBranchCodeValue = nodeText(ccs.child("branch_code"));
    notice.objectFromLocationBranchCodeDesc = nodeText(ccs.child("branch_code_desc"));
    notice.objectFromLocationBranchCodeId = nodeText(ccs.child("branch_code_value_id"));
    notice.objectToLocationBranchCode = fields.value(QStringLiteral("location_branch_code"));
    notice.objectToLocationBranchCodeValue = fields.value(QStringLiteral("location_branch_code_value"));
    notice.objectToLocationBranchCodeDesc = fields.value(QStringLiteral("location_branch_code_desc"));
    notice.objectToLocationBranchCodeId = fields.value(QStringLiteral("location_branch_code_id"));
}

void addressByGpsRequestFields(Core& core, FormFields& fields)
{
    requestAddCredentials(core, fields);
    fields.add(QStringLiteral("lang"), requestLanguageId(core));
    // The coordinates come from the form now on screen. On a screen other than the two adding
    // forms and the object edit form, the request goes without "lat" and "lng".
    const Screen shown = core.navigation.currentScreen;
    if (onClientForm(shown)) {
        fields.add(QStringLiteral("lat"), rowValue(core, VatField::LocationGpsLatitude));
        fields.add(QStringLiteral("lng"), rowValue(core, VatField::LocationGpsLongitude));
    } else if (shown == Screen::EditObject) {
        fields.add(QStringLiteral("lat"), rowValue(core, VatField::EditLocationGpsLatitude));
        fields.add(QStringLiteral("lng"), rowValue(core, VatField::EditLocationGpsLongitude));
    }
}

void gpsByAddressRequestFields(Core& core, FormFields& fields)
{
    requestAddCredentials(core, fields);
    fields.add(QStringLiteral("lang"), requestLanguageId(core));
    // Unlike the look-up by position, this one reads the previous screen, so it depends on
    // oldScreen still naming the form that holds the address when the fields are built.
    const Screen openedFrom = core.navigation.oldScreen;
    if (onClientForm(openedFrom))
        fields.add(QStringLiteral("adr"), rowValue(core, VatField::LocationAddress));
    else if (openedFrom == Screen::EditObject)
        fields.add(QStringLiteral("adr"), rowValue(core, VatField::EditLocationAddress));
}
