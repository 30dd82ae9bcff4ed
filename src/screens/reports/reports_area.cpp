/*
 * Connects the reports screens and their answer handlers to the application in two steps.
 * reportsAreaRegister fills the screen table with a build and a remove function for each screen,
 * and needs no Core. reportsAreaWire works on a live Core: it registers the handlers of the report
 * answers, wires the closed order actions and the drafts, and sets the hook that opens the
 * notifications screen.
 */
#include "screens/reports/reports_area.h"

#include "core/core.h"
#include "screens/reports/closed_order_actions.h"
#include "screens/reports/closed_order_screen.h"
#include "screens/reports/draft_order_screen.h"
#include "screens/reports/drafts_screens.h"
#include "screens/reports/margin_screen.h"
#include "screens/reports/notices_screens.h"
#include "screens/reports/notifications_menu.h"
#include "screens/reports/orders_screen.h"
#include "screens/reports/report_handlers.h"
#include "screens/reports/reports_menu.h"
#include "screens/reports/salary_statements.h"
#include "screens/reports/total_screen.h"

void reportsAreaRegister(ScreensList& screens)
{
    // The entry is taken by reference, so the assignments land in the caller's list. Build and
    // remove belong together as a pair; setting a screen a second time would replace both.
    const auto set = [&screens](Screen screen, void (*build)(Core&), void (*remove)(Core&)) {
        ScreenEntry& entry = screenEntry(screens, screen);
        entry.build = build;
        entry.remove = remove;
    };
    set(Screen::Reports, reportsScreenBuild, reportsScreenRemove);
    set(Screen::Orders, ordersScreenBuild, ordersScreenRemove);
    set(Screen::OrdersFilters, ordersScreenFiltersBuild, ordersScreenFiltersRemove);
    set(Screen::ClosedOrder, closedOrderScreenBuild, closedOrderScreenRemove);
    set(Screen::Total, totalScreenBuild, totalScreenRemove);
    set(Screen::Drafts, draftsScreenBuild, draftsScreenRemove);
    set(Screen::DraftsOrders, draftsOrdersScreenBuild, draftsOrdersScreenRemove);
    set(Screen::DraftsOrder, draftsOrderScreenBuild, draftsOrderScreenRemove);
    set(Screen::AnalysisOfTheMargin, analysisOfTheMarginScreenBuild, analysisOfTheMarginScreenRemove);
    set(Screen::AnalysisOfTheMarginFilters, analysisOfTheMarginScreenFiltersBuild,
        analysisOfTheMarginScreenFiltersRemove);
    set(Screen::Notifications, notificationsScreenBuild, notificationsScreenRemove);
    set(Screen::NotificationsReceivedTransfers, notificationsReceivedTransfersScreenBuild,
        notificationsReceivedTransfersScreenRemove);
    set(Screen::NotificationsReadyOrders, notificationsReadyOrdersScreenBuild, notificationsReadyOrdersScreenRemove);
    set(Screen::NotificationsProfits, notificationsProfitsScreenBuild, notificationsProfitsScreenRemove);
    set(Screen::NotificationsProfit, notificationsProfitScreenBuild, notificationsProfitScreenRemove);
}

void reportsAreaWire(Core& core)
{
    reportHandlersRegister(core);
    closedOrderActionsWire(core);
    draftsScreensWire(core);
    // The hook lets code elsewhere open the notifications screen through core.hooks without
    // including this area's headers. It captures core by reference and so must not be called after
    // core is gone.
    core.hooks.notificationsScreenGotoNotificationsScreen
        = [&core] { notificationsScreenGotoNotificationsScreen(core); };
}
