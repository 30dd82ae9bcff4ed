/*
 * Proves that resetPerUserState clears what belongs to the leaving user and keeps what belongs to
 * the device or the sign-in. perUserFields supplies a table of rows, each pairing a change to the
 * Core with a test for the start value. The first test applies all the changes to one Core, resets
 * it once and then asks each row whether its field is back. The second sets values that must
 * survive and compares them after the same call. A new per-user field needs a row here, as nothing
 * finds it by itself.
 */
#include "core/core.h"
#include "core/state/reset.h"
#include "test_clock.h"

#include <gtest/gtest.h>

namespace {

// Each row dirties one field of the leaving user and tells whether it is back at its start value.
struct Field {
    const char* name;
    std::function<void(Core&)> dirty;
    // Compares with the start value of the field, which is not always empty or zero:
    // user.errorReporting starts true and the basket's status starts at 20.
    std::function<bool(const Core&)> isFresh;
};

// Only children of the product lines node count, so a document that holds other nodes but no lines
// is still empty here.
bool hasLines(const pugi::xml_document& items)
{
    // The null node that pugixml gives when there is no child converts to false.
    return DocumentItemsView(items).productLines().first_child();
}

std::vector<Field> perUserFields()
{
    // The lambdas capture nothing and take the Core as an argument, so one table serves both the
    // dirtying and the checking pass. Flags are dirtied to the opposite of their start:
    // session.cache starts true and is set to false, user.stats starts false and is set to true.
    std::vector<Field> fields = {
        {"session.cache", [](Core& c) { c.session.cache = false; }, [](const Core& c) { return c.session.cache; }},
        {"session.aspDataControlSession", [](Core& c) { c.session.aspDataControlSession = QStringLiteral("S1"); },
            [](const Core& c) { return c.session.aspDataControlSession.isEmpty(); }},
        {"session.database", [](Core& c) { c.session.database = QStringLiteral("db/x"); },
            [](const Core& c) { return c.session.database.isEmpty(); }},
        {"session.aspDataControlUrl", [](Core& c) { c.session.aspDataControlUrl = QStringLiteral("https://x"); },
            [](const Core& c) { return !c.session.aspDataControlUrl; }},
        {"session.checkPermissions", [](Core& c) { c.session.checkPermissions = true; },
            [](const Core& c) { return !c.session.checkPermissions; }},
        {"user.company", [](Core& c) { c.user.company = QStringLiteral("7"); },
            [](const Core& c) { return !c.user.company; }},
        {"user.store", [](Core& c) { c.user.store = QStringLiteral("7"); },
            [](const Core& c) { return !c.user.store; }},
        {"user.affiliate", [](Core& c) { c.user.affiliate = QStringLiteral("7"); },
            [](const Core& c) { return !c.user.affiliate; }},
        {"user.storageLocation", [](Core& c) { c.user.storageLocation = QStringLiteral("7"); },
            [](const Core& c) { return c.user.storageLocation.isEmpty(); }},
        {"user.productsCategories", [](Core& c) { c.user.productsCategories = QStringLiteral("1,2"); },
            [](const Core& c) { return c.user.productsCategories.isEmpty(); }},
        {"user.stats", [](Core& c) { c.user.stats = true; }, [](const Core& c) { return !c.user.stats; }},
        {"user.errorReporting", [](Core& c) { c.user.errorReporting = false; },
            [](const Core& c) { return c.user.errorReporting; }},
        {"user.getAvailableQuantities", [](Core& c) { c.user.getAvailableQuantities = 2; },
            [](const Core& c) { return c.user.getAvailableQuantities == 0; }},
        {"user.printer", [](Core& c) { c.user.printer = 3; }, [](const Core& c) { return c.user.printer == 0; }},
        {"documents.orderType", [](Core& c) { c.documents.orderType = OrderType::Offer; },
            [](const Core& c) { return c.documents.orderType == OrderType::None; }},
        {"documents.basket",
            [](Core& c) {
                // Members of several kinds are changed, so a reset that cleared only the strings
                // or only the items would be caught.
                c.documents.basket.client = QStringLiteral("5");
                c.documents.basket.documentType = QStringLiteral("5");
                c.documents.basket.status = 10;
                c.documents.basket.lot = 2;
                DocumentItemsView(c.documents.basket.items).productLines().append_child("p");
            },
            [](const Core& c) {
                const OrderDocument& b = c.documents.basket;
                // Status is compared with 20 and not 0, because a new basket starts there; the 10
                // set by this row therefore counts as dirty.
                return b.client.isEmpty() && b.documentType.isEmpty() && b.status == 20 && b.lot == 0
                    && !hasLines(b.items);
            }},
        {"documents.offer",
            [](Core& c) { DocumentItemsView(c.documents.offer.items).productLines().append_child("p"); },
            [](const Core& c) { return !hasLines(c.documents.offer.items); }},
        {"documents.transfer",
            [](Core& c) {
                // The header and the lines are separate members of the transfer, and both have to
                // go.
                c.documents.transfer.warehouseFrom = QStringLiteral("1");
                DocumentItemsView(c.documents.transfer.items).productLines().append_child("p");
            },
            [](const Core& c) {
                return c.documents.transfer.warehouseFrom.isEmpty() && !hasLines(c.documents.transfer.items);
            }},
        {"documents.warehouseReceipt", [](Core& c) { c.documents.warehouseReceipt.warehouse = QStringLiteral("1"); },
            [](const Core& c) { return c.documents.warehouseReceipt.warehouse.isEmpty(); }},
        {"documents.availabilityInTheWarehouseItems",
            [](Core& c) {
                DocumentItemsView(c.documents.availabilityInTheWarehouseItems).productLines().append_child("p");
            },
            [](const Core& c) { return !hasLines(c.documents.availabilityInTheWarehouseItems); }},
        {"documents.closedWarehouseOrder",
            [](Core& c) { DocumentItemsView(c.documents.closedWarehouseOrder).productLines().append_child("p"); },
            [](const Core& c) { return !hasLines(c.documents.closedWarehouseOrder); }},
        {"documents.openVisit",
            [](Core& c) {
                c.documents.openVisit.client = QStringLiteral("1");
                c.documents.openVisit.startTime = testStartsAt;
            },
            [](const Core& c) { return c.documents.openVisit.client.isEmpty() && !c.documents.openVisit.startTime; }},
        {"documents.payment",
            [](Core& c) {
                c.documents.payment.note = QStringLiteral("n");
                c.documents.payment.pay = 12.5;
            },
            [](const Core& c) { return c.documents.payment.note.isEmpty() && c.documents.payment.pay == 0; }},
        {"documents.fiscalPrinter", [](Core& c) { c.documents.fiscalPrinter.id = QStringLiteral("DT1"); },
            [](const Core& c) { return c.documents.fiscalPrinter.id.isEmpty(); }},
        {"periods.ordersByPeriodFilter", [](Core& c) { c.periods.ordersByPeriodFilter.dateFrom = testStartsAt; },
            [](const Core& c) { return !c.periods.ordersByPeriodFilter.dateFrom; }},
        {"notifications",
            [](Core& c) {
                c.notifications.checkingNotificationsStarted = true;
                c.notifications.newNotifications = true;
                // Static, so that the clock outlives this lambda; the timer handle stays in the
                // Core after the lambda has returned.
                static Clock clock(Clock::Mode::Virtual, testStartsAt);
                // The callback has nothing to do: the row needs only a handle that tests as set.
                c.notifications.checkingNotificationsTimer = clock.every(1000, [] {});
            },
            [](const Core& c) {
                // The handle must be dropped as well as the flags; a timer left behind could go on
                // checking for the user who left.
                return !c.notifications.checkingNotificationsStarted && !c.notifications.newNotifications
                    && !c.notifications.checkingNotificationsTimer;
            }},
        {"dataControls",
            [](Core& c) {
                // Two operations are dirtied in different halves: a result left from
                // GetAllProducts and a session field in Login's request. Together they show that
                // the reset reaches both the replies and the requests.
                c.dataControls[Operation::GetAllProducts].result.append_child("data");
                c.dataControls[Operation::Login].request.fields.add(QStringLiteral("sid"), QStringLiteral("S1"));
            },
            [](const Core& c) {
                // Here the whole result document must be empty, unlike hasLines, which looks only
                // below one node.
                return !c.dataControls[Operation::GetAllProducts].result.first_child()
                    && c.dataControls[Operation::Login].request.fields.isEmpty();
            }},
        {"permissionCheck", [](Core& c) { c.permissionCheck.permissionsGrantedFunction = [] {}; },
            [](const Core& c) { return !c.permissionCheck.permissionsGrantedFunction; }},
        {"navigation.bannerShow", [](Core& c) { c.navigation.bannerShow = true; },
            [](const Core& c) { return !c.navigation.bannerShow; }},
        {"lists.searchQuery", [](Core& c) { c.lists.searchQuery = QStringLiteral("milk"); },
            [](const Core& c) { return c.lists.searchQuery.isEmpty(); }},
        {"editing.product", [](Core& c) { c.editing.product = ProductRecord{}; },
            [](const Core& c) { return !c.editing.product; }},
        {"editing.quantity", [](Core& c) { c.editing.quantity = QuantityEntry::number(-1); },
            [](const Core& c) { return c.editing.quantity == QuantityEntry(); }},
        {"records.order", [](Core& c) { c.records.order = QStringLiteral("9"); },
            [](const Core& c) { return !c.records.order; }},
        {"records.transaction", [](Core& c) { c.records.transaction = std::make_unique<pugi::xml_document>(); },
            [](const Core& c) { return !c.records.transaction; }},
        {"clientAdmin.editClient", [](Core& c) { c.clientAdmin.editClient = QStringLiteral("3"); },
            [](const Core& c) { return c.clientAdmin.editClient.isEmpty(); }},
        {"clientAdmin.addClientSelectedClient",
            [](Core& c) { c.clientAdmin.addClientSelectedClient = QStringLiteral("3"); },
            [](const Core& c) { return c.clientAdmin.addClientSelectedClient.isEmpty(); }},
        {"clientAdmin.vatCountryCode", [](Core& c) { c.clientAdmin.vatCountryCode = 4; },
            [](const Core& c) { return c.clientAdmin.vatCountryCode == -1; }},
        {"customProperties",
            [](Core& c) {
                CustomPropertyState& delivery = c.customProperties.rows.at(3);
                delivery.valueId = QStringLiteral("DM-2");
                delivery.language = 1;
                delivery.dataControlResult.append_child("data");
            },
            [](const Core& c) {
                const CustomPropertyState& delivery = c.customProperties.rows.at(3);
                // Not loaded has a marker value of its own; the 1 set by this row must give way to
                // it.
                return delivery.valueId.isEmpty() && delivery.language == customPropertyNotLoaded
                    && !delivery.dataControlResult.first_child();
            }},
        {"fiscal.fiscalPrintJson", [](Core& c) { c.fiscal.fiscalPrintJson = QStringLiteral("{}"); },
            [](const Core& c) { return !c.fiscal.fiscalPrintJson; }},
    };
    return fields;
}

TEST(ResetPerUserState, EveryFieldOfTheLeaverReturnsToItsStart)
{
    Platform platform;
    Core core(platform, nullptr);
    const std::vector<Field> fields = perUserFields();
    // All rows are dirtied before the single reset, so it has to clear them together, as at a real
    // change of user.
    for (const Field& field : fields) {
        field.dirty(core);
        // Checked before the reset, because a row whose change isFresh cannot see would pass
        // afterwards for nothing. ASSERT stops the test at the first such row.
        ASSERT_FALSE(field.isFresh(core)) << field.name << " is not dirtied by its row";
    }
    resetPerUserState(core);
    // EXPECT lets the loop go on, so one run lists all the rows whose field was missed.
    for (const Field& field : fields)
        EXPECT_TRUE(field.isFresh(core)) << field.name;
}

TEST(ResetPerUserState, KeepsSignInDeviceLanguageAndTheme)
{
    Platform platform;
    Core core(platform, nullptr);
    core.login.username = QStringLiteral("ivan");
    core.login.exit = true;
    core.device.udid = QStringLiteral("ABC");
    core.user.language = 0;
    core.user.uiTheme = 1;
    core.app.anesSupport = true;
    // The console lines must survive, so what was logged before the user left can still be read
    // after the reset.
    core.errorReporting.errorReportingConsole = QStringList{QStringLiteral("line")};
    // Set on the margin's period alone; the table above holds the orders period, which the same
    // reset clears.
    const QDateTime marginFrom(QDate(2026, 2, 13), QTime(0, 0));
    core.periods.analysisOfTheMarginByPeriodFilter.dateFrom = marginFrom;
    resetPerUserState(core);
    EXPECT_EQ(core.login.username, QStringLiteral("ivan"));
    EXPECT_TRUE(core.login.exit);
    EXPECT_EQ(core.device.udid, QStringLiteral("ABC"));
    EXPECT_EQ(core.user.language, 0);
    EXPECT_EQ(core.user.uiTheme, 1);
    EXPECT_TRUE(core.app.anesSupport);
    EXPECT_EQ(core.errorReporting.errorReportingConsole, QStringList{QStringLiteral("line")});
    // Only the application's end takes the margin's period away.
    EXPECT_EQ(core.periods.analysisOfTheMarginByPeriodFilter.dateFrom, marginFrom);
}

} // namespace
