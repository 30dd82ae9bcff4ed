// The searchable recycled list driven by real mouse and touch events: drag, throw, rubber band, taps after
// scrolling, search, group headers and the pool of built rows.
#include "core/texts/labels.h"
#include "list_fixture.h"
#include "ui/lists/searchable_list.h"

#include <QPointer>
#include <QTouchEvent>
#include <QtGui/QPointingDevice>
#include <set>

namespace {

struct SearchableListTest : ListFixture {
    int texts = 0; // how many row descriptions were made
    QList<int> tapped;

    ListDescription numbers(int count, RowType type = RowType::LabelSubLabel)
    {
        return {.type = type,
            .count = count,
            .row =
                [this](int i) {
                    ++texts;
                    return RowDescription{.type = RowType::LabelSubLabel,
                        .label = Markup::plain(QStringLiteral("Row %1").arg(i)),
                        .subLabel = Markup::plain(QStringLiteral("code %1").arg(i)),
                        .onTap = [this, i] { tapped << i; }};
                },
            .searchText = [](int i) { return QStringLiteral("Row %1").arg(i); },
            .area = QStringLiteral("Numbers screen")};
    }
    double top() const { return scrollTop(*core); }
    double bottom() const { return scrollBottom(*core); }
    double H() const { return scrollViewportHeight(*core); }
};

// Every object under an item: its child items, theirs, and the objects each of them owns.
std::set<QObject*> objectsUnder(QQuickItem* root)
{
    std::set<QObject*> found;
    std::vector<QObject*> open{root};
    while (!open.empty()) {
        QObject* object = open.back();
        open.pop_back();
        QList<QObject*> next = object->children();
        if (auto* item = qobject_cast<QQuickItem*>(object))
            for (QQuickItem* c : item->childItems())
                next.push_back(c);
        for (QObject* c : next)
            if (found.insert(c).second)
                open.push_back(c);
    }
    return found;
}

} // namespace

TEST_F(SearchableListTest, FiftyThousandRowsBuildOnlyTheRowsThatFitAndMakeOnlyTheirTexts)
{
    searchableListBuild(*core, numbers(50'000));
    const int fit = static_cast<int>(std::ceil(H() / rowPitch(RowType::LabelSubLabel))) + 1;
    EXPECT_EQ(searchableListBuiltRows(*core), fit);
    EXPECT_EQ(list()->height(), 50'000.0 * 188);
    EXPECT_LE(texts, 2 * fit); // the pool's first build and its first fill
    int rows = 0;
    for (QQuickItem* item : list()->childItems())
        rows += item->objectName().isEmpty() && item->width() == 1080 && item->height() == 188;
    EXPECT_EQ(rows, fit);

    // A long drag up moves the list and refills only the rows that came into view.
    texts = 0;
    drag(at(500, 1500), at(500, 450), 20, 16, 300);
    settle();
    EXPECT_LT(list()->y(), top());
    EXPECT_GE(list()->y(), bottom());
    EXPECT_EQ(searchableListBuiltRows(*core), fit);
    EXPECT_LT(texts, 3 * fit);
}

// Recycling is there so that scrolling makes nothing: the built rows are moved and refilled, and no item or other
// object under the list is made or dropped, down to the last row (where the spare built rows hide) and back.
TEST_F(SearchableListTest, ScrollingRefillsTheBuiltRowsAndMakesOrDropsNoObject)
{
    searchableListBuild(*core, numbers(5'000));
    const std::set<QObject*> built = objectsUnder(list());
    const std::vector<QPointer<QObject>> kept(built.begin(), built.end());
    // The frames of a fast throw, 90 design pixels each, to the bottom and back to the top.
    for (double y = top(); y > bottom(); y -= 90)
        scrollTo(*core, y);
    scrollTo(*core, bottom());
    QQuickItem* last = searchableListRowItem(*core, 4'999);
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(built.contains(last));
    EXPECT_EQ(Markup::raw(child(last, u"label")->property("text").toString()).plainText(), "Row 4999");
    for (double y = bottom(); y < top(); y += 90)
        scrollTo(*core, y);
    // And a finger's drag with its throw, which shields the rows while the list moves.
    drag(at(500, 1500), at(500, 450), 10, 16, 0);
    settle();
    EXPECT_LT(list()->y(), top());
    EXPECT_EQ(objectsUnder(list()), built);
    EXPECT_TRUE(
        std::all_of(kept.begin(), kept.end(), [](const QPointer<QObject>& object) { return !object.isNull(); }));
}

TEST_F(SearchableListTest, DragFollowsTheFingerThrowRunsOnAndRubberBandSettlesBack)
{
    searchableListBuild(*core, numbers(1000));
    const double start = list()->y();
    // Slow drag, held before release: the list follows the finger and stays where it is let go.
    drag(at(500, 1400), at(500, 900), 10, 16, 400);
    settle();
    EXPECT_NEAR(list()->y(), start - 500, 20);

    // A quick flick: the list runs on after the finger is lifted.
    const double before = list()->y();
    drag(at(500, 1400), at(500, 900), 5, 16, 0);
    const double atRelease = list()->y();
    EXPECT_NEAR(atRelease, before - 500, 20);
    settle();
    EXPECT_LT(list()->y(), atRelease - 500);
    EXPECT_GE(list()->y(), bottom());

    // Past the top the list follows a tenth of the finger, then settles back onto the top in 0.7 s.
    scrollTo(*core, top());
    press(at(500, 600));
    for (int y = 600; y <= 1300; y += 50) {
        clock.advance(16);
        move(at(500, y));
    }
    const double pulled = list()->y() - top();
    EXPECT_GT(pulled, 40);
    EXPECT_LT(pulled, 700 * 0.2);
    release(at(500, 1300));
    clock.advance(350);
    EXPECT_GT(list()->y(), top());
    clock.advance(400);
    EXPECT_DOUBLE_EQ(list()->y(), top());

    // Past the bottom likewise.
    scrollTo(*core, bottom());
    drag(at(500, 1500), at(500, 500), 10, 16, 0);
    EXPECT_LT(list()->y(), bottom());
    settle();
    EXPECT_DOUBLE_EQ(list()->y(), bottom());
}

// Let go at speed v, the list leaves the finger at v and only slows down from there, coming to rest between its ends.
TEST_F(SearchableListTest, AThrowLeavesTheFingerAtItsSpeedAndSlowsDown)
{
    searchableListBuild(*core, numbers(1000));
    for (const int travel : {150, 300, 600}) {
        SCOPED_TRACE(travel);
        scrollTo(*core, top() - 20'000);
        const QPoint from = at(500, 1400);
        press(from);
        for (int i = 1; i <= 6; ++i) {
            clock.advance(16);
            move(from - QPoint(0, static_cast<int>(travel / ratio()) * i / 6));
        }
        // The speed the list measured from its samples, in design pixels a second.
        const double v = (list()->y() - core->lists.scrollY2)
            / (static_cast<double>(clock.elapsedMs() - core->lists.scrollT2) / 1000);
        ASSERT_LT(v, -1000);
        release(from - QPoint(0, static_cast<int>(travel / ratio())));
        double y = list()->y();
        double previous = std::abs(v);
        for (int frame = 0; frame < 30; ++frame) {
            clock.advance(16);
            const double speed = std::abs(list()->y() - y) / 0.016;
            if (frame == 0) {
                EXPECT_NEAR(speed, std::abs(v), std::abs(v) * 0.1) << "leaves at the finger's speed";
            }
            EXPECT_LE(speed, previous + 1) << "frame " << frame;
            previous = speed;
            y = list()->y();
        }
        settle();
        EXPECT_LT(list()->y(), y);
        EXPECT_LE(list()->y(), top());
        EXPECT_GE(list()->y(), bottom());
    }
}

TEST_F(SearchableListTest, TapActsOnTheRowShownAfterScrollingAndADragIsNoTap)
{
    searchableListBuild(*core, numbers(1000));
    drag(at(500, 1500), at(500, 500), 10, 16, 400);
    settle();
    const double offset = top() - list()->y();
    const int expected = static_cast<int>((offset + 700) / 188);
    tap(at(500, 150 + 700));
    ASSERT_EQ(tapped.size(), 1);
    EXPECT_EQ(tapped.first(), expected);
    ASSERT_NE(searchableListRowItem(*core, expected), nullptr);

    // A press that moves out of the touch box scrolls and never taps.
    tapped.clear();
    drag(at(500, 900), at(500, 700), 4, 16, 300);
    settle();
    EXPECT_TRUE(tapped.isEmpty());

    // A touch while the list is thrown stops it and does not tap the row under the finger.
    drag(at(500, 1400), at(500, 600), 4, 16, 0);
    clock.advance(100);
    tap(at(500, 900));
    const double stopped = list()->y();
    settle();
    EXPECT_DOUBLE_EQ(list()->y(), stopped);
    EXPECT_TRUE(tapped.isEmpty());
    tap(at(500, 900));
    EXPECT_EQ(tapped.size(), 1);
}

TEST_F(SearchableListTest, TouchScreenDragsAndTapsAsTheMouseDoes)
{
    searchableListBuild(*core, numbers(1000));
    auto* device = QTest::createTouchDevice();
    const double start = list()->y();
    QTest::touchEvent(&window, device).press(0, at(500, 1400));
    for (int y = 1350; y >= 900; y -= 50) {
        clock.advance(16);
        QTest::touchEvent(&window, device).move(0, at(500, y));
    }
    clock.advance(400);
    QTest::touchEvent(&window, device).release(0, at(500, 900));
    settle();
    EXPECT_NEAR(list()->y(), start - 500, 25);

    QTest::touchEvent(&window, device).press(0, at(500, 450));
    clock.advance(50);
    QTest::touchEvent(&window, device).release(0, at(500, 450));
    ASSERT_EQ(tapped.size(), 1) << log.join("|").toStdString();
    EXPECT_EQ(tapped.first(), static_cast<int>((top() - list()->y() + 300) / 188));
}

TEST_F(SearchableListTest, SearchFiltersCaseBlindInCyrillicAndKeepsDataIndexes)
{
    const QStringList names{"Ябълка", "ЯБЪЛКОВ сок", "круша", "Apple", "ябълково пюре"};
    ListDescription description{.type = RowType::Label,
        .count = static_cast<int>(names.size()),
        .row
        = [&](int i) { return RowDescription{.label = Markup::plain(names[i]), .onTap = [this, i] { tapped << i; }}; },
        .searchText = [&](int i) { return names[i]; }};
    searchableListBuild(*core, description, QStringLiteral("ябълк"));
    ASSERT_EQ(searchableListShownCount(*core), 3);
    EXPECT_EQ(searchableListIndexAt(*core, 0), 0);
    EXPECT_EQ(searchableListIndexAt(*core, 1), 1);
    EXPECT_EQ(searchableListIndexAt(*core, 2), 4);
    tap(at(500, 150 + 153 + 70));
    EXPECT_EQ(tapped, QList<int>{1});

    searchableListFilter(*core, QStringLiteral("ПЮРЕ"));
    EXPECT_EQ(searchableListShownCount(*core), 1);
    searchableListFilter(*core, QStringLiteral("xyz"));
    EXPECT_EQ(searchableListShownCount(*core), 0);
    const QStringList shown = [&] {
        QStringList t;
        for (QQuickItem* item : childrenNamed(list(), "label"))
            t << item->property("text").toString();
        return t;
    }();
    EXPECT_TRUE(shown.contains(labelText(Label::NoResults, core->user.language))) << shown.join("|").toStdString();
    searchableListFilter(*core, {});
    EXPECT_EQ(searchableListShownCount(*core), 5);
}

TEST_F(SearchableListTest, GroupHeadersStandAboveTheirRowsWhileRecycling)
{
    ListDescription description = numbers(600, RowType::Label);
    description.type = RowType::LabelSubLabel;
    description.groupHeader = [](int i) { return i % 10 == 0 ? QStringLiteral("group %1").arg(i / 10) : QString(); };
    searchableListBuild(*core, description);
    // First header at the top, the first row below it; every later header 75 below the row above it.
    EXPECT_DOUBLE_EQ(searchableListRowY(*core, 0), 96);
    EXPECT_DOUBLE_EQ(searchableListRowY(*core, 10), 96 + 10 * 188 + 75 + 96);
    scrollTo(*core, top() - searchableListRowY(*core, 250) + 200);
    QQuickItem* row = searchableListRowItem(*core, 250);
    ASSERT_NE(row, nullptr);
    EXPECT_DOUBLE_EQ(row->y(), searchableListRowY(*core, 250));
    QStringList headers;
    for (QQuickItem* item : list()->childItems())
        if (item->isVisible() && child(item, u"label") && item->height() == 96)
            headers << child(item, u"label")->property("text").toString();
    EXPECT_TRUE(headers.contains("GROUP 25")) << headers.join("|").toStdString();
}

TEST_F(SearchableListTest, AListTooTallIsRefusedWithItsNoticeAndAReport)
{
    searchableListBuild(*core, numbers(400'000)); // pitch 188: too tall
    EXPECT_EQ(searchableListBuiltRows(*core), 0);
    EXPECT_EQ(reports, QStringList{"Numbers screen: large data error"});

    ListDescription limit = numbers(400'000);
    limit.type = RowType::Label; // pitch 153: exactly the limit
    reports.clear();
    searchableListBuild(*core, limit);
    EXPECT_TRUE(reports.isEmpty());
    EXPECT_GT(searchableListBuiltRows(*core), 0);
}

TEST_F(SearchableListTest, RowsThatCameIntoViewAreReportedWhenTheListIsShownAndWhenAScrollRests)
{
    std::vector<std::vector<int>> reported;
    ListDescription description = numbers(1000);
    description.onRowsShown = [&](const std::vector<int>& indexes) { reported.push_back(indexes); };
    searchableListBuild(*core, description);
    const int fit = searchableListBuiltRows(*core);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].size(), static_cast<std::size_t>(fit));
    EXPECT_EQ(reported[0].front(), 0);

    // A drag of five rows: when it rests, the five rows that came in are reported, once.
    drag(at(500, 1500), at(500, 1500 - 5 * 188 - 10), 10, 16, 400);
    settle();
    ASSERT_EQ(reported.size(), 2u) << log.join("|").toStdString();
    EXPECT_EQ(reported[1], (std::vector<int>{fit, fit + 1, fit + 2, fit + 3, fit + 4}));
    tap(at(500, 800)); // a tap scrolls nothing and reports nothing
    EXPECT_EQ(reported.size(), 2u);

    // Down five rows, back and down again in one touch: every binding is reported, so the rows bound twice are
    // listed twice, in the order they were bound.
    const QPoint start = at(500, 1500);
    const QPoint down = at(500, 1500 - 5 * 188 - 10);
    press(start);
    for (const QPoint& leg : {down, start, down})
        for (int i = 1; i <= 10; ++i) {
            settle(16);
            move(leg == start ? down + (start - down) * i / 10 : start + (down - start) * i / 10);
        }
    settle(400);
    release(down);
    settle();
    ASSERT_EQ(reported.size(), 3u);
    const std::vector<int>& rebound = reported[2];
    EXPECT_EQ(std::count(rebound.begin(), rebound.end(), fit + 5), 2) << "bound on each way down";
}

TEST_F(SearchableListTest, ARowFarDownIsBroughtIntoViewByItsTextAndTapped)
{
    searchableListBuild(*core, numbers(50'000));
    EXPECT_FALSE(searchableListBringIntoView(*core, "no such row"));
    ASSERT_TRUE(searchableListBringIntoView(*core, "Row 31337"));
    QQuickItem* row = searchableListRowItem(*core, 31337);
    ASSERT_NE(row, nullptr);
    tap(centre(child(row, u"active_area")));
    EXPECT_EQ(tapped, QList<int>{31337});
}

TEST_F(SearchableListTest, StaticListsKeepOnlyRowsNearTheViewportAndAListThatFitsDoesNotScroll)
{
    scrollBuild(*core);
    list()->setPosition(core->lists.scrollBounds->position());
    std::vector<QQuickItem*> rows;
    for (int i = 0; i < 100; ++i)
        rows.push_back(listBuild(
            *core, list(), {.label = Markup::plain(QString::number(i)), .name = QStringLiteral("row%1").arg(i)}));
    scrollCheck(*core, ScrollKind::Static);
    ASSERT_TRUE(core->lists.scrollEnabled);
    auto shown = [&] {
        QList<int> visible;
        for (int i = 0; i < 100; ++i)
            if (rows[static_cast<std::size_t>(i)]->isVisible())
                visible << i;
        return visible;
    };
    EXPECT_EQ(shown().first(), 0);
    EXPECT_LT(shown().size(), 20);
    scrollTo(*core, top() - 153 * 50);
    const QList<int> middle = shown();
    // From 240 above the viewport to its bottom.
    EXPECT_EQ(middle.first(), 49);
    EXPECT_EQ(middle.last(), static_cast<int>(std::ceil((153 * 50 + H()) / 153)) - 1);

    // A list exactly as tall as the viewport does not scroll.
    scrollRemove(*core);
    listRemove(*core, list());
    scrollBuild(*core);
    makeRectangle(list(), {0, 0, 1080, H()}, Qt::transparent);
    list()->setHeight(H());
    scrollCheck(*core, ScrollKind::None);
    EXPECT_FALSE(core->lists.scrollEnabled);
    EXPECT_EQ(core->lists.scrollBar, nullptr);
}

TEST_F(SearchableListTest, ARememberedOffsetIsRestoredAndClampedToTheList)
{
    core->lists.rememberedScrollY = scrollTop(*core) - 4000;
    scrollBuild(*core);
    core->lists.rememberedScrollY = scrollTop(*core) - 4000;
    searchableListBuild(*core, numbers(1000));
    EXPECT_DOUBLE_EQ(list()->y(), top() - 4000);
    ASSERT_NE(searchableListRowItem(*core, 4000 / 188), nullptr);

    scrollRemove(*core);
    core->lists.rememberedScrollY = -1e9; // the list has become shorter since
    searchableListBuild(*core, numbers(30));
    EXPECT_DOUBLE_EQ(list()->y(), bottom());
}

TEST_F(SearchableListTest, OnAWideStageDragsAndTapsWorkInDesignPixelsAlike)
{
    delete stage;
    open(1440, 2560);
    searchableListBuild(*core, numbers(1000));
    EXPECT_EQ(searchableListBuiltRows(*core), static_cast<int>(std::ceil(H() / 188)) + 1);
    const double start = list()->y();
    drag(at(500, 1500), at(500, 1000), 10, 16, 400);
    settle();
    EXPECT_NEAR(list()->y(), start - 500, 5);
    tap(at(500, 150 + 100));
    EXPECT_EQ(tapped, QList<int>{(500 + 100) / 188});
}
