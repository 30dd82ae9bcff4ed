// The reports menu: one-line rows with no icon at their left, in their fixed order; an entry the account does not
// allow is locked and answers a tap with a toast, or is left out when the account asks for that.
#include "screens/reports/reports_menu.h"
#include "ui/lists/list_rows.h"
#include "ui/lists/searchable_list.h"
#include "ui/navigation.h"
#include "ui/ui_fixture.h"

using namespace uitest;

namespace {

struct ReportsMenu : UiFixture {
    void SetUp() override
    {
        UiFixture::SetUp();
        core->user.language = 0; // English
        ScreenEntry& menu = screenEntry(core->navigation.screensList, Screen::Reports);
        menu.build = reportsScreenBuild;
        menu.remove = reportsScreenRemove;
        walk({Screen::Menu, Screen::Reports});
    }
    QStringList captions(std::initializer_list<Label> labels) const
    {
        QStringList texts;
        for (Label label : labels)
            texts << text(label);
        return texts;
    }
};

TEST_F(ReportsMenu, PlainRowsInTheirOrderLockedOrLeftOutByTheAccount)
{
    const struct {
        const char* switches;
        QStringList rows;
    } cases[] = {
        {"",
            captions({Label::Orders, Label::ProductsReport, Label::UnpaidBills, Label::Offers, Label::PaymentAccount,
                Label::TransferOrders, Label::WarehouseReceipts, Label::Visits, Label::MarginAnalysis})},
        {R"(<s i="46" v="1"/>)",
            captions({Label::Orders, Label::ProductsReport, Label::UnpaidBills, Label::PaymentAccount})},
        // Warehouse receipts follow the warehouse orders' switch.
        {R"(<s i="46" v="1"/><s i="27" v="1"/><s i="23" v="1"/><s i="10" v="1"/>)",
            captions({Label::Orders, Label::ProductsReport, Label::UnpaidBills, Label::Offers, Label::PaymentAccount,
                Label::WarehouseReceipts, Label::MarginAnalysis})},
    };
    for (const auto& c : cases) {
        switches(c.switches);
        changeScreenRebuild(*core);
        settle();
        SCOPED_TRACE(c.switches);
        EXPECT_EQ(plainMenuRows(), c.rows);
    }

    // Locked, "Offers" stays in its place and only says so.
    switches("");
    changeScreenRebuild(*core);
    settle();
    QQuickItem* offers = searchableListRowItem(*core, 3);
    ASSERT_NE(offers, nullptr);
    tap(offers->mapToScene(QPointF(400, offers->height() / 2)).toPoint());
    advance(100);
    EXPECT_EQ(core->navigation.currentScreen, Screen::Reports);
    EXPECT_EQ(toastText(), text(Label::FeatureNotAvailableForYou));
}

} // namespace
