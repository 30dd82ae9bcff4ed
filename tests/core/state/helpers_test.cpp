/*
 * Runs the small text helpers and the map address builder on a Core with a default Platform, with
 * lambdas in two hooks catching the opened address and the console line.
 */
#include "core/core.h"
#include "core/helpers.h"

#include <gtest/gtest.h>

namespace {

TEST(Helpers, DiscountSignAndCapitals)
{
    Platform platform;
    Core core(platform, nullptr);
    // The symbol is the reverse of the number's sign: 5 gives a minus, -5 a plus, and 0 an empty
    // string.
    EXPECT_EQ(descountOrOverchargeSymbol(core, 5), QStringLiteral("-"));
    EXPECT_EQ(descountOrOverchargeSymbol(core, -5), QStringLiteral("+"));
    EXPECT_EQ(descountOrOverchargeSymbol(core, 0), QString());
    EXPECT_EQ(firstLetterUppercase(core, QStringLiteral("ДВЕСТА ЛЕВА")), QStringLiteral("Двеста лева"));
    EXPECT_EQ(firstLetterUppercase(core, QStringLiteral("сто")), QStringLiteral("Сто"));
    EXPECT_EQ(firstLetterUppercase(core, QString()), QString());
}

TEST(Helpers, MapQueryCannotChangeTheAddress)
{
    Platform platform;
    Core core(platform, nullptr);
    QUrl opened;
    QStringList log;
    core.hooks.openInBrowser = [&opened](const QUrl& address) { opened = address; };
    core.hooks.addToConsole = [&log](const QString& line) { log << line; };
    const QString base = QStringLiteral("https://maps.example/search");
    mapOpen(core, base, QStringLiteral("42.69, 23.32"));
    EXPECT_EQ(opened.toString(QUrl::FullyEncoded), QStringLiteral("https://maps.example/search?q=42.69%2C%2023.32"));
    EXPECT_EQ(log, QStringList{QStringLiteral("Map: open")});

    // Left unescaped, the ampersand would end the q value and the hash would start a fragment, so
    // both must stay inside the query.
    const QUrl tricky = mapSearchUrl(base, QStringLiteral("ул. Шипка 3 & 5#вход?x=1"));
    EXPECT_EQ(tricky.host(), QStringLiteral("maps.example"));
    EXPECT_FALSE(tricky.hasFragment());
    EXPECT_EQ(tricky.query(QUrl::FullyDecoded), QStringLiteral("q=ул. Шипка 3 & 5#вход?x=1"));
}

} // namespace
