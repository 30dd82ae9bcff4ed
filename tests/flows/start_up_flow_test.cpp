/*
 * Checks that a freshly started application, before any sign-in step, shows the login screen.
 */
#include "flows/flow_fixture.h"

namespace {

TEST_F(FlowTest, StartsOnTheLoginScreenAgainstTheStandin)
{
    start();
    EXPECT_EQ(screen(), QStringLiteral("login"));
}

} // namespace
