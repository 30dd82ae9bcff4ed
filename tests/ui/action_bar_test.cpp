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

    // Rolled off the icon: the pressed look ends with the finger still down.
    QTest::mousePress(&window, Qt::LeftButton, {}, at);
    QTest::mouseMove(&window, at + QPoint(0, 200));
    EXPECT_FALSE(child(icon, u"background/pressed")->isVisible());
    QTest::mouseRelease(&window, Qt::LeftButton, {}, at + QPoint(0, 200));
    EXPECT_EQ(refreshed, 1);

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

// Every title is one line of one size, so sibling screens read alike; a crowded bar closes its icons up before a
// title is cut, and the title may then run over the nearest icon's blank margin up to its glyph. A title that still
// does not fit is cut there under the soft end and shows whole when touched.
TEST_F(ActionBar, EveryTitleTakesOneSizeAndALongOneIsCutAndShownWholeOnTouch)
{
    walk({Screen::Menu});
    const std::vector<std::optional<IconEntry>> icons = {IconEntry{"search", {}}, IconEntry{"info", {}},
        IconEntry{"filter", {}}, IconEntry{"refresh", {}}, IconEntry{"print", {}}};
    const struct {
        const char* title;
        std::size_t icons;
        bool cut;
        bool closedUp;
    } cases[] = {
        {"Посещения", 4, false, true},
        {"Offers", 4, false, false},
        {"Orders | Filtering", 1, false, false},
        {"Transfer orders | Filtering", 1, false, false},
        {"Поръчки | Филтриране", 1, false, false},
        {"Трансферни поръчки | Филтриране", 1, false, false},
        {"Наличност в склада", 2, false, false},
        {"Задължения на клиенти", 3, false, true},
        {"Задължения на клиенти и обекти", 3, true, true},
        {"Analysis of the margin", 4, true, true},
        {"Поръчка", 5, false, true}, // the closed order's five icons close up, and it runs over the first's margin
        {"Поръчкаааа", 5, true, true},
        {"Order", 5, false, true},
        {"Обобщение на продажбите по клиенти и обекти за периода", 0, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        const QString title = QString::fromUtf8(c.title);
        QQuickItem* bar = actionBarBuild(*core, core->navigation.currentScreenSubContainer, Markup::plain(title),
            {icons.begin(), icons.begin() + c.icons});
        QQuickItem* label = child(bar, u"label");
        EXPECT_EQ(label->property("fontInfo").value<QJSValue>().property("pixelSize").toInt(), 44);
        EXPECT_EQ(label->property("lineCount").toInt(), 1);
        EXPECT_EQ(shownPlain(label), title);
        const double painted = label->property("paintedWidth").toDouble();
        EXPECT_EQ(painted > label->width() + 0.5, c.cut);
        if (c.icons > 1) {
            EXPECT_EQ(xOf(bar, "info") == -150, c.closedUp);
        }
        // Where the title must stop: the glyph of the icon nearest to it, or the bar's edge.
        QQuickItem* end = child(bar, u"icons/end");
        const QList<QQuickItem*> placed = child(bar, u"icons/container")->childItems();
        const double stop = placed.isEmpty() ? child(bar, u"icons")->x()
                                             : child(placed.last(), u"glyph")->mapToItem(bar, QPointF(0, 0)).x();
        if (!c.cut) {
            EXPECT_LE(label->x() + painted, stop);
            // No fade lies over a title drawn whole.
            EXPECT_TRUE(!end->isVisible()
                || end->mapToItem(bar, QPointF(-end->property("fade").toDouble(), 0)).x() >= label->x() + painted);
            continue;
        }
        // Cut: it runs to the glyph under the soft end, which is shown, and a touch on it shows it whole.
        EXPECT_DOUBLE_EQ(label->x() + label->width(), stop);
        EXPECT_TRUE(end->isVisible());
        EXPECT_DOUBLE_EQ(end->mapToItem(bar, QPointF(0, 0)).x(), stop);
        EXPECT_TRUE(child(bar, u"icons")->isVisible());
        QTest::mousePress(&window, Qt::LeftButton, {}, centreOf(label));
        EXPECT_EQ(toastText(), title);
        QTest::mouseRelease(&window, Qt::LeftButton, {}, centreOf(label));
        core->navigation.currentActionBar = nullptr;
        removeItem(bar);
    }
    // Without icons a title that fits keeps the whole width and no end piece shows.
    QQuickItem* bar = actionBarBuild(*core, core->navigation.currentScreenSubContainer, Markup::plain("T"));
    EXPECT_EQ(child(bar, u"label")->width(), 900);
    EXPECT_FALSE(child(bar, u"icons")->isVisible());
}

// The closed order's bar: its short title stands whole, the end of its last letter over the nearest icon's margin,
// and that icon still takes a touch on its margin.
TEST_F(ActionBar, AShortTitleOverTheNearestIconsMarginIsDrawnAndThatIconKeepsItsTouch)
{
    int payments = 0;
    walk({Screen::Menu});
    QQuickItem* bar
        = actionBarBuild(*core, core->navigation.currentScreenSubContainer, Markup::plain(QStringLiteral("Поръчка")),
            {IconEntry{"delete", {}}, IconEntry{"edit", {}}, IconEntry{"copy", {}}, IconEntry{"print", {}},
                IconEntry{"payments", [&] { ++payments; }}});
    QQuickItem* label = child(bar, u"label");
    QQuickItem* nearest = actionBarIcon(*core, "payments");
    const double iconLeft = nearest->mapToItem(bar, QPointF(-nearest->width(), 0)).x();
    const double titleEnd = label->x() + label->property("paintedWidth").toDouble();
    ASSERT_GT(titleEnd, iconLeft) << "the title reaches over the icon's margin";

    // Its last letter is drawn in the title's own ink, neither under the fade nor under the icon's face.
    const QImage picture = window.grabWindow();
    const QColor ink = label->property("color").value<QColor>();
    int inked = 0;
    for (double x = titleEnd - 24; x < titleEnd; x += 1)
        for (double y = 40; y < 110; y += 1)
            inked += picture.pixelColor(bar->mapToScene(QPointF(x, y)).toPoint()) == ink;
    EXPECT_GT(inked, 5);

    const QPoint margin = bar->mapToScene(QPointF((iconLeft + titleEnd) / 2, 75)).toPoint();
    tap(margin);
    EXPECT_EQ(payments, 1);
}
