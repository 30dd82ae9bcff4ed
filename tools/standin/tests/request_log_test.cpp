// The request log: bodies kept as sent, passwords held back in every form.
#include "standin/request_log.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace {

using standin::LoggedRequest;
using standin::RequestLog;

// A log whose guard knows one user. The tests below use this user's password as the text that must
// not come through.
RequestLog makeLog()
{
    standin::User agent;
    agent.name = QStringLiteral("demo");
    agent.password = QStringLiteral("kavir47");
    return RequestLog(standin::PasswordGuard({agent}, QStringLiteral("K7m9Ue4Bm8Oq9Lw0Gh4H")));
}

TEST(StandinRequestLog, KeepsABodyAsSentBesideItsDecodedJson)
{
    RequestLog log = makeLog();
    QStringList leaks;
    // The first amount is a string and the second a number. Decoding turns 30.10 into the number
    // 30.1, so the body text is the one place where the digits stay as they were sent.
    const QByteArray body = R"({"payments":[{"amount":"30.00"},{"amount":30.10}],"operator":"1"})";
    const QJsonObject line = log.write({.label = QStringLiteral("fiscal_receipt"), .body = body}, &leaks);
    EXPECT_TRUE(leaks.isEmpty());
    EXPECT_EQ(line.value(QStringLiteral("body")).toString(), QString::fromUtf8(body));
    const QJsonArray payments
        = line.value(QStringLiteral("json")).toObject().value(QStringLiteral("payments")).toArray();
    ASSERT_EQ(payments.size(), 2);
    EXPECT_EQ(payments.at(0).toObject().value(QStringLiteral("amount")).toString(), QStringLiteral("30.00"));
    // A body that is not JSON is kept as its text alone.
    const QJsonObject plain = log.write({.label = QStringLiteral("fiscal_receipt"), .body = "30.00"}, &leaks);
    EXPECT_EQ(plain.value(QStringLiteral("body")).toString(), QStringLiteral("30.00"));
    EXPECT_FALSE(plain.contains(QStringLiteral("json")));
}

TEST(StandinRequestLog, HidesThePasswordInFieldsAndBodies)
{
    RequestLog log = makeLog();
    QStringList leaks;
    // The field p is hidden whatever it holds, here a word that is not the password, and is not
    // reported. The field note is hidden because its value is the password, and that counts as a
    // leak named label.field.
    const QJsonObject signIn = log.write(
        {.label = QStringLiteral("login"),
            .fields = {{QStringLiteral("u"), QStringLiteral("demo")}, {QStringLiteral("p"), QStringLiteral("anything")},
                {QStringLiteral("note"), QStringLiteral("kavir47")}}},
        &leaks);
    const QJsonObject fields = signIn.value(QStringLiteral("fields")).toObject();
    EXPECT_EQ(fields.value(QStringLiteral("u")).toString(), QStringLiteral("demo"));
    EXPECT_EQ(fields.value(QStringLiteral("p")).toString(), QStringLiteral("[hidden]"));
    EXPECT_EQ(fields.value(QStringLiteral("note")).toString(), QStringLiteral("[hidden]"));
    EXPECT_EQ(leaks, QStringList{QStringLiteral("login.note")});

    // Emptied so that the comparison below sees what this write reports and nothing from the
    // sign-in.
    leaks.clear();
    const QJsonObject body
        = log.write({.label = QStringLiteral("fiscal_receipt"), .body = R"({"note":"kavir47"})"}, &leaks);
    // One password hides the whole body, not just the value around it, and the decoded JSON is
    // left out because it would show the same text again.
    EXPECT_EQ(body.value(QStringLiteral("body")).toString(), QStringLiteral("[hidden]"));
    EXPECT_FALSE(body.contains(QStringLiteral("json")));
    EXPECT_EQ(leaks, QStringList{QStringLiteral("fiscal_receipt.body")});
}

} // namespace
