// The open transfer and warehouse receipt on their screens, their due dates, and the saved documents' views and
// histories: what they refuse, what they show and what a search finds.
#include "core/settings/deployment_settings.h"
#include "core/texts/messages.h"
#include "screens/order/order_entry_handlers.h"
#include "screens/warehouse/availability_in_the_warehouse.h"
#include "screens/warehouse/closed_transfer.h"
#include "screens/warehouse/open_transfer.h"
#include "screens/warehouse/open_warehouse_receipt.h"
#include "screens/warehouse/transfers_history.h"
#include "screens/warehouse/warehouse_area.h"
#include "screens/warehouse/warehouse_menu.h"
#include "screens/warehouse/warehouse_receipts_history.h"
#include "server/login_data.h"
#include "server/operation_loader.h"
#include "server/requests/document_requests.h"
#include "server/requests/request_fields.h"
#include "server/result_handlers.h"
#include "ui/date_picker/date_picker.h"
#include "ui/dialogs.h"
#include "ui/lists/list_rows.h"
#include "ui/lists/searchable_list.h"
#include "ui/ui_fixture.h"

#include <QTemporaryDir>

namespace {

using uitest::textsUnder;
// The login is never sent from these screens, so it marks "nothing sent since".
constexpr Operation nothingSent = Operation::Login;

// The names behind the ids used below: the screens receive S1, u2, K1 or O1 and have to show the
// store, unit, client or object from here. A test that adds an id has to add it here too if it
// expects a name.
const char* const loginAnswer = R"(<data><s spi="SP1">Ivan Petrov</s>
  <ss><s i="S1" co="C1">Main store<sb i="B1">Shelf 1</sb></s><s i="S2" co="C1">Second store</s></ss>
  <mus><mu i="u1">pcs</mu><mu i="u2">box</mu></mus>
  <dts><dt i="T1" e="Inv_Transfer_Orders">Transfer</dt><dt i="1e3c5f81-ba8e-4f0c-b87b-c30c2d1f1deb" e="Inv_Transactions">Fixed Receipt</dt></dts>
  <cls><c i="K1"><n>Client One</n><os><o i="O1"><n>Object One</n></o></os></c></cls>
</data>)";

// Searches depth first and returns the first picker it meets, or null when the tree has none.
// Callers have to check the result before using it.
DatePicker* pickerUnder(QQuickItem* item)
{
    // Lets a caller pass a container that may not exist without checking it first.
    if (!item)
        return nullptr;
    if (auto* picker = qobject_cast<DatePicker*>(item))
        return picker;
    for (QQuickItem* child : item->childItems())
        if (DatePicker* found = pickerUnder(child))
            return found;
    return nullptr;
}

// Adds one line, written as XML, to a document's list of plain lines. The target must already hold
// the data and ps nodes; on a tree without them the append does nothing and reports nothing.
void addLine(pugi::xml_document& items, const char* line)
{
    pugi::xml_document parsed;
    parsed.load_string(line);
    // The node is copied, since the parsed document it belongs to ends with this function.
    items.child("data").child("ps").append_copy(parsed.first_child());
}

// Wires the warehouse screens to a core with a known login answer and starts each test on the
// warehouse menu. No server takes part: tests read the requests from the core and call the answer
// handlers themselves.
struct WarehouseDocumentsScreen : uitest::UiFixture {
    QTemporaryDir dataDir;

    void SetUp() override
    {
        // Set before the base set-up, so that whatever is started there already works in the
        // temporary directory, which is deleted together with the fixture.
        platform.dataDir = dataDir.path();
        UiFixture::SetUp();
        warehouseAreaRegister(core->navigation.screensList);
        // Comes after the area's own registration. The menu test later assigns the real build and
        // remove functions to the warehouse entry, because it is the test that looks at that
        // menu's rows.
        registerScreens<Screen::Warehouse, Screen::Store, Screen::DocumentType>();
        serverResultHandlersRegister(*core);
        warehouseAreaWire(*core);
        requestFieldsWire(*core);
        // What the server link fills: the period filters send their report through it.
        core->uiHooks.operationSend = [this](Operation operation) { dataControlSend(*core, operation); };
        core->user.language = 0; // English
        core->dataControls[Operation::Login].result.load_string(loginAnswer);
        // The index is made from the answer loaded just above, so the two steps cannot change
        // places; a test that loaded another login answer would have to index again.
        loginDataIndex(*core);
        walk({Screen::Menu, Screen::Warehouse});
    }
    // Turns what the current screen draws into plain text for searching. Separate texts are joined
    // with a bar, which is why some expected strings below contain one.
    QString screenTexts() const
    {
        return Markup::raw(textsUnder(core->navigation.currentScreenSubContainer)).plainText();
    }
};

TEST_F(WarehouseDocumentsScreen, TheMenuListsItsEntriesPlainAndNothingWhenTheAccountLeavesThemAllOut)
{
    // With no switches the entries all stay listed. Switch 46 leaves out what the account does not
    // allow, which without further switches is everything, and switch 28 brings the receipt back.
    const struct {
        const char* switches;
        QStringList captions;
    } cases[] = {
        {"",
            {text(Label::TransferOrder), text(Label::WarehouseOrders), text(Label::WarehouseReceiptDocument),
                text(Label::AvailabilityInWarehouse)}},
        {R"(<s i="46" v="1"/>)", {}},
        {R"(<s i="46" v="1"/><s i="28" v="1"/>)", {text(Label::WarehouseReceiptDocument)}},
    };
    ScreenEntry& menu = screenEntry(core->navigation.screensList, Screen::Warehouse);
    menu.build = warehouseScreenBuild;
    menu.remove = warehouseScreenRemove;
    for (const auto& c : cases) {
        // The rows are decided while the menu is built, so the switches must be set before the
        // rebuild.
        switches(c.switches);
        changeScreenRebuild(*core);
        settle();
        SCOPED_TRACE(c.switches);
        EXPECT_EQ(plainMenuRows(), c.captions);
        // Nothing offered is an empty menu, not a search that found nothing.
        const QList<QQuickItem*> drawn = core->navigation.currentScrollContainer->childItems();
        // Counts visible items only, as the container may hold hidden ones. In the second case the
        // count has to be 0, so even a single line of text would fail.
        EXPECT_EQ(std::count_if(drawn.begin(), drawn.end(), [](QQuickItem* item) { return item->isVisible(); }),
            c.captions.size())
            << c.switches;
    }
}

// The first part only opens the picker and goes back; the second presses the set button and looks
// at what is stored.
TEST_F(WarehouseDocumentsScreen, ADueDateOpensOnTheLaterOfTheStoredDateAndToday)
{
    const QDate today = clock.today();
    struct Case {
        const char* name;
        QString stored;
        QDate opens;
    };
    // Dates are kept as ISO text. The last row has month 13, which gives no valid date, and it is
    // treated like an empty one: the picker opens on today.
    const Case cases[] = {
        {"never picked", QString(), today},
        {"kept from an earlier day", today.addDays(-3).toString(Qt::ISODate), today},
        {"a later day", today.addDays(4).toString(Qt::ISODate), today.addDays(4)},
        {"broken text", QStringLiteral("2026-13-45"), today},
    };
    for (const Case& c : cases) {
        core->documents.transfer.sendingDate = c.stored;
        changeScreenTo(*core, Screen::TransferSendingDate, ChangeType::Forward);
        settle();
        DatePicker* picker = pickerUnder(core->navigation.currentScreenSubContainer);
        // Stops the test here, since the next line would use a null pointer if the screen had no
        // picker.
        ASSERT_NE(picker, nullptr) << c.name;
        EXPECT_EQ(picker->date(), c.opens) << c.name;
        actionBarBack(*core);
        settle();
    }

    // Set without a change stores today, never the past date the transfer kept.
    core->documents.transfer.receivingDate = today.addDays(-1).toString(Qt::ISODate);
    changeScreenTo(*core, Screen::TransferReceivingDate, ChangeType::Forward);
    settle();
    QQuickItem* set = actionBarIcon(*core, QStringLiteral("set"));
    ASSERT_NE(set, nullptr);
    // The picker is not touched before the tap, so what is stored is the date it opened on. With
    // yesterday kept, that is today.
    tap(iconCentre(set));
    settle();
    EXPECT_EQ(core->documents.transfer.receivingDate, today.toString(Qt::ISODate));
    EXPECT_EQ(core->navigation.currentScreen, Screen::Warehouse);
}

// Goes through the refusals from first to last, mending one thing at a time: no lines, no document
// type, lines without stock, and finally the question whether to place the transfer.
TEST_F(WarehouseDocumentsScreen, TheTransferRefusesToSendInTheOrderTheAgentIsTold)
{
    openTransferScreenSend(*core);
    EXPECT_EQ(toastText(), text(Label::PleaseAddItems));

    TransferDocument& transfer = core->documents.transfer;
    // The one line that counts as out of stock, with both stock values 0. Its quantity of -2 is
    // not refused here, but it causes the extra warning at the end of the test.
    addLine(transfer.items, R"(<p i="P1" c="NOSTOCK" q="-2" mu="u1" s="S1" aq="0"><ccs><stok>0</stok></ccs>Soap</p>)");
    addLine(transfer.items,
        R"(<p i="P2" c="EXEMPT" q="1" mu="u1" s="991882b2-826b-46dd-b7ab-d6894bae5902" aq="0"><ccs><stok>0</stok></ccs>Gel</p>)");
    // These two lines pass for different reasons. INSTOCK has 3 available although its stok is 0;
    // WAREHOUSE has no available quantity filled in but a stok of 1. EXEMPT above has zeros in
    // both and differs in its store.
    addLine(transfer.items, R"(<p i="P3" c="INSTOCK" q="1" mu="u1" s="S1" aq="3"><ccs><stok>0</stok></ccs>Foam</p>)");
    addLine(transfer.items, R"(<p i="P4" c="WAREHOUSE" q="1" mu="u1" s="S1" aq=""><ccs><stok>1</stok></ccs>Salt</p>)");
    openTransferScreenSend(*core);
    EXPECT_EQ(toastText(), text(Label::PleaseSelectDocumentType));

    transfer.documentType = QStringLiteral("T1");
    // The check returns the codes of the lines without stock, and only one of the four is named.
    // It is asked directly first, because whether its result stops the sending depends on a
    // switch.
    EXPECT_EQ(openTransferScreenCheckNoStockProducts(transfer.items), QStringLiteral("NOSTOCK"));
    // With switch 57 a line without stock stops the sending with an error that names its code.
    // Without it, as further down, the same lines go through to the confirmation.
    switches(R"(<s i="57" v="1"/>)");
    openTransferScreenSend(*core);
    ASSERT_TRUE(core->dialogs.errorScreen);
    EXPECT_TRUE(textsUnder(core->dialogs.errorScreen)
                    .contains(messageInfo(Message::NoTransferForNonWarehouseProducts) + QStringLiteral("\n\nNOSTOCK")));
    // The error has to be gone before the next attempt, so that the warning found then belongs to
    // that attempt.
    errorScreenRemove(*core);
    settle();

    switches("");
    openTransferScreenSend(*core);
    // Nothing is sent yet at this point. The remark about negative quantities stands before the
    // usual question in one and the same dialog.
    ASSERT_TRUE(core->dialogs.warningScreen);
    EXPECT_TRUE(textsUnder(core->dialogs.warningScreen)
                    .contains(text(Label::TransferOrderHasNegativeQuantities) + QStringLiteral("\n\n")
                        + messageInfo(Message::ConfirmPlaceTransferOrder)));
}

// Follows one transfer from its screen through the removal of a line and the request to the reset,
// so each part starts from the state the one before has left.
TEST_F(WarehouseDocumentsScreen, TheTransferShowsItsRowsAndItsResetKeepsTypeAndStatus)
{
    switches(R"(<s i="15" v="1"/>)");
    TransferDocument& transfer = core->documents.transfer;
    transfer.warehouseFrom = QStringLiteral("S1");
    transfer.documentType = QStringLiteral("T1");
    transfer.note = QStringLiteral("Created from Vantor Corvane");
    transfer.sendingDate = QStringLiteral("2027-03-05");
    // Two lines of one product that differ in lot and quantity. The product id alone does not tell
    // them apart, which matters for the removal below.
    addLine(transfer.items, R"(<p i="P1" c="C1" q="2.5" mu="u2" l="L7" d="null">Soap</p>)");
    addLine(transfer.items, R"(<p i="P1" c="C1" q="1" mu="u2" l="L8" d="null">Soap</p>)");
    changeScreenTo(*core, Screen::OpenTransfer, ChangeType::Forward);
    settle();
    const QString shown = screenTexts();
    // The expected texts are in the form the screen draws: the store S1 and the unit u2 by name
    // and in lower case, and the ISO date as day, short month and year.
    for (const QString& expected :
        {QStringLiteral("main store"), QStringLiteral("not selected"), QStringLiteral("5 mar 2027"),
            QStringLiteral("code: c1 | 2.5 box"), text(Label::NotAdded).toLower(), QStringLiteral("released")})
        EXPECT_TRUE(shown.contains(expected)) << expected.toStdString();
    // The switch fixes the status to released, and it is what the request carries.
    EXPECT_EQ(transfer.status, 30);

    // Two lots of one product: removing one leaves the other.
    openTransferScreenProductRemove(*core, QStringLiteral("P1"), QStringLiteral("L7"));
    settle();
    // Checked first because reading an attribute of a missing line would give an empty text and
    // hide the real cause.
    ASSERT_TRUE(transfer.items.child("data").child("ps").child("p"));
    EXPECT_STREQ(transfer.items.child("data").child("ps").child("p").attribute("l").value(), "L8");

    FormFields fields;
    core->navigation.nextScreen = Screen::OpenTransfer;
    createTransferRequestFields(*core, fields);
    // The status is a number in the document and text in the request.
    EXPECT_EQ(fields.value("s"), QStringLiteral("30"));
    EXPECT_EQ(fields.value("n"), QStringLiteral("Created from Vantor Corvane"));
    EXPECT_EQ(fields.value("prl"), QStringLiteral("without"));

    // The reset empties the store, the dates and the lines but keeps document type and status, so
    // the agent can begin the next transfer of the same kind at once.
    openTransferScreenClear(*core);
    settle();
    EXPECT_TRUE(transfer.warehouseFrom.isEmpty());
    EXPECT_TRUE(transfer.sendingDate.isEmpty());
    EXPECT_FALSE(transfer.items.child("data").child("ps").child("p"));
    EXPECT_EQ(transfer.documentType, QStringLiteral("T1"));
    EXPECT_EQ(transfer.status, 30);
    // The reset also redraws the open screen; clearing the document alone would leave the old rows
    // in view.
    EXPECT_TRUE(screenTexts().contains(text(Label::NoAddedProducts)));
}

// The checks do not stop at the first failure: a later one replaces the message of an earlier one.
// The type ranks lowest, the expenditure above it and the object highest.
TEST_F(WarehouseDocumentsScreen, TheReceiptsLastFailingCheckDecidesItsRefusal)
{
    WarehouseReceiptDocument& receipt = core->documents.warehouseReceipt;
    struct Case {
        const char* name;
        const char* switches;
        const char* documentType;
        const char* object;
        const char* expenditure;
        // An empty value means that nothing is refused and the confirmation must appear.
        std::optional<Label> toast;
    };
    // Switch 34 asks for an object and switch 32 for an expenditure. The third row leaves the
    // expenditure empty without switch 32 and hears only about the type; the fourth has no object,
    // but without switch 34 that is no obstacle.
    const Case cases[] = {
        {"object outranks all", R"(<s i="32" v="1"/><s i="34" v="1"/>)", "", "", "", Label::PleaseSelectClientObject},
        {"expenditure outranks the type", R"(<s i="32" v="1"/><s i="34" v="1"/>)", "", "O1", "",
            Label::PleaseSelectCostType},
        {"type", R"(<s i="34" v="1"/>)", "", "O1", "", Label::PleaseSelectDocumentType},
        {"switch 31 fixes the type", R"(<s i="31" v="1"/>)", "", "", "", std::nullopt},
        {"all there", R"(<s i="32" v="1"/><s i="34" v="1"/>)", "T1", "O1", "E1", std::nullopt},
    };
    for (const Case& c : cases) {
        switches(c.switches);
        // Each case starts with an empty list of lines, as the line added further down would
        // otherwise carry over and the first send would not be refused for it.
        receipt.items.reset(linesTemplate());
        receipt.documentType = QString::fromLatin1(c.documentType);
        receipt.clientObject = QString::fromLatin1(c.object);
        core->customProperties.rows[0].valueId = QString::fromLatin1(c.expenditure);
        // Tried before there is a line: the missing lines are reported even where object,
        // expenditure and type are missing too, so this refusal comes ahead of the ranking.
        openWarehouseReceiptScreenSend(*core);
        EXPECT_EQ(toastText(), text(Label::PleaseAddItems)) << c.name;
        addLine(receipt.items, R"(<p i="P1" c="C1" q="1" mu="u1" l="auto">Soap</p>)");
        // The screen's build fixes what the switches fix.
        changeScreenTo(*core, Screen::OpenWarehouseReceipt, ChangeType::Forward);
        settle();
        // Forgets the message about missing lines, so that the one read after the next send has to
        // be new.
        core->dialogs.toast = nullptr;
        openWarehouseReceiptScreenSend(*core);
        if (c.toast) {
            EXPECT_EQ(toastText(), text(*c.toast)) << c.name;
            EXPECT_FALSE(core->dialogs.warningScreen) << c.name;
        } else {
            EXPECT_TRUE(core->dialogs.warningScreen) << c.name;
            warningScreenHide(*core);
        }
        // Leaving the screen makes the next case build it again, and the build is where that
        // case's switches take effect.
        actionBarBack(*core);
        settle();
    }
}

// Starts with no document type and a status of 0, so the values found on the screen and in the
// request show what opening the receipt has filled in.
TEST_F(WarehouseDocumentsScreen, TheReceiptWithItsSwitchesSendsTheFixedValuesAndItsAnswerResetsIt)
{
    switches(R"(<s i="31" v="1"/><s i="33" v="1"/><s i="34" v="1"/>)");
    WarehouseReceiptDocument& receipt = core->documents.warehouseReceipt;
    receipt.status = 0;
    receipt.warehouse = QStringLiteral("S1");
    receipt.client = QStringLiteral("K1");
    receipt.clientObject = QStringLiteral("O1");
    receipt.note = QStringLiteral("Boxes");
    // One line with the lot auto and one with a real lot, to tell the two apart in the request.
    addLine(receipt.items, R"(<p i="P1" c="C1" q="1" mu="u1" l="auto">Soap</p>)");
    addLine(receipt.items, R"(<p i="P2" c="C2" q="2" mu="u2" l="LOT9">Gel</p>)");
    warehouseScreenGotoOpenWarehouseReceipt(*core, true);
    settle();
    ASSERT_EQ(core->navigation.currentScreen, Screen::OpenWarehouseReceipt);
    const QString shown = screenTexts();
    EXPECT_TRUE(shown.contains(QStringLiteral("Fixed Receipt"))) << "the fixed type as the login data writes it";
    EXPECT_TRUE(shown.contains(QStringLiteral("client one")));
    EXPECT_TRUE(shown.contains(QStringLiteral("object one")));
    // Opening a receipt also writes to the open order's document. Keep this in mind when changing
    // either side, as the value is shared state.
    EXPECT_EQ(core->documents.basket.lot, 3);

    FormFields fields;
    createWarehouseReceiptRequestFields(*core, fields);
    EXPECT_EQ(fields.value("dt"), QStringLiteral("1e3c5f81-ba8e-4f0c-b87b-c30c2d1f1deb"));
    EXPECT_EQ(fields.value("s"), QStringLiteral("20"));
    EXPECT_EQ(fields.value("oi"), QStringLiteral("O1"));
    // Lists in the request have one place per line, separated by commas. The lot auto is sent as
    // an empty place, so the two lines give an empty text, a comma and LOT9; dropping the empty
    // place would move LOT9 to the first line.
    EXPECT_EQ(fields.value("prl"), QStringLiteral(",LOT9"));
    // Neither line has a storage bin, and two empty places leave just the comma.
    EXPECT_EQ(fields.value("stbin"), QStringLiteral(","));
    // Without switch 32 and without a value the field is left out altogether, not sent empty.
    EXPECT_FALSE(fields.contains("expenseTypeCode"));

    core->dataControls[Operation::CreateWarehouseReceiptWithDelete].successFunction(*core);
    settle();
    // The good news uses the same dialog as errors do, so the dialog being open does not mean that
    // the receipt failed.
    EXPECT_TRUE(textsUnder(core->dialogs.errorScreen).contains(messageInfo(Message::WarehouseReceiptPlaced)));
    EXPECT_TRUE(receipt.client.isEmpty());
    EXPECT_TRUE(receipt.warehouse.isEmpty());
    EXPECT_FALSE(receipt.items.child("data").child("ps").child("p"));
    // The reset empties what the agent entered and keeps the fixed type, so the screen is ready
    // for another receipt.
    EXPECT_EQ(receipt.documentType, QStringLiteral("1e3c5f81-ba8e-4f0c-b87b-c30c2d1f1deb"));
    EXPECT_EQ(core->navigation.currentScreen, Screen::OpenWarehouseReceipt);
}

// The closed transfer and the notice of received quantities are two separate answers, joined on
// the screen by transfer, product id and product code.
TEST_F(WarehouseDocumentsScreen, TheClosedTransferShowsItsLinesAndTheReceivedQuantities)
{
    core->dataControls[Operation::GetTransferById].result.load_string(R"(<data><o i="T9" n="TR-9" d="2026-12-01"
        s="30" dout="2026-12-02" din="2026-12-03"><a i=""/><dt>Transfer</dt><fs>Main store</fs><ts>Second store</ts>
        <no>one&#13;&#10;two</no><ls>
        <l pi="P1" c="C1"><n>Soap</n><l i="">-</l><q>2</q><mu i="u2">box</mu><dq>24</dq><dmu i="u1">pcs</dmu></l>
        <l pi="P2" c="C2"><n>Gel</n><l i="L5">Lot five</l><q>3</q><mu i="u1">pcs</mu><dq>3</dq><dmu i="u1">pcs</dmu></l>
        </ls></o></data>)");
    // The first line matches the transfer's in both id and code. The second has the right id but
    // another code and must not be matched.
    core->dataControls[Operation::GetNotificationsReceivedTransfers].result.load_string(
        R"(<data><ts><t i="T9"><ls><l i="P1" n="C1" q="1.5" mui="u2"/><l i="P2" n="OTHER" q="9" mui="u1"/></ls></t></ts></data>)");
    core->records.transfer = QStringLiteral("T9");
    // Selects the received mode, in which the lines show what arrived next to what was sent and
    // the print button is missing.
    core->records.closedTransferViewType = QStringLiteral("mark_ready_transfer_products");
    changeScreenTo(*core, Screen::ClosedTransfer, ChangeType::Forward);
    settle();
    const QString shown = screenTexts();
    EXPECT_TRUE(shown.contains(QStringLiteral("TR-9")));
    EXPECT_TRUE(shown.contains(QStringLiteral("01 Dec 2026"))) << shown.toStdString();
    // The note's two lines, one under the other.
    EXPECT_TRUE(shown.contains(QStringLiteral("one|two"))) << shown.toStdString();
    // The quantity after the bar is the received one, 1.5 of the 2 sent. Its unit comes as the id
    // u2 and is named from the login data.
    EXPECT_TRUE(shown.contains(QStringLiteral("code: c1 | lot: without lot\n2 box | 1.5 box")));
    // The notice lists the second product under another code: no received quantity.
    EXPECT_TRUE(shown.contains(QStringLiteral("code: c2 | lot: lot five\n3 pcs")));
    EXPECT_FALSE(shown.contains(QStringLiteral("9 pcs")));
    EXPECT_FALSE(actionBarIcon(*core, QStringLiteral("print"))) << "no print in received mode";
    // The data for printing is filled while the screen is built, even in this mode without a print
    // button.
    ASSERT_TRUE(core->records.orderDataForPrint);
    const QList<PrintLine>& lines = core->records.orderDataForPrint->lines;
    ASSERT_EQ(lines.size(), 2);
    // Compares the line's unit with the product's default unit: box against pcs gives yes, and 24
    // is the same amount in the default unit. The second line has pcs in both.
    EXPECT_EQ(lines[0].differentMeasureUnit, QStringLiteral("yes"));
    EXPECT_EQ(lines[0].defaultQuantity, QStringLiteral("24"));
    // The answer writes a dash for a line without a lot; the empty lot id decides, so the print
    // data holds an empty text and not the dash.
    EXPECT_EQ(lines[0].lot, QString());
    EXPECT_EQ(lines[1].differentMeasureUnit, QStringLiteral("no"));
    EXPECT_EQ(lines[1].lot, QStringLiteral("Lot five"));
}

// Leaving a selection screen normally returns at once. For this one account the return is held
// back until the lines without a price have been priced.
TEST_F(WarehouseDocumentsScreen, TheTalmuthAccountPricesUnpricedLinesOnTheWayBackToTheTransfer)
{
    auto settings = std::make_shared<DeploymentSettings>();
    // The code is in capitals here and in small letters at the login below, so the comparison has
    // to ignore case.
    settings->accounts.talmuth.code = QStringLiteral("TALMUTH");
    settings->accounts.talmuth.transferClientId = QStringLiteral("CL-T");
    settings->accounts.talmuth.transferObjectId = QStringLiteral("OB-T");
    core->settings = settings;
    TransferDocument& transfer = core->documents.transfer;
    transfer.warehouseFrom = QStringLiteral("S2");
    // One unpriced line and one with a price, to show which of them the request asks for.
    addLine(transfer.items, R"(<p i="P1" c="C1" q="2" mu="u1" d="null">Soap</p>)");
    addLine(transfer.items, R"(<p i="P2" c="C2" q="1" mu="u1" d="4">Gel</p>)");
    changeScreenTo(*core, Screen::OpenTransfer, ChangeType::Forward);
    settle();
    changeScreenTo(*core, Screen::DocumentType, ChangeType::Forward);
    settle();

    // Another account goes straight back.
    core->link.currentDataControl = nothingSent;
    // The first pass uses the same settings and the same unpriced line, but a login with another
    // account code, so nothing may be sent.
    actionBarBack(*core);
    settle();
    EXPECT_EQ(core->navigation.currentScreen, Screen::OpenTransfer);
    EXPECT_EQ(core->link.currentDataControl, nothingSent);

    core->login.accountCode = QStringLiteral("talmuth");
    changeScreenTo(*core, Screen::DocumentType, ChangeType::Forward);
    settle();
    actionBarBack(*core);
    settle();
    ASSERT_EQ(core->link.currentDataControl, Operation::GetProductsPrice);
    EXPECT_EQ(core->navigation.currentScreen, Screen::DocumentType) << "the transfer waits for the prices";
    const FormFields& fields = core->dataControls[Operation::GetProductsPrice].request.fields;
    // A transfer has no client of its own, so client and object come from the account's settings;
    // the store is the one the goods leave from.
    EXPECT_EQ(fields.value("cl"), QStringLiteral("CL-T"));
    EXPECT_EQ(fields.value("o"), QStringLiteral("OB-T"));
    // Only the line marked null is asked for; P2 already has its price and stays out.
    EXPECT_EQ(fields.value("pr"), QStringLiteral("P1"));
    EXPECT_EQ(fields.value("st"), QStringLiteral("S2"));

    core->dataControls[Operation::GetProductsPrice].result.load_string(
        R"(<data><p i="P1" m="u1" p="3" d="2.5" atp="9" aq="9"/></data>)");
    // One price answer serves the order and the transfer; it lives with the order entry.
    requestGetProductsPriceLoaded(*core);
    settle();
    EXPECT_EQ(core->navigation.currentScreen, Screen::OpenTransfer);
    const pugi::xml_node priced = transfer.items.child("data").child("ps").child("p");
    EXPECT_STREQ(priced.attribute("d").value(), "2.5");
    // The total is worked out together with the price: 2 x 2.5 = 5.
    EXPECT_STREQ(priced.attribute("t").value(), "5");
}

// Many rows built during the slide would disturb it, so a longer list stays hidden until the slide
// is over. The limit lies between 15 and 16 lines.
TEST_F(WarehouseDocumentsScreen, ALongTransferBuildsItsRowsAfterTheSlideAndAShortOneAtOnce)
{
    for (const int lines : {15, 16}) {
        core->documents.transfer.items.reset(linesTemplate());
        for (int i = 0; i < lines; ++i)
            addLine(core->documents.transfer.items, R"(<p i="P" c="C" q="1" mu="u1">Soap</p>)");
        changeScreenTo(*core, Screen::OpenTransfer, ChangeType::Forward);
        // Looked at straight after the change, with no time let pass: 15 lines are visible
        // already, 16 are not. Settling first would hide the difference.
        EXPECT_EQ(core->navigation.currentScrollContainer->isVisible(), lines == 15) << lines;
        advance(700);
        EXPECT_TRUE(core->navigation.currentScrollContainer->isVisible()) << lines;
        settle();
        actionBarBack(*core);
        settle();
    }
}

// The values of a custom property carry the language they were loaded in. If it is not the user's,
// opening the receipt asks for them again and waits.
TEST_F(WarehouseDocumentsScreen, ReceiptValuesLoadedInAnotherLanguageAreLoadedAgainFirst)
{
    switches(R"(<s i="32" v="1"/>)");
    // The first row holds the expenditure, the same one the refusal test fills.
    CustomPropertyState& expenditure = core->customProperties.rows[0];
    expenditure.valueId = QStringLiteral("E1");
    expenditure.language = 1;
    core->link.currentDataControl = nothingSent;
    warehouseScreenGotoOpenWarehouseReceipt(*core, true);
    EXPECT_EQ(core->link.currentDataControl, Operation::GetCustomPropertyValues);
    // The receipt does not open yet; it would show the names of the values in the wrong language.
    EXPECT_EQ(core->navigation.currentScreen, Screen::Warehouse);

    // Stands for the reload having happened. With both languages equal the same call sends nothing
    // and opens the receipt.
    expenditure.language = core->user.language;
    core->link.currentDataControl = nothingSent;
    warehouseScreenGotoOpenWarehouseReceipt(*core, true);
    settle();
    EXPECT_EQ(core->link.currentDataControl, nothingSent);
    EXPECT_EQ(core->navigation.currentScreen, Screen::OpenWarehouseReceipt);
}

// Follows a filter from opening to its answer: setting it sends the report, and the answer leads
// back to the list with the period stored.
TEST_F(WarehouseDocumentsScreen, TheTransfersFilterKeepsItsPeriodOnceTheListHasAnswered)
{
    // The way back from the filter goes through this hook, so the test has to connect it before
    // the filter is used.
    core->hooks.actionBarBack = [this] { actionBarBack(*core); };
    changeScreenTo(*core, Screen::Transfers, ChangeType::Forward);
    settle();
    changeScreenTo(*core, Screen::TransfersFilters, ChangeType::Forward);
    settle();
    // No period is stored at the start, so the one found at the end comes from this filter. The
    // dates are not touched in between, which is why it begins today.
    ASSERT_FALSE(core->periods.transfersByPeriodFilter.dateFrom);
    tap(iconCentre(actionBarIcon(*core, QStringLiteral("set"))));
    settle();
    ASSERT_EQ(core->link.currentDataControl, Operation::GetTransfersByPeriod);
    core->dataControls[Operation::GetTransfersByPeriod].successFunction(*core);
    settle();
    EXPECT_EQ(core->navigation.currentScreen, Screen::Transfers);
    ASSERT_TRUE(core->periods.transfersByPeriodFilter.dateFrom);
    EXPECT_EQ(core->periods.transfersByPeriodFilter.dateFrom->date(), clock.today());
}

// The search texts are made from an answer's node alone, so no fixture, screen or login data is
// needed.
TEST(WarehouseHistories, SearchesMatchTheAnsweredFieldsOnly)
{
    pugi::xml_document answer;
    answer.load_string(R"(<t i="1" n="TR-7" d="2026-05-04" s="20"><fs>Plovdiv</fs><ts>Sofia</ts>
        <dir>R</dir><par>Partner</par><distrib>Northern Trade</distrib><aq>7</aq>Soap<c>x</c></t>)");
    const pugi::xml_node record = answer.child("t");
    EXPECT_TRUE(transfersSearchText(record).contains(QStringLiteral("2026-05-04")));
    EXPECT_TRUE(transfersSearchText(record).contains(QStringLiteral("Sofia")));
    // The date is searched as the answer writes it, 2026-05-04; the name of the month is not part
    // of the text.
    EXPECT_FALSE(transfersSearchText(record).contains(QStringLiteral("may")));
    EXPECT_TRUE(warehouseReceiptsSearchText(record).contains(QStringLiteral("Northern")));
    // The same record gives another text for receipts: the distributor is in it, the date is not.
    EXPECT_FALSE(warehouseReceiptsSearchText(record).contains(QStringLiteral("2026")));
    pugi::xml_document stock;
    stock.load_string(R"(<p i="P1" c="ab-12" mu="u1"><aq>7</aq>Soap</p>)");
    EXPECT_TRUE(availabilitySearchText(stock.child("p")).contains(QStringLiteral("ab-12")));
    // The available quantity is left out, so typing a number finds products by their code and not
    // by how many there are. The sample has no other 7 that could match.
    EXPECT_FALSE(availabilitySearchText(stock.child("p")).contains(QStringLiteral("7")));
}

} // namespace
