/*
 * Builds the pickers for company, affiliate, store and storage location and stores the choice in
 * core.user. A refresh on any of them runs the login operation again. Each set function changes
 * the state first and then calls sharedObjectSetAndGoBack. Store and storage location may ask for
 * confirmation before that, with two answers that differ only in the moveLines flag. The store
 * picker hands a store on to the location picker through core.user.storeTemp.
 */
#include "screens/login/profile_pickers.h"

#include "core/core.h"
#include "core/settings/deployment_settings.h"
#include "screens/login/login_data_choices.h"
#include "screens/login/store_choice.h"
#include "screens/login/user_screen.h"
#include "server/account_config.h"
#include "server/operation_loader.h"
#include "server/settings_store.h"
#include "ui/action_bar.h"
#include "ui/console.h"
#include "ui/dialogs.h"
#include "ui/kinds/choice_screen.h"
#include "ui/navigation.h"
#include "ui/theme.h"

namespace {

std::vector<Choice> choicesOf(const std::vector<ProfileEntry>& entries)
{
    std::vector<Choice> choices;
    choices.reserve(entries.size());
    for (const ProfileEntry& entry : entries)
        choices.push_back({entry.id, Markup::plain(entry.name)});
    return choices;
}

Action refreshLoginData(Core& core)
{
    return [&core] { dataControlRefresh(core, Operation::Login); };
}

QString chosenCompany(const Core& core)
{
    return core.user.company.value_or(QString());
}

// Without deployment settings pos and n18 are both false, and only the account switch can still be
// on.
AffiliateRule affiliateRule(const Core& core)
{
    return {.pos = core.settings && core.settings->pos,
        .n18 = core.settings && core.settings->n18,
        .switch60 = switchOn(core, Switch::AllAffiliates)};
}

} // namespace

void companyScreenBuild(Core& core)
{
    consoleLine(core, QStringLiteral("Company screen: build"));
    singleChoiceScreenBuild(core,
        {
            .title = Label::OwnCompany,
            .choices = choicesOf(companyEntries(loginData(core))),
            .selected = chosenCompany(core),
            .onSet = [&core](const Choice& chosen) { companyScreenSet(core, chosen.id); },
            .onRefresh = refreshLoginData(core),
            .area = QStringLiteral("Company screen"),
        });
}

void companyScreenSet(Core& core, const QString& company)
{
    consoleLine(core, QStringLiteral("Company screen: set"));
    core.user.company = company;
    // Every change of company is checked again at the end of the way back: a store or affiliate that the new
    // company does not have must not reach a new document.
    core.session.checkPermissions = true;
    // Comes last, so that the new company and the raised flag are both in place before the way
    // back starts.
    sharedObjectSetAndGoBack(core);
}

// The caption comes from affiliateGetName and not from the entry's own name, which is why
// choicesOf is not used here.
void affiliateScreenBuild(Core& core)
{
    consoleLine(core, QStringLiteral("Affiliate screen: build"));
    std::vector<Choice> choices;
    for (const ProfileEntry& entry : affiliateEntries(core, loginData(core), affiliateRule(core)))
        choices.push_back({entry.id, Markup::plain(affiliateGetName(core, entry.id))});
    singleChoiceScreenBuild(core,
        {
            .title = Label::Affiliate,
            .choices = std::move(choices),
            .selected = core.user.affiliate.value_or(QString()),
            .onSet = [&core](const Choice& chosen) { affiliateScreenSet(core, chosen.id); },
            .onRefresh = refreshLoginData(core),
            .area = QStringLiteral("Affiliates screen"),
        });
}

void affiliateScreenSet(Core& core, const QString& affiliate)
{
    consoleLine(core, QStringLiteral("Affiliate screen: set"));
    core.user.affiliate = affiliate;
    sharedObjectSetAndGoBack(core);
}

// One removal serves eight pickers, those over fixed tables among them. The names are only for the
// console line: a screen missing from the table is still removed, but without a line.
void pickerScreenRemove(Core& core)
{
    static constexpr std::pair<Screen, const char*> names[]{
        {Screen::Company, "Company"},
        {Screen::Affiliate, "Affiliate"},
        {Screen::Store, "Store"},
        {Screen::StorageLocations, "Storage locations"},
        {Screen::Language, "Language"},
        {Screen::UiTheme, "UI Theme"},
        {Screen::Printer, "Printer"},
        {Screen::GetAvailableQuantities, "Get Aaailable quantities"},
    };
    const NavigationState& navigation = core.navigation;
    // With ChangeType::None no other screen takes over, so the one being removed is still the
    // current one. In a real change currentScreen is taken to be the new screen already, and the
    // one going away is oldScreen.
    const Screen removed
        = navigation.changeScreenType == ChangeType::None ? navigation.currentScreen : navigation.oldScreen;
    for (const auto& [screen, name] : names)
        if (screen == removed)
            consoleLine(core, QString::fromLatin1(name) + QStringLiteral(" screen: remove"));
    choiceScreenRemove(core);
}

void resultScreenRemove(Core& core)
{
    consoleLine(core, QStringLiteral("Result screen: remove"));
    choiceScreenRemove(core);
}

void fiscalPrinterScreenRemove(Core& core)
{
    consoleLine(core, QStringLiteral("Fiscal printer screen: remove"));
    choiceScreenRemove(core);
}

namespace {

// The storage-location picker's first row, "without storage location", stores the empty id; a radio row needs
// an id of its own, and no server id is a lone NUL.
const QString withoutLocationChoice = QString(QChar(0));

// The store id is captured by value, because the icon is tapped after the build loop has moved on.
std::vector<RowIcon> nextIcon(Core& core, const QString& store)
{
    return {RowIcon{.name = QStringLiteral("next"),
        .onTap = [&core, store] { storageLocationsScreenViewStorageLocations(core, store); }}};
}

} // namespace

void storeScreenBuild(Core& core)
{
    consoleLine(core, QStringLiteral("Store screen: build"));
    // Settles the mode from the screen that was left, before the choices, their icons and the
    // selection are worked out.
    storeScreenFixMode(core, core.navigation.oldScreen);
    const bool withLocations = storeScreenOffersLocations(core);
    std::vector<Choice> choices;
    for (const ProfileEntry& entry : storeEntries(core, loginData(core))) {
        Choice choice{entry.id, Markup::plain(entry.name)};
        // The icon leads on to the locations of this store, while onSet takes the store alone.
        if (withLocations)
            choice.icons = nextIcon(core, entry.id);
        choices.push_back(std::move(choice));
    }
    singleChoiceScreenBuild(core,
        {
            .title = Label::Warehouse,
            .choices = std::move(choices),
            .selected = storeScreenSelected(core),
            .onSet =
                [&core](const Choice& chosen) {
                    if (!storeScreenNeedsConfirmation(core)) {
                        storeScreenSet(core, chosen.id, false);
                        return;
                    }
                    consoleLine(core, QStringLiteral("Store screen: set confirmation"));
                    // A copy, since the reference to the choice need not outlive this call, while
                    // the two answers run later.
                    const QString id = chosen.id;
                    // The first answer sets the store with moveLines true, the second with false;
                    // the store is set either way.
                    warningScreenBuild(
                        core, Message::ChangeStoreAndStorageLocation, [&core, id] { storeScreenSet(core, id, true); },
                        [&core, id] { storeScreenSet(core, id, false); });
                },
            .onRefresh = refreshLoginData(core),
            .area = QStringLiteral("Store screen"),
        });
}

// The store is applied before the save, which would otherwise write the old state and leave the
// screen.
void storeScreenSet(Core& core, const QString& store, bool moveLines)
{
    consoleLine(core, QStringLiteral("Store screen: set"));
    storeScreenApply(core, store, moveLines);
    sharedObjectSetAndGoBack(core);
}

void storageLocationsScreenViewStorageLocations(Core& core, const QString& store)
{
    consoleLine(core, QStringLiteral("Storage locations screen: view storage locations"));
    // Must be set before the change of screen, because the build of the location picker reads it.
    // core.user.store is left alone here, so looking at a store's locations does not yet choose
    // that store.
    core.user.storeTemp = store;
    changeScreenTo(core, Screen::StorageLocations, ChangeType::Forward);
}

void storageLocationsScreenBuild(Core& core)
{
    consoleLine(core, QStringLiteral("Storage locations screen: build"));
    storageLocationsScreenFixMode(core, core.navigation.oldScreen);
    // An absent storeTemp becomes an empty store id for the lookup below.
    const QString store = core.user.storeTemp.value_or(QString());
    std::vector<Choice> choices{{withoutLocationChoice, Markup::plain(labelOf(core, Label::WithoutStorageLocation))}};
    // The empty location is marked through the id of its own row. If neither it nor a listed
    // location is selected, the text stays empty and matches no row built here from the NUL id; if
    // the test holds for several, the last one wins.
    QString selected = storageLocationSelected(core, QString()) ? withoutLocationChoice : QString();
    const bool onlySalesperson = switchOn(core, Switch::StorageLocationsOfSalesperson);
    for (const ProfileEntry& entry : storageLocationEntries(core, store, onlySalesperson)) {
        choices.push_back({entry.id, Markup::plain(entry.name)});
        if (storageLocationSelected(core, entry.id))
            selected = entry.id;
    }
    singleChoiceScreenBuild(core,
        {
            .title = Label::StorageLocations,
            .choices = std::move(choices),
            .selected = selected,
            .onSet =
                [&core](const Choice& chosen) {
                    // Turns the row's id back into the stored form: the first row gives an empty
                    // id, while a location "7" stays "7".
                    const QString id = chosen.id == withoutLocationChoice ? QString() : chosen.id;
                    if (!storeScreenNeedsConfirmation(core)) {
                        storageLocationsScreenSet(core, id, false);
                        return;
                    }
                    consoleLine(core, QStringLiteral("Storage locations screen: set confirmation"));
                    warningScreenBuild(
                        core, Message::ChangeStoreAndStorageLocation,
                        [&core, id] { storageLocationsScreenSet(core, id, true); },
                        [&core, id] { storageLocationsScreenSet(core, id, false); });
                },
            .onRefresh = refreshLoginData(core),
            .area = QStringLiteral("Storage locations screen"),
        });
}

// From the picker it gets an empty id for "without storage location", never the NUL that marks the
// row.
void storageLocationsScreenSet(Core& core, const QString& location, bool moveLines)
{
    consoleLine(core, QStringLiteral("Storage locations screen: set"));
    storageLocationsScreenApply(core, location, moveLines);
    sharedObjectSetAndGoBack(core);
}
