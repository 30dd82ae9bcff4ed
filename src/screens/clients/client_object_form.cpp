/*
 * Builds the forms that add a client, add an object or edit either one, and sends them. The fields
 * live in one shared table, core.clientAdmin.vatParametersList, from which each form picks its
 * rows by type. A change made here goes into the table first, and then the screen is built again
 * from it. That rebuild matters because the send icon is chosen while building: it either reports
 * missing fields or asks for confirmation and sends the operation.
 */
#include "screens/clients/client_object_form.h"

#include "core/core.h"
#include "core/settings/deployment_settings.h"
#include "core/tables/reference_tables.h"
#include "screens/clients/device_position.h"
#include "server/account_config.h"
#include "server/login_data.h"
#include "server/operation_loader.h"
#include "server/request_builder.h"
#include "server/settings_store.h"
#include "ui/action_bar.h"
#include "ui/console.h"
#include "ui/dialogs.h"
#include "ui/lists/header_rows.h"
#include "ui/lists/list_rows.h"
#include "ui/lists/scrolling.h"
#include "ui/navigation.h"
#include "ui/screen_build.h"
#include "ui/theme.h"
#include "ui/toast.h"

#include <array>
#include <span>

namespace {

// Index of the branch code in core.customProperties.rows. The valueId there has to follow the
// branch code field, so the code that loads, shows or clears the field updates it too.
constexpr auto branchCodeRow = static_cast<std::size_t>(CustomProperty::BranchCode);

using Types = std::span<const VatParameterType>;
constexpr std::array clientTypes{VatParameterType::Client};
// These rows appear in the object group of both the new-client and the new-object form, so the two
// forms share their values.
constexpr std::array objectTypeList{VatParameterType::Object, VatParameterType::ClientAndObject};
// Has to cover clientTypes and objectTypeList together: the new-client form shows those two
// groups, while the check for missing fields and the clearing use this list.
constexpr std::array newClientTypes{
    VatParameterType::Client, VatParameterType::Object, VatParameterType::ClientAndObject};
constexpr std::array editObjectTypes{VatParameterType::EditObject};

bool typeIn(const VatParameter& row, Types types)
{
    return std::ranges::find(types, row.type) != types.end();
}

bool applies(const Core& core, const VatParameter& row)
{
    // core.settings may be null; an empty code is compared then.
    const QString talmuth = core.settings ? core.settings->accounts.talmuth.code : QString();
    return vatParameterApplies(row, core.login.accountCode, talmuth);
}

Types objectTypes()
{
    return objectTypeList;
}

QString text(const VatParameterValue& value)
{
    // Only typed text is returned; a flag or a branch code record gives an empty string.
    const QString* typed = std::get_if<QString>(&value);
    return typed ? *typed : QString();
}

// The country of the login answer with this code, empty when there is none.
pugi::xml_node countryByCode(const Core& core, const char* code)
{
    // pugixml returns an empty node for a missing child, so without a login answer the loop runs
    // zero times and the result is empty.
    const pugi::xml_node countries = core.dataControls[Operation::Login].result.child("data").child("ctrs");
    for (pugi::xml_node country = countries.child("c"); country; country = country.next_sibling("c"))
        if (std::string_view(country.attribute("code").value()) == code)
            return country;
    return {};
}

QString nodeText(pugi::xml_node node)
{
    // pugixml holds its text as UTF-8. A missing node reads as empty text.
    return QString::fromUtf8(node.text().get());
}

// A new client's country starts as the login answer's Bulgaria.
void countryDefault(Core& core)
{
    VatParameter& row = vatParameter(core.clientAdmin.vatParametersList, VatField::CompanyCountry);
    // Runs at each build of the new-client form, so a country already chosen must be kept.
    if (!vatParameterIsEmpty(row.value))
        return;
    // The row stores the country's "i" attribute, not its code; shownValue() looks up the name by
    // that id.
    if (const pugi::xml_node bulgaria = countryByCode(core, "BG"))
        row.value = QString::fromUtf8(bulgaria.attribute("i").value());
}

QString shownValue(const Core& core, const VatParameter& row)
{
    if (row.index == VatField::CompanyCountry)
        return loginName(core, LoginList::Countries, text(row.value));
    return vatParameterShownText(row.value);
}

Action rebuildAfter(Core& core, std::function<void()> change)
{
    // The change comes first so that the rebuilt screen shows it. ChangeType::None goes with the
    // current screen as its own target, which builds it again in place.
    return [&core, change = std::move(change)] {
        change();
        sharedObjectSet(core);
        changeScreenTo(core, core.navigation.currentScreen, ChangeType::None);
    };
}

bool isAddress(VatField field)
{
    return field == VatField::LocationAddress || field == VatField::EditLocationAddress;
}

bool isBranchCode(VatField field)
{
    return field == VatField::LocationBranchCode || field == VatField::EditLocationBranchCode;
}

void branchCodeValuesLoad(Core& core)
{
    core.clientAdmin.currentCustomProperty = CustomProperty::BranchCode;
    dataControlSendForward(core, Operation::GetCustomPropertyValues, Screen::CustomPropertyValues);
}

// Builds one field as a caption with its value below. Country and branch code are picked from
// lists, so they get no tap action on the row and lead on through a "next" icon; the other fields
// open the Note screen for this row's index.
void fieldRowBuild(Core& core, QQuickItem* list, VatParameter& row)
{
    const VatField field = row.index;
    const bool picked = std::holds_alternative<BranchCodeValue>(row.value);
    // Showing a picked code also marks it as the current value of the custom property. For the
    // edited object, editObjectScreenLoad() does this instead.
    if (field == VatField::LocationBranchCode && picked)
        core.customProperties.rows[branchCodeRow].valueId = std::get<BranchCodeValue>(row.value).dId;
    const QString shown = shownValue(core, row);
    QString caption = bilingualText(row.caption, core.user.language);
    // The star follows the same flag that makes clientObjectFormIncomplete() demand a value.
    if (row.canBeSet)
        caption += QStringLiteral(" *");

    RowDescription description;
    description.type = RowType::LabelSubLabel;
    description.label = Markup::plain(caption);
    // An empty value is replaced by the "not entered" label, and either text is shown in lower
    // case.
    description.subLabel = Markup::plain((shown.isEmpty() ? labelOf(core, Label::NotEnteredNeuter) : shown).toLower());
    description.showFullLabel = true;
    description.name = QString::fromLatin1(row.name);
    const bool opensPicker = field == VatField::CompanyCountry || isBranchCode(field);
    if (!opensPicker)
        description.onTap = changeScreenAction(
            core, {.nextScreen = Screen::Note, .type = ChangeType::Forward, .currentVatParameter = row.index});
    // An empty field has nothing to delete. The country and a picked branch code are changed
    // through their lists, but a branch code held as plain text can be deleted here.
    const bool deletable = !shown.isEmpty() && field != VatField::CompanyCountry && !(isBranchCode(field) && picked);
    // The field is captured by value, so the action does not depend on the row reference once this
    // function has returned.
    if (deletable)
        description.rightIcons.push_back(headerClearIcon(core, Message::RemoveEnteredContent,
            rebuildAfter(core, [&core, field] { clientObjectFieldClear(core, field); })));
    if (isAddress(field))
        description.rightIcons.push_back(
            RowIcon{QStringLiteral("gps_location"), [&core] { gpsLocationAsk(core); }, {}, {}});
    if (field == VatField::CompanyCountry)
        description.rightIcons.push_back(RowIcon{QStringLiteral("next"),
            changeScreenAction(core, {.nextScreen = Screen::Country, .type = ChangeType::Forward}), {}, {}});
    if (isBranchCode(field))
        description.rightIcons.push_back(
            RowIcon{QStringLiteral("next"), [&core] { branchCodeValuesLoad(core); }, {}, {}});
    listBuild(core, list, description);
}

void fieldRowsBuild(Core& core, QQuickItem* list, Types types)
{
    // Rows come out in table order. A row must belong to the form, be visible and apply to the
    // logged-in account.
    for (VatParameter& row : core.clientAdmin.vatParametersList)
        if (typeIn(row, types) && row.visible && applies(core, row))
            fieldRowBuild(core, list, row);
}

Types requiredTypes(ClientObjectForm form)
{
    switch (form) {
    case ClientObjectForm::NewClient:
        return newClientTypes;
    case ClientObjectForm::NewObject:
        return objectTypeList;
    case ClientObjectForm::EditObject:
        return editObjectTypes;
    case ClientObjectForm::EditClient:
        // Nothing is required here, so the edit-client form never counts as incomplete.
        return {};
    }
    return {};
}

// The icon that sends the form: it names what is missing, or asks before sending.
Action sendIcon(Core& core, ClientObjectForm form, Message confirm, std::function<void()> send)
{
    // Decided when the icon is built, not when it is tapped: after a field changes, the screen has
    // to be built again or the icon keeps its old answer.
    if (clientObjectFormIncomplete(core, form))
        return toastFromButton(core, Markup::plain(labelOf(core, Label::AllMarkedFieldsRequired)));
    return warningScreenFromButton(core, confirm, std::move(send));
}

// Puts up the action bar and an empty list, and returns the list; `content` is an output. The
// content is assembled before it has any rows, so the caller fills the list afterwards and
// finishes with formEnd().
QQuickItem* formStart(Core& core, Label title, std::vector<std::optional<IconEntry>> icons, QQuickItem*& content)
{
    content = screenContentCreate(core);
    actionBarBuild(core, content, Markup::plain(labelOf(core, title)), icons);
    QQuickItem* list = screenListContainer(core, content);
    screenAssemble(core, content);
    scrollBuild(core);
    return list;
}

void formEnd(Core& core, QQuickItem*)
{
    // Has to follow the last row, since the list was still empty when formStart() set up the
    // scrolling.
    scrollCheck(core, ScrollKind::Static);
}

void send(Core& core, Operation operation, const char* line)
{
    consoleLine(core, QString::fromLatin1(line));
    dataControlSend(core, operation, false);
}

QString attributeText(pugi::xml_node node, const char* name)
{
    // A missing attribute reads as empty text.
    return QString::fromUtf8(node.attribute(name).value());
}

} // namespace

// Turns each kind of value into text: typed text as it stands, a flag as "true" or "false", and a
// branch code as its value and description.
QString vatParameterShownText(const VatParameterValue& value)
{
    if (const QString* typed = std::get_if<QString>(&value))
        return *typed;
    if (const bool* flag = std::get_if<bool>(&value))
        return *flag ? QStringLiteral("true") : QStringLiteral("false");
    const BranchCodeValue& code = std::get<BranchCodeValue>(value);
    // The bar appears only between two filled parts: "12" and "North" give "12 | North", while
    // "12" alone stays "12".
    const QString joint = !code.dValue.isEmpty() && !code.dDesc.isEmpty() ? QStringLiteral(" | ") : QString();
    return code.dValue + joint + code.dDesc;
}

namespace {

// Only an empty text holds a form back: a branch code taken from the list or from the edited object is a record,
// and a record without a code is still the object's own (empty) code, sent as it is.
bool emptyText(const VatParameterValue& value)
{
    const auto* text = std::get_if<QString>(&value);
    // A flag is not text either, so a row holding true or false never counts as missing.
    return text && text->isEmpty();
}

} // namespace

bool clientObjectFormIncomplete(const Core& core, ClientObjectForm form)
{
    // The chosen client is kept outside the field table, so the loop below would not notice that
    // it is missing.
    if (form == ClientObjectForm::NewObject && core.clientAdmin.addClientSelectedClient.isEmpty())
        return true;
    const auto types = requiredTypes(form);
    // Visibility is not checked here. A required row that is hidden would block the form with
    // nothing on screen to fill in, so code that hides a row must also clear its canBeSet.
    for (const VatParameter& row : core.clientAdmin.vatParametersList)
        if (typeIn(row, types) && applies(core, row) && row.canBeSet && emptyText(row.value))
            return true;
    return false;
}

void addClientScreenBuild(Core& core)
{
    consoleLine(core, QStringLiteral("Add client screen: build"));
    core.clientAdmin.customPropertyType = QStringLiteral("add_client");
    // Must come before sendIcon(), which looks at the fields at once: a country filled in later
    // would still count as missing if it is required.
    countryDefault(core);
    const Action add = sendIcon(core, ClientObjectForm::NewClient, Message::ConfirmCreateClient,
        [&core] { send(core, Operation::CreateClient, "Add client screen: create client"); });
    const Action clear
        = warningScreenFromButton(core, Message::AddClientRemoveContent, [&core] { addClientScreenClear(core, true); });
    QQuickItem* content = nullptr;
    QQuickItem* list = formStart(core, Label::AddClient,
        {IconEntry{QStringLiteral("add"), add}, IconEntry{QStringLiteral("delete"), clear}}, content);

    groupBuild(core, list, labelOf(core, Label::Client));
    VatParameter& vatNumber = vatParameter(core.clientAdmin.vatParametersList, VatField::CompanyVatNumber);
    // The tick reads its state from the VAT number's canBeSet, which the handler below keeps equal
    // to the registration flag.
    listBuild(core, list,
        headerCheckRow(core, Label::CompanyRegisteredForVat, vatNumber.canBeSet, QStringLiteral("vat_company"),
            [&core](bool ticked) {
                consoleLine(core, QStringLiteral("Add client screen: is vat company"));
                VatParametersList& fields = core.clientAdmin.vatParametersList;
                // Unticking hides the VAT number and stops requiring it in one step, so the hidden
                // row cannot hold the form back. A number already entered stays in the table and
                // shows again after ticking.
                vatParameter(fields, VatField::CompanyVatNumber).visible = ticked;
                vatParameter(fields, VatField::CompanyVatNumber).canBeSet = ticked;
                vatParameter(fields, VatField::CompanyIsVatRegistered).value = ticked;
                sharedObjectSet(core);
                // The build fixed both the row list and the send icon, so both need a new build to
                // follow the tick.
                changeScreenTo(core, Screen::AddClient, ChangeType::None);
            }));
    fieldRowsBuild(core, list, clientTypes);
    groupBuild(core, list, labelOf(core, Label::Object));
    fieldRowsBuild(core, list, objectTypes());
    formEnd(core, content);
}

void addObjectScreenBuild(Core& core)
{
    consoleLine(core, QStringLiteral("Add object screen: build"));
    core.clientAdmin.customPropertyType = QStringLiteral("add_object");
    const Action add = sendIcon(core, ClientObjectForm::NewObject, Message::ConfirmCreateObject,
        [&core] { send(core, Operation::CreateObject, "Add object screen: create object"); });
    const Action clear
        = warningScreenFromButton(core, Message::AddObjectRemoveContent, [&core] { addObjectScreenClear(core, true); });
    QQuickItem* content = nullptr;
    QQuickItem* list = formStart(core, Label::AddObject,
        {IconEntry{QStringLiteral("add"), add}, IconEntry{QStringLiteral("delete"), clear}}, content);

    const QString& clientId = core.clientAdmin.addClientSelectedClient;
    // With no client chosen there is no id to look up, so a "not selected" label stands in for the
    // name.
    const QString name = clientId.isEmpty() ? labelOf(core, Label::NotSelectedMasculine)
                                            : loginName(core, LoginList::Clients, clientId);
    // The client has no row in the field table, so it gets a header row of its own that leads to
    // the client list.
    headerRowBuild(core, list,
        {Label::Client, name, changeScreenAction(core, {.nextScreen = Screen::Clients, .type = ChangeType::Forward}),
            std::nullopt, QStringLiteral("client")});
    groupBuild(core, list, labelOf(core, Label::Object));
    fieldRowsBuild(core, list, objectTypes());
    formEnd(core, content);
}

// Shows what the edit rows of the table hold; editObjectScreenLoad() fills them, so it has to run
// before this screen is built for another object.
void editObjectScreenBuild(Core& core)
{
    consoleLine(core, QStringLiteral("Edit object screen: build"));
    const Action set = sendIcon(core, ClientObjectForm::EditObject, Message::ConfirmEditObject,
        [&core] { send(core, Operation::EditClientObject, "Edit object screen: edit object"); });
    QQuickItem* content = nullptr;
    QQuickItem* list = formStart(core, Label::EditObject, {IconEntry{QStringLiteral("set"), set}}, content);
    fieldRowsBuild(core, list, editObjectTypes);
    formEnd(core, content);
}

void editClientScreenBuild(Core& core)
{
    consoleLine(core, QStringLiteral("Edit client screen: build"));
    // No field is required for this form, so the icon goes straight to the confirmation.
    const Action set = sendIcon(core, ClientObjectForm::EditClient, Message::ConfirmEditClient, [&core] {
        consoleLine(core, QStringLiteral("Edit client screen: edit client"));
        // Operation::EditClient is sent from two places. This text, set before sending, tells this
        // one from addClientScreenEditClient(), which sets "existingClient".
        core.clientAdmin.editClientType = QStringLiteral("editClient");
        dataControlSend(core, Operation::EditClient, false);
    });
    QQuickItem* content = nullptr;
    formStart(core, Label::EditClient, {IconEntry{QStringLiteral("set"), set}}, content);
    // The field table holds no row of the edit-client form: the bar stands alone.
    formEnd(core, content);
}

void clientObjectFormRemove(Core& core)
{
    screenRemoveOld(core);
}

// Empties one field together with the state that depends on it: the chosen value id of a branch
// code, or the coordinates of an address.
void clientObjectFieldClear(Core& core, VatField field)
{
    VatParametersList& fields = core.clientAdmin.vatParametersList;
    // Assigning text also replaces a picked branch code record, so emptyText() sees the field as
    // empty from now on and a required one holds the form back.
    vatParameter(fields, field).value = QString();
    // fieldRowBuild() sets this id only for a picked code and never clears it, so the old choice
    // would otherwise remain marked.
    if (field == VatField::LocationBranchCode || field == VatField::EditLocationBranchCode)
        core.customProperties.rows[branchCodeRow].valueId.clear();
    // The coordinates belong to the address being removed; left in place, they would describe a
    // location whose address is gone.
    if (field == VatField::LocationAddress) {
        vatParameter(fields, VatField::LocationGpsLatitude).value = QString();
        vatParameter(fields, VatField::LocationGpsLongitude).value = QString();
    }
    if (field == VatField::EditLocationAddress) {
        vatParameter(fields, VatField::EditLocationGpsLatitude).value = QString();
        vatParameter(fields, VatField::EditLocationGpsLongitude).value = QString();
    }
}

void addClientScreenClear(Core& core, bool rebuild)
{
    consoleLine(core, QStringLiteral("Add client screen: clear"));
    VatParametersList& fields = core.clientAdmin.vatParametersList;
    // Rows without canBeClear keep their values. The registration flag returns to true, its
    // starting state on a cleared form, and the others become empty text.
    for (VatParameter& row : fields)
        if (row.canBeClear && typeIn(row, newClientTypes))
            row.value = row.index == VatField::CompanyIsVatRegistered ? VatParameterValue(true)
                                                                      : VatParameterValue(QString());
    // The VAT number's visibility and requirement must match the registration flag, so all three
    // are reset together. This does not depend on canBeClear.
    vatParameter(fields, VatField::CompanyVatNumber).visible = true;
    vatParameter(fields, VatField::CompanyVatNumber).canBeSet = true;
    vatParameter(fields, VatField::CompanyIsVatRegistered).value = true;
    formTokensPassOver(core.documents, Operation::CreateClient);
    sharedObjectSet(core);
    sharedObjectSetDocumentTokens(core);
    // The rebuild comes last so that it draws the cleared table. With `rebuild` false the form is
    // emptied without changing the screen.
    if (rebuild)
        changeScreenTo(core, Screen::AddClient, ChangeType::None);
}

void addObjectScreenClear(Core& core, bool rebuild)
{
    consoleLine(core, QStringLiteral("Add object screen: clear"));
    // The loop below covers only table rows, so the chosen client is cleared separately. The form
    // then counts as incomplete until another one is chosen.
    core.clientAdmin.addClientSelectedClient.clear();
    // The new-client form shows the same object rows, so clearing them here empties them there as
    // well.
    for (VatParameter& row : core.clientAdmin.vatParametersList)
        if (row.canBeClear && typeIn(row, objectTypes()))
            row.value = QString();
    formTokensPassOver(core.documents, Operation::CreateObject);
    sharedObjectSet(core);
    sharedObjectSetDocumentTokens(core);
    if (rebuild)
        changeScreenTo(core, Screen::AddObject, ChangeType::None);
}

void addClientScreenEditClient(Core& core)
{
    consoleLine(core, QStringLiteral("Add client screen: edit client"));
    // Marks this request as the one sent from the add-client screen, and must be set before the
    // send.
    core.clientAdmin.editClientType = QStringLiteral("existingClient");
    dataControlSend(core, Operation::EditClient, false);
}

// Copies an object of the login answer into the edit rows, replacing what they held, so earlier
// unsent edits are lost. If the entry is an empty node, the values read from its children and
// attributes are empty too.
void editObjectScreenLoad(Core& core, const QString& objectId)
{
    const pugi::xml_node object = loginEntry(core, LoginList::Objects, objectId);
    // An object lies two levels below its client in the login answer, inside a list element.
    const pugi::xml_node client = object.parent().parent();
    core.clientAdmin.editObject = objectId;
    core.clientAdmin.customPropertyType = QStringLiteral("edit_object");
    VatParametersList& fields = core.clientAdmin.vatParametersList;
    vatParameter(fields, VatField::EditLocationName).value = loginItemName(LoginList::Objects, object);
    vatParameter(fields, VatField::EditLocationTelephone).value = nodeText(object.child("tel"));
    vatParameter(fields, VatField::EditLocationEmail).value = nodeText(object.child("email"));
    vatParameter(fields, VatField::EditLocationAddress).value = nodeText(object.child("a"));
    vatParameter(fields, VatField::EditLocationContactPerson).value
        = nodeText(object.child("ccs").child("CONTACT_PERSON"));
    // The coordinates are attributes of the object, unlike the telephone and address, which are
    // child elements.
    vatParameter(fields, VatField::EditLocationGpsLatitude).value = attributeText(object, "gla");
    vatParameter(fields, VatField::EditLocationGpsLongitude).value = attributeText(object, "glo");
    pugi::xml_node codes = object.child("ccs");
    // An object without a branch code of its own shows its client's. The whole source node is
    // switched, so code, description and value id come from the same place: an object with only a
    // description takes all three from the client.
    if (nodeText(codes.child("branch_code")).isEmpty())
        codes = client.child("ccs");
    const BranchCodeValue code{nodeText(codes.child("branch_code")), nodeText(codes.child("branch_code_desc")),
        nodeText(codes.child("branch_code_value_id"))};
    // Stored as a record even when its parts are empty, so a missing code does not make the edit
    // form incomplete.
    vatParameter(fields, VatField::EditLocationBranchCode).value = code;
    // Marks the loaded code as the current choice, replacing the id left by a previously edited
    // object or by the new-object form.
    core.customProperties.rows[branchCodeRow].valueId = code.dId;
    sharedObjectSet(core);
}
