// List rows and group headers: layouts, escaping of data, the full-label info icon, icons and controls.
#include "list_fixture.h"
#include "ui/lists/list_rows.h"
#include "ui/toast.h"

#include <QTextDocument>

namespace {
struct ListRowsTest : ListFixture {
    QString html(QQuickItem* row, const char16_t* name) { return child(row, name)->property("text").toString(); }
};
} // namespace

TEST_F(ListRowsTest, DataValuesAreEscapedAndCaseIsChangedBeforeEscaping)
{
    struct Case {
        QString data;
        QString shown; // what a reader sees
    };
    const Case cases[] = {
        {"A <b>bold</b> name", "A <b>bold</b> name"},
        {"Tom & Jerry", "Tom & Jerry"},
        {"5 < 6 > 4", "5 < 6 > 4"},
        {"<font color='red'>x</font>", "<font color='red'>x</font>"},
        {"&amp; stays as typed", "&amp; stays as typed"},
        {"\"quoted\" 'single'", "\"quoted\" 'single'"},
    };
    for (const Case& c : cases) {
        QQuickItem* row = listBuild(*core, list(),
            {.type = RowType::LabelSubLabel, .label = Markup::plain(c.data), .subLabel = Markup::plain(c.data)});
        EXPECT_EQ(Markup::raw(html(row, u"label")).plainText(), c.shown);
        EXPECT_FALSE(html(row, u"label").contains("<b>"));
        // What the text field itself lays out: Qt's own reading of the markup.
        QTextDocument document;
        document.setHtml(html(row, u"sub_label"));
        EXPECT_EQ(document.toPlainText(), c.shown);
    }
    // Headers are upper-cased before escaping, so an entity is never changed: "&amp;" does not become "&AMP;".
    QQuickItem* header = groupBuild(*core, list(), QStringLiteral("Сладки & <солени>"));
    EXPECT_EQ(child(header, u"label")->property("text").toString(), "СЛАДКИ &amp; &lt;СОЛЕНИ&gt;");
}

TEST_F(ListRowsTest, RowsStackByTypeAndHeadersKeepTheirSpacing)
{
    QQuickItem* first = groupBuild(*core, list(), "first");
    EXPECT_DOUBLE_EQ(first->y(), 0);
    QQuickItem* a = listBuild(*core, list(), {.type = RowType::TwoLabelsTwoSubLabels, .label = Markup::plain("a")});
    EXPECT_DOUBLE_EQ(a->y(), 96);
    EXPECT_DOUBLE_EQ(child(a, u"line")->y(), 400);
    QQuickItem* b = listBuild(*core, list(), {.type = RowType::Label, .label = Markup::plain("b")});
    EXPECT_DOUBLE_EQ(b->y(), 96 + 403);
    QQuickItem* second = groupBuild(*core, list(), "second");
    EXPECT_DOUBLE_EQ(second->y(), 96 + 403 + 153 + 75);
    QQuickItem* pulled = groupBuild(*core, list(), "pulled", 200);
    EXPECT_DOUBLE_EQ(pulled->y(), second->y() + 96 - 200 + 75);

    // A one-line name of a "two labels" row sits lower than a wrapped one.
    QQuickItem* shortName = listBuild(
        *core, list(), {.type = RowType::TwoLabelsSubLabel, .label = Markup::plain("Short"), .showFullLabel = true});
    EXPECT_DOUBLE_EQ(child(shortName, u"label")->y(), 50);
    QQuickItem* longName = listBuild(*core, list(),
        {.type = RowType::TwoLabelsSubLabel,
            .label = Markup::plain("A very long product name that cannot fit on one line of the row at all"),
            .showFullLabel = true});
    EXPECT_DOUBLE_EQ(child(longName, u"label")->y(), 30);
}

TEST_F(ListRowsTest, TheInfoIconShowsOnlyWhenATextIsCutAndToastsTheWholeTexts)
{
    const QString longText = QString("Very long caption ").repeated(6);
    struct Case {
        QString label;
        QString subLabel;
        bool iconShown;
        QString toast;
    };
    const Case cases[] = {
        {"Fits", "fits too", false, {}},
        {longText, "fits", true, longText},
        {"Fits", "one\ntwo\nthree", true, "one\ntwo\nthree"},
        {longText, longText, true, longText + "\n***\n" + longText},
    };
    for (const Case& c : cases) {
        QQuickItem* row = listBuild(*core, list(),
            {.type = RowType::LabelSubLabel,
                .label = Markup::plain(c.label),
                .subLabel = Markup::plain(c.subLabel),
                .showFullLabel = true});
        QQuickItem* info = rowIcon(row, true, 0);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->isVisible(), c.iconShown) << c.label.toStdString();
        EXPECT_EQ(child(row, u"end")->isVisible(), c.iconShown);
        if (!c.iconShown)
            continue;
        tap(centre(child(info, u"background")));
        EXPECT_EQ(toast(), c.toast);
        toastRemove(*core);
        removeItem(row);
        list()->setHeight(0);
    }
    // Screens fill their rows while their content is still hidden: a cut caption gets its icon all the same.
    content->setVisible(false);
    QQuickItem* built = listBuild(*core, list(),
        {.type = RowType::LabelSubLabel,
            .label = Markup::plain(QStringLiteral("Показване на наличност при избор на продукт")),
            .subLabel = Markup::plain(QStringLiteral("не")),
            .showFullLabel = true});
    content->setVisible(true);
    EXPECT_TRUE(rowIcon(built, true, 0)->isVisible());
    EXPECT_TRUE(child(built, u"end")->isVisible());
}

// The texts run 24 past the right icons' edge, under the end fade; a text of any length is drawn and cut there.
TEST_F(ListRowsTest, TextsRunUnderTheFadeAndATextOfAnyLengthIsCutThere)
{
    const QString name = QStringLiteral("Търговска компания ");
    for (const QString& label : {name, name.repeated(530), QString(10'000, u'W')}) {
        SCOPED_TRACE(label.size());
        listRemove(*core, list());
        QQuickItem* row = listBuild(*core, list(),
            {.type = RowType::LabelSubLabel,
                .label = Markup::plain(label),
                .subLabel = Markup::plain(label.left(40)),
                .showFullLabel = true,
                .rightIcons = {RowIcon{"next", {}}}});
        QQuickItem* right = child(row, u"right_icons");
        for (const char16_t* text : {u"label", u"sub_label"}) {
            QQuickItem* field = child(row, text);
            EXPECT_DOUBLE_EQ(field->x() + field->width(), right->x() + 24);
        }
        EXPECT_DOUBLE_EQ(child(row, u"end")->x() + 50, right->x());
        EXPECT_EQ(rowIcon(row, true, 0)->isVisible(), label != name);
        // The name is drawn, whatever its length: its ink shows between the row's start and the fade.
        const QImage picture = shot();
        const QColor ink = child(row, u"label")->property("color").value<QColor>();
        int inked = 0;
        for (int x = 20; x < right->x() - 60; x += 3)
            for (int y = 30; y < 90; y += 3)
                inked += picture.pixelColor(row->mapToScene(QPointF(x, y)).toPoint()) == ink;
        EXPECT_GT(inked, 10);
        if (label == name)
            continue;
        tap(centre(child(rowIcon(row, true, 0), u"background")));
        EXPECT_TRUE(toast().startsWith(label.left(100)));
        toastRemove(*core);
    }
}

// A "sub label" row takes the height of the sub label it shows, however many lines its text has.
TEST_F(ListRowsTest, ASubLabelRowIsAsHighAsTheTextItShows)
{
    QString lines;
    for (int i = 0; i < 1500; ++i)
        lines += QStringLiteral("line %1<br>").arg(i);
    QQuickItem* row = listBuild(*core, list(), {.type = RowType::SubLabel, .subLabel = Markup::raw(lines)});
    QQuickItem* subLabel = child(row, u"sub_label");
    EXPECT_DOUBLE_EQ(child(row, u"line")->y(), subLabel->property("contentHeight").toDouble() + 60);
}

TEST_F(ListRowsTest, IconsKeepTheirNumbersAndActOnTheirOwnNotTheRow)
{
    QStringList events;
    QQuickItem* row = listBuild(*core, list(),
        {.type = RowType::Label,
            .label = Markup::plain("row"),
            .onTap = [&] { events << "row"; },
            .leftIcons = {RowIcon{"edit", [&] { events << "edit"; }}},
            .rightIcons = {RowIcon{"delete", [&] { events << "delete"; }}, std::nullopt,
                RowIcon{"next", [&] { events << "next"; }}}});
    EXPECT_NE(rowIcon(row, true, 0), nullptr);
    EXPECT_EQ(rowIcon(row, true, 1), nullptr);
    ASSERT_NE(rowIcon(row, true, 2), nullptr);
    tap(centre(child(rowIcon(row, true, 2), u"background")));
    tap(centre(child(rowIcon(row, true, 0), u"background")));
    tap(centre(child(rowIcon(row, false, 0), u"background")));
    tap(at(400, 150 + 75));
    EXPECT_EQ(events, (QStringList{"next", "delete", "edit", "row"}));
    // The texts run from after the left icons to under the end fade.
    EXPECT_GT(child(row, u"label")->x(), 150);
    EXPECT_LT(child(row, u"label")->x() + child(row, u"label")->width(), 1080 - 2 * 150 + 30);

    // Refilling keeps the icons but gives them the new actions.
    listSet(*core, row,
        {.type = RowType::Label,
            .label = Markup::plain("again"),
            .onTap = [&] { events << "row2"; },
            .leftIcons = {RowIcon{"edit", [&] { events << "edit2"; }}},
            .rightIcons = {RowIcon{"delete", [&] { events << "delete2"; }}, std::nullopt, RowIcon{"next"}}});
    events.clear();
    tap(centre(child(rowIcon(row, false, 0), u"background")));
    tap(at(400, 150 + 75));
    EXPECT_EQ(events, (QStringList{"edit2", "row2"}));
    EXPECT_EQ(html(row, u"label"), "again");

    // A press that slides off the row before lifting does nothing.
    events.clear();
    press(at(400, 225));
    move(at(400, 600));
    release(at(400, 600));
    EXPECT_TRUE(events.isEmpty());

    // Data that lacks an icon hides it, so it offers nothing left from the data before; the next data shows it.
    listSet(*core, row, {.type = RowType::Label, .label = Markup::plain("short"), .rightIcons = {RowIcon{"delete"}}});
    EXPECT_FALSE(rowIcon(row, true, 2)->isVisible());
    events.clear();
    tap(centre(child(rowIcon(row, true, 2), u"background")));
    EXPECT_TRUE(events.isEmpty());
    listSet(*core, row,
        {.type = RowType::Label,
            .label = Markup::plain("long"),
            .rightIcons = {RowIcon{"delete"}, std::nullopt, RowIcon{"next", [&] { events << "next3"; }}}});
    tap(centre(child(rowIcon(row, true, 2), u"background")));
    EXPECT_EQ(events, QStringList{"next3"});
}

TEST_F(ListRowsTest, ARadioButtonChosenCannotBeTappedAgainAndCheckboxesFlip)
{
    QList<int> chosen;
    std::vector<QQuickItem*> rows;
    for (int i = 0; i < 3; ++i)
        rows.push_back(listBuild(*core, list(),
            {.type = RowType::Label,
                .label = Markup::plain(QString::number(i)),
                .control = RowControl::RadioButton,
                .selected = i == 0,
                .onSelect = [&chosen, i](bool) { chosen << i; }}));
    tap(centre(rowControl(rows[0])));
    EXPECT_TRUE(chosen.isEmpty());
    tap(centre(rowControl(rows[2])));
    EXPECT_EQ(chosen, QList<int>{2});
    EXPECT_FALSE(rowControlSelected(rows[0]));
    EXPECT_TRUE(rowControlSelected(rows[2]));
    EXPECT_TRUE(child(rowControl(rows[2]), u"selected")->isVisible());
    EXPECT_FALSE(child(rowControl(rows[0]), u"selected")->isVisible());

    QList<bool> states;
    QQuickItem* box = listBuild(*core, list(),
        {.type = RowType::Label,
            .label = Markup::plain("box"),
            .control = RowControl::Checkbox,
            .onSelect = [&](bool on) { states << on; }});
    tap(centre(rowControl(box)));
    tap(centre(rowControl(box)));
    press(centre(rowControl(box)));
    release(at(100, 1500)); // released outside: unchanged
    EXPECT_EQ(states, (QList<bool>{true, false}));
    EXPECT_FALSE(rowControlSelected(box));

    // The controls are drawn around their origin: a tap on the middle or the upper left of what is drawn works.
    QQuickItem* control = rowControl(box);
    tap(control->mapToScene(QPointF(0, 0)).toPoint());
    tap(control->mapToScene(QPointF(-30, -30)).toPoint());
    EXPECT_EQ(states, (QList<bool>{true, false, true, false}));

    // The rows' controls are the touch controls' own check boxes and radio buttons, logged as theirs.
    QStringList logged;
    core->hooks.addToConsole = [&logged](const QString& line) { logged << line; };
    tap(centre(rowControl(rows[1])));
    press(centre(rowControl(box)));
    release(at(100, 1500));
    EXPECT_TRUE(rowControlSelected(rows[1]));
    EXPECT_FALSE(rowControlSelected(rows[2]));
    EXPECT_TRUE(logged.contains(QStringLiteral("Radio button: mouse up"))) << logged.join(u'|').toStdString();
    EXPECT_TRUE(logged.contains(QStringLiteral("Checkbox: release outside"))) << logged.join(u'|').toStdString();
}
