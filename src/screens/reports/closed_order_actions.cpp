/*
 * Sends the requests that can be started from a finished order or offer, and handles the answers
 * to the delete and invoice requests. Printing an invoice takes two steps: the invoice is fetched
 * first, then its answer handler asks for the printable form or reports that there is none.
 * closedOrderActionsWire has to run before these requests are sent, because it installs the
 * handlers. It also extends the screen change hook to give back an earlier document type.
 */
#include "screens/reports/closed_order_actions.h"

#include "core/core.h"
#include "core/tables/switches.h"
#include "screens/payments/debt_views.h"
#include "server/account_config.h"
#include "server/operation_loader.h"
#include "ui/action_bar.h"
#include "ui/console.h"
#include "ui/dialogs.h"
#include "ui/options_menu.h"
#include "ui/theme.h"

namespace {

bool offer(const Core& core)
{
    return core.documents.orderType == OrderType::Offer;
}

void hideLoading(Core& core)
{
    if (core.hooks.hideLoading)
        core.hooks.hideLoading();
}

// The deleted document leaves the list it was opened from, so going back does not show it again.
void requestDeleteOrderLoaded(Core& core)
{
    consoleLine(core, QStringLiteral("Request: delete order loaded"));
    // Offers and orders come from different answers, so the document type must still be that of
    // the deleted document when the answer arrives.
    const Operation list = offer(core) ? Operation::GetOffersByPeriod : Operation::GetOrdersByPeriod;
    pugi::xml_node orders = core.dataControls[list].result.child("data").child("os");
    const QByteArray wanted = core.records.order.value_or(QString()).toUtf8();
    for (pugi::xml_node order : orders.children("o")) {
        if (wanted == order.attribute("i").value()) {
            // The loop stops right after the removal, because the iterator stands on the node that
            // has just gone. If no id matches, the list stays as it was and the message is still
            // shown.
            orders.remove_child(order);
            break;
        }
    }
    errorScreenBuild(core, Message::OrderDeleted, [&core] { actionBarBack(core); });
}

// The second step of printing an invoice. One invoice in the answer is enough to send the print
// request.
void closedOrderGenerateInvoiceForPrint(Core& core)
{
    consoleLine(core, QStringLiteral("Invoices: generate invoice for print"));
    const pugi::xml_node invoice
        = core.dataControls[Operation::GetInvoiceByOrder].result.child("data").child("invoices").child("invoice");
    if (invoice) {
        dataControlSend(core, Operation::CreateInvoiceForPrint);
        return;
    }
    // Reached when no further request follows; on the other path this function leaves the loading
    // sign alone while the print request runs.
    hideLoading(core);
    // On the closed order screen the warning carries a follow-up that prints the order instead.
    // Elsewhere the message comes without one.
    if (core.navigation.currentScreen == Screen::ClosedOrder)
        warningScreenBuild(core, Message::OrderHasNoInvoice, [&core] { closedOrderGenerateOrderForPrint(core); });
    else
        errorScreenBuild(core, Message::ObligationHasNoInvoice);
}

} // namespace

void closedOrderDelete(Core& core)
{
    consoleLine(core, QStringLiteral("Closed order screen: delete"));
    dataControlSend(core, Operation::DeleteOrder);
}

void closedOrderPrintMenu(Core& core)
{
    // Offers are settled first, so the switch for printing at once has no effect on them.
    if (offer(core)) {
        optionsMenuPrintOfferMenuBuild(core, [&core] { closedOrderGenerateOfferForPrint(core); });
        return;
    }
    if (switchOn(core, Switch::PrintOrderAtOnce)) {
        closedOrderGenerateOrderForPrint(core);
        return;
    }
    optionsMenuPrintMenuBuild(
        core, switchOn(core, Switch::InvoiceOriginalAndDuplicate), [&core] { closedOrderGenerateOrderForPrint(core); },
        [&core](InvoiceCopy copy) {
            switch (copy) {
            case InvoiceCopy::Default:
                closedOrderGetInvoice(core, QStringLiteral("default"));
                break;
            case InvoiceCopy::Original:
                closedOrderGetInvoice(core, QStringLiteral("original"));
                break;
            case InvoiceCopy::Duplicate:
                closedOrderGetInvoice(core, QStringLiteral("duplicate"));
                break;
            }
        });
}

void closedOrderGetInvoice(Core& core, const QString& copy)
{
    consoleLine(core, QStringLiteral("Closed order screen: get invoice"));
    optionsMenuHide(core);
    // Kept in the records before the request goes out, since the answer handler is given just the
    // core and not the chosen copy.
    core.records.invoicePrintDetailsOptionOriginal = copy;
    dataControlSend(core, Operation::GetInvoiceByOrder);
}

void closedOrderGenerateOrderForPrint(Core& core)
{
    consoleLine(core, QStringLiteral("Order: generate order for print"));
    optionsMenuHide(core);
    dataControlSend(core, Operation::CreateOrderForPrint);
}

void closedOrderGenerateOfferForPrint(Core& core)
{
    consoleLine(core, QStringLiteral("Order: generate offer for print"));
    optionsMenuHide(core);
    dataControlSend(core, Operation::CreateOfferForPrint);
}

void closedOrderPayments(Core& core)
{
    unpaidInvoicesViewTypesScreenGetUnpaidInvoicesByDocumentId(core);
}

void closedOrderActionsWire(Core& core)
{
    core.dataControls[Operation::DeleteOrder].successFunction = requestDeleteOrderLoaded;
    core.dataControls[Operation::GetInvoiceByOrder].successFunction = closedOrderGenerateInvoiceForPrint;
    // A ready order is shown as a sales order whatever the agent was working on; leaving its view gives that back.
    core.uiHooks.changeScreenCleanUp = [&core, before = core.uiHooks.changeScreenCleanUp] {
        if (before)
            before();
        // A reference, so the reset below empties the record itself. The type is given back once,
        // on the first change to a screen other than the closed order; later changes find nothing
        // stored and leave the type alone. An agent who was working on an offer thus has the offer
        // type again.
        std::optional<OrderType>& earlier = core.records.orderTypeBeforeReadyOrder;
        if (earlier && core.navigation.nextScreen != Screen::ClosedOrder) {
            core.documents.orderType = *earlier;
            earlier.reset();
        }
    };
}
