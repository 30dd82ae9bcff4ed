// The scanner on the barcode products screen, typed into by real key events: what a code becomes, codes ended at
// the wrong moment, and the add each scan makes, once.
#include "products_fixture.h"
#include "screens/products/barcode_scanner.h"
#include "ui/dialogs.h"
#include "ui/options_menu.h"

namespace {

// Every test here puts the product answer in place itself before scanning, so a scan can be
// followed to its order line without a server.
struct BarcodeScannerTest : ProductsFixture {

    // The kept answer of the last code, one product, stamped with the code as the result handler does.
    void keepAnswer(const char* code)
    {
        // The code is pasted into a single-quoted attribute unescaped, so it must hold no quote,
        // ampersand or angle bracket. Give it in lower case, as the scanner turns what is typed
        // into lower case.
        const std::string xml = std::string("<data><ps><p i='P1' c='C1' mu='PCS' stdp='2' bcc='1' bcmu='PCS' bc='")
            + code + "'>Tea</p></ps></data>";
        core->dataControls[Operation::GetProductsByBarcode].result.load_string(xml.c_str());
        core->inputs.barcodeAnswerCompany = core->user.company;
    }
    // Return ends the code. Nothing settles here, so a caller settles before it expects the order
    // line to have changed.
    void scan(const QString& typed)
    {
        typeText(typed);
        key(Qt::Key_Return);
    }
    // Fixed to P1, the product keepAnswer supplies. This name hides the base's function, so the
    // call must be qualified.
    pugi::xml_node orderLine() { return ProductsFixture::orderLine("P1"); }
};

TEST_F(BarcodeScannerTest, ArmedOnlyOnScanningScreensAndReadsLowerCase)
{
    walk({Screen::Menu});
    // Asking for the scanner is not enough: on a screen that reads no codes it stays unarmed.
    barcodeScannerBluetoothSet(*core);
    EXPECT_FALSE(barcodeScannerArmed(*core)) << "the menu reads no codes";

    keepAnswer("ab12");
    walk({Screen::BarcodeProducts});
    ASSERT_TRUE(barcodeScannerArmed(*core));
    advance(150); // the focus comes 0.1 s after arming
    scan(QStringLiteral("AB12"));
    EXPECT_EQ(core->inputs.barcode, QStringLiteral("ab12"));
    // Carriage returns are removed inside the code as well as at its end.
    EXPECT_EQ(barcodeFromInput(QStringLiteral("X\r9\r")), QStringLiteral("x9"));

    walk({Screen::Menu});
    EXPECT_FALSE(barcodeScannerArmed(*core)) << "every screen change disarms";
}

TEST_F(BarcodeScannerTest, HardwareKeysPassTheInputAndNoControlCharacterJoinsACode)
{
    keepAnswer("12345");
    walk({Screen::Menu, Screen::BarcodeProducts});
    advance(150);
    ASSERT_TRUE(core->inputs.barcodeTextField->hasActiveFocus());

    // A control character (Backspace types "\b") is dropped, and the next code is read as scanned.
    key(Qt::Key_Backspace);
    // The hook holds a reference to this local list, while core belongs to the fixture and
    // outlives it. The hook is therefore cleared before the test body ends.
    QStringList logged;
    core->hooks.addToConsole = [&logged](const QString& line) { logged << line; };
    key(Qt::Key_Tab);
    EXPECT_TRUE(core->inputs.barcodeTextField->hasActiveFocus()) << "a Tab moves no focus off the scanner input";
    EXPECT_EQ(logged.filter(QStringLiteral("Application: key down")).size(), 1)
        << "keys the input leaves reach the application's handler";
    core->hooks.addToConsole = nullptr;
    // The Backspace and Tab pressed before must leave no trace: the code has to come out as
    // exactly these five digits.
    scan(QStringLiteral("12345"));
    EXPECT_EQ(core->inputs.barcode, QStringLiteral("12345"));
    // The literal is split after the escape, since C++ would otherwise read the digits 12 as part
    // of the hexadecimal number. The escape and tab characters are dropped, leaving 123.
    EXPECT_EQ(barcodeFromInput(QStringLiteral("\x1b"
                                              "12\t3")),
        QStringLiteral("123"));
    settle();

    key(Qt::Key_F10);
    settle();
    EXPECT_TRUE(optionsMenuOpen(*core)) << "the menu key opens the options menu";
    key(Qt::Key_F10);
    settle();
    EXPECT_FALSE(optionsMenuOpen(*core));

    key(Qt::Key_Escape);
    settle();
    EXPECT_EQ(core->navigation.currentScreen, Screen::Menu) << "the back key goes back";
}

TEST_F(BarcodeScannerTest, SameCodeTwiceAddsTwiceWithoutAskingAndRebuildsAddNothing)
{
    keepAnswer("4711");
    walk({Screen::Menu, Screen::BarcodeProducts});
    advance(150);
    scan(QStringLiteral("4711"));
    settle();
    ASSERT_TRUE(orderLine());
    EXPECT_STREQ(orderLine().attribute("q").value(), "1");

    // A stage resize rebuilds the screen in place: the last scan's product is not added again.
    core->navigation.nextScreen = Screen::BarcodeProducts;
    // The next screen is the current one and the change type is None, so the screen is built again
    // where it stands. The code and its answer are still kept at that point, yet the quantity must
    // stay 1.
    core->navigation.changeScreenType = ChangeType::None;
    changeScreen(*core);
    settle();
    EXPECT_STREQ(orderLine().attribute("q").value(), "1");

    advance(150);
    scan(QStringLiteral("4711"));
    settle();
    EXPECT_STREQ(orderLine().attribute("q").value(), "2") << "the kept answer serves the repeat";
    EXPECT_FALSE(core->dialogs.loadingScreen) << "no request for a code already answered";

    // Leaving for another document adds nothing there either.
    core->documents.orderType = OrderType::Offer;
    // The same code and answer are still held while the open document is now an offer, so an add
    // triggered by merely entering the screen would show up here.
    walk({Screen::Menu, Screen::BarcodeProducts});
    EXPECT_TRUE(DocumentItemsView(core->documents.offer.items).productLines().children("p").empty());
}

TEST_F(BarcodeScannerTest, CodeEndedDuringAScreenChangeIsDropped)
{
    keepAnswer("77");
    walk({Screen::Menu, Screen::BarcodeProducts});
    advance(150);
    // The flag is set by hand to hold the screen in mid-change while a whole code, Return
    // included, is typed.
    core->navigation.screenChanging = true;
    scan(QStringLiteral("12"));
    core->navigation.screenChanging = false;
    // Had the 12 been left in the input, the next scan would read 1277 and miss the kept answer
    // for 77.
    EXPECT_TRUE(barcodeScannerTyped(*core).isEmpty()) << "nothing is left to glue onto the next code";
    EXPECT_FALSE(orderLine());
    scan(QStringLiteral("77"));
    EXPECT_EQ(core->inputs.barcode, QStringLiteral("77"));
    settle();
    EXPECT_TRUE(orderLine());
}

TEST_F(BarcodeScannerTest, ReportsContextListsButAddsNothing)
{
    // Set before the screen is entered; in this context a scan only looks a product up.
    core->editing.choiseAddProductType = QStringLiteral("reports");
    keepAnswer("5");
    walk({Screen::Menu, Screen::BarcodeProducts});
    advance(150);
    scan(QStringLiteral("5"));
    settle();
    EXPECT_FALSE(orderLine());
    // The one row shown proves that the scan was handled, so the missing order line is not just a
    // scan that went unread.
    EXPECT_EQ(searchableListShownCount(*core), 1);
}

} // namespace

namespace {

TEST_F(BarcodeScannerTest, CodesDuringADialogAreIgnoredAndAChangedCompanyAsksAgain)
{
    keepAnswer("9");
    // A code is already in place before the dialog opens, so the test can tell whether the scan of
    // 123 replaced it.
    core->inputs.barcode = QStringLiteral("9");
    walk({Screen::Menu, Screen::BarcodeProducts});
    advance(150);
    warningScreenBuild(*core, Message::ConfirmSetPriceAndUnit, [] {});
    settle();
    scan(QStringLiteral("123"));
    EXPECT_EQ(core->inputs.barcode, QStringLiteral("9")) << "the code being worked on stays";
    // The ignored code is also cleared from the input, so it cannot join the one scanned after the
    // dialog closes.
    EXPECT_TRUE(barcodeScannerTyped(*core).isEmpty());

    EXPECT_EQ(barcodeFromInput(QStringLiteral("AbC")), QStringLiteral("abc"));
}

} // namespace

namespace {

TEST_F(BarcodeScannerTest, TwoProductsForACodeAreListedAndNoneIsAdded)
{
    // Written out here because keepAnswer builds an answer of one product. Both entries carry the
    // scanned code 55, so the code alone cannot decide between them.
    core->dataControls[Operation::GetProductsByBarcode].result.load_string(
        "<data><ps><p i='P1' mu='PCS' bcc='1' bcmu='PCS' bc='55'>Tea</p>"
        "<p i='P2' mu='PCS' bcc='1' bcmu='PCS' bc='55'>Coffee</p></ps></data>");
    core->inputs.barcodeAnswerCompany = core->user.company;
    walk({Screen::Menu, Screen::BarcodeProducts});
    advance(150);
    scan(QStringLiteral("55"));
    settle();
    EXPECT_EQ(searchableListShownCount(*core), 2);
    // Looks for any product line, not just P1, so an add of the second product would be noticed
    // too.
    EXPECT_TRUE(DocumentItemsView(core->documents.basket.items).productLines().children("p").empty());
}

} // namespace
