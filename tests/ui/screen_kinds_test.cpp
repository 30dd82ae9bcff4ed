// One model screen of each shared kind, built against the screen table the way feature screens are, and worked
// by real taps.
#include "ui/date_picker/date_picker.h"
#include "ui/dialogs.h"
#include "ui/kinds/caption_card_screen.h"
#include "ui/kinds/choice_screen.h"
#include "ui/kinds/date_screen.h"
#include "ui/kinds/form_screen.h"
#include "ui/kinds/gated_menu_screen.h"
#include "ui/kinds/period_list_screen.h"
#include "ui/lists/list_rows.h"
#include "ui/lists/scrolling.h"
#include "ui/lists/searchable_list.h"
#include "ui/loading_screen.h"
#include "ui/toast.h"
#include "ui_fixture.h"

#include <QDir>
#include <QPainter>

using namespace uitest;

namespace {

// What the model screens were told, for the tests to read.
struct Seen {
    // A single choice appends its one id here, while a multiple choice replaces the whole list.
    QStringList set;
    QStringList opened;
    std::vector<bool> checks;
    QDate date;
    int rowsShown = 0;
};
// The screen table holds plain function pointers that take just the core, so the model screens
// cannot capture a test's variables and report through this one object instead. It lives as long
// as the process, so `SetUp` must empty it between tests.
Seen& seen()
{
    static Seen s;
    return s;
}

// Ids run from 1, so row 0 carries id "1". The angle brackets and the ampersand are there to show
// up any text that reaches a label without being escaped.
std::vector<Choice> affiliates(int count)
{
    std::vector<Choice> choices;
    for (int i = 1; i <= count; ++i)
        choices.push_back({QString::number(i), Markup::plain(QStringLiteral("Affiliate %1 <Sofia & Co>").arg(i))});
    return choices;
}

// Read when the affiliate screen is built, so a test has to change it before walking there.
int affiliateCount = 3;

// A picker over server data: radio rows, "set" and "refresh".
void modelAffiliateScreenBuild(Core& core)
{
    singleChoiceScreenBuild(core,
        {
            .title = Label::Affiliate,
            .choices = affiliates(affiliateCount),
            .selected = core.user.affiliate.value_or(QString()),
            .onSet =
                [&core](const Choice& chosen) {
                    // The id is stored and noted before `actionBarBack` leaves the screen. The
                    // test then expects the screen it came from to be current.
                    core.user.affiliate = chosen.id;
                    seen().set << chosen.id;
                    actionBarBack(core);
                },
            .onRefresh = [] {},
            .area = QStringLiteral("Affiliate screen"),
        });
}

// A multiple-choice picker: the stored text is split on "," and compared by whole ids.
void modelCategoriesScreenBuild(Core& core)
{
    // Splitting "12" gives the one id "12", which equals neither "1" nor "2". `SkipEmptyParts`
    // makes an empty text give no ids instead of one empty id.
    multipleChoiceScreenBuild(core,
        {
            .title = Label::MyProductCategories,
            .choices = {{"1", Markup::plain("Drinks")}, {"2", Markup::plain("Food")}, {"12", Markup::plain("Frozen")}},
            .selected = core.user.productsCategories.split(',', Qt::SkipEmptyParts),
            .onSet =
                [&core](const QStringList& ids) {
                    // The reverse of the split above: the ids "1" and "12" are stored as "1,12".
                    core.user.productsCategories = ids.join(',');
                    seen().set = ids;
                },
        });
}

// A gated menu: each entry opens, or answers with the toast that says why not.
void modelMenuScreenBuild(Core& core)
{
    // The inner lambda keeps just the pointer. That holds because the arguments are string
    // literals, which last for the whole program.
    auto open = [](const char* what) { return [what] { seen().opened << what; }; };
    // The entries become rows 0 to 4 in this order, and the menu tests address them by those
    // numbers. The three answers of `gateOf` used here are open, not available to this user, and a
    // selection still to be made; "help" names its gate directly.
    gatedMenuScreenBuild(core,
        {
            .title = Label::Menu,
            .icons = {IconEntry{"user", open("settings")}},
            .entries =
                {
                    {.name = "order", .caption = Label::Order, .gate = gateOf(true, true, true), .open = open("order"), .icon = "order"},
                    {.name = "reports", .caption = Label::Reports, .gate = gateOf(false, false, true), .open = open("reports"), .icon = "reports"},
                    {.name = "warehouse", .caption = Label::Warehouse, .gate = gateOf(true, true, false), .open = open("warehouse"), .icon = "warehouse"},
                    {.name = "help", .caption = Label::Client, .gate = Gate::NotYet, .icon = "help"},
                    {.name = "logout", .caption = Label::Logout, .open = open("logout"), .confirm = Message::ConfirmLogout, .icon = "logout"},
                },
            .hideLocked = core.user.stats, // stands in for the account switch that hides locked entries
        });
}

// Both kinds of text meet here: a value with characters that markup would swallow, and a plain
// one. The test reads them back as shown text.
void modelCardScreenBuild(Core& core)
{
    captionCardScreenBuild(core,
        {
            .title = Label::ObligationsOfObject,
            .icons = {IconEntry{"print", {}}, actionBarDivider(), IconEntry{"edit", {}}, IconEntry{"delete", {}}},
            .lines
            = {captionLine(core, Label::Client, "Petrov & Sons <Ltd>"), captionLine(core, Label::Object, "Shop 2")},
        });
}

void modelFormScreenBuild(Core& core)
{
    // The check box starts checked, so the first tap on it must report false.
    formScreenBuild(core,
        {
            .title = Label::Settings,
            .fields =
                {
                    {.caption = Label::OwnCompany,
                        .value = [](Core&) { return Markup::plain("Alfa <A&B>"); },
                        .open = [] { seen().opened << "company"; }},
                    {.caption = Label::Cache, .checked = true, .onCheck = [](bool on) { seen().checks.push_back(on); }},
                },
        });
}

void modelDateScreenBuild(Core& core)
{
    // The starting date is also the minimum, so a pick can differ from it just by being later.
    dateScreenBuild(core,
        {
            .title = Label::Parameters,
            .date = QDate(2026, 12, 29),
            .minimum = QDate(2026, 12, 29),
            .onSet = [](QDate chosen) { seen().date = chosen; },
        });
}

// A list by period over records of an answer, each row made from its record.
void modelPeriodListScreenBuild(Core& core)
{
    // pugixml nodes are handles into their document, so it must outlive the list whose rows are
    // made from them later; hence `static`. Loading again on the next build frees the old tree,
    // and nodes taken from it must not be used after that.
    static pugi::xml_document answer;
    // The parser turns the entities back into characters, so the first name is "Alfa <1>" by the
    // time `Markup::plain` gets it.
    answer.load_string("<os><o n='Alfa &lt;1&gt;'/><o n='Beta'/><o n='Alfabet'/></os>");
    // Rows and search text come from the same attribute. The search text stays unescaped, so a
    // query is compared with what the user reads.
    ListDescription list = periodListOfRecords(
        periodListRecords(answer.child("os"), "o"), RowType::Label,
        [](pugi::xml_node record) {
            return RowDescription{.type = RowType::Label, .label = Markup::plain(record.attribute("n").value())};
        },
        [](pugi::xml_node record) { return QString::fromUtf8(record.attribute("n").value()); });
    list.area = QStringLiteral("Model list screen");
    periodListScreenBuild(core,
        {
            .title = Markup::plain(QStringLiteral("Model")),
            .icons = {},
            .list = std::move(list),
            .onRowsShown = [] { ++seen().rowsShown; },
        });
}

// `periodListScreenRemove` wants the area's name as well, while a table entry passes just the
// core, so this wrapper supplies the name the build gave to `list.area`.
void modelPeriodListScreenRemove(Core& core)
{
    periodListScreenRemove(core, QStringLiteral("Model list screen"));
}

// Puts the model screens into slots of the real screen table, so that navigation builds and
// removes them as it would feature screens. The slot gives a model its place in a walk; its
// content comes from the build function.
struct ScreenKinds : UiFixture {
    void SetUp() override
    {
        // The base goes first, because `SetUpScreens` writes into the table owned by `core`.
        UiFixture::SetUp();
        seen() = Seen{};
        affiliateCount = 3;
        SetUpScreens();
    }
    void SetUpScreens()
    {
        registerScreens<Screen::Login>();
        use(Screen::Affiliate, &modelAffiliateScreenBuild, &choiceScreenRemove);
        use(Screen::ProductsCategories, &modelCategoriesScreenBuild, &choiceScreenRemove);
        use(Screen::Menu, &modelMenuScreenBuild, &gatedMenuScreenRemove);
        use(Screen::ClosedOrder, &modelCardScreenBuild, &captionCardScreenRemove);
        use(Screen::User, &modelFormScreenBuild, &formScreenRemove);
        use(Screen::DeliveryDate, &modelDateScreenBuild, &dateScreenRemove);
        use(Screen::Orders, &modelPeriodListScreenBuild, &modelPeriodListScreenRemove);
    }
    // Replaces both halves of an entry together, so that a screen is taken down by the function
    // that belongs to its build.
    void use(Screen s, void (*build)(Core&), void (*remove)(Core&))
    {
        screenEntry(core->navigation.screensList, s).build = build;
        screenEntry(core->navigation.screensList, s).remove = remove;
    }
    // Gives null while the row is not built, which the tests use to tell whether a list is there
    // yet.
    QQuickItem* row(int index) const { return searchableListRowItem(*core, index); }
    // The point is given in the row's own coordinates and mapped to the scene, so it follows the
    // row wherever it stands. The row must not be null.
    void tapRow(QQuickItem* row) { tap(row->mapToScene(QPointF(400, row->height() / 2)).toPoint()); }
    void tapIcon(const char* name) { tap(iconCentre(actionBarIcon(*core, name))); }
};

} // namespace

TEST_F(ScreenKinds, SingleChoiceSetsTheChosenEntryAndRefusesAnEmptyChoice)
{
    core->user.affiliate = QStringLiteral("2");
    // The walk passes through User so that going back after "set" has a known screen to return to.
    walk({Screen::Menu, Screen::User, Screen::Affiliate});
    ASSERT_TRUE(row(1));
    EXPECT_TRUE(rowControlSelected(row(1)));
    EXPECT_EQ(shownPlain(child(row(0), u"label")), "Affiliate 1 <Sofia & Co>");
    // Row 2 holds id "3". Choosing it must also release row 1, as radio rows allow one choice.
    tap(centreOf(rowControl(row(2))));
    EXPECT_FALSE(rowControlSelected(row(1)));
    tapIcon("set");
    settle();
    EXPECT_EQ(seen().set, QStringList{"3"});
    EXPECT_EQ(core->navigation.currentScreen, Screen::User);

    // A stored value no longer offered leaves nothing chosen.
    core->user.affiliate = QStringLiteral("9");
    // The offered ids are 1 to 3, so the stored "9" matches none. "set" then has nothing to hand
    // over: it must toast and stay on the screen.
    walk({Screen::Affiliate});
    tapIcon("set");
    EXPECT_EQ(toastText(), text(Label::PleaseSelectOption));
    EXPECT_EQ(core->navigation.currentScreen, Screen::Affiliate);
}

TEST_F(ScreenKinds, LongChoiceListsAreBuiltAfterTheSlide)
{
    // The two sides of the limit: 15 choices are built at once, 16 wait behind the note until the
    // slide is over.
    for (const int count : {15, 16}) {
        affiliateCount = count;
        walk({Screen::Menu});
        // Called directly instead of through `walk`, so that the state can be checked at the very
        // start of the slide.
        changeScreenTo(*core, Screen::Affiliate, ChangeType::Forward);
        EXPECT_EQ(row(0) != nullptr, count == 15) << count;
        EXPECT_EQ(core->dialogs.pleaseWait != nullptr, count == 16) << count;
        advance(700);
        EXPECT_TRUE(row(0)) << count;
        EXPECT_FALSE(core->dialogs.pleaseWait);
        // At most one built row for each choice: 15 choices must give fewer than 16 rows.
        EXPECT_LT(searchableListBuiltRows(*core), count + 1);
        settle();
    }
}

TEST_F(ScreenKinds, MultipleChoiceComparesWholeIds)
{
    // "12" contains the text of both other ids, so a comparison by substring would wrongly select
    // rows 0 and 1 too.
    core->user.productsCategories = QStringLiteral("12");
    walk({Screen::Menu, Screen::User, Screen::ProductsCategories});
    EXPECT_FALSE(rowControlSelected(row(0)));
    EXPECT_FALSE(rowControlSelected(row(1)));
    EXPECT_TRUE(rowControlSelected(row(2)));
    tap(centreOf(rowControl(row(0))));
    tapIcon("set");
    // The ids come in the order of the choices, not of the taps: "1" was tapped last and stands
    // first.
    EXPECT_EQ(seen().set, (QStringList{"1", "12"}));
}

TEST_F(ScreenKinds, GatedMenuOpensOrSaysWhyNot)
{
    walk({Screen::Menu});
    struct Case {
        int row;
        QString opened;
        QString toast;
    };
    // Row 4 is left out here because it asks for confirmation before it opens, and is worked
    // separately below.
    const std::vector<Case> cases = {
        {0, "order", {}},
        {1, {}, text(Label::FeatureNotAvailableForYou)},
        {2, {}, text(Label::PleaseSelectCompanyWarehouseAffiliate)},
        {3, {}, text(Label::FeatureNotAvailableYet)},
    };
    for (const Case& c : cases) {
        seen().opened.clear();
        tapRow(row(c.row));
        // `value(0)` gives an empty string when nothing was opened, so the rows that merely toast
        // can share this check without indexing an empty list.
        EXPECT_EQ(seen().opened.value(0), c.opened) << c.row;
        EXPECT_EQ(toastText(), c.toast) << c.row;
        settle();
    }
    tapRow(row(4));
    ASSERT_TRUE(core->dialogs.warningScreen);
    // The tap alone must not log out. The list was emptied for row 3, which opens nothing, so any
    // entry here would come from this tap.
    EXPECT_TRUE(seen().opened.isEmpty());
    settle();
    tap(dialogButton("warningScreen", "ok"));
    EXPECT_EQ(seen().opened, QStringList{"logout"});

    // With locked entries hidden the locked row is left out.
    core->user.stats = true;
    // `hideLocked` is copied from the user when the menu is built, so the changed switch shows
    // after a rebuild and not before.
    changeScreenRebuild(*core);
    settle();
    // Five entries less the locked "reports" leave 4. The entries that ask for a selection or are
    // not ready yet keep their rows.
    EXPECT_EQ(searchableListShownCount(*core), 4);
}

TEST_F(ScreenKinds, CaptionCardShowsCaptionsOverEscapedValues)
{
    walk({Screen::Menu, Screen::ClosedOrder});
    QQuickItem* card = child(core->navigation.currentScreenSubContainer, u"closed_order");
    ASSERT_TRUE(card);
    // The raw markup is needed to find the caption's colour, which the shown text no longer
    // carries. The shown text is compared next, to prove that the value's own brackets and
    // ampersand survived as characters.
    const QString html = child(card, u"lines")->property("lines").toStringList().join(QString());
    EXPECT_TRUE(html.contains(QString::fromLatin1(fieldCaptionColour(Theme::Dark))));
    EXPECT_EQ(shownLines(child(card, u"lines")),
        text(Label::Client) + "\nPetrov & Sons <Ltd>\n\n" + text(Label::Object) + "\nShop 2");
}

TEST_F(ScreenKinds, FormRowsOpenTheirEditorsAndCheckBoxesReport)
{
    walk({Screen::Menu, Screen::User});
    QQuickItem* list = core->navigation.currentScrollContainer;
    ASSERT_TRUE(list);
    QList<QQuickItem*> rows = list->childItems();
    // Guards the indexing of `rows[0]` and `rows[1]` below, which stand in the order of the form's
    // fields.
    ASSERT_GE(rows.size(), 2);
    EXPECT_EQ(shownPlain(child(rows[0], u"sub_label")), "Alfa <A&B>");
    tapRow(rows[0]);
    EXPECT_EQ(seen().opened, QStringList{"company"});
    tap(centreOf(rowControl(rows[1])));
    // Comparing the whole vector also proves that one tap made one report.
    EXPECT_EQ(seen().checks, std::vector<bool>{false});
}

TEST_F(ScreenKinds, DateScreenSetsThePickedDate)
{
    walk({Screen::Menu, Screen::DeliveryDate});
    // Nothing has been touched yet, so "set" must hand over the starting date.
    tapIcon("set");
    EXPECT_EQ(seen().date, QDate(2026, 12, 29));

    // "set" in the middle of a flick takes the day standing in the middle, with the slider still moving.
    auto* picker = core->navigation.currentScreenSubContainer->findChild<DatePicker*>();
    ASSERT_TRUE(picker);
    QQuickItem* day = picker->slider(DatePicker::Slider::Day);
    const QPoint from = centreOf(day);
    // Three moves of 16 pixels, 17 ms apart, and a release 1 ms after the last make 48 pixels in
    // about 52 ms. Holding the finger still before the release would let the slider come to rest
    // instead of running on.
    QTest::mousePress(&window, Qt::LeftButton, {}, from);
    for (int i = 1; i <= 3; ++i) {
        advance(17);
        QTest::mouseMove(&window, from - QPoint(0, 16 * i));
    }
    advance(1);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, from - QPoint(0, 48));
    advance(100);
    // Without this the test could pass on a slider already at rest, which would prove nothing
    // about setting in mid-flick.
    ASSERT_TRUE(picker->busy());
    // Taken before the tap, so the date handed over is compared with the one that stood in the
    // middle at that moment.
    const QDate shown = picker->date();
    EXPECT_GT(shown, QDate(2026, 12, 29));
    tapIcon("set");
    EXPECT_EQ(seen().date, shown);
}

TEST_F(ScreenKinds, PeriodListShowsItsRecordsAfterTheSlideAndSearchesBehindTheNote)
{
    walk({Screen::Menu});
    // A direct change, not a walk, leaves the slide unfinished, so the missing rows and the note
    // can be seen.
    changeScreenTo(*core, Screen::Orders, ChangeType::Forward);
    EXPECT_FALSE(row(0));
    EXPECT_TRUE(core->dialogs.pleaseWait);
    advance(periodListBuildDelayMs);
    // Row 2 is the last of the three records, so its presence also covers the rows read before it.
    ASSERT_TRUE(row(2));
    EXPECT_EQ(shownPlain(child(row(0), u"label")), "Alfa <1>");
    EXPECT_FALSE(core->dialogs.pleaseWait);
    EXPECT_EQ(seen().rowsShown, 1);

    // The search hides the list behind the note, then shows the matching records and runs the hook again.
    settle();
    core->lists.searchQuery = QStringLiteral("alfa");
    ASSERT_TRUE(core->lists.searchFunction);
    // Runs the search by hand with the query already stored, without the search field taking part.
    core->lists.searchFunction();
    EXPECT_TRUE(core->dialogs.pleaseWait);
    EXPECT_FALSE(core->navigation.currentScrollContainer->isVisible());
    EXPECT_EQ(seen().rowsShown, 1);
    advance(periodListSearchDelayMs);
    EXPECT_TRUE(core->navigation.currentScrollContainer->isVisible());
    EXPECT_EQ(searchableListShownCount(*core), 2);
    // The second row shown is record 2, "Alfabet": positions are renumbered by the search, while
    // the data index stays that of the full list. "Beta" at index 1 is passed over.
    EXPECT_EQ(searchableListIndexAt(*core, 1), 2);
    EXPECT_EQ(seen().rowsShown, 2);
}

TEST_F(ScreenKinds, AFilteredPeriodStandsOnlyOnceItsReportAnswers)
{
    int listed = 0;
    DataControl& report = core->dataControls[Operation::GetVisitsByPeriod];
    // Has to be set before `periodFilterWire`, which adds its own work to the handlers. The count
    // of 1 below shows that this one still runs after the wiring.
    report.successFunction = [&listed](Core&) { ++listed; };
    periodFilterWire(*core, Operation::GetVisitsByPeriod);
    const QDateTime earlier(QDate(2026, 12, 1), QTime(0, 0));
    const QDateTime from(QDate(2026, 12, 20), QTime(0, 0));
    const QDateTime to(QDate(2026, 12, 29), QTime(0, 0));
    // A reference into the core's periods, so the checks below see what the filter and the
    // handlers write.
    PeriodFilter& period = periodFilter(core->periods, PeriodReport::Visits);
    period = {earlier, earlier};
    const PeriodFilterScreen filter{.area = QStringLiteral("Model filters"), .report = PeriodReport::Visits};

    periodFilterScreenSet(*core, filter, from, to);
    // The new period is in force as soon as it is set, before any answer. A failure then has to
    // put both ends back.
    EXPECT_EQ(period.dateFrom, from);
    report.failureFunction(*core);
    EXPECT_EQ(period.dateFrom, earlier);
    EXPECT_EQ(period.dateTo, earlier);

    periodFilterScreenSet(*core, filter, from, to);
    report.successFunction(*core);
    EXPECT_EQ(listed, 1);
    // A later failure, such as a refresh, leaves the period that was answered.
    report.failureFunction(*core);
    EXPECT_EQ(period.dateFrom, from);
    EXPECT_EQ(period.dateTo, to);
}

// Pictures of the framework's screens and overlays for looking at them: both themes, both languages, 360 and 1440
// pixels wide. Set CORVANE_UI_SHOTS to a folder to write them.
TEST_F(ScreenKinds, Pictures)
{
    const QString dir = qEnvironmentVariable("CORVANE_UI_SHOTS");
    if (dir.isEmpty())
        GTEST_SKIP() << "set CORVANE_UI_SHOTS to a folder to draw the screens";
    QDir().mkpath(dir);
    struct Size {
        int width;
        int height;
    };
    // More than 15 choices, so the picker is drawn from the list that is built after the slide.
    affiliateCount = 24;
    // Three sizes, two themes and two languages give twelve sets of pictures, each with its own
    // file stem.
    for (const Size size : {Size{360, 640}, Size{1440, 2560}, Size{1440, 900}}) {
        window.resize(size.width, size.height);
        stage->setSize(QSizeF(size.width, size.height));
        for (const int theme : {0, 1}) {
            for (const int language : {0, 1}) {
                core->user.uiTheme = theme;
                core->user.language = language;
                uiOverlaySet(*core);
                const QString stem = QStringLiteral("%1/%2x%3-%4-%5-")
                                         .arg(dir)
                                         .arg(size.width)
                                         .arg(size.height)
                                         .arg(theme ? "light" : "dark")
                                         .arg(language ? "bg" : "en");
                std::vector<QImage> sheet;
                // Takes the window as it stands at that moment, for the toast and the loading
                // screen, which are caught at a chosen time. `shot` lets everything come to rest
                // first.
                auto grab = [&](const QString& name) {
                    QImage image = window.grabWindow();
                    image.save(stem + name + ".png");
                    sheet.push_back(image);
                };
                auto shot = [&](const QString& name) {
                    settle();
                    QCoreApplication::processEvents();
                    grab(name);
                };
                // Walking from Login builds the menu anew, after the theme and language were
                // changed.
                walk({Screen::Login, Screen::Menu});
                shot("menu");
                toastShow(*core,
                    Markup::plain(text(Label::FeatureNotAvailableForYou) + " "
                        + text(Label::PleaseSelectCompanyWarehouseAffiliate)));
                advance(600);
                grab("toast");
                key(Qt::Key_F10);
                shot("options");
                // The same key closes the options again, so they do not cover the pictures that
                // follow.
                key(Qt::Key_F10);
                settle();
                walk({Screen::User});
                shot("form");
                walk({Screen::Affiliate});
                shot("picker");
                loadingScreenBuild(*core, false);
                advance(1300);
                grab("loading");
                loadingScreenRemove(*core);
                errorScreenBuild(*core,
                    messageText(Message::OnlineDatabaseLoadError, language).name + " — " + text(Label::ErrorTryAgain),
                    messageText(Message::OnlineDatabaseLoadError, language).info);
                shot("error");
                warningScreenBuild(*core, Message::ConfirmExitClientEdit, [] {});
                shot("warning");
                alertScreenBuild(*core, Label::FirstLoginConfigureProfile);
                shot("alert");
                alertScreenRemove(*core);
                walk({Screen::ClosedOrder});
                shot("card");
                walk({Screen::DeliveryDate});
                shot("date");
                // All of one kind side by side, two rows, at most 540 pixels wide each.
                const int columns = 6;
                // Widths up to 540 keep their size. At 1440 the scale is 0.375, so a 1440 by 2560
                // window becomes a cell of 540 by 960.
                const double scale = std::min(1.0, 540.0 / size.width);
                const int w = int(size.width * scale);
                const int h = int(size.height * scale);
                QImage all(w * columns, h * 2, QImage::Format_RGB32);
                // The eleven pictures leave one of the twelve cells empty, and the magenta marks
                // it as such.
                all.fill(Qt::magenta);
                QPainter painter(&all);
                painter.setRenderHint(QPainter::SmoothPixmapTransform);
                // Fills row by row: picture 7 goes to column 1 of the second row.
                for (std::size_t i = 0; i < sheet.size(); ++i)
                    painter.drawImage(QRect(int(i % columns) * w, int(i / columns) * h, w, h), sheet[i]);
                // Painting has to be ended before the image is saved.
                painter.end();
                all.save(stem + "sheet.png");
            }
        }
    }
}

TEST_F(ScreenKinds, RowsTakeNoTapWhileScreensSlide)
{
    walk({Screen::User});
    changeScreenTo(*core, Screen::Menu, ChangeType::Backward);
    // Late enough for the rows to exist and still within the slide, so the taps below land on real
    // rows that must ignore them.
    advance(680);
    ASSERT_TRUE(row(1));
    tapRow(row(1)); // locked: would toast
    tapRow(row(0)); // would open the order
    EXPECT_FALSE(core->dialogs.toast);
    EXPECT_TRUE(seen().opened.isEmpty());
    settle();
    // The same tap now opens the order, which shows that the slide held it back and not the row's
    // gate.
    tapRow(row(0));
    EXPECT_EQ(seen().opened, QStringList{"order"});
}
