/*
 * Draws a menu of three groups whose rows lead forward to the VAT search, the client and object
 * forms and the two pickers. What the rows show is worked out from the core state during the
 * build, so a change to that state shows only after another build. Clearing the chosen client
 * therefore empties the ids, saves, and then builds the same screen again.
 */
#include "screens/clients/client_object_hub.h"

#include "core/core.h"
#include "server/account_config.h"
#include "server/login_data.h"
#include "server/settings_store.h"
#include "ui/action_bar.h"
#include "ui/console.h"
#include "ui/dialogs.h"
#include "ui/lists/list_rows.h"
#include "ui/lists/scrolling.h"
#include "ui/navigation.h"
#include "ui/screen_build.h"
#include "ui/theme.h"
#include "ui/toast.h"

namespace {

// Gives a plain label row; the caller may still change it before listBuild, as the client row does
// to gain a second line and an icon.
RowDescription hubRow(Core& core, Label label, const QString& name, Action onTap)
{
    RowDescription row;
    row.type = RowType::Label;
    row.label = Markup::plain(labelOf(core, label));
    row.showFullLabel = true;
    row.name = name;
    row.onTap = std::move(onTap);
    return row;
}

Action forwardTo(Core& core, Screen screen)
{
    return changeScreenAction(core, {.nextScreen = screen, .type = ChangeType::Forward});
}

} // namespace

void addClientAndObjectTypesScreenBuild(Core& core)
{
    consoleLine(core, QStringLiteral("Add client and object types screen: build"));
    core.documents.orderType = OrderType::Edit;
    // The VAT search starts over each time this menu is built, so a country or number entered
    // earlier does not survive a return here.
    core.clientAdmin.vatCountryCode = vatCountryNone;
    core.clientAdmin.vatSearchNumber.clear();

    QQuickItem* content = screenContentCreate(core);
    actionBarBuild(core, content, Markup::plain(labelOf(core, Label::ClientAndObject)));
    QQuickItem* list = screenListContainer(core, content);
    screenAssemble(core, content);
    scrollBuild(core);

    groupBuild(core, list, labelOf(core, Label::AddClient));
    listBuild(
        core, list, hubRow(core, Label::ByVatNumber, QStringLiteral("by_vat"), forwardTo(core, Screen::VatSearch)));
    listBuild(core, list, hubRow(core, Label::Manual, QStringLiteral("manual"), forwardTo(core, Screen::AddClient)));

    groupBuild(core, list, labelOf(core, Label::AddObject));
    // Unlocked, the row opens the object form. Locked, it stays but its tap only shows a toast,
    // and with LeaveOutLocked also on there is no row, just the group heading.
    const bool locked = switchOn(core, Switch::AddClientLocked);
    if (!locked)
        listBuild(
            core, list, hubRow(core, Label::Add, QStringLiteral("add_object"), forwardTo(core, Screen::AddObject)));
    else if (!switchOn(core, Switch::LeaveOutLocked))
        listBuild(core, list,
            hubRow(core, Label::Add, QStringLiteral("add_object"),
                toastFromButton(core, Markup::plain(labelOf(core, Label::FeatureNotAvailableForYou)))));

    groupBuild(core, list, labelOf(core, Label::EditClientAndObject));
    const QString& clientId = core.clientAdmin.editClient;
    const QString name = clientId.isEmpty() ? labelOf(core, Label::NotSelectedMasculine)
                                            : loginName(core, LoginList::Clients, clientId);
    RowDescription client = hubRow(core, Label::Client, QStringLiteral("client"), forwardTo(core, Screen::Clients));
    client.type = RowType::LabelSubLabel;
    // Lower case applies to the "not selected" label as well as to a client's name.
    client.subLabel = Markup::plain(name.toLower());
    if (!clientId.isEmpty())
        client.rightIcons.push_back(RowIcon{QStringLiteral("delete"),
            warningScreenFromButton(
                core, Message::RemoveClientAndObject, [&core] { addClientAndObjectTypesScreenClientClear(core); }),
            {}, {}});
    listBuild(core, list, client);
    listBuild(
        core, list, hubRow(core, Label::Object, QStringLiteral("object"), forwardTo(core, Screen::ClientsObjects)));
    scrollCheck(core, ScrollKind::Static);
}

// The object goes with the client, because the two are chosen as a pair. Both ids must be empty
// before the save, and the rebuild then drops the delete icon.
void addClientAndObjectTypesScreenClientClear(Core& core)
{
    consoleLine(core, QStringLiteral("Add client and object types screen: client clear"));
    core.clientAdmin.editClient.clear();
    core.clientAdmin.editObject.clear();
    sharedObjectSet(core);
    changeScreenTo(core, Screen::AddClientAndObjectTypes, ChangeType::None);
}

void addClientAndObjectTypesScreenRemove(Core& core)
{
    consoleLine(core, QStringLiteral("Add client and object types screen: remove"));
    screenRemoveOld(core);
}
