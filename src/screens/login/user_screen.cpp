#include "screens/login/user_screen.h"

#include "core/core.h"
#include "core/settings/deployment_settings.h"
#include "core/tables/reference_tables.h"
#include "core/tables/theme_tables.h"
#include "core/texts/languages_list.h"
#include "platform/display.h"
#include "screens/login/login_data_choices.h"
#include "server/diagnostic_log.h"
#include "server/result_cache.h"
#include "server/settings_store.h"
#include "server/stats_monitor.h"
#include "ui/action_bar.h"
#include "ui/console.h"
#include "ui/dialogs.h"
#include "ui/lists/list_rows.h"
#include "ui/lists/scrolling.h"
#include "ui/navigation.h"
#include "ui/screen_build.h"
#include "ui/theme.h"
#include "ui/toast.h"
#include "utilities/numbers/number_format.h"

namespace {

Markup lower(const QString& text)
{
    return Markup::plain(text.toLower());
}

bool companyChosen(const Core& core)
{
    return core.user.company && !core.user.company->isEmpty();
}

// The rows behind a company: without one they only say that a company must be chosen first.
std::function<void()> profileRowAction(Core& core, Screen target)
{
    if (!companyChosen(core))
        return toastFromButton(core, Markup::plain(labelOf(core, Label::PleaseSelectCompanyWarehouseAffiliate)));
    return changeScreenAction(core, {.nextScreen = target, .type = ChangeType::Forward});
}

RowDescription opener(Core& core, RowType type, const Markup& label, const Markup& value, Screen target)
{
    RowDescription row;
    row.type = type;
    row.label = label;
    row.subLabel = value;
    row.showFullLabel = true;
    row.onTap = changeScreenAction(core, {.nextScreen = target, .type = ChangeType::Forward});
    return row;
}

RowDescription companyRow(Core& core)
{
    const QString id = core.user.company.value_or(QString());
    const QString value = id.isEmpty() ? labelOf(core, Label::NotSelectedFeminine) : companyName(core, id);
    RowDescription row = opener(
        core, RowType::LabelSubLabel, Markup::plain(labelOf(core, Label::OwnCompany)), lower(value), Screen::Company);
    row.name = QStringLiteral("company");
    return row;
}

RowDescription storeRow(Core& core)
{
    const QString store = core.user.store.value_or(QString());
    const QString storeText = store.isEmpty() ? labelOf(core, Label::NotSelectedMasculine) : storeName(core, store);
    const QString location = core.user.storageLocation;
    const QString locationText = location.isEmpty() ? labelOf(core, Label::WithoutStorageLocation)
                                                    : storageLocationName(core, store, location);
    RowDescription row;
    row.type = RowType::LabelSubLabel;
    row.label = Markup::plain(
        labelOf(core, Label::Warehouse) + QStringLiteral(" | ") + labelOf(core, Label::StorageLocation));
    row.subLabel = lower(storeText + QStringLiteral(" | ") + locationText);
    row.showFullLabel = true;
    row.onTap = profileRowAction(core, Screen::Store);
    row.name = QStringLiteral("store");
    return row;
}

RowDescription affiliateRow(Core& core)
{
    RowDescription row;
    row.type = RowType::LabelSubLabel;
    row.label = Markup::plain(labelOf(core, Label::Affiliate));
    row.subLabel = lower(affiliateGetName(core, core.user.affiliate.value_or(QString())));
    row.showFullLabel = true;
    row.onTap = profileRowAction(core, Screen::Affiliate);
    row.name = QStringLiteral("affiliate");
    return row;
}

RowDescription categoriesRow(Core& core)
{
    RowDescription row;
    row.type = RowType::Label;
    row.label = Markup::plain(labelOf(core, Label::MyProductCategories));
    row.showFullLabel = true;
    row.onTap = profileRowAction(core, Screen::ProductsCategories);
    row.name = QStringLiteral("products_categories");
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
    row.rightIcons.push_back(RowIcon{.name = QStringLiteral("delete"),
        .onTap = warningScreenFromButton(core, Message::ConfirmClearCache, [&core] { sqlClearTable(core); })});
    row.control = RowControl::Checkbox;
    row.selected = core.session.cache;
    row.onSelect = [&core](bool on) { userScreenSetCache(core, on); };
    row.name = QStringLiteral("cache");
    return row;
}

RowDescription checkboxRow(
    Core& core, Label caption, bool selected, std::function<void(bool)> onSelect, const QString& name)
{
    RowDescription row;
    row.type = RowType::Label;
    row.label = Markup::plain(labelOf(core, caption));
    row.showFullLabel = true;
    row.control = RowControl::Checkbox;
    row.selected = selected;
    row.onSelect = std::move(onSelect);
    row.name = name;
    return row;
}

std::vector<RowDescription> userScreenRows(Core& core)
{
    const bool english = languageIsEnglish(core.user.language);
    const ThemeRow& theme = themeRow(currentTheme(core));
    const int availability
        = std::clamp(core.user.getAvailableQuantities, 0, static_cast<int>(getAvailableQuantitiesList.size()) - 1);
    const BilingualName& availabilityName = getAvailableQuantitiesList[static_cast<std::size_t>(availability)].name;
    const char* languageId = english ? "en" : "bg";

    std::vector<RowDescription> rows;
    rows.push_back(companyRow(core));
    rows.push_back(storeRow(core));
    rows.push_back(affiliateRow(core));
    rows.push_back(categoriesRow(core));
    rows.push_back(cacheRow(core));
    rows.push_back(opener(core, RowType::LabelSubLabel, Markup::plain(labelOf(core, Label::Language)),
        lower(QString::fromUtf8(languageRow(core.user.language).label)), Screen::Language));
    rows.back().name = QStringLiteral("language");
    rows.push_back(opener(core, RowType::LabelSubLabel, Markup::plain(labelOf(core, Label::InterfaceTheme)),
        lower(QString::fromUtf8(theme.name.in(languageId))), Screen::UiTheme));
    rows.back().name = QStringLiteral("ui_theme");
    rows.push_back(opener(core, RowType::Label, Markup::plain(labelOf(core, Label::Printers)), {}, Screen::Printers));
    rows.back().name = QStringLiteral("printers");
    rows.push_back(opener(core, RowType::LabelSubLabel, Markup::plain(labelOf(core, Label::ShowAvailabilityOnSelect)),
        lower(QString::fromUtf8(availabilityName.in(languageId))), Screen::GetAvailableQuantities));
    rows.back().name = QStringLiteral("get_available_quantities");
    rows.push_back(checkboxRow(
        core, Label::ErrorReporting, core.user.errorReporting,
        [&core](bool on) { userScreenSetErrorReporting(core, on); }, QStringLiteral("error_reporting")));
    rows.push_back(checkboxRow(
        core, Label::HardwarePerformanceStats, core.user.stats, [&core](bool on) { userScreenSetStats(core, on); },
        QStringLiteral("stats")));
    RowDescription version;
    version.type = RowType::LabelSubLabel;
    version.label = Markup::plain(labelOf(core, Label::ApplicationVersion));
    version.subLabel = Markup::plain(QString::fromLatin1(AppConstants::appVersionLabel));
    version.showFullLabel = true;
    version.name = QStringLiteral("version");
    rows.push_back(version);
    return rows;
}

} // namespace

void userScreenBuild(Core& core)
{
    consoleLine(core, QStringLiteral("User screen: build"));
    QQuickItem* content = screenContentCreate(core);
    const QString salesperson = QString::fromUtf8(loginData(core).child("s").text().get());
    actionBarBuild(core, content, Markup::plain(salesperson));
    QQuickItem* rows = makeContainer(content, QStringLiteral("rows"));
    rows->setY(actionBarHeight + listGapBelowBar);
    core.navigation.currentScrollContainer = rows;
    for (const RowDescription& row : userScreenRows(core))
        listBuild(core, rows, row);
    rows->setX((content->width() - rows->width()) / 2);
    screenAssemble(core, content);
    scrollBuild(core);
    scrollCheck(core, ScrollKind::Static);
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
    errorReportingSetEnabled(core, on);
    sharedObjectSet(core);
}

void userScreenSetStats(Core& core, bool on)
{
    consoleLine(core, QStringLiteral("User screen: set stats"));
    core.user.stats = on;
    sharedObjectSet(core);
    statsScreenSet(core);
}
