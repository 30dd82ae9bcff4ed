#include "screens/payments/print_answers.h"

#include "core/core.h"
#include "core/texts/messages.h"
#include "server/operation_loader.h"
#include "server/requests/print_requests.h"
#include "server/requests/request_sources.h"
#include "ui/console.h"

#include <QUrl>

namespace {

void hideLoading(Core& core)
{
    if (core.hooks.hideLoading)
        core.hooks.hideLoading();
}

QString addressOf(const Core& core, Operation operation, const char* element)
{
    return attributeText(storedAnswer(core, operation).child(element), "u");
}

// A debt's invoice: printed when the look-up found one, else the agent is told that the debt has none.
void requestGetInvoiceByDocumentNumberLoaded(Core& core)
{
    consoleLine(core, QStringLiteral("Request: get invoice by document number loaded"));
    if (!printInvoiceOfLookup(core, Operation::GetInvoiceByDocumentNumber)) {
        hideLoading(core);
        if (core.hooks.showError)
            core.hooks.showError(Message::ObligationHasNoInvoice, {});
        return;
    }
    dataControlSend(core, Operation::CreateInvoiceForPrint, true);
}

void requestCreateInvoiceForPrintLoaded(Core& core)
{
    consoleLine(core, QStringLiteral("Request: create invoice for print loaded"));
    const pugi::xml_node invoice = printInvoiceOfLookup(core, printInvoiceLookup(core));
    // Only an original that has just been printed as one is marked: a duplicate asked for on the closed order
    // leaves the original still to print.
    if (nodeText(invoice.child("original")) == QLatin1String("true") && core.records.printedInvoiceAsOriginal) {
        dataControlSend(core, Operation::OriginalInvoiceIsPrinted, true);
        return;
    }
    printAddressOpen(core, addressOf(core, Operation::CreateInvoiceForPrint, "i"));
}

} // namespace

void printAddressOpen(Core& core, const QString& address)
{
    consoleLine(core, QStringLiteral("Print: open address"));
    hideLoading(core);
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (address.isEmpty() || !url.isValid() || url.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        // An answer without a web address prints nothing; the agent must not think it printed.
        if (core.hooks.showErrorText)
            core.hooks.showErrorText(Markup(), Markup(), std::nullopt, {});
        return;
    }
    if (core.hooks.openInBrowser)
        core.hooks.openInBrowser(url);
}

void printAnswersWire(Core& core)
{
    core.dataControls[Operation::GetInvoiceByDocumentNumber].successFunction = requestGetInvoiceByDocumentNumberLoaded;
    core.dataControls[Operation::CreateInvoiceForPrint].successFunction = requestCreateInvoiceForPrintLoaded;
    core.dataControls[Operation::OriginalInvoiceIsPrinted].successFunction = [](Core& c) {
        consoleLine(c, QStringLiteral("Request: original invoice is printed loaded"));
        printAddressOpen(c, addressOf(c, Operation::CreateInvoiceForPrint, "i"));
    };
    const auto opens = [](Operation operation, const char* element) {
        return [operation, element](Core& c) {
            consoleLine(c, QStringLiteral("Request: printable document loaded"));
            printAddressOpen(c, addressOf(c, operation, element));
        };
    };
    core.dataControls[Operation::CreateTransactionForPrint].successFunction
        = opens(Operation::CreateTransactionForPrint, "t");
    // The other areas' printable documents answer alike; an area that has its own handler keeps it.
    for (const Operation operation :
        {Operation::CreateOrderForPrint, Operation::CreateOfferForPrint, Operation::CreateTransferForPrint}) {
        DataControl& control = core.dataControls[operation];
        if (!control.successFunction)
            control.successFunction = opens(operation, "o");
    }
}
