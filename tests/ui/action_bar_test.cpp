#include "ui/action_bar.h"
#include "ui_fixture.h"

#include <QJSValue>

using namespace uitest;

namespace {
struct ActionBar : UiFixture { };

double xOf(QQuickItem* bar, const QString& name)
{
    for (QQuickItem* item : child(bar, u"icons/container")->childItems())
        if (item->objectName() == name)
            return item->x();
    return 1;
}
} // namespace

TEST_F(ActionBar, IconsAreLaidOutFromTheRightWithGapsAndDividers)
{
    walk({Screen::Menu});
    QQuickItem* screen = core->navigation.currentScreenSubContainer;
    QQuickItem* bar = actionBarBuild(
        *core, screen, Markup::plain("T"), {IconEntry{"set", {}}, std::nullopt, IconEntry{"refresh", {}}});
    EXPECT_EQ(xOf(bar, "set"), 0);
    EXPECT_EQ(xOf(bar, "refresh"), -(150 + 24));
    EXPECT_EQ(child(bar, u"icons/background")->width(), 150 + 24 + 150);

    bar = actionBarBuild(
        *core, screen, Markup::plain("T"), {IconEntry{"add", {}}, actionBarDivider(), IconEntry{"search", {}}});
    QList<QQuickItem*> items = child(bar, u"icons/container")->childItems();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[1]->x(), -(150 + 12));
    const double addAndDivider = 150 + 12 + items[1]->width();
    EXPECT_EQ(xOf(bar, "search"), -(addAndDivider + 12));
    EXPECT_EQ(child(bar, u"icons/end")->x(), -child(bar, u"icons/container")->width());

    bar = actionBarBuild(*core, screen, Markup::plain("T"));
    EXPECT_FALSE(child(bar, u"icons")->isVisible());
}

TEST_F(ActionBar, BackButtonOnlyWithHistoryAndIconsActOnRelease)
{
    int refreshed = 0;
    iconsFor()[Screen::User] = {IconEntry{"refresh", [&] { ++refreshed; }}};
    walk({Screen::Menu});
    EXPECT_FALSE(child(core->navigation.currentActionBar, u"back/pointer")->isVisible());
    walk({Screen::User});
    EXPECT_TRUE(child(core->navigation.currentActionBar, u"back/pointer")->isVisible());

    QQuickItem* icon = actionBarIcon(*core, "refresh");
    ASSERT_TRUE(icon);
    const QPoint at = iconCentre(icon);
    QTest::mousePress(&window, Qt::LeftButton, {}, at);
    EXPECT_TRUE(child(icon, u"background/pressed")->isVisible());
    EXPECT_EQ(refreshed, 0);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, at);
    EXPECT_EQ(refreshed, 1);
    EXPECT_FALSE(child(icon, u"background/pressed")->isVisible());

    // Released elsewhere: the press ends without the action.
    QTest::mousePress(&window, Qt::LeftButton, {}, at);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(270, 600));
    EXPECT_EQ(refreshed, 1);
    EXPECT_FALSE(child(icon, u"background/pressed")->isVisible());
}

TEST_F(ActionBar, TitleIsShownAsText)
{
    walk({Screen::Menu});
    QQuickItem* bar = actionBarBuild(*core, core->navigation.currentScreenSubContainer, Markup::plain("R&D <Sofia>"));
    EXPECT_EQ(shownPlain(child(bar, u"label")), "R&D <Sofia>");
}

// With three or four icons the titles of the visits, orders and debts lists used to run under the icons and fade
// out there; they now shrink or wrap to stay whole and clear of the icons.
TEST_F(ActionBar, TitleFitsBeforeTheIcons)
{
    walk({Screen::Menu});
    const std::vector<std::optional<IconEntry>> icons
        = {IconEntry{"search", {}}, IconEntry{"info", {}}, IconEntry{"filter", {}}, IconEntry{"refresh", {}}};
    // A title that fits one line at a slightly smaller size keeps it; a longer one takes two.
    const struct {
        const char* title;
        std::size_t icons;
        int lines;
    } cases[] = {
        {"Посещения", 4, 1},
        {"Поръчки", 4, 1},
        {"Offers", 4, 1},
        {"Obligations of clients", 3, 2},
        {"Задължения на клиенти", 3, 2},
        {"Наличност в склада", 2, 1},
        // The drawn label's own fitting cut these short after their first word rather than take a smaller size.
        {"Анализ на маржа", 4, 2},
        {"Analysis of the margin", 4, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        QQuickItem* bar = actionBarBuild(*core, core->navigation.currentScreenSubContainer,
            Markup::plain(QString::fromUtf8(c.title)), {icons.begin(), icons.begin() + c.icons});
        QQuickItem* label = child(bar, u"label");
        const double iconsStart = child(bar, u"icons")->x() - child(bar, u"icons/container")->width();
        EXPECT_LT(label->x() + label->width(), iconsStart);
        EXPECT_LE(label->property("paintedWidth").toDouble(), label->width());
        EXPECT_LE(label->property("paintedHeight").toDouble(), label->height());
        EXPECT_FALSE(label->property("truncated").toBool());
        EXPECT_GE(label->property("fontInfo").value<QJSValue>().property("pixelSize").toInt(), 40);
        EXPECT_EQ(label->property("lineCount").toInt(), c.lines);
    }
    // The closed order's five icons left its one-word title room for its first letter and an ellipsis; the icons
    // close up instead, so the word stands whole between the back button and them.
    const std::vector<std::optional<IconEntry>> five = {IconEntry{"delete", {}}, IconEntry{"edit", {}},
        IconEntry{"copy", {}}, IconEntry{"print", {}}, IconEntry{"payments", {}}};
    for (const char* title : {"Поръчка", "Order"}) {
        SCOPED_TRACE(title);
        QQuickItem* bar = actionBarBuild(
            *core, core->navigation.currentScreenSubContainer, Markup::plain(QString::fromUtf8(title)), five);
        QQuickItem* label = child(bar, u"label");
        EXPECT_FALSE(label->property("truncated").toBool());
        EXPECT_LE(label->property("paintedWidth").toDouble(), label->width());
        EXPECT_EQ(xOf(bar, "payments"), -4 * 150);
        EXPECT_LE(label->x() + label->width(), child(bar, u"icons")->x() - 5 * 150);
    }
    // Without icons the title keeps the whole width.
    QQuickItem* bar = actionBarBuild(*core, core->navigation.currentScreenSubContainer, Markup::plain("T"));
    EXPECT_EQ(child(bar, u"label")->width(), 900);
}
