/*
 * Checks rules that hold across the whole operations table, along with how the request builder
 * joins common and own fields. Two tests go through the builder and need requestFieldsWire first,
 * which gives the data controls their request cases. The others call the field functions directly,
 * one table row after another, so a new row is covered as soon as it is in the table.
 */
#include "server/request_builder.h"
#include "server/requests/request_fields.h"
#include "server/requests/request_fixture.h"
#include "test_clock.h"

#include <gtest/gtest.h>

namespace {

using L = QStringList;

TEST(RequestFields, TheBuilderSetsTheCommonFieldsThenTheOperationsOwn)
{
    RequestFixture f;
    // Action codes are kept in an array indexed by the operation's number, and both operations
    // built below need one for their a field.
    for (Operation operation : {Operation::GetOrdersByPeriod, Operation::GetPaymentById}) {
        f.settings().actionCodes.at(static_cast<std::size_t>(operation)) = QStringLiteral("CODE0000000000000012");
    }
    requestFieldsWire(f.core());
    // Switch 55 accounts for spgroup=true at the end of the common fields.
    f.setSwitchesOn({55});
    dataControlSetRequest(f.core(), Operation::GetOrdersByPeriod);
    EXPECT_EQ(asLines(f.core().dataControls[Operation::GetOrdersByPeriod].request.fields),
        L({"a=CODE0000000000000012", "sa=false", "sid=", "log=false", "spgroup=true"}) + f.credentials()
            + L({"co=C1", "df=2026-06-10", "dt=2026-06-10"}));

    // A row without fields of its own carries the common fields alone.
    dataControlSetRequest(f.core(), Operation::GetPaymentById);
    // Not even the credentials appear here, so they belong to an operation's own fields and not to
    // the common block.
    EXPECT_EQ(asLines(f.core().dataControls[Operation::GetPaymentById].request.fields),
        L({"a=CODE0000000000000012", "sa=false", "sid=", "log=false", "spgroup=true"}));
}

TEST(RequestFields, WiringLeavesTheFiscalRowsToTheirOwnCases)
{
    RequestFixture f;
    requestFieldsWire(f.core());
    for (const OperationRow& row : operationsTable) {
        SCOPED_TRACE(row.label);
        // The fiscal rows must still have an empty request case after wiring; each other row must
        // have one.
        EXPECT_EQ(
            static_cast<bool>(f.core().dataControls[row.index].requestCase), row.type != OperationType::FiscalData);
    }
}

TEST(RequestFields, EveryDocumentChangingRequestGetsANewTokenEachBuild)
{
    // Adding an operation that sends a document token means extending this list and the count at
    // the end of the test.
    const Operation changing[]
        = {Operation::CreateOrderWithDelete, Operation::CreateOrderWithEdit, Operation::CreateTransferWithDelete,
            Operation::CreateOfferWithDelete, Operation::CreateWarehouseReceiptWithDelete, Operation::CreateClient,
            Operation::CreateObject, Operation::EditClient, Operation::EditClientObject, Operation::CreatePayment,
            Operation::PaymentFiscalPrinted, Operation::CreateReversePayment};
    RequestFixture f;
    int withToken = 0;
    for (const OperationRow& row : operationsTable) {
        const QString first = f.rawFields(row.index).value(QStringLiteral("document_token"));
        // The comparison works both ways: a listed operation without a token fails, and so does an
        // unlisted one with a token.
        const bool expected = std::ranges::find(changing, row.index) != std::end(changing);
        SCOPED_TRACE(row.label);
        EXPECT_EQ(!first.isEmpty(), expected);
        if (!expected)
            continue;
        ++withToken;
        EXPECT_EQ(first.size(), 50);
        EXPECT_NE(f.rawFields(row.index).value(QStringLiteral("document_token")), first);
    }
    // Catches a listed operation that has no row in the table, which the loop alone would never
    // visit.
    EXPECT_EQ(withToken, 12);
}

} // namespace

namespace {

// A Core made without deployment settings or any stored answer still builds every request, with empty values.
TEST(RequestFields, EveryRequestBuildsFromAFreshCoreWithoutSettings)
{
    // The clock and platform are declared before the Core, so they are destroyed after it and the
    // platform's clock pointer stays valid throughout.
    Clock clock(Clock::Mode::Virtual, testStartsAt);
    Platform platform;
    platform.clock = &clock;
    Core core(platform, nullptr);
    for (const OperationRow& row : operationsTable) {
        SCOPED_TRACE(row.label);
        FormFields fields;
        requestFieldsOf(row.index)(core, fields);
        // Only the names are checked, since values may well be empty without settings, sign-in or
        // answers.
        for (const auto& [name, value] : fields.fields())
            EXPECT_FALSE(name.isEmpty());
    }
}

} // namespace
