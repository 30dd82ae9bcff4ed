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

} // namespace
