// The whole application is wired: every screen of the table can be built, every operation has its request and
// its result handler, and the stand-in answers every operation the application can send.
#include "app/application.h"
#include "core/core.h"
#include "core/settings/deployment_settings.h"
#include "core/tables/operations.h"
#include "core/tables/screens.h"
#include "platform/keychain.h"
#include "standin/operations.h"
#include "test_clock.h"

#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

bool reserved(Screen screen)
{
    return screen == Screen::PaymentReserved || screen == Screen::OfflineReserved;
}

// Rows that keep their number and action code but that nothing in the application sends.
const QSet<QString> neverSent = {QStringLiteral("create_order_with_delete"), QStringLiteral("close_session"),
    QStringLiteral("get_product_groups"), QStringLiteral("get_payment_by_id"), QStringLiteral("get_payments_by_period"),
    QStringLiteral("get_transaction_by_id"), QStringLiteral("keep_transfer_in_drafts"),
    QStringLiteral("get_transfers_from_drafts"), QStringLiteral("get_transfer_from_drafts"),
    QStringLiteral("delete_transfer_from_drafts"), QStringLiteral("get_offline_database_file_parameters"),
    QStringLiteral("update_offline_database"), QStringLiteral("delete_document"),
    QStringLiteral("change_document_status")};
// Rows sent beside the loader, whose answers their own step reads: the account configuration before every
// operation, and the availability of the products in view.
const QSet<QString> answeredByTheirStep
    = {QStringLiteral("account_config"), QStringLiteral("get_available_quantities")};

TEST(Completeness, EveryScreenAndOperationIsWiredAndAnswered)
{
    QTemporaryDir dir;
    MemoryKeychain keychain;
    ApplicationOptions options;
    options.dataDir = dir.path();
    options.scripted = true;
    options.clockStartsAt = testStartsAt;
    options.keychain = &keychain;
    Application application(options, loadApplicationSettings(options));
    Core& core = application.core();

    QStringList unbuilt;
    for (std::size_t i = 0; i < screenCount; ++i) {
        const auto screen = static_cast<Screen>(i);
        const ScreenEntry& entry = screenEntry(core.navigation.screensList, screen);
        if (!reserved(screen) && !entry.build)
            unbuilt << QString::fromLatin1(entry.label);
    }
    EXPECT_TRUE(unbuilt.isEmpty()) << "screens without a builder: " << qPrintable(unbuilt.join(u' '));

    // The fiscal-printer service answers by path, which several rows share.
    QSet<QString> answered;
    std::vector<standin::Operation> served = standin::operationTable();
    standin::addFiscalPrinterOperations(served);
    for (const standin::Operation& operation : served)
        answered.insert(operation.fiscalPath.isEmpty() ? operation.label : operation.fiscalPath);
    QStringList noRequest, noHandler, unanswered;
    for (std::size_t i = 0; i < operationCount; ++i) {
        const auto operation = static_cast<Operation>(i);
        const OperationRow& row = operationRow(operation);
        const QString label = QString::fromLatin1(row.label);
        if (neverSent.contains(label))
            continue;
        if (!core.dataControls[operation].requestCase)
            noRequest << label;
        if (!core.dataControls[operation].successFunction && !answeredByTheirStep.contains(label))
            noHandler << label;
        const bool fiscal = row.type == OperationType::FiscalData;
        if (!answered.contains(fiscal ? QString::fromLatin1(row.fiscalPath) : label))
            unanswered << label;
    }
    EXPECT_TRUE(core.dataControls[Operation::GetPaymentsByPeriodTwin].successFunction)
        << "the never-sent twin of the payments report keeps its handler";
    EXPECT_TRUE(noRequest.isEmpty()) << "operations without a request: " << qPrintable(noRequest.join(u' '));
    EXPECT_TRUE(noHandler.isEmpty()) << "operations without a result handler: " << qPrintable(noHandler.join(u' '));
    EXPECT_TRUE(unanswered.isEmpty()) << "operations the stand-in does not answer: "
                                      << qPrintable(unanswered.join(u' '));
}

} // namespace
