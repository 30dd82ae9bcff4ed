// A running screen framework on a virtual clock: a window with the stage and its eight layers, the drawn
// elements, and test screens that record their builds and removes. Input goes through real mouse and key events.
#pragma once

#include "core/core.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/platform.h"
#include "platform/tween.h"
#include "test_clock.h"
#include "ui/action_bar.h"
#include "ui/display_layers.h"
#include "ui/lists/list_rows.h"
#include "ui/lists/searchable_list.h"
#include "ui/navigation.h"
#include "ui/screen_build.h"
#include "ui/theme.h"

#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace uitest {

// What the test screens did, in order: "build 1", "remove 0" ...
inline QStringList& screenLog()
{
    static QStringList log;
    return log;
}

// A test screen: a bar titled by its label and the icons the test puts in `iconsFor`.
inline std::map<Screen, std::vector<std::optional<IconEntry>>>& iconsFor()
{
    static std::map<Screen, std::vector<std::optional<IconEntry>>> icons;
    return icons;
}

// Every text shown under an item, "|" between them, for a test that looks for a text wherever it stands.
inline QString textsUnder(QQuickItem* item)
{
    if (!item)
        return {};
    QString all = item->property("text").toString();
    for (QQuickItem* child : item->childItems())
        all += u'|' + textsUnder(child);
    return all;
}

template <Screen S> void testScreenBuild(Core& core)
{
    screenLog() << QStringLiteral("build %1").arg(static_cast<int>(S));
    QQuickItem* content = screenContentCreate(core);
    actionBarBuild(core, content, Markup::plain(QString::fromLatin1(screenEntry(core.navigation.screensList, S).label)),
        iconsFor()[S]);
    screenAssemble(core, content);
}

template <Screen S> void testScreenRemove(Core& core)
{
    screenLog() << QStringLiteral("remove %1").arg(static_cast<int>(S));
    screenRemoveOld(core);
}

// A phone-sized window holding the stage, and the platform the application object is made on, on a virtual clock.
struct StageFixture : ::testing::Test {
    QQuickWindow window;
    Clock clock{Clock::Mode::Virtual, testStartsAt};
    Tweens tweens{clock};
    Symbols symbols;
    Stage* stage = nullptr;
    Platform platform;
    std::unique_ptr<Core> core;

    void stageSetUp()
    {
        window.resize(540, 960);
        stage = new Stage(window.contentItem());
        stage->setSize(QSizeF(540, 960));
        platform.clock = &clock;
        platform.tweens = &tweens;
        platform.stage = stage;
        platform.symbols = &symbols;
    }

    // Account switches as `<s i="63" v="1"/>` entries, in the account configuration answer.
    void switches(const char* entries)
    {
        const QString xml = QStringLiteral("<data><c><ss>%1</ss></c></data>").arg(QString::fromLatin1(entries));
        core->dataControls[Operation::AccountConfig].result.load_string(xml.toUtf8().constData());
    }

    // The application's texts in the user's language.
    QString text(Label label) const { return labelOf(*core, label); }
    QString messageInfo(Message message) const { return messageOf(*core, message).info; }
    // The toast on show, or empty.
    QString toastText() const
    {
        return core->dialogs.toast ? shownPlain(child(core->dialogs.toast, u"label")) : QString();
    }

    // The captions of the shown menu, each row checked to be a one-line row with nothing at its left.
    QStringList plainMenuRows()
    {
        QStringList shown;
        for (int i = 0; i < searchableListShownCount(*core); ++i) {
            QQuickItem* row = searchableListRowItem(*core, i);
            EXPECT_NE(row, nullptr) << "row " << i;
            if (!row)
                break;
            shown << shownPlain(child(row, u"label"));
            EXPECT_EQ(rowIcon(row, false, 0), nullptr) << "no icon at the left of " << shown.last().toStdString();
            EXPECT_DOUBLE_EQ(child(row, u"line")->y(), 150) << shown.last().toStdString();
        }
        return shown;
    }

    // A drawn text as a reader sees it: Text.PlainText shows its text as it stands, the other formats as markup.
    static QString shownPlain(QQuickItem* field)
    {
        if (!field)
            return {};
        const QString text = field->property("text").toString();
        return field->property("textFormat").toInt() == 0 ? text : Markup::raw(text).plainText();
    }

    // A block of lines as a reader sees it: its lines joined by line breaks, as one text of them would show.
    static QString shownLines(QQuickItem* block)
    {
        if (!block)
            return {};
        QStringList lines;
        for (const QString& line : block->property("lines").toStringList())
            lines.append(Markup::raw(line).plainText());
        return lines.join(u'\n');
    }
};

struct UiFixture : StageFixture {
    void SetUp() override
    {
        screenLog().clear();
        iconsFor().clear();
        stageSetUp();
        core = std::make_unique<Core>(platform, nullptr);
        registerScreens<Screen::Login, Screen::Menu, Screen::User, Screen::OpenOrder, Screen::Clients,
            Screen::ClosedOrder, Screen::EditClient, Screen::Note>();
        displayLayersBuild(*core);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        stage->forceActiveFocus();
    }

    void TearDown() override
    {
        // The drawn items go first: a date picker reaches the core and its tweens as it is destroyed.
        delete stage;
        stage = nullptr;
        core.reset();
        screenLog().clear();
    }

    template <Screen... S> void registerScreens()
    {
        ((screenEntry(core->navigation.screensList, S).build = &testScreenBuild<S>,
             screenEntry(core->navigation.screensList, S).remove = &testScreenRemove<S>),
            ...);
    }

    void advance(qint64 ms) { clock.advance(ms); }
    // Lets every tween and delayed step finish.
    void settle() { clock.advance(5000); }

    // Goes to `screen` with history entries for `history`, the way taps would, and lets the slides end.
    void walk(const std::vector<Screen>& path)
    {
        for (Screen s : path) {
            core->navigation.nextScreen = s;
            core->navigation.changeScreenType = s == Screen::Login ? ChangeType::Backward : ChangeType::Forward;
            changeScreen(*core);
            settle();
        }
    }

    QPoint centreOf(QQuickItem* item) const
    {
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        return centre.toPoint();
    }
    // Icons are drawn to the left of their origin.
    QPoint iconCentre(QQuickItem* icon) const
    {
        return icon->mapToScene(QPointF(-icon->width() / 2, icon->height() / 2)).toPoint();
    }
    void tap(QPoint at) { QTest::mouseClick(&window, Qt::LeftButton, {}, at); }
    void tap(QQuickItem* item) { tap(centreOf(item)); }
    void key(Qt::Key k) { QTest::keyClick(&window, k); }

    QQuickItem* dialogButton(const char* dialog, const char* button) const
    {
        QQuickItem* shown = child(core->layers.messagesContainer, QString::fromLatin1(dialog));
        return shown ? child(shown, QString::fromLatin1(button)) : nullptr;
    }
};

} // namespace uitest
