/*
 * Turns successful server answers into form values, cleared forms and screen changes. Registration
 * stores one handler per operation as its success function. The lookup handlers copy parts of the
 * answer into the shared VAT parameter rows, save, and then show the form again; the create and
 * edit handlers mostly clear what was entered and ask for the login answer anew. Writing, saving
 * and changing screen happen in that order, so the form is built from the new values.
 */
#include "screens/clients/client_result_handlers.h"

#include "core/core.h"
#include "core/settings/deployment_settings.h"
#include "screens/clients/client_object_form.h"
#include "screens/clients/open_visit.h"
#include "server/account_config.h"
#include "server/operation_loader.h"
#include "server/settings_store.h"
#include "ui/action_bar.h"
#include "ui/console.h"
#include "ui/dialogs.h"
#include "ui/navigation.h"

namespace {

// Holds Cyrillic in a narrow string, so it has to be read with fromUtf8; the Latin-1 conversion
// used for log lines would garble it.
constexpr const char* firstObjectSuffix = " - обект 1";

bool on(const Core& core, Screen screen)
{
    return core.navigation.currentScreen == screen;
}

void log(Core& core, const char* line)
{
    consoleLine(core, QString::fromLatin1(line));
}

// A missing element gives a null pugixml node, and reading text or attributes from it gives empty
// strings, so the handlers need no checks of their own.
pugi::xml_node answer(Core& core, Operation operation)
{
    return core.dataControls[operation].result.child("data");
}

QString text(pugi::xml_node node)
{
    return QString::fromUtf8(node.text().get());
}

// Changes the row in memory only; the caller saves with sharedObjectSet once its rows are all
// written.
void setField(Core& core, VatField field, const QString& value)
{
    vatParameter(core.clientAdmin.vatParametersList, field).value = value;
}

// A creation or an edit is in: the login answer is read again, and its handler finishes by the screen shown.
void loginReload(Core& core)
{
    dataControlRefresh2(core, Operation::Login, false);
}

void requestVatSearchLoaded(Core& core)
{
    log(core, "Request: vat search loaded");
    const pugi::xml_node company = answer(core, Operation::VatSearch).child("c");
    // Clearing comes before the first write, so nothing from an earlier entry stays in rows the
    // registry does not fill. No rebuild is wanted, as the form is opened at the end.
    addClientScreenClear(core, false);
    const auto [name, type] = vatRegistryNameSplit(text(company.child("n")));
    const QString address = text(company.child("a"));
    setField(core, VatField::CompanyName, name);
    setField(core, VatField::CompanyType, type);
    setField(core, VatField::CompanyAddress, address);
    setField(core, VatField::CompanyNumber, QString::fromUtf8(company.attribute("n").value()));
    // Prefix and number are joined here, while the company number above takes the number alone:
    // "BG" and "123456789" give "BG123456789".
    setField(core, VatField::CompanyVatNumber,
        QString::fromUtf8(company.attribute("c").value()) + QString::fromUtf8(company.attribute("n").value()));
    VatParameter& vatNumber = vatParameter(core.clientAdmin.vatParametersList, VatField::CompanyVatNumber);
    vatNumber.visible = true;
    vatNumber.canBeSet = true;
    // With the switch on, a company "Alfa" gets the location name "Alfa - обект 1"; otherwise the
    // location is called just "Alfa". The registration type is already split off.
    setField(core, VatField::LocationName,
        switchOn(core, Switch::VatSearchObjectName) ? name + QString::fromUtf8(firstObjectSuffix) : name);
    setField(core, VatField::LocationAddress, address);
    // Without loaded settings no account can match, and these two extra rows are left as the clear
    // made them.
    if (core.settings && isConfiguredAccount(core.settings->accounts.talmuth.code, core.login.accountCode)) {
        vatParameter(core.clientAdmin.vatParametersList, VatField::CompanyIsVatRegistered).value = true;
        setField(core, VatField::CompanyRealAddress, address);
    }
    sharedObjectSet(core);
    changeScreenTo(core, Screen::AddClient, ChangeType::Forward);
}

void requestGetAddressByGpsCoordinatesLoaded(Core& core)
{
    log(core, "Request: get address by gps coordinates loaded");
    const QString address = text(answer(core, Operation::GetAddressByGpsCoordinates).child("a"));
    // The edit form has its own address row, so the screen shown decides which one is written. On
    // another screen no row changes, but the save and rebuild still run.
    if (on(core, Screen::AddClient) || on(core, Screen::AddObject))
        setField(core, VatField::LocationAddress, address);
    else if (on(core, Screen::EditObject))
        setField(core, VatField::EditLocationAddress, address);
    sharedObjectSet(core);
    changeScreenTo(core, core.navigation.currentScreen, ChangeType::None);
}

void requestGetGpsCoordinatesByAddressLoaded(Core& core)
{
    log(core, "Request: get gps coordinates by address loaded");
    const pugi::xml_node position = answer(core, Operation::GetGpsCoordinatesByAddress).child("gl");
    const QString latitude = QString::fromUtf8(position.attribute("lat").value());
    const QString longitude = QString::fromUtf8(position.attribute("lng").value());
    // This handler ends by going back, so the form that gets the position is the previous screen,
    // not the current one.
    const Screen form = core.navigation.oldScreen;
    if (form == Screen::AddClient || form == Screen::AddObject) {
        setField(core, VatField::LocationGpsLatitude, latitude);
        setField(core, VatField::LocationGpsLongitude, longitude);
    } else if (form == Screen::EditObject) {
        setField(core, VatField::EditLocationGpsLatitude, latitude);
        setField(core, VatField::EditLocationGpsLongitude, longitude);
    }
    sharedObjectSetAndGoBack(core);
}

void requestCreateClientLoaded(Core& core)
{
    log(core, "Request: create client loaded");
    addClientScreenClear(core, false);
    loginReload(core);
}

void requestEditClientLoaded(Core& core)
{
    log(core, "Request: edit client loaded");
    // Only this edit type empties the new-client rows, since there the data was entered on the
    // new-client form; other edits leave those rows alone.
    if (core.clientAdmin.editClientType == QLatin1String("existingClient"))
        addClientScreenClear(core, false);
    loginReload(core);
}

void requestEditClientObjectLoaded(Core& core)
{
    log(core, "Request: edit client object loaded");
    loginReload(core);
}

void requestCreateObjectLoaded(Core& core)
{
    log(core, "Request: create object loaded");
    addObjectScreenClear(core, false);
    loginReload(core);
}

void requestCreateVisitLoaded(Core& core)
{
    log(core, "Request: create visit loaded");
    openVisitScreenClear(core, false);
    changeScreenTo(core, Screen::OpenVisit, ChangeType::None);
    // Comes after the screen change so that the message stands over the emptied visit. The error
    // dialog serves here for a success message.
    errorScreenBuild(core, Message::VisitSent);
}

} // namespace

// "Alfa - Beta - Ltd" is cut at position 11 into "Alfa - Beta" and "Ltd", skipping the three
// characters of the separator. A hyphen without spaces, as in "Alfa-Beta", does not split.
std::pair<QString, QString> vatRegistryNameSplit(const QString& name)
{
    const QString separator = QStringLiteral(" - ");
    const qsizetype at = name.lastIndexOf(separator);
    if (at < 0)
        return {name, QString()};
    return {name.left(at), name.mid(at + separator.size())};
}

void clientResultHandlersRegister(Core& core)
{
    const auto set = [&core](Operation operation, void (*handler)(Core&)) {
        core.dataControls[operation].successFunction = handler;
    };
    set(Operation::VatSearch, requestVatSearchLoaded);
    set(Operation::GetAddressByGpsCoordinates, requestGetAddressByGpsCoordinatesLoaded);
    set(Operation::GetGpsCoordinatesByAddress, requestGetGpsCoordinatesByAddressLoaded);
    set(Operation::CreateClient, requestCreateClientLoaded);
    set(Operation::EditClient, requestEditClientLoaded);
    set(Operation::EditClientObject, requestEditClientObjectLoaded);
    set(Operation::CreateObject, requestCreateObjectLoaded);
    set(Operation::CreateVisit, requestCreateVisitLoaded);
}
