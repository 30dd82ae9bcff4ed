/*
 * Builds the choice screens over fixed tables and stores what is picked in core.user. The four
 * table pickers share one path: rows become choices with the index as a text id, and the chosen id
 * is turned back into a number for the picker's own set function. Each set function writes its
 * field and saves with sharedObjectSet; three then go straight back, while the language one sends
 * a login request. The printers screen is no such picker but a short list of rows, leading to the
 * non-fiscal picker or to the detection of fiscal printers.
 */
#include "screens/login/preference_pickers.h"

#include "core/core.h"
#include "core/settings/deployment_settings.h"
#include "core/tables/reference_tables.h"
#include "core/tables/theme_tables.h"
#include "languages/languages.h"
#include "server/operation_loader.h"
#include "server/settings_store.h"
#include "ui/action_bar.h"
#include "ui/console.h"
#include "ui/display_layers.h"
#include "ui/kinds/choice_screen.h"
#include "ui/lists/header_rows.h"
#include "ui/lists/list_rows.h"
#include "ui/lists/scrolling.h"
#include "ui/navigation.h"
#include "ui/screen_build.h"
#include "ui/theme.h"

namespace {

// A fixed table's rows as choices, the row index as the id.
template <typename Rows, typename Name> std::vector<Choice> tableChoices(const Rows& rows, Name name)
{
    // A row with index 2 gets the id "2", which fixedTablePicker turns back into 2. Ids follow the
    // index field, not the position in the table.
    std::vector<Choice> choices;
    for (const auto& row : rows)
        choices.push_back({QString::number(static_cast<int>(row.index)), Markup::plain(name(row))});
    return choices;
}

// The set function is a plain function pointer, so the callbacks can hold it by value and call it
// after the build has returned. The selected number becomes text in the same form as the ids, so
// that the two can match.
void fixedTablePicker(Core& core, Label title, std::vector<Choice> choices, int selected, void (*set)(Core&, int))
{
    singleChoiceScreenBuild(core,
        {
            .title = title,
            .choices = std::move(choices),
            .selected = QString::number(selected),
            .onSet = [&core, set](const Choice& chosen) { set(core, chosen.id.toInt()); },
            // A stored value that no row shows stays as it is; the setting is still written and the picker left.
            .onNone = [&core, set, selected] { set(core, selected); },
        });
}

} // namespace

void languageScreenBuild(Core& core)
{
    consoleLine(core, QStringLiteral("Language screen: build"));
    // Each language is named in its own words, whatever the current language.
    fixedTablePicker(core, Label::Language,
        tableChoices(languagesList, [](const LanguageRow& row) { return QString::fromUtf8(row.label); }),
        core.user.language, languageScreenSet);
}

void languageScreenSet(Core& core, int language)
{
    consoleLine(core, QStringLiteral("Language screen: set"));
    core.user.language = language;
    sharedObjectSet(core);
    // The login data comes in the chosen language; its answer goes back to the settings, built anew in it.
    core.navigation.changeScreenType = ChangeType::Backward;
    // The way back is noted before the request goes out, so it is already in place when the answer
    // is handled. Nothing here calls actionBarBack, unlike the other set functions.
    core.navigation.nextScreen = Screen::User;
    dataControlSend(core, Operation::Login);
}

void uiThemeScreenBuild(Core& core)
{
    consoleLine(core, QStringLiteral("UI Theme screen: build"));
    // Theme names follow the current language, unlike the language names, so bilingualText gets it
    // for each row.
    const int language = core.user.language;
    fixedTablePicker(core, Label::InterfaceTheme,
        tableChoices(uiThemesList, [language](const ThemeRow& row) { return bilingualText(row.name, language); }),
        core.user.uiTheme, uiThemeScreenSet);
}

void uiThemeScreenSet(Core& core, int theme)
{
    consoleLine(core, QStringLiteral("UI Theme screen: set"));
    core.user.uiTheme = theme;
    sharedObjectSet(core);
    uiOverlaySet(core);
    actionBarBack(core);
}

void printerScreenBuild(Core& core)
{
    consoleLine(core, QStringLiteral("Printer screen: build"));
    const int language = core.user.language;
    fixedTablePicker(core, Label::NonFiscal,
        tableChoices(printersList, [language](const PrinterRow& row) { return bilingualText(row.name, language); }),
        core.user.printer, printerScreenSet);
}

void printerScreenSet(Core& core, int printer)
{
    consoleLine(core, QStringLiteral("Printer screen: set"));
    core.user.printer = printer;
    sharedObjectSet(core);
    uiOverlaySet(core);
    actionBarBack(core);
}

void getAvailableQuantitiesScreenBuild(Core& core)
{
    consoleLine(core, QStringLiteral("Get Aaailable quantities screen: build"));
    const int language = core.user.language;
    fixedTablePicker(core, Label::ShowAvailabilityOnSelect,
        tableChoices(getAvailableQuantitiesList,
            [language](const AvailabilityModeRow& row) { return bilingualText(row.name, language); }),
        core.user.getAvailableQuantities, getAvailableQuantitiesScreenSet);
}

void getAvailableQuantitiesScreenSet(Core& core, int mode)
{
    consoleLine(core, QStringLiteral("Get Aaailable quantities screen: set"));
    // Stored as it came, with no range check here: from the picker it is either a table index or
    // the value already held.
    core.user.getAvailableQuantities = mode;
    sharedObjectSet(core);
    uiOverlaySet(core);
    actionBarBack(core);
}

void printersScreenBuild(Core& core)
{
    consoleLine(core, QStringLiteral("Printers screen: build"));
    QQuickItem* content = screenContentCreate(core);
    actionBarBuild(core, content, Markup::plain(labelOf(core, Label::Printers)));
    QQuickItem* rows = makeContainer(content, QStringLiteral("rows"));
    rows->setY(actionBarHeight + listGapBelowBar);
    core.navigation.currentScrollContainer = rows;

    // Without pos, or with no deployment settings, the screen holds the non-fiscal row alone.
    if (core.settings && core.settings->pos) {
        const FiscalPrinter& fiscal = core.documents.fiscalPrinter;
        // An empty id means that no printer is chosen. With manufacturer "A", model "B" and id "1"
        // the row reads "A - B | 1".
        const QString chosen = fiscal.id.isEmpty()
            ? labelOf(core, Label::NotSelectedMasculine)
            : fiscal.manufacturer + QStringLiteral(" - ") + fiscal.model + QStringLiteral(" | ") + fiscal.id;
        headerRowBuild(core, rows,
            {Label::Fiscal, chosen, [&core] { printersScreenGetFiscalPrinters(core); }, std::nullopt,
                QStringLiteral("fiscal")});
    }
    // Keeps the table lookup in range whatever number is stored: with three rows, 7 shows the last
    // and -1 the first. core.user.printer itself is not changed. The table needs at least one row,
    // or the upper bound would fall below the lower.
    const int printer = std::clamp(core.user.printer, 0, static_cast<int>(printersList.size()) - 1);
    headerRowBuild(core, rows,
        {Label::NonFiscal, bilingualText(printersList[static_cast<std::size_t>(printer)].name, core.user.language),
            changeScreenAction(core, {.nextScreen = Screen::Printer, .type = ChangeType::Forward}), std::nullopt,
            QStringLiteral("non_fiscal")});

    screenAssembleRows(core, content, rows);
}

void printersScreenRemove(Core& core)
{
    consoleLine(core, QStringLiteral("Printers screen: remove"));
    screenRemoveOld(core);
}

void printersScreenGetFiscalPrinters(Core& core)
{
    consoleLine(core, QStringLiteral("Printers screen: get fiscal printers"));
    dataControlSendForward(core, Operation::FiscalServiceDetect, Screen::FiscalPrinters);
}
