// The fiscal prints not yet whole are kept per user in the store at each change: read back after a restart or the
// next sign-in of the same user, and never by another user of the device.
#include "server/settings_store.h"
#include "server_fixture.h"

#include <gtest/gtest.h>

namespace {

using FiscalProgressStore = ServerTest;

TEST_F(FiscalProgressStore, APrintNotYetWholeOutlivesARestartAndASignInForItsUserOnly)
{
    const FiscalPrintProgress refund{.transaction = QStringLiteral("T7"),
        .parts = 3,
        .printed = {QStringLiteral("0000005")},
        .outcomeUnknown = true,
        .unknownReverses = QStringLiteral("0000006")};
    const FiscalPrintProgress reversal{.transaction = QStringLiteral("R2"),
        .reverses = QStringLiteral("T2"),
        .reversedRecord = QStringLiteral("<t i=\"T2\"/>"),
        .transactionRecord = QStringLiteral("<t i=\"R2\"/>"),
        .printed = {QStringLiteral("0000001")},
        .unrecordable = {QStringLiteral("0000001")}};
    m_core->login.username = QStringLiteral("demo");
    m_core->fiscal.printsInProgress = {refund, reversal};
    sharedObjectSetFiscalProgress(*m_core);

    restart();
    m_core->login.username = QStringLiteral("demo");
    EXPECT_TRUE(m_core->fiscal.printsInProgress.empty());
    sharedObjectGetData(*m_core);
    EXPECT_EQ(m_core->fiscal.printsInProgress, (std::vector<FiscalPrintProgress>{refund, reversal}));

    // Another agent signing in on the device takes none of it; the first agent's next sign-in has it again.
    m_core->login.username = QStringLiteral("other");
    sharedObjectGetData(*m_core);
    EXPECT_TRUE(m_core->fiscal.printsInProgress.empty());
    m_core->login.username = QStringLiteral("demo");
    sharedObjectGetData(*m_core);
    EXPECT_EQ(m_core->fiscal.printsInProgress.size(), 2u);
}

} // namespace
