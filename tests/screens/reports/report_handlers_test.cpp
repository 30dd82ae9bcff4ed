// The payments report's answer after a payment, as the application wires it: both flags go, the list slides back,
// and "Printing successful!" follows only a print started from the transaction.
#include "core/texts/messages.h"
#include "screens/reports/report_handlers.h"
#include "server/requests/request_fixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(ReportHandlers, PaymentsAfterAPaymentAnnounceOnlyAPrintFromTheTransaction)
{
    struct Case {
        bool createdPayment;
        bool fiscalPrintFromTransaction;
        bool announced;
    };
    // A reversal whose fiscal print failed leaves only `createdPayment`: nothing was printed to announce.
    for (const Case c : {Case{true, false, false}, Case{false, true, true}, Case{true, true, true}}) {
        RequestFixture f;
        Core& core = f.core();
        reportHandlersRegister(core);
        std::vector<int> messages;
        core.hooks.showError
            = [&messages](Message row, std::function<void()>) { messages.push_back(static_cast<int>(row)); };
        // A slide in progress holds the change itself back; what the handler asked for stays readable.
        core.navigation.screenChanging = true;
        core.navigation.currentScreen = Screen::Transaction;
        core.documents.payment.createdPayment = c.createdPayment;
        core.fiscal.fiscalPrintFromTransaction = c.fiscalPrintFromTransaction;
        core.dataControls[Operation::GetPaymentsByPeriod].successFunction(core);
        EXPECT_EQ(core.navigation.changeScreenType, ChangeType::Backward);
        EXPECT_FALSE(core.documents.payment.createdPayment);
        EXPECT_FALSE(core.fiscal.fiscalPrintFromTransaction);
        f.clock().advance(699);
        EXPECT_TRUE(messages.empty());
        f.clock().advance(1);
        const std::vector<int> expected
            = c.announced ? std::vector<int>{static_cast<int>(Message::PrintingSuccessful)} : std::vector<int>{};
        EXPECT_EQ(messages, expected) << c.createdPayment << c.fiscalPrintFromTransaction;
    }
}

} // namespace
