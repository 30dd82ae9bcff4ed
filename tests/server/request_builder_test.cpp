// The common request fields, the scrambling and the availability request beside the operations.
#include "core/texts/messages.h"
#include "server/availability_request.h"
#include "server/request_builder.h"
#include "server/scrambling.h"
#include "server/xml_text.h"
#include "server_fixture.h"

namespace {

class RequestBuilder : public ServerTest { };

TEST(Scrambling, RoundTripsAnyTextAndRefusesWhatIsNotScrambled)
{
    const QString key = QStringLiteral("K7q2Vx9Lm4Rt8Wz3Np6B");
    for (const QString& text : {QString(), QStringLiteral("kavir47"), QStringLiteral("SRV/DEMO"),
             QStringLiteral("парола с кирилица, по-дълга от ключа & <знаци>")}) {
        EXPECT_EQ(unscrambleText(scrambleText(text, key), key), text);
    }
    EXPECT_TRUE(scrambleText(QString(), key).isEmpty());
    EXPECT_NE(scrambleText(QStringLiteral("kavir47"), key), QStringLiteral("kavir47"));
    EXPECT_FALSE(unscrambleText(QStringLiteral("@@not base64@@"), key).has_value());
    EXPECT_FALSE(unscrambleText(QString::fromLatin1(QByteArray("\xff\xfe").toBase64()), key).has_value());
}

TEST_F(RequestBuilder, CommonFieldsComeFromTheStoredConfiguration)
{
    m_core->session.aspDataControlSession = QStringLiteral("S-9");
    dataControlSetRequest(*m_core, Operation::GetPaymentById);
    const FormFields& bare = m_core->dataControls[Operation::GetPaymentById].request.fields;
    ASSERT_EQ(bare.fields().size(), 4);
    EXPECT_EQ(bare.value(QStringLiteral("a")), m_settings->actionCode(Operation::GetPaymentById));
    EXPECT_EQ(bare.value(QStringLiteral("sa")), QStringLiteral("false"));
    EXPECT_EQ(bare.value(QStringLiteral("sid")), QStringLiteral("S-9"));
    EXPECT_EQ(bare.value(QStringLiteral("log")), QStringLiteral("false"));

    xmlParseInto(m_core->dataControls[Operation::AccountConfig].result,
        QStringLiteral("<data><c><asps sa=\"1\"/><ss><s i=\"55\" v=\"1\"/></ss><lr><r>%1</r></lr></c></data>")
            .arg(m_settings->actionCode(Operation::GetAllProducts)));
    m_core->dataControls[Operation::GetAllProducts].requestCase = [](Core& core, OperationRequest& request) {
        request.fields.set(QStringLiteral("a"), core.settings->serviceActionCodes.allProductsAlternative);
        request.fields.add(QStringLiteral("document_token"), requestDocumentToken(core));
    };
    dataControlSetRequest(*m_core, Operation::GetAllProducts);
    const FormFields first = m_core->dataControls[Operation::GetAllProducts].request.fields;
    EXPECT_EQ(first.value(QStringLiteral("sa")), QStringLiteral("true"));
    EXPECT_EQ(first.value(QStringLiteral("log")), QStringLiteral("true")) << "from the row's own code";
    EXPECT_EQ(first.value(QStringLiteral("spgroup")), QStringLiteral("true"));
    EXPECT_EQ(first.value(QStringLiteral("document_token")).size(), 50);
    // Built again unchanged, the request keeps its token, so a resend is booked once.
    dataControlSetRequest(*m_core, Operation::GetAllProducts);
    EXPECT_EQ(m_core->dataControls[Operation::GetAllProducts].request.fields.value(QStringLiteral("document_token")),
        first.value(QStringLiteral("document_token")));
    EXPECT_EQ(m_core->link.previousDataControl, Operation::GetAllProducts);
}

TEST_F(RequestBuilder, AStoredValueThatCannotBeUnscrambledShowsTheEncryptionError)
{
    EXPECT_TRUE(dataControlDecrypt(*m_core, QStringLiteral("@@@")).isEmpty());
    ASSERT_EQ(m_shown.errors.size(), 1u);
    EXPECT_EQ(m_shown.errors.front(), static_cast<int>(Message::EncryptionError));
}

TEST_F(RequestBuilder, DayOffsetsAndPeriodsUseWholeDates)
{
    m_clock->setNow(QDateTime(QDate(2026, 1, 30), QTime(10, 0)));
    EXPECT_EQ(requestDayOffsetDate(*m_core, QStringLiteral("3")), QStringLiteral("2026-02-02"));
    EXPECT_EQ(requestDayOffsetDate(*m_core, QString()), QStringLiteral("2026-01-30"));
    m_core->periods.ordersByPeriodFilter
        = {QDateTime(QDate(2026, 1, 5), QTime()), QDateTime(QDate(2026, 2, 5), QTime())};
    m_core->periods.todayDate = QDateTime(QDate(2026, 1, 29), QTime(8, 0));
    FormFields fields;
    requestAddPeriod(*m_core, fields, PeriodReport::Orders);
    EXPECT_EQ(fields.value(QStringLiteral("df")), QStringLiteral("2026-01-05"));
    EXPECT_EQ(fields.value(QStringLiteral("dt")), QStringLiteral("2026-02-05"));
}

TEST_F(RequestBuilder, AvailabilityAsksForTheVisibleRowsOnlyWhenAModeIsChosen)
{
    m_core->login.username = QStringLiteral("ivan");
    m_core->login.password = QStringLiteral("kavir47");
    m_core->session.aspDataControlUrl = m_servers->base("business");
    m_core->user.company = QStringLiteral("1");
    m_core->user.store = QStringLiteral("5");
    m_core->lists.currentVisibleScrollItems
        = {{nullptr, QVariantMap{{QStringLiteral("product_id"), QStringLiteral("30001")}}}, {nullptr, QVariant()},
            {nullptr, QVariantMap{{QStringLiteral("product_id"), QStringLiteral("30002")}}}};
    getAvailableQuantitiesCheck(*m_core);
    settle();
    EXPECT_EQ(m_servers->count("business"), 0) << "mode off";

    m_core->user.getAvailableQuantities = 2;
    m_servers->business
        = [](const ReceivedRequest&) { return ScriptedReply::xml("<data><q i=\"30001\" v=\"4\"/></data>"); };
    getAvailableQuantitiesCheck(*m_core);
    settle();
    ASSERT_EQ(m_servers->count("business"), 1);
    const FormFields& sent = m_servers->received.back().fields;
    EXPECT_EQ(sent.value(QStringLiteral("pr")), QStringLiteral("30001,30002"));
    EXPECT_EQ(sent.value(QStringLiteral("aq")), QStringLiteral("2"));
    EXPECT_FALSE(sent.contains(QStringLiteral("sid")));
    EXPECT_TRUE(m_core->dataControls[Operation::GetAvailableQuantities].result.child("data").child("q"));

    m_servers->business
        = [](const ReceivedRequest&) { return ScriptedReply::xml("<data><error type=\"asp\" code=\"5\"/></data>"); };
    getAvailableQuantitiesCheck(*m_core);
    settle();
    EXPECT_TRUE(m_core->dataControls[Operation::GetAvailableQuantities].result.child("data").child("q")) << "kept";
    EXPECT_TRUE(m_shown.errors.empty() && m_shown.errorTexts.empty());
    EXPECT_EQ(m_handled, 0);

    // A screen change cancels the request in flight; its answer is never stored.
    m_servers->business = [](const ReceivedRequest&) { return ScriptedReply::xml("<data><late/></data>"); };
    getAvailableQuantitiesCheck(*m_core);
    m_core->uiHooks.changeScreenCleanUp();
    settle();
    EXPECT_FALSE(m_core->dataControls[Operation::GetAvailableQuantities].result.child("data").child("late"));
}

} // namespace
