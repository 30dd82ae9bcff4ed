// The action bar's search field over a searchable list, typed and cleared by real input.
#include "list_fixture.h"
#include "ui/lists/scrolling.h"
#include "ui/lists/search_bar.h"
#include "ui/lists/searchable_list.h"
#include "ui/nativetext/native_text.h"

namespace {
// Sets an action bar over a short list and counts the searches, so the tests can tell a search
// that ran from a field that merely closed.
struct SearchBarTest : ListFixture {
    // "ябълк" matches the first and third names when case is ignored, hence the 2 rows expected
    // below.
    QStringList names{"Ябълки", "Круши", "ЯБЪЛКОВ сок", "Сливи"};
    int searches = 0;
    void SetUp() override
    {
        ListFixture::SetUp();
        QQuickItem* bar = symbols.create("ActionBar", 0, content);
        // Raised above the list, whose rows scroll beneath the bar.
        bar->setZ(5);
        core->navigation.currentActionBar = bar;
        // Must come before the wrapper below, which keeps a copy of the search function that
        // building the list installs.
        buildList();
        // Count the searches the list runs for the field.
        core->lists.searchFunction = [this, filter = core->lists.searchFunction] {
            ++searches;
            filter();
        };
    }
    // The names as a searchable list of labels.
    void buildList()
    {
        searchableListBuild(*core,
            {.type = RowType::Label,
                .count = static_cast<int>(names.size()),
                .row = [this](int i) { return RowDescription{.label = Markup::plain(names[i])}; },
                .searchText = [this](int i) { return names[i]; }});
    }
    // Null while the field is closed, so the tests check it after opening.
    NativeText* input() { return qobject_cast<NativeText*>(core->lists.searchNativeText.data()); }
    QQuickItem* field() { return child(core->navigation.currentActionBar, u"search"); }
};
} // namespace

TEST_F(SearchBarTest, EnterSearchesClearShowsAllAgainAndAnEmptyEnterOnlyClosesTheKeyboard)
{
    // With true the field opens empty and takes the keyboard 100 ms later. With false it keeps the
    // stored search and leaves the keyboard alone.
    searchShow(*core, true);
    ASSERT_NE(input(), nullptr);
    EXPECT_TRUE(field()->isVisible());
    EXPECT_FALSE(input()->hasInputFocus());
    clock.advance(100);
    EXPECT_TRUE(input()->hasInputFocus());

    QTest::keyClick(&window, Qt::Key_Return); // empty: no search
    EXPECT_EQ(searches, 0);
    EXPECT_FALSE(input()->hasInputFocus());

    // The empty Enter gave up the focus, so it has to be taken again before typing.
    input()->assignFocus();
    typeKeys("ябълк");
    EXPECT_EQ(searchTextInForce(*core), "ябълк");
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_EQ(searches, 1);
    EXPECT_EQ(core->lists.searchQuery, "ябълк");
    EXPECT_EQ(searchableListShownCount(*core), 2);
    EXPECT_FALSE(input()->hasInputFocus());

    tap(centre(child(field(), u"clear")));
    EXPECT_FALSE(field()->isVisible());
    EXPECT_EQ(input(), nullptr);
    EXPECT_EQ(core->lists.searchQuery, "");
    // The field closes at once, but the search that brings all rows back waits 300 ms: nothing at
    // 299, one more search at 300.
    clock.advance(299);
    EXPECT_EQ(searches, 1);
    clock.advance(1);
    EXPECT_EQ(searches, 2);
    EXPECT_EQ(searchableListShownCount(*core), 4);

    // Clearing when nothing was searched only closes the field.
    searchShow(*core, true);
    tap(centre(child(field(), u"clear")));
    // Well past those 300 ms, so a search that was merely delayed would be counted too.
    settle(1000);
    EXPECT_EQ(searches, 2);
}

TEST_F(SearchBarTest, AKeptSearchReopensSelectedWithoutTheKeyboardAndTheIconStartsEmpty)
{
    core->lists.searchQuery = "сок";
    searchShow(*core, false);
    // Longer than the 100 ms after which the other way of opening takes the focus.
    settle(500);
    ASSERT_NE(input(), nullptr);
    EXPECT_EQ(input()->text(), "сок");
    // The text has three letters, so the active end of the selection stands after the last.
    EXPECT_EQ(input()->selectionActiveIndex(), 3);
    EXPECT_FALSE(input()->hasInputFocus());
    EXPECT_FALSE(child(field(), u"placeholder")->isVisible());

    searchShow(*core, true);
    EXPECT_EQ(input()->text(), "");
    EXPECT_TRUE(child(field(), u"placeholder")->isVisible());
}

TEST_F(SearchBarTest, RowsScrolledUnderTheActionBarTakeNoTouchesThere)
{
    QList<int> tapped;
    searchableListBuild(*core, {.type = RowType::Label, .count = 200, .row = [&](int i) {
                                    return RowDescription{
                                        .label = Markup::plain(QString::number(i)), .onTap = [&, i] { tapped << i; }};
                                }});
    scrollTo(*core, scrollTop(*core) - 1000);
    tap(at(500, 75)); // on the bar's title, over a row beneath it
    EXPECT_TRUE(tapped.isEmpty());
    // The bar is 150 high, so this point lies 120 below it. With the list scrolled by 1000 that is
    // 1120 into rows of 153, which is row 7.
    tap(at(500, 150 + 120));
    EXPECT_EQ(tapped, QList<int>{(1000 + 120) / 153});
}

TEST_F(SearchBarTest, AListBuiltWithAKeptSearchTextReopensTheFieldFilteredByIt)
{
    // Stored before the list is built, since it is the build that reads it and opens the field.
    core->lists.searchQuery = "ябълк";
    buildList();
    EXPECT_TRUE(searchIsShown(*core));
    EXPECT_EQ(input()->text(), "ябълк");
    EXPECT_EQ(searchableListShownCount(*core), 2);
    // Typing without Enter changes nothing until the search runs.
    input()->assignFocus();
    typeKeys("zzz");
    EXPECT_EQ(searchableListShownCount(*core), 2);
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_EQ(searchableListShownCount(*core), 0);
}

// The open field lies over the title whole: no stroke of the title's letters shows round its rounded ends.
TEST_F(SearchBarTest, TheOpenFieldCoversTheTitle)
{
    QQuickItem* title = child(core->navigation.currentActionBar, u"label");
    // A long run of wide letters, so that strokes lie under the field's ends as well as its
    // middle.
    setPlainText(title, QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWW"));
    const QColor ink = title->property("color").value<QColor>();
    const auto titlePixels = [&] {
        const QImage picture = shot();
        int count = 0;
        for (int x = 140; x < 1080; x += 4)
            for (int y = 0; y < 150; y += 4) {
                const QPoint p = at(x, y);
                // Exact equality counts solid strokes and passes over blended edges. The bounds
                // check skips sample points that fall outside the picture.
                if (picture.rect().contains(p) && picture.pixelColor(p) == ink)
                    ++count;
            }
        return count;
    };
    // The title must be seen first, or finding no pixels later would prove nothing.
    ASSERT_GT(titlePixels(), 0);
    searchShow(*core, true);
    clock.advance(100);
    EXPECT_EQ(titlePixels(), 0);
    searchHide(*core, true);
    EXPECT_GT(titlePixels(), 0) << "closed, the title shows again";
}
