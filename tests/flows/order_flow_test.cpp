// Order entry worked end to end against the stand-in: the client chosen from the picker, and a send refused
// before anything reaches the server.
#include "flows/flow_fixture.h"

namespace {

using OrderFlow = FlowTest;

TEST_F(OrderFlow, ClientFromThePickerAndAnEmptyOrderRefused)
{
    start();
    signIn();
    chooseProfile({.store = sofiaStore});
    step(QStringLiteral("tap ") + bg(Label::Order));
    ASSERT_EQ(screen(), QStringLiteral("open_order")) << shown();
    chooseClient(QStringLiteral("Магазин \"Зора\" ЕООД"));
    // The client's only object came with it.
    EXPECT_TRUE(showsText(QStringLiteral("магазин \"зора\" еоод"))) << shown();
    EXPECT_TRUE(showsText(QStringLiteral("софия - централен"))) << shown();
    step(QStringLiteral("tap @order"));
    EXPECT_TRUE(showsText(bg(Label::PleaseAddItems))) << shown();
    EXPECT_TRUE(receivedOperation(QStringLiteral("create_order_with_edit")).isEmpty());

    // The offer beside it starts without the order's client, and the order keeps it.
    step(QStringLiteral("key back"));
    step(QStringLiteral("tap ") + bg(Label::Offer));
    ASSERT_EQ(screen(), QStringLiteral("open_order"));
    EXPECT_FALSE(showsText(QStringLiteral("магазин \"зора\" еоод"))) << shown();
    step(QStringLiteral("key back"));
    step(QStringLiteral("tap ") + bg(Label::Order));
    EXPECT_TRUE(showsText(QStringLiteral("магазин \"зора\" еоод"))) << shown();

    // A restart keeps the open order as it was.
    stopApplication();
    startApplication();
    signIn();
    step(QStringLiteral("tap ") + bg(Label::Order));
    ASSERT_EQ(screen(), QStringLiteral("open_order")) << shown();
    EXPECT_TRUE(showsText(QStringLiteral("магазин \"зора\" еоод"))) << shown();
    EXPECT_TRUE(showsText(QStringLiteral("софия - централен"))) << shown();
}

} // namespace
