// This area's result handlers: where the login answer leads, the custom property chain and the payment notice.
#include "core/tables/screens.h"
#include "core/texts/messages.h"
#include "server/login_data.h"
#include "server/operation_loader.h"
#include "server/result_handlers.h"
#include "server/xml_text.h"
#include "server_fixture.h"

namespace {

// The base fixture gives the rows of the operation table a counting handler; this one then
// registers the real handlers, so the tests judge navigation, session flags and dialogs instead of
// m_handled.
class ResultHandlers : public ServerTest {
protected:
    void SetUp() override
    {
        // The base set-up must run first because it makes m_core. Both lines after it act on that
        // one Core, so a test that called restart() here would lose the registration and the
        // notice counter.
        ServerTest::SetUp();
        serverResultHandlersRegister(*m_core);
        m_core->hooks.editedClientObjectDataSend = [this] { ++notices; };
    }
    int notices = 0;
};

TEST_F(ResultHandlers, TheLoginAnswerLeadsWhereItsSenderAsked)
{
    // Client C1 owns object O1 and client C2 owns O2, so a look-up by object id has two different
    // parents to tell apart.
    m_servers->business = [](const ReceivedRequest&) {
        return ScriptedReply::xml("<data><s si=\"1\" spi=\"2\">Иван</s><mus><mu i=\"1\">бр.</mu></mus>"
                                  "<cls><c i=\"C1\"><n>Смарт &amp; Фреш</n><os><o i=\"O1\"><n>Обект 1</n></o></os></c>"
                                  "<c i=\"C2\"><os><o i=\"O2\"/></os></c></cls></data>");
    };
    // The fixture's changeScreen hook copies nextScreen into currentScreen, so setting the pair by
    // hand is enough to see whether the handler asked for the change.
    m_core->navigation.currentScreen = Screen::Login;
    m_core->navigation.nextScreen = Screen::Menu;
    m_core->navigation.changeScreenType = ChangeType::Forward;
    send(Operation::Login);
    EXPECT_EQ(m_core->navigation.currentScreen, Screen::Menu);
    EXPECT_TRUE(m_core->session.checkPermissions);
    EXPECT_EQ(QString::fromUtf8(loginSalesperson(*m_core).attribute("spi").value()), QStringLiteral("2"));
    // Its lists are indexed by id; an object's client is two levels up.
    EXPECT_STREQ(loginEntry(*m_core, LoginList::MeasureUnits, QStringLiteral("1")).text().get(), "бр.");
    // The returned node still sits in the answer's tree: from O1 the first parent is the os list
    // and the second is the c element whose i is C1.
    const pugi::xml_node object = loginEntry(*m_core, LoginList::Objects, QStringLiteral("O1"));
    EXPECT_STREQ(object.parent().parent().attribute("i").value(), "C1");
    EXPECT_TRUE(loginEntry(*m_core, LoginList::Objects, QStringLiteral("O2")));
    // An id that is not in the answer gives an empty node, which converts to false.
    EXPECT_FALSE(loginEntry(*m_core, LoginList::Clients, QStringLiteral("C9")));

    // After an object edit the login data is reloaded past the cache; the handler goes back and sends the notice.
    m_core->navigation.screensHistoryList = {Screen::Menu, Screen::ClientsObjects};
    m_core->navigation.currentScreen = Screen::EditObject;
    // This call does not wait as send() does, so settle() must follow before the screen, the
    // message and the counter are read.
    dataControlRefresh2(*m_core, Operation::Login, false);
    settle();
    EXPECT_EQ(m_core->navigation.currentScreen, Screen::ClientsObjects);
    EXPECT_EQ(m_shown.errors.back(), static_cast<int>(Message::ObjectEdited));
    EXPECT_EQ(notices, 1);
}

TEST_F(ResultHandlers, CustomPropertyValuesOfTheFirstPropertyBringTheSecondsToo)
{
    // The counter is also written into the reply: the first request gets V1 with id 1, the second
    // V2 with id 2. The values therefore show which request filled which row.
    int sent = 0;
    m_servers->business = [&sent](const ReceivedRequest&) {
        ++sent;
        return ScriptedReply::xml(
            QStringLiteral("<data><cp d_value=\"V%1\" d_desc=\"Стойност\" d_value_id=\"%1\"/></data>")
                .arg(sent)
                .toUtf8());
    };
    m_core->navigation.currentScreen = Screen::OpenWarehouseReceipt;
    m_core->navigation.nextScreen = Screen::CustomPropertyValues;
    m_core->clientAdmin.currentCustomProperty = CustomProperty::TypeOfExpenditure;
    send(Operation::GetCustomPropertyValues);
    // The second request is started by the handling of the first answer, so the test waits once
    // more before it counts both.
    settle();
    EXPECT_EQ(sent, 2);
    // The second property is fetched on the way, yet the current one must still be the one the
    // user opened.
    EXPECT_EQ(m_core->clientAdmin.currentCustomProperty, CustomProperty::TypeOfExpenditure);
    EXPECT_STREQ(
        m_core->customProperties.rows.at(0).dataControlResult.child("data").child("cp").attribute("d_value").value(),
        "V1");
    EXPECT_STREQ(
        m_core->customProperties.rows.at(1).dataControlResult.child("data").child("cp").attribute("d_value").value(),
        "V2");
    EXPECT_EQ(m_core->navigation.currentScreen, Screen::CustomPropertyValues);
}

TEST_F(ResultHandlers, APaymentEndsOnTheReloadedListWithItsNoticeAfterTheSlide)
{
    m_servers->business = [](const ReceivedRequest&) { return ScriptedReply::xml("<data/>"); };
    // The flag stands for a payment just made. The handler has to clear it, or the next load of
    // the list would count as another payment.
    m_core->documents.payment.createdPayment = true;
    m_core->navigation.nextScreen = Screen::UnpaidInvoicesByClient;
    send(Operation::GetUnpaidInvoices);
    EXPECT_EQ(m_core->navigation.changeScreenType, ChangeType::Backward);
    EXPECT_FALSE(m_core->documents.payment.createdPayment);
    // The notice is tied to the virtual clock, so nothing can show until the test moves the time
    // by 700 ms.
    EXPECT_TRUE(m_shown.warnings.empty());
    m_clock->advance(700);
    ASSERT_EQ(m_shown.warnings.size(), 1u);
}

TEST_F(ResultHandlers, DeletingADraftRemovesItFromTheStoredList)
{
    // The drafts list is put straight into the stored result, since the handler is to edit it
    // there without loading it again.
    xmlParseInto(m_core->dataControls[Operation::GetOrdersFromDrafts].result,
        QStringLiteral("<data><os><o i=\"D1\"/><o i=\"D2\"/></os></data>"));
    m_core->records.draftsOrder = QStringLiteral("D1");
    // This replaces the route set by the base fixture, so requests other than the deletion must
    // still get a good account configuration, or the operation would not get as far as deleting.
    m_servers->config = [this](const ReceivedRequest& r) {
        if (r.fields.value(QStringLiteral("a")) == m_settings->actionCode(Operation::DeleteOrderFromDrafts))
            return ScriptedReply::xml("<data/>");
        return ScriptedReply::xml(configAnswer());
    };
    send(Operation::DeleteOrderFromDrafts);
    const pugi::xml_node list = m_core->dataControls[Operation::GetOrdersFromDrafts].result.child("data").child("os");
    EXPECT_STREQ(list.first_child().attribute("i").value(), "D2");
    // Of D1 and D2 only D2 is left: it has moved to the front and nothing follows it.
    EXPECT_FALSE(list.first_child().next_sibling());
    EXPECT_EQ(m_shown.errors.back(), static_cast<int>(Message::OrderRemoved));
}

} // namespace
