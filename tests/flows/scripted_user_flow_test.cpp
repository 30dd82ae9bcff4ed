// The scripted user touches what it names, as a person would: an element under the loading screen is not pressed
// through it, a list row under the action bar is dragged out from under the bar first, and a row's own control is
// looked for in that row only.
#include "core/core.h"
#include "flows/flow_fixture.h"
#include "platform/display.h"
#include "platform/position.h"

#include <QJsonArray>

namespace {

const QString zora = QStringLiteral("Магазин \"Зора\" ЕООД");

class ScriptedUserFlow : public FlowTest {
protected:
    void yes() { step(QStringLiteral("tap ") + bg(Label::Yes)); }

    // The element on the stage that shows exactly `text`.
    QQuickItem* shownItem(const QString& text)
    {
        QList<QQuickItem*> pending{m_app->window().contentItem()};
        while (!pending.isEmpty()) {
            QQuickItem* item = pending.takeLast();
            if (!item->isVisible())
                continue;
            const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
            if (shownText(item) == text && m_app->window().contentItem()->contains(at))
                return item;
            pending += item->childItems();
        }
        return nullptr;
    }

    QPointF centreOf(QQuickItem* item) { return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)); }

    // The order on screen gets one line of each product, so that its rows scroll.
    void addLines(const QStringList& products)
    {
        for (const QString& product : products) {
            openProduct(product);
            step(QStringLiteral("tap @textfield"));
            step(QStringLiteral("type 2"));
            step(QStringLiteral("key enter"));
            step(QStringLiteral("wait 1500"));
            for (int i = 0; i < 3 && screen() != QLatin1String("open_order"); ++i) {
                step(QStringLiteral("key back"));
                step(QStringLiteral("wait 800"));
            }
            ASSERT_EQ(screen(), QStringLiteral("open_order")) << shown();
        }
    }
};

TEST_F(ScriptedUserFlow, ATapUnderTheLoadingScreenIsSwallowedAndTheFixGoesOn)
{
    start();
    signIn();
    chooseProfile();
    step(QStringLiteral("tap ") + bg(Label::Visit));
    ASSERT_EQ(screen(), QStringLiteral("open_visit"));
    chooseClient(zora);

    // The start waits for the device's first fix behind the loading screen, which offers its Cancel.
    step(QStringLiteral("tap ") + bg(Label::Beginning));
    yes();
    yes();
    ASSERT_TRUE(m_app->core().dialogs.loadingScreen) << shown();
    ASSERT_TRUE(m_app->manualPosition()->watching());

    // Whatever aims at the visit screen beneath fails, naming the loading screen, and leaves its Cancel alone.
    for (const QString& command : {QStringLiteral("tap ") + bg(Label::End), QStringLiteral("tap ") + bg(Label::Visit),
             QStringLiteral("tap @result"), QStringLiteral("locate ") + bg(Label::End),
             QStringLiteral("press ") + bg(Label::End)}) {
        SCOPED_TRACE(command.toStdString());
        const QJsonObject answer = run(command);
        EXPECT_FALSE(answer.value(QStringLiteral("ok")).toBool());
        EXPECT_TRUE(answer.value(QStringLiteral("error")).toString().contains(QStringLiteral("the loading screen")))
            << answer.value(QStringLiteral("error")).toString().toStdString();
        EXPECT_TRUE(m_app->core().dialogs.loadingScreen) << shown();
        EXPECT_TRUE(m_app->manualPosition()->watching());
    }
    // No finger was left down by the press that failed.
    step(QStringLiteral("dump"));
    // Its own Cancel is in reach.
    EXPECT_TRUE(run(QStringLiteral("locate ") + bg(Label::Cancel)).value(QStringLiteral("ok")).toBool());

    // The fix comes and settles: the start is stamped with it, and the end is a tap away again.
    step(QStringLiteral("now 2026-12-29T10:30:00"));
    step(QStringLiteral("position 42.7 23.33"));
    step(QStringLiteral("wait 3200"));
    EXPECT_FALSE(m_app->core().dialogs.loadingScreen) << shown();
    ASSERT_EQ(screen(), QStringLiteral("open_visit"));
    EXPECT_TRUE(showsText(QStringLiteral("2026-12-29 10:30:00"))) << shown();
    EXPECT_TRUE(m_app->core().documents.openVisit.startTime.has_value());
    step(QStringLiteral("tap ") + bg(Label::End));
    EXPECT_TRUE(showsText(bg(Label::Yes))) << shown();
}

TEST_F(ScriptedUserFlow, ARowUnderTheActionBarIsDraggedOutFromUnderItAndARowsControlIsItsOwn)
{
    start();
    signIn();
    chooseProfile();
    step(QStringLiteral("tap ") + bg(Label::Order));
    ASSERT_EQ(screen(), QStringLiteral("open_order"));
    chooseClient(zora);
    addLines({QStringLiteral("Сок \"Ябълка & Мента\" 1 л"), QStringLiteral("Минерална вода 'Горна баня' 1.5 л"),
        QStringLiteral("Кисело мляко 3.6% <Родопа> 400 г"), QStringLiteral("Сирене краве БДС 1 кг"),
        QStringLiteral("Кафе мляно \"Арабика\" 250 г")});

    // The object's row has no delete icon of its own: the client's, in the row above, is not taken for it, and no
    // question to delete anything comes.
    const QJsonObject foreign = run(QStringLiteral("tap @delete in ") + bg(Label::Object));
    EXPECT_FALSE(foreign.value(QStringLiteral("ok")).toBool());
    EXPECT_TRUE(foreign.value(QStringLiteral("error")).toString().contains(QStringLiteral("no delete in the row")))
        << foreign.value(QStringLiteral("error")).toString().toStdString();
    EXPECT_FALSE(showsText(bg(Label::Yes))) << shown();
    EXPECT_TRUE(showsText(zora.toLower())) << shown();

    // The list is dragged, slowly so that it is not thrown, until the status row lies under the add icon.
    const QJsonArray at = step(QStringLiteral("locate ") + bg(Label::Status)).value(QStringLiteral("at")).toArray();
    ASSERT_EQ(at.size(), 2);
    const int from = 800;
    step(QStringLiteral("drag 270 %1 270 %2 10000").arg(from).arg(from - (at.at(1).toInt() - 31)));
    QQuickItem* status = shownItem(bg(Label::Status));
    ASSERT_TRUE(status) << shown();
    QQuickItem* bar = m_app->core().navigation.currentActionBar;
    QQuickItem* under = m_app->stage().touchTargetAt(centreOf(status));
    ASSERT_TRUE(bar && under && bar->isAncestorOf(under)) << "the status row lies clear of the action bar";

    step(QStringLiteral("tap ") + bg(Label::Status));
    EXPECT_EQ(screen(), QStringLiteral("status")) << shown();
}

// The debt's options lie in one group inside its list: the status row has no delete icon of its own, and the note's
// in the row below is not taken for it.
TEST_F(ScriptedUserFlow, ARowOfAGroupOfRowsHasOnlyItsOwnControls)
{
    start();
    signIn();
    chooseProfile();
    step(QStringLiteral("tap @payment"));
    step(QStringLiteral("wait 900"));
    step(QStringLiteral("tap @trader"));
    step(QStringLiteral("wait 900"));
    step(QStringLiteral("tap 2000001000 | "));
    step(QStringLiteral("wait 900"));
    ASSERT_EQ(screen(), QStringLiteral("unpaid_invoice")) << shown();
    step(QStringLiteral("tap @note"));
    step(QStringLiteral("wait 900"));
    step(QStringLiteral("type Звъни преди доставка"));
    step(QStringLiteral("tap @set"));
    step(QStringLiteral("wait 900"));
    ASSERT_EQ(screen(), QStringLiteral("unpaid_invoice")) << shown();

    const QJsonObject foreign = run(QStringLiteral("tap @delete in ") + bg(Label::Status));
    EXPECT_FALSE(foreign.value(QStringLiteral("ok")).toBool());
    EXPECT_TRUE(foreign.value(QStringLiteral("error")).toString().contains(QStringLiteral("no delete in the row")))
        << foreign.value(QStringLiteral("error")).toString().toStdString();
    EXPECT_FALSE(showsText(bgInfo(Message::OrderDeleteNote))) << shown();

    step(QStringLiteral("tap @delete in звъни преди доставка"));
    EXPECT_TRUE(showsText(bgInfo(Message::OrderDeleteNote))) << shown();
}

// A row is meant by the text it shows whole: with the client "Супермаркет "Лозенец"" dragged under the tabs and
// "Супермаркет "Лозенец" 2" in view, the tap brings the first out and chooses it.
TEST_F(ScriptedUserFlow, ARowThatShowsTheWholeTextWinsOverOneInViewThatHoldsIt)
{
    start({.extra = {QStringLiteral("--clients"), QStringLiteral("40")}});
    signIn();
    chooseProfile();
    step(QStringLiteral("tap ") + bg(Label::Order));
    step(QStringLiteral("tap @client"));
    step(QStringLiteral("tap @button_2"));
    step(QStringLiteral("wait 1000"));
    const QString lozenets = QStringLiteral("Супермаркет \"Лозенец\"");
    const QJsonArray at = step(QStringLiteral("locate ") + lozenets).value(QStringLiteral("at")).toArray();
    ASSERT_EQ(at.size(), 2);
    // Slowly, so that the list is not thrown: the row ends under the tabs, its namesake with " 2" in view.
    step(QStringLiteral("drag 270 800 270 %1 10000").arg(800 - (at.at(1).toInt() - 105)));
    ASSERT_TRUE(showsText(lozenets + QStringLiteral(" 2"))) << shown();

    step(QStringLiteral("tap ") + lozenets);
    ASSERT_EQ(screen(), QStringLiteral("open_order")) << shown();
    EXPECT_TRUE(showsText(lozenets.toLower())) << shown();
}

} // namespace
