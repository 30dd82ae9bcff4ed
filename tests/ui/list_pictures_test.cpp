// With CORVANE_LIST_SHOTS=<dir>, writes pictures of rows, headers, the stepper, the search field and the date
// picker in both themes and both languages at 360 and 1440 pixels wide, for looking at them; skipped otherwise.
#include "list_fixture.h"
#include "ui/date_picker/date_picker.h"
#include "ui/lists/quantity_stepper.h"
#include "ui/lists/search_bar.h"
#include "ui/lists/searchable_list.h"

#include <QDir>

namespace {
// Left empty because the test opens a stage for each picture size itself; the inherited SetUp
// would add one more stage, even when the test is skipped.
struct ListPictures : ListFixture {
    void SetUp() override { }
};
} // namespace

TEST_F(ListPictures, RowsAndPickers)
{
    const QString dir = qEnvironmentVariable("CORVANE_LIST_SHOTS");
    if (dir.isEmpty())
        GTEST_SKIP() << "set CORVANE_LIST_SHOTS to a folder to write the pictures";
    QDir().mkpath(dir);
    // Quotes, angle brackets and ampersands are in the names on purpose: the pictures show whether
    // they come out as typed.
    const QStringList bg{"Ябълков сок „Златна есен“ 1 л", "Минерална вода <Горна баня> & лед", "Кроасан с шоколад"};
    const QStringList en{"Apple juice \"Golden autumn\" 1 l", "Mineral water <Gorna> & ice", "Chocolate croissant"};
    for (int width : {360, 1440})
        for (int theme : {0, 1})
            for (int language : {0, 1}) {
                // Both sizes are 9:16, giving 360 x 640 and 1440 x 2560. The multiplication comes
                // first, so the integer division loses nothing here.
                open(width, width * 16 / 9);
                core->user.uiTheme = theme;
                core->user.language = language;
                // open() has already put the list into the content, so without the lower z this
                // later rectangle would cover it.
                makeRectangle(content, {0, 0, 1080, 4000}, theme ? QColor("#f2f2f2") : QColor("#111111"))->setZ(-1);
                QQuickItem* bar = symbols.create("ActionBar", theme, content);
                core->navigation.currentActionBar = bar;
                const QStringList& names = language ? bg : en;
                // Every fifth row names a group and the others return an empty string. Rows 0, 5
                // and 10 take names 0, 2 and 1.
                ListDescription description{.type = RowType::LabelSubLabel, .count = 40, .groupHeader = [&](int i) {
                                                return i % 5 == 0 ? names[i % 3] : QString();
                                            }};
                // Rows 3, 7, 11 and so on get a name too long for one line, and the number given
                // to the sub label cycles through -1, 0 and 1, so that the pictures cover these
                // variants.
                description.row = [&, this](int i) {
                    const QString name
                        = names[i % 3] + (i % 4 == 3 ? QString(" extra long name").repeated(3) : QString());
                    StepperTarget target{.index = i, .productId = "P", .code = "C", .unitId = "MU1", .unitName = "pcs"};
                    return RowDescription{.type = RowType::LabelSubLabel,
                        .label = Markup::plain(name),
                        .subLabel = stepperSubLabel(
                            *core, QStringLiteral("A-%1 <x>").arg(i), i % 3 - 1, language ? "бр." : "pcs"),
                        .showFullLabel = true,
                        .rightIcons = quantityStepperIcons(*core, target)};
                };
                searchableListBuild(*core, description);
                // Put in place before searchShow, so the query is already there when the field
                // comes up.
                core->lists.searchQuery = language ? "сок" : "juice";
                searchShow(*core, false);
                // Virtual time stands still unless advanced, so whatever is due within 100 ms has
                // to be run before the grab.
                clock.advance(100);
                const QString base = QStringLiteral("%1/list-%2-%3-%4")
                                         .arg(dir)
                                         .arg(width)
                                         .arg(theme ? "light" : "dark")
                                         .arg(language ? "bg" : "en");
                // The first pass, for example, writes list-360-dark-en.png, and its second picture
                // adds "-rows" to that name.
                shot().save(base + ".png");

                // Static rows of every type, with a checkbox and a radio button, and a date picker.
                scrollRemove(*core);
                listRemove(*core, list());
                // A row counter, not a position. The label's y++ is evaluated before the control
                // reads y, so the three rows use names 0, 1 and 2 while the control sees 1, 2 and
                // 3: checkbox, radio button, checkbox.
                int y = 0;
                for (RowType type : {RowType::Label, RowType::TwoLabelsSubLabel, RowType::LabelTwoSubLabels})
                    listBuild(*core, list(),
                        {.type = type,
                            .label = Markup::plain(names[y++ % 3]),
                            .subLabel = Markup::plain("Код: 123\nЦена: 1 234,50"),
                            .showFullLabel = true,
                            .leftIcons = {RowIcon{"edit", [] {}}},
                            .control = y % 2 ? RowControl::Checkbox : RowControl::RadioButton,
                            .selected = true});
                auto* picker = new DatePicker(*core, list(), QDate(2025, 2, 28));
                // The list's height covers the rows just built, so the picker starts 20 below
                // them.
                picker->setY(list()->height() + 20);
                // The minimum falls inside the month of the chosen date, so that month has days on
                // both sides of the limit.
                picker->setMinimumDate(QDate(2025, 2, 14));
                clock.advance(100);
                shot().save(base + "-rows.png");
                delete picker;
                // The next open() adds its stage to the same window, where this one would
                // otherwise remain.
                delete stage;
            }
}
