// The account configuration step and the switches it brings, and what server errors show.
#include "core/tables/screens.h"
#include "core/texts/messages.h"
#include "server/account_config.h"
#include "server/operation_loader.h"
#include "server/request_builder.h"
#include "server/server_errors.h"
#include "server/settings_store.h"
#include "server/xml_text.h"
#include "server_fixture.h"

namespace {

// Checks the configuration step that runs ahead of an operation, and how error answers turn into
// messages, questions and actions. Some tests script the configuration server and send a whole
// operation; others parse an answer themselves and pass it to notificationActions or read the
// switches from it. What the user would see is collected in m_shown, which loops reset before each
// round so that its counts belong to one case.
class AccountConfig : public ServerTest { };

// Returns the same draw on every call, which makes a result that depends on chance predictable.
class FixedRandom final : public RandomSource {
public:
    explicit FixedRandom(double value)
        : m_value(value)
    {
    }
    double next() override { return m_value; }

private:
    double m_value;
};

TEST_F(AccountConfig, AnswerWithoutConfigurationKeepsThePreviousOne)
{
    m_core->login.username = QStringLiteral("ivan");
    m_servers->config
        = [this](const ReceivedRequest&) { return ScriptedReply::xml(configAnswer(QStringLiteral("27=1"))); };
    // Sending an operation fetches the configuration first, which is how switch 27 becomes active
    // here.
    send(Operation::GetProductDetails);
    ASSERT_TRUE(switchOn(*m_core, Switch::Offers));
    // Kept from the good configuration, to prove below that a bad answer does not overwrite it.
    const QString address = m_core->session.aspDataControlUrl.value_or(QString());

    // All three are well-formed XML, so only the structure can give them away: the first two have
    // no c element, and the third has one under the wrong root.
    const std::vector<QByteArray> notConfigurations = {"<data/>", "<data><other/></data>", "<html><c/></html>"};
    for (const QByteArray& answer : notConfigurations) {
        SCOPED_TRACE(answer.constData());
        m_shown = Shown{};
        // The handler stays installed after the round ends, so it holds its own copy of the
        // answer.
        m_servers->config = [answer](const ReceivedRequest&) { return ScriptedReply::xml(answer); };
        // The count is taken per round, because the first good request has already reached the
        // business server.
        const int businessBefore = m_servers->count("business");
        send(Operation::GetProductDetails);
        ASSERT_EQ(m_shown.errors.size(), 1u);
        EXPECT_EQ(m_shown.errors.front(), static_cast<int>(Message::OnlineDatabaseWrongFormat));
        EXPECT_EQ(m_servers->count("business"), businessBefore) << "the operation goes no further";
        EXPECT_TRUE(switchOn(*m_core, Switch::Offers));
        EXPECT_EQ(m_core->session.aspDataControlUrl.value_or(QString()), address);
    }
    // The stored copy is the good one too.
    restart();
    // No operation is sent after the restart, so the switch found below comes from the stored
    // configuration and not from a new answer.
    m_core->login.username = QStringLiteral("ivan");
    sharedObjectGetData(*m_core);
    EXPECT_TRUE(switchOn(*m_core, Switch::Offers));
}

TEST_F(AccountConfig, TheLoginIsRebuiltWithTheFreshConfiguration)
{
    m_core->login.username = QStringLiteral("ivan");
    m_core->login.password = QStringLiteral("kavir47");
    m_servers->config
        = [this](const ReceivedRequest&) { return ScriptedReply::xml(configAnswer(QStringLiteral("55=1"))); };
    // The request case adds just the credentials, so the fields checked below come from
    // requestAddCredentials or from the sending itself.
    m_core->dataControls[Operation::Login].requestCase
        = [](Core& core, OperationRequest& request) { requestAddCredentials(core, request.fields); };
    send(Operation::Login);
    // The configuration request goes out before the login, so the login is the last one received
    // and the configuration the first.
    const ReceivedRequest& login = m_servers->received.back();
    EXPECT_EQ(login.fields.value(QStringLiteral("sa")), QStringLiteral("true"));
    EXPECT_EQ(login.fields.value(QStringLiteral("spgroup")), QStringLiteral("true"));
    // Comparing encrypted values works only as long as the same core encrypts the same text to the
    // same result.
    EXPECT_EQ(login.fields.value(QStringLiteral("d")), dataControlEncrypt(*m_core, QStringLiteral("SRV/DEMO")));
    // The configuration request itself carries the device and the account, and no session or password.
    const ReceivedRequest& config = m_servers->received.front();
    EXPECT_EQ(config.fields.value(QStringLiteral("u")), QStringLiteral("ivan"));
    EXPECT_EQ(config.fields.value(QStringLiteral("av")), QStringLiteral("1003056"));
    // Tests for the presence of the field, so even an empty session or password would fail.
    EXPECT_FALSE(config.fields.contains(QStringLiteral("sid")));
    EXPECT_FALSE(config.fields.contains(QStringLiteral("p")));
}

TEST_F(AccountConfig, SwitchesActOnTheirValue)
{
    // The configuration is put straight into the result, without a server. Switch 40 comes first
    // with "0" and then with "1", so a lookup that stopped at the first entry would report it off.
    xmlParseInto(m_core->dataControls[Operation::AccountConfig].result,
        QStringLiteral("<data><c><ss><s i=\"27\" v=\"1\"/><s i=\"2\" v=\"0\"/><s i=\"12\" v=\"0\"/>"
                       "<s i=\"40\" v=\"0\"/><s i=\"40\" v=\"1\"/></ss></c></data>"));
    EXPECT_TRUE(switchOn(*m_core, Switch::Offers));
    EXPECT_TRUE(switchOn(*m_core, Switch::SpecificDiscountsLocked)) << "switch 2 acts on \"0\"";
    EXPECT_FALSE(switchOn(*m_core, Switch::TransferOrders));
    EXPECT_TRUE(switchOn(*m_core, Switch::MinimumPackingCheck)) << "listed twice, once \"1\"";
    EXPECT_FALSE(switchOn(*m_core, Switch::EndDateForPaymentLocked)) << "an absent switch 1 leaves the row open";
    EXPECT_FALSE(switchOn(*m_core, Switch::Messages));
}

// One error element with its outcome. Each row expects exactly one of the three: a fixed message,
// the generic dialog with the server's text, or a question.
struct ErrorCase {
    const char* error;
    int message; // -1: none
    QString generic; // the generic dialog's text, when shown
    bool question;
};

TEST_F(AccountConfig, ServerErrorsShowWhatTheirTypeAndCodeAsk)
{
    // The type decides as well as the code: 30 gives a fixed message for asp but the server's own
    // text for php. The codes "x1", " 32" and "+32" must not count as numbers; a lenient parser
    // such as strtol would read the last two as 32 and report a wrong password.
    const std::vector<ErrorCase> cases = {
        {"<error type=\"asp\" code=\"32\"><info>x</info></error>", static_cast<int>(Message::WrongPassword), {}, false},
        {"<error type=\"asp\" code=\"30\"/>", static_cast<int>(Message::OrderRemoved), {}, false},
        {"<error type=\"php\" code=\"30\"><info>Друго</info></error>", -1, QStringLiteral("Друго"), false},
        {"<error type=\"asp\" code=\"x1\"><info>Без код</info></error>", -1, QStringLiteral("Без код"), false},
        {"<error type=\"asp\" code=\" 32\"><info>Блан</info></error>", -1, QStringLiteral("Блан"), false},
        {"<error type=\"asp\" code=\"+32\"><info>Знак</info></error>", -1, QStringLiteral("Знак"), false},
        {"<error type=\"asp\" code=\"1\" arg0=\"Сок &amp; &lt;вода&gt;\" arg1=\"30001\"/>", -1, {}, true},
        {"<error type=\"asp\" code=\"139\"><info>C-77</info></error>", -1, {}, true},
        {"<error type=\"other\" code=\"32\"><info>Чуждо</info></error>", -1, QStringLiteral("Чуждо"), false},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.error);
        m_shown = Shown{};
        pugi::xml_document answer;
        // The error is wrapped in a data root, as in a real answer, and decoded as UTF-8 because
        // of the Cyrillic texts.
        ASSERT_TRUE(
            xmlParseInto(answer, QStringLiteral("<data>") + QString::fromUtf8(c.error) + QStringLiteral("</data>")));
        notificationActions(*m_core, answer);
        if (c.message >= 0) {
            ASSERT_EQ(m_shown.errors.size(), 1u);
            EXPECT_EQ(m_shown.errors.front(), c.message);
        } else {
            EXPECT_TRUE(m_shown.errors.empty());
        }
        if (!c.generic.isEmpty()) {
            ASSERT_EQ(m_shown.errorTexts.size(), 1u);
            EXPECT_EQ(m_shown.errorTexts.front(), c.generic);
        }
        EXPECT_EQ(m_shown.warnings.size(), c.question ? 1u : 0u);
    }
    // Left behind by the row with code 139, whose info text is the id of the existing customer;
    // the row after it does not clear it.
    EXPECT_EQ(m_core->clientAdmin.existingCustomerId, QStringLiteral("C-77"));

    // "Yes" to the lot question moves that product's line to automatic lots.
    QString product;
    // The hook only notes the id it is given, which must be arg1 and not the product name in arg0.
    m_core->hooks.setProductLotToAutomatically = [&product](const QString& id) { product = id; };
    pugi::xml_document lot;
    xmlParseInto(lot, QStringLiteral("<data><error type=\"asp\" code=\"1\" arg0=\"Сок\" arg1=\"30001\"/></data>"));
    notificationActions(*m_core, lot);
    // Plays the user's "Yes" by calling the action stored with the question just raised.
    m_shown.warningConfirm();
    EXPECT_EQ(product, QStringLiteral("30001"));
}

TEST_F(AccountConfig, AddressNotFoundAlwaysEndsTheLoadingAndLeavesOnlyTheNoteScreen)
{
    pugi::xml_document answer;
    xmlParseInto(answer, QStringLiteral("<data><error type=\"php\" code=\"167\"/></data>"));
    // The same answer is handled on both screens, so any difference comes from the current screen
    // alone.
    for (const Screen screen : {Screen::Note, Screen::Menu}) {
        m_shown = Shown{};
        m_core->navigation.currentScreen = screen;
        notificationActions(*m_core, answer);
        EXPECT_EQ(m_shown.loadingHidden, 1);
        EXPECT_EQ(m_shown.toasts.size(), 1u);
        // Only the note screen is left, and by a single step back; on the menu the user stays in
        // place.
        EXPECT_EQ(m_shown.backs, screen == Screen::Note ? 1 : 0);
        // The toast is the whole notice, with no dialog on top of it.
        EXPECT_TRUE(m_shown.errors.empty() && m_shown.errorTexts.empty());
    }
}

TEST_F(AccountConfig, UpdatePromptKeepsTheAddressAndOpensIt)
{
    QUrl opened;
    m_core->hooks.openInBrowser = [&opened](const QUrl& url) { opened = url; };
    std::function<void()> button;
    // Keeps the button's action instead of showing a dialog, so the test can press it several
    // times.
    m_core->hooks.showErrorText = [&button](const Markup&, const Markup&, std::optional<Label>,
                                      std::function<void()> onButton) { button = std::move(onButton); };
    pugi::xml_document answer;
    xmlParseInto(answer,
        QStringLiteral("<data><error type=\"php\" code=\"1\"><info>https://example.com/app?v=3</info></error></data>"));
    notificationActions(*m_core, answer);
    // Calling an empty std::function throws, so the test stops here if no button was offered.
    ASSERT_TRUE(button);
    // The pair joined to the address is a number from 1 to 10 on both sides, whatever the draw.
    const std::vector<std::pair<double, QString>> draws{{0.0, QStringLiteral("1=1")}, {0.05, QStringLiteral("1=1")},
        {0.31, QStringLiteral("4=4")}, {0.999999, QStringLiteral("10=10")}};
    for (const auto& [draw, pair] : draws) {
        // The source is replaced after the button was created, so the draw has to happen at the
        // press.
        m_core->random = std::make_unique<FixedRandom>(draw);
        button();
        // The pair is joined with "&" because the address already has a query. Comparing the whole
        // address also shows that pairs from earlier presses do not pile up.
        EXPECT_EQ(opened, QUrl(QStringLiteral("https://example.com/app?v=3&") + pair)) << draw;
    }
}

} // namespace
