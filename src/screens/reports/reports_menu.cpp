#include "screens/reports/reports_menu.h"

#include "core/core.h"
#include "core/settings/deployment_settings.h"
#include "core/tables/switches.h"
#include "server/account_config.h"
#include "server/operation_loader.h"
#include "ui/console.h"
#include "ui/kinds/gated_menu_screen.h"
#include "ui/navigation.h"

namespace {

// Sends a report's request with the loading screen; its answer opens the report's list from this menu.
Action sends(Core& core, Operation operation, std::optional<OrderType> orderType = std::nullopt)
{
    return [&core, operation, orderType] {
        if (orderType)
            core.documents.orderType = *orderType;
        dataControlSend(core, operation);
    };
}

Gate gate(bool open)
{
    return open ? Gate::Open : Gate::Locked;
}

} // namespace

void reportsScreenBuild(Core& core)
{
    consoleLine(core, QStringLiteral("Reports screen: build"));
    const bool visitUser = core.settings && core.settings->visitUsers.contains(core.login.username);
    const bool visits = switchOn(core, Switch::Visits) || visitUser;
    gatedMenuScreenBuild(core,
        {
            .title = Label::Reports,
            .entries =
                {
                    {QStringLiteral("order"), Label::Orders, Gate::Open,
                        sends(core, Operation::GetOrdersByPeriod, OrderType::Basket)},
                    {QStringLiteral("view_products"), Label::Products, Gate::Open,
                        changeScreenAction(core, {.nextScreen = Screen::ChoiseAddProductType})},
                    {QStringLiteral("payments"), Label::UnpaidBills, Gate::Open,
                        changeScreenAction(core, {.nextScreen = Screen::UnpaidInvoicesViewTypes})},
                    {QStringLiteral("offer"), Label::Offers, gate(switchOn(core, Switch::Offers)),
                        sends(core, Operation::GetOffersByPeriod, OrderType::Offer)},
                    {QStringLiteral("payment"), Label::PaymentAccount, Gate::Open,
                        [&core] {
                            core.navigation.nextScreen = Screen::Payments;
                            core.navigation.changeScreenType = ChangeType::Forward;
                            dataControlSend(core, Operation::GetPaymentsByPeriod);
                        }},
                    {QStringLiteral("warehouse"), Label::TransferOrders, gate(switchOn(core, Switch::TransferOrders)),
                        sends(core, Operation::GetTransfersByPeriod)},
                    {QStringLiteral("save"), Label::WarehouseReceipts, gate(switchOn(core, Switch::WarehouseOrders)),
                        sends(core, Operation::GetWarehouseReceiptsByPeriod)},
                    {QStringLiteral("visit"), Label::Visits, gate(visits), sends(core, Operation::GetVisitsByPeriod)},
                    {QStringLiteral("profit"), Label::MarginAnalysis, gate(switchOn(core, Switch::AnalysisOfTheMargin)),
                        sends(core, Operation::GetAnalysisOfTheMargin)},
                },
            .hideLocked = switchOn(core, Switch::LeaveOutLocked),
        });
}

void reportsScreenRemove(Core& core)
{
    consoleLine(core, QStringLiteral("Reports screen: remove"));
    gatedMenuScreenRemove(core);
}
