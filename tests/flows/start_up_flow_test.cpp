#include "flows/flow_fixture.h"

namespace {

TEST_F(FlowTest, StartsOnTheLoginScreenAgainstTheStandin)
{
    startStandin();
    startApplication();
    EXPECT_EQ(screen(), QStringLiteral("login"));
}

} // namespace
