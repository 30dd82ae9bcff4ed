#include "flows/flow_fixture.h"

namespace {

// A device that cannot keep the work says so, and keeps it in memory until it can.
using DeviceStorageFlow = FlowTest;

TEST_F(DeviceStorageFlow, AFolderThatRefusesWritesIsSaidOnceAndTheChangesWaitInMemory)
{
    const QString notSaved = messageText(Message::SettingsNotSaved, languageIndex(Language::English)).info;
    start();
    signIn();
    ASSERT_EQ(screen(), QStringLiteral("menu"));
    step(QStringLiteral("storage refuses-writes"));
    step(QStringLiteral("tap Настройки"));
    step(QStringLiteral("tap Език"));
    step(QStringLiteral("tap English"));
    step(QStringLiteral("tap @set"));
    EXPECT_TRUE(showsText(notSaved)) << shown();
    step(QStringLiteral("tap OK"));
    // The next change fails too, and is not said again.
    step(QStringLiteral("tap Interface theme"));
    step(QStringLiteral("tap Light"));
    step(QStringLiteral("tap @set"));
    EXPECT_FALSE(showsText(notSaved)) << shown();

    // Room again: the next save writes what waited, so a killed application comes back with it.
    step(QStringLiteral("storage writable"));
    step(QStringLiteral("key back"));
    ASSERT_EQ(screen(), QStringLiteral("menu"));
    stopApplication();
    startApplication();
    signIn();
    EXPECT_TRUE(showsText(QStringLiteral("Settings"))) << shown();
}

TEST_F(DeviceStorageFlow, AReadOnlyFolderStillSignsInTheRememberedAgentAndKeepsTheChangesForWhenItTakesWrites)
{
    start();
    signIn({.remember = true});
    ASSERT_EQ(screen(), QStringLiteral("menu"));
    stopApplication();

    // The sign-in's own save is the first that fails: the agent is told over the menu, once.
    m_folderFault = DataFolderFault::RefusesWrites;
    startApplication();
    ASSERT_EQ(screen(), QStringLiteral("menu")) << "the remembered agent is signed in: " << shown();
    EXPECT_TRUE(showsText(bgInfo(Message::SettingsNotSaved))) << shown();
    step(QStringLiteral("tap ") + bg(Label::Ok));
    step(QStringLiteral("tap Настройки"));
    step(QStringLiteral("tap Език"));
    step(QStringLiteral("tap English"));
    step(QStringLiteral("tap @set"));
    EXPECT_FALSE(showsText(messageText(Message::SettingsNotSaved, languageIndex(Language::English)).info)) << shown();

    // The folder takes writes again before the application ends: what waited is kept on the way out.
    step(QStringLiteral("storage writable"));
    stopApplication();
    m_folderFault = DataFolderFault::None;
    startApplication();
    ASSERT_EQ(screen(), QStringLiteral("menu")) << shown();
    EXPECT_TRUE(showsText(QStringLiteral("Settings"))) << shown();
}

} // namespace
