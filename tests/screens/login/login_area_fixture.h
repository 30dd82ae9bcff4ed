// The sign-in, menu and settings screens running on the screen framework, on a virtual clock, with a given
// deployment and login answer. Operations are recorded instead of sent; input goes through real events.
#pragma once

#include "core/core.h"
#include "core/settings/deployment_settings.h"
#include "screens/login/login_area.h"
#include "screens/login/login_data_fixture.h"
#include "server/login_data.h"
#include "ui/action_bar.h"
#include "ui/display_layers.h"
#include "ui/lists/list_rows.h"
#include "ui/lists/scrolling.h"
#include "ui/lists/searchable_list.h"
#include "ui/navigation.h"
#include "ui/ui_fixture.h"

#include <QTest>
#include <gtest/gtest.h>
#include <memory>

struct LoginAreaFixture : uitest::StageFixture {
    std::shared_ptr<DeploymentSettings> settings = std::make_shared<DeploymentSettings>();
    int loadingShown = 0;

    void SetUp() override
    {
        settings->demo = {QStringLiteral("tester"), QStringLiteral("from-settings")};
        stageSetUp();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // The drawn items go while the application object they may still reach is alive: the members die in reverse
    // order, the application object before the window.
    void TearDown() override
    {
        delete stage;
        stage = nullptr;
        core.reset();
    }

    // A fresh application object with the login answer of the fixture stored, as after a login.
    void start(bool withLoginData = true)
    {
        core = std::make_unique<Core>(platform, settings);
        loginAreaRegister(core->navigation.screensList);
        loginAreaWire(*core);
        // The operation is only recorded: its request stays built for the test to read.
        core->hooks.showLoading = [this](bool) { ++loadingShown; };
        stageCalculateUiRatio(*core);
        displayLayersBuild(*core);
        if (withLoginData) {
            core->dataControls[Operation::Login].result.load_string(loginDataFixture);
            loginDataIndex(*core);
        }
    }

    // A slide ends after 0.7 s; a rebuild in place at once.
    void go(Screen screen, ChangeType type = ChangeType::Forward)
    {
        core->navigation.nextScreen = screen;
        core->navigation.changeScreenType = type;
        changeScreen(*core);
        clock.advance(1000);
    }

    void settle() { clock.advance(5000); }

    QQuickItem* named(const QString& path) const { return child(core->navigation.currentScreenSubContainer, path); }
    QPoint centreOf(QQuickItem* item) const
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }
    void tap(QQuickItem* item)
    {
        ASSERT_NE(item, nullptr);
        QTest::mouseClick(&window, Qt::LeftButton, {}, centreOf(item));
        clock.advance(50);
    }
    void type(const QString& text)
    {
        for (const QChar c : text) {
            const int code = c == QLatin1Char(' ') ? Qt::Key_Space : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Press, &window, Qt::Key(code), QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, &window, Qt::Key(code), QString(c), Qt::NoModifier);
        }
    }
    void key(Qt::Key k)
    {
        QTest::keyClick(&window, k);
        settle();
    }
    QString field(const char* name) const
    {
        QQuickItem* input = named(QString::fromLatin1(name) + QStringLiteral("/label"));
        return input ? input->property("text").toString() : QString();
    }
    // The shown list's row of a data index, and its texts as a reader sees them.
    QQuickItem* row(int index) const { return searchableListRowItem(*core, index); }
    QString rowText(int index, const char* part = "label") const
    {
        QQuickItem* item = row(index);
        return shownPlain(item ? child(item, QString::fromLatin1(part)) : nullptr);
    }
    QStringList rowTexts() const
    {
        QStringList texts;
        for (int i = 0; i < searchableListShownCount(*core); ++i)
            texts << rowText(searchableListIndexAt(*core, i));
        return texts;
    }
    // A static list's row by its name.
    QQuickItem* rowNamed(const QString& name) const
    {
        QQuickItem* list = core->navigation.currentScrollContainer;
        return list ? child(list, name) : nullptr;
    }
    void tapRow(QQuickItem* item)
    {
        ASSERT_NE(item, nullptr);
        QTest::mouseClick(&window, Qt::LeftButton, {}, item->mapToScene(QPointF(400, item->height() / 2)).toPoint());
        clock.advance(50);
    }
    void tapControl(QQuickItem* item)
    {
        ASSERT_NE(item, nullptr);
        tap(rowControl(item));
    }
    // Icons are drawn to the left of their origin.
    void tapIcon(QQuickItem* icon)
    {
        ASSERT_NE(icon, nullptr);
        QTest::mouseClick(
            &window, Qt::LeftButton, {}, icon->mapToScene(QPointF(-icon->width() / 2, icon->height() / 2)).toPoint());
        clock.advance(50);
    }
    void tapBarIcon(const char* name) { tapIcon(actionBarIcon(*core, QString::fromLatin1(name))); }

    // The operation that the last send built.
    Operation sentOperation() const { return core->link.currentDataControl; }
};
