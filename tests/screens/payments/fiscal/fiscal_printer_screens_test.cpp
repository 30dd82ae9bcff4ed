// The printer choice and the printer's functions, worked by real taps.
#include "core/settings/deployment_settings.h"
#include "screens/payments/fiscal/fiscal_job.h"
#include "screens/payments/fiscal/fiscal_printer_screens.h"
#include "ui/kinds/choice_screen.h"
#include "ui/lists/list_rows.h"
#include "ui/lists/searchable_list.h"
#include "ui/ui_fixture.h"

#include <QJsonObject>

using namespace uitest;

namespace {

// The serial here is also the key the fixture files the entry under, so the two must match. Both
// widths go in as numbers, while the document later holds them as text.
QJsonObject printerEntry(const char* serial, const char* model)
{
    return {{QStringLiteral("Manufacturer"), QStringLiteral("Acme")},
        {QStringLiteral("Model"), QString::fromLatin1(model)},
        {QStringLiteral("SerialNumber"), QString::fromLatin1(serial)}, {QStringLiteral("ItemTextMaxLength"), 40},
        {QStringLiteral("CommentTextMaxLength"), 48}};
}

struct FiscalPrinterScreens : UiFixture {
    void SetUp() override
    {
        UiFixture::SetUp();
        auto settings = std::make_shared<DeploymentSettings>();
        settings->pos = true;
        core->settings = settings;
        fiscalPrinterScreensRegister(*core);
        core->dataControls[Operation::FiscalServiceDetect].jsonResult
            = QJsonObject{{QStringLiteral("AB12CD"), printerEntry("AB12CD", "FMP-10BG")},
                {QStringLiteral("ZX9"), printerEntry("ZX9", "FMP-55")}};
        // Replaces the link with a recorder: an operation is only noted, and no answer follows by
        // itself. A test that starts a job therefore has to end it before starting the next.
        core->fiscal.link.send = [this](Operation operation, bool) { sent.push_back(operation); };
    }
    QQuickItem* row(int index) const { return searchableListRowItem(*core, index); }
    // The point is given in the row's own coordinates, halfway down, and mapped to the scene, so
    // it hits the row wherever the list has placed it.
    void tapRow(QQuickItem* row) { tap(row->mapToScene(QPointF(400, row->height() / 2)).toPoint()); }
    std::vector<Operation> sent;
};

TEST_F(FiscalPrinterScreens, ChoosingAPrinterStoresItWithItsWidths)
{
    // The second printer is the stored one at first, so choosing the first is a visible change.
    core->documents.fiscalPrinter.id = QStringLiteral("ZX9");
    walk({Screen::Menu, Screen::User, Screen::FiscalPrinters});
    ASSERT_TRUE(row(1));
    EXPECT_EQ(shownPlain(child(row(0), u"label")), QStringLiteral("Acme - FMP-10BG"));
    // The row shows the serial in lower case, but the id stored below keeps its upper case.
    EXPECT_EQ(shownPlain(child(row(0), u"sub_label")), QStringLiteral("ab12cd"));
    EXPECT_DOUBLE_EQ(searchableListRowY(*core, 1) - searchableListRowY(*core, 0), 188);
    EXPECT_FALSE(rowControlSelected(row(0)));
    EXPECT_TRUE(rowControlSelected(row(1)));

    // Choosing takes two taps: one on the row's control, then one on the action bar icon that
    // stores the choice.
    tap(centreOf(rowControl(row(0))));
    tap(iconCentre(actionBarIcon(*core, "set")));
    settle();
    EXPECT_EQ(core->documents.fiscalPrinter.id, QStringLiteral("AB12CD"));
    // For the 40 and 48 of the detected entry, 25 and 38 are stored.
    EXPECT_EQ(core->documents.fiscalPrinter.itemTextMaxLength, QStringLiteral("25"));
    EXPECT_EQ(core->documents.fiscalPrinter.commentTextMaxLength, QStringLiteral("38"));
    EXPECT_EQ(core->navigation.currentScreen, Screen::User);
}

TEST_F(FiscalPrinterScreens, PrinterFunctionsStartTheirJobsAndReportsAskFirst)
{
    core->documents.fiscalPrinter.id = QStringLiteral("AB12CD");
    walk({Screen::Menu, Screen::FiscalPrinter});
    ASSERT_EQ(searchableListShownCount(*core), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(rowIcon(row(i), false, 0), nullptr) << "plain rows, no icon at the left";
    tapRow(row(2)); // X report
    ASSERT_TRUE(core->dialogs.warningScreen);
    // Nothing may be sent while the question is open; the operation follows only after its ok
    // button.
    EXPECT_TRUE(sent.empty());
    settle();
    tap(dialogButton("warningScreen", "ok"));
    // Both functions send the same operation, so only the request type tells them apart.
    EXPECT_EQ(sent, std::vector<Operation>{Operation::FiscalPrinters});
    EXPECT_EQ(core->fiscal.fiscalPrinterRequestType, QStringLiteral("fiscal_x_report"));
    // No printer answer will come from the recorder, so the first job is ended by hand.
    fiscalJobCancelled(*core);
    settle();

    tapRow(row(4)); // restart, at once
    // The list still holds the report's entry; the second one appears straight after the tap, with
    // no question between.
    EXPECT_EQ(sent, (std::vector<Operation>{Operation::FiscalPrinters, Operation::FiscalPrinters}));
    EXPECT_EQ(core->fiscal.fiscalPrinterRequestType, QStringLiteral("fiscal_reset"));
}

} // namespace
