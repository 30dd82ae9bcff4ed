/*
 * Builds the reports menu as a gated list, in which an entry either starts a report request or
 * changes straight to another screen. Switches decide which entries are open, and the visits entry
 * also opens for users named in the settings. The requests are started by functions declared in
 * the payments area.
 */
#include "screens/reports/reports_menu.h"

#include "core/core.h"
#include "core/settings/deployment_settings.h"
#include "core/tables/switches.h"
#include "screens/payments/report_requests.h"
#include "server/account_config.h"
#include "server/operation_loader.h"
#include "ui/console.h"
#include "ui/kinds/gated_menu_screen.h"
#include "ui/navigation.h"

namespace {

// A starter of the payments area, run from this menu.
Action starts(Core& core, void (*starter)(Core&))
{
    // Suits starters that take nothing but the core. The payment account entry must also name its
    // target screen, so it has its own lambda.
    return [&core, starter] { starter(core); };
}

Gate gate(bool open)
{
    return open ? Gate::Open : Gate::Locked;
}

} // namespace

void reportsScreenBuild(Core& core)
{
    consoleLine(core, QStringLiteral("Reports screen: build"));
    // The settings may be null, so they are tested before the list of users is read. A listed user
    // gets the visits entry even with the Visits switch off.
    const bool visitUser = core.settings && core.settings->visitUsers.contains(core.login.username);
    const bool visits = switchOn(core, Switch::Visits) || visitUser;
    // The switches are read while the menu is being built, so a later change shows only after the
    // next build.
    gatedMenuScreenBuild(core,
        {
            .title = Label::Reports,
            .entries =
                {
                    {QStringLiteral("order"), Label::Orders, Gate::Open,
                        starts(core, reportsScreenGetOrders)},
                    {QStringLiteral("view_products"), Label::ProductsReport, Gate::Open,
                        changeScreenAction(core, {.nextScreen = Screen::ChoiseAddProductType})},
                    {QStringLiteral("payments"), Label::UnpaidBills, Gate::Open,
                        changeScreenAction(core, {.nextScreen = Screen::UnpaidInvoicesViewTypes})},
                    {QStringLiteral("offer"), Label::Offers, gate(switchOn(core, Switch::Offers)),
                        starts(core, reportsScreenGetOffers)},
                    {QStringLiteral("payment"), Label::PaymentAccount, Gate::Open,
                        [&core] { reportsScreenGetPayments(core, Screen::Payments); }},
                    {QStringLiteral("warehouse"), Label::TransferOrders, gate(switchOn(core, Switch::TransferOrders)),
                        starts(core, reportsScreenGetTransfers)},
                    {QStringLiteral("save"), Label::WarehouseReceipts, gate(switchOn(core, Switch::WarehouseOrders)),
                        starts(core, reportsScreenGetWarehouseReceipts)},
                    {QStringLiteral("visit"), Label::Visits, gate(visits), starts(core, reportsScreenGetVisits)},
                    {QStringLiteral("profit"), Label::MarginAnalysis, gate(switchOn(core, Switch::AnalysisOfTheMargin)),
                        starts(core, reportsScreenGetAnalysisOfTheMargin)},
                },
            .hideLocked = switchOn(core, Switch::LeaveOutLocked),
        });
}

void reportsScreenRemove(Core& core)
{
    consoleLine(core, QStringLiteral("Reports screen: remove"));
    gatedMenuScreenRemove(core);
}
