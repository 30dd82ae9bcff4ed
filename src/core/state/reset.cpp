#include "core/state/reset.h"

#include "core/core.h"

void resetPerUserState(Core& core)
{
    core.session = SessionState{};

    const int language = core.user.language;
    const int uiTheme = core.user.uiTheme;
    core.user = UserState{};
    core.user.language = language;
    core.user.uiTheme = uiTheme;

    core.documents = DocumentsState{};
    // The leaver's answers (login data, lists, created documents) and requests (their session id) go too.
    dataControlsClear(core.dataControls);

    const QDateTime todayDate = core.periods.todayDate;
    // The margin's period is held for the whole run of the application, across logins.
    const PeriodFilter margin = core.periods.analysisOfTheMarginByPeriodFilter;
    core.periods = PeriodFilters{};
    core.periods.todayDate = todayDate;
    core.periods.analysisOfTheMarginByPeriodFilter = margin;

    // Dropping the poll's timer and request stops it; the next login starts it again.
    core.notifications = NotificationsState{};

    core.permissionCheck = PermissionCheck{};
    core.position = PositionState{};

    core.navigation.clientsObjectsScreenSource = Screen::Login;
    core.navigation.talmuthLoadedObjectsToVisit = false;
    core.navigation.bannerShow = false;
    core.lists.searchQuery.clear();
    core.lists.searchQueryTab.clear();
    core.inputs.barcode.reset();

    core.editing = ProductEditState{};
    core.records = ViewedRecords{};
    core.clientAdmin = ClientAdminState{};
    // The chosen custom values (the order's delivery method among them) and the value lists loaded for them.
    core.customProperties = CustomPropertiesState{};
    // The fiscal job's way to the loader and the dialogs is wiring, not the leaver's: the next user prints too.
    FiscalJobLink link = std::move(core.fiscal.link);
    core.fiscal = FiscalState{};
    core.fiscal.link = std::move(link);
}
