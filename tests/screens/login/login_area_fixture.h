// The sign-in, menu and settings screens running on the screen framework, on a virtual clock, with a given
// deployment and login answer. Operations are recorded instead of sent; input goes through real events.
#pragma once

#include "core/core.h"
#include "core/settings/deployment_settings.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/platform.h"
#include "platform/tween.h"
#include "screens/login/login_area.h"
#include "screens/login/login_data_fixture.h"
#include "ui/display_layers.h"
#include "ui/lists/scrolling.h"
#include "ui/navigation.h"

#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

struct LoginAreaFixture : ::testing::Test {
    QQuickWindow window;
    Clock clock{Clock::Mode::Virtual};
    Tweens tweens{clock};
    Symbols symbols;
    Stage* stage = nullptr;
    Platform platform;
    std::shared_ptr<DeploymentSettings> settings = std::make_shared<DeploymentSettings>();
    std::unique_ptr<Core> core;
    int loadingShown = 0;

    void SetUp() override
    {
        settings->demo = {QStringLiteral("tester"), QStringLiteral("from-settings"), QStringLiteral("DEMO")};
        window.resize(540, 960);
        stage = new Stage(window.contentItem());
        stage->setSize(QSizeF(540, 960));
        platform.clock = &clock;
        platform.tweens = &tweens;
        platform.stage = stage;
        platform.symbols = &symbols;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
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
        if (withLoginData)
            core->dataControls[Operation::Login].result.load_string(loginDataFixture);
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
    QString toastText() const
    {
        QQuickItem* toast = core->dialogs.toast;
        QQuickItem* label = toast ? child(toast, u"label") : nullptr;
        return label ? Markup::raw(label->property("text").toString()).plainText() : QString();
    }
    QString field(const char* name) const
    {
        QQuickItem* input = named(QString::fromLatin1(name) + QStringLiteral("/label"));
        return input ? input->property("text").toString() : QString();
    }
    // The operation that the last send built.
    Operation sentOperation() const { return static_cast<Operation>(core->link.currentDataControl); }
};
