/*
 * Builds the settings screen from a list of row descriptions that carry their own tap or check
 * actions, and adds them below the action bar in the order of the list. Values are read from core
 * while the rows are described, so the texts show the state at build time. Rows that need a
 * company get a toast in place of navigation until one is chosen. The set functions first change
 * the state and then call sharedObjectSet, so that the new value is what gets kept.
 */
#include "screens/login/user_screen.h"

#include "core/core.h"
#include "core/settings/deployment_settings.h"
#include "core/tables/reference_tables.h"
#include "core/tables/theme_tables.h"
#include "languages/languages.h"
#include "platform/display.h"
#include "screens/login/login_data_choices.h"
#include "server/diagnostic_log.h"
#include "server/result_cache.h"
#include "server/settings_store.h"
#include "server/stats_monitor.h"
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
#include "utilities/numbers/number_format.h"

namespace {

// An unset company and an empty id both count as not chosen.
bool companyChosen(const Core& core)
{
    return core.user.company && !core.user.company->isEmpty();
}

// The rows behind a company: without one they only say that a company must be chosen first.
std::function<void()> profileRowAction(Core& core, Screen target)
{
    // The company is tested while the row is described, not when it is tapped, so the action stays
    // as it is until the rows are built again. toastFromButton likewise returns an action and
    // shows nothing yet.
    if (!companyChosen(core))
        return toastFromButton(core, Markup::plain(labelOf(core, Label::PleaseSelectCompanyWarehouseAffiliate)));
    return changeScreenAction(core, {.nextScreen = target, .type = ChangeType::Forward});
}

// For rows that work without a company: unlike profileRowAction it leads to its screen
// unconditionally.
Action forward(Core& core, Screen target)
{
    return changeScreenAction(core, {.nextScreen = target, .type = ChangeType::Forward});
}

RowDescription companyRow(Core& core)
{
    const QString id = core.user.company.value_or(QString());
    // The company row takes the feminine "not selected" and the store row the masculine one, so
    // that each agrees with its caption; the two labels are not interchangeable.
    const QString value = id.isEmpty() ? labelOf(core, Label::NotSelectedFeminine) : companyName(core, id);
    return headerRow(
        core, {Label::OwnCompany, value, forward(core, Screen::Company), std::nullopt, QStringLiteral("company")});
}

RowDescription storeRow(Core& core)
{
    const QString store = core.user.store.value_or(QString());
    const QString storeText = store.isEmpty() ? labelOf(core, Label::NotSelectedMasculine) : storeName(core, store);
    const QString location = core.user.storageLocation;
    // The location is looked up together with its store, since a location belongs to one store.
    const QString locationText = storageLocationOrNone(core, store, location);
    // The value and the last text both put the warehouse before the storage location with the same
    // bar between, so the two halves of one explain the two halves of the other.
    return headerRow(core,
        {Label::Warehouse, storeText + QStringLiteral(" | ") + locationText, profileRowAction(core, Screen::Store),
            std::nullopt, QStringLiteral("store"), true,
            labelOf(core, Label::Warehouse) + QStringLiteral(" | ") + labelOf(core, Label::StorageLocation)});
}

RowDescription affiliateRow(Core& core)
{
    // An unset affiliate goes on as an empty id, which leaves the wording for "none" to
    // affiliateGetName; the company and store rows choose that label themselves.
    return headerRow(core,
        {Label::Affiliate, affiliateGetName(core, core.user.affiliate.value_or(QString())),
            profileRowAction(core, Screen::Affiliate), std::nullopt, QStringLiteral("affiliate")});
}

// A row with only its caption, which opens its screen.
RowDescription openerRow(const Core& core, Label caption, Action tap, const QString& name)
{
    RowDescription row;
    row.type = RowType::Label;
    row.label = Markup::plain(labelOf(core, caption));
    row.showFullLabel = true;
    row.onTap = std::move(tap);
    row.name = name;
    return row;
}

RowDescription cacheRow(Core& core)
{
    RowDescription row;
    row.type = RowType::LabelSubLabel;
    row.label = Markup::plain(labelOf(core, Label::Cache));
    // The size keeps its unit's case ("MB").
    row.subLabel = Markup::plain(convertBytes(static_cast<double>(cacheFileSize(core))));
    row.showFullLabel = true;
    // The clearing step is handed over together with its confirmation message and does not run
    // here. It is separate from the check box, whose handler changes the flag and does not clear
    // the table.
    row.rightIcons.push_back(headerClearIcon(core, Message::ConfirmClearCache, [&core] { sqlClearTable(core); }));
    row.control = RowControl::Checkbox;
    row.selected = core.session.cache;
    row.onSelect = [&core](bool on) { userScreenSetCache(core, on); };
    row.name = QStringLiteral("cache");
    return row;
}

std::vector<RowDescription> userScreenRows(Core& core)
{
    const ThemeRow& theme = themeRow(currentTheme(core));
    // An index outside the list is pulled to the nearest end: with three entries, -1 shows the
    // first and 7 the third. This corrects the shown text alone and leaves the setting as it is.
    // The list needs at least one entry, because clamp requires an upper bound that is not below
    // the lower.
    const int availability
        = std::clamp(core.user.getAvailableQuantities, 0, static_cast<int>(getAvailableQuantitiesList.size()) - 1);
    const BilingualName& availabilityName = getAvailableQuantitiesList[static_cast<std::size_t>(availability)].name;

    std::vector<RowDescription> rows;
    rows.push_back(companyRow(core));
    rows.push_back(storeRow(core));
    rows.push_back(affiliateRow(core));
    rows.push_back(openerRow(core, Label::MyProductCategories, profileRowAction(core, Screen::ProductsCategories),
        QStringLiteral("products_categories")));
    rows.push_back(cacheRow(core));
    rows.push_back(headerRow(core,
        {Label::Language, QString::fromUtf8(languageRow(core.user.language).label), forward(core, Screen::Language),
            std::nullopt, QStringLiteral("language")}));
    rows.push_back(headerRow(core,
        {Label::InterfaceTheme, bilingualText(theme.name, core.user.language), forward(core, Screen::UiTheme),
            std::nullopt, QStringLiteral("ui_theme")}));
    rows.push_back(openerRow(core, Label::Printers, forward(core, Screen::Printers), QStringLiteral("printers")));
    rows.push_back(headerRow(core,
        {Label::ShowAvailabilityOnSelect, bilingualText(availabilityName, core.user.language),
            forward(core, Screen::GetAvailableQuantities), std::nullopt, QStringLiteral("get_available_quantities")}));
    // The check handlers hold core by reference and run long after this function has returned, so
    // core has to outlive the rows.
    rows.push_back(headerCheckRow(core, Label::ErrorReporting, core.user.errorReporting,
        QStringLiteral("error_reporting"), [&core](bool on) { userScreenSetErrorReporting(core, on); }));
    rows.push_back(headerCheckRow(core, Label::HardwarePerformanceStats, core.user.stats, QStringLiteral("stats"),
        [&core](bool on) { userScreenSetStats(core, on); }));
    // The version is there to be read, hence the empty action.
    rows.push_back(headerRow(core,
        {Label::ApplicationVersion, QString::fromLatin1(AppConstants::appVersionLabel), {}, std::nullopt,
            QStringLiteral("version"), false}));
    return rows;
}

} // namespace

void userScreenBuild(Core& core)
{
    consoleLine(core, QStringLiteral("User screen: build"));
    QQuickItem* content = screenContentCreate(core);
    // pugixml gives an empty string when the node is missing, so without login data the bar is
    // built with an empty title.
    const QString salesperson = QString::fromUtf8(loginData(core).child("s").text().get());
    actionBarBuild(core, content, Markup::plain(salesperson));
    QQuickItem* rows = makeContainer(content, QStringLiteral("rows"));
    rows->setY(actionBarHeight + listGapBelowBar);
    core.navigation.currentScrollContainer = rows;
    for (const RowDescription& row : userScreenRows(core))
        listBuild(core, rows, row);
    screenAssembleRows(core, content, rows);
}

void userScreenRemove(Core& core)
{
    consoleLine(core, QStringLiteral("User screen: remove"));
    screenRemoveOld(core);
}

void userScreenSetCache(Core& core, bool on)
{
    consoleLine(core, QStringLiteral("User screen: set cache"));
    core.session.cache = on;
    sharedObjectSet(core);
}

void userScreenSetErrorReporting(Core& core, bool on)
{
    consoleLine(core, QStringLiteral("User screen: set error reporting"));
    // The switch goes through the error reporter and not straight into core.user, as the
    // statistics flag does. It comes before sharedObjectSet so that the store sees the result.
    errorReportingSetEnabled(core, on);
    sharedObjectSet(core);
}

void userScreenSetStats(Core& core, bool on)
{
    consoleLine(core, QStringLiteral("User screen: set stats"));
    core.user.stats = on;
    sharedObjectSet(core);
    // statsScreenSet is not told the new value, so the flag has to be in core before this call.
    statsScreenSet(core);
}
