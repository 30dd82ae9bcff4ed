/*
 * Drives the screens for clients, objects, the registry search and the pickers by tapping rows and
 * icons, then compares what is shown and what the request holds. The form rows live in one table,
 * core->clientAdmin.vatParametersList, which value() reads and writes directly, so a test can
 * plant input before or after it opens a screen. A send runs from the bar icon through a question
 * to answerYes(), after which sentOperation() and sent() read the recorded request. Server answers
 * are played by loading XML into a data control first and then calling its successFunction, which
 * reads that XML.
 */
#include "clients_fixture.h"
#include "screens/clients/client_object_form.h"
#include "screens/clients/client_result_handlers.h"
#include "server/edit_notices.h"

namespace {

struct ClientForms : ClientsFixture {
    // Puts the same short text in nine rows, enough for the add client form to count them as
    // filled. The country is not among them, because opening that form has already chosen one. The
    // letter is lower case, which lets a test see whether a request upper-cases it.
    void fillNewClient()
    {
        for (VatField field : {VatField::CompanyName, VatField::CompanyType, VatField::CompanyAddress,
                 VatField::CompanyCity, VatField::CompanyNumber, VatField::CompanyVatNumber, VatField::LocationName,
                 VatField::LocationAddress, VatField::LocationTelephone})
            value(field) = QStringLiteral("x");
    }
};

// The two switches work in steps: with 64 alone the row stays but a tap gives a toast and no form,
// and with 46 added the row is gone. The second half covers the remove icon, which drops the
// chosen client and its object together.
TEST_F(ClientForms, HubGatesTheAddObjectRowAndClearsTheRegistryInputsAndTheChoice)
{
    struct Case {
        const char* switches;
        bool rowShown;
        bool opensForm;
    };
    for (const Case& c : {Case{"", true, true}, Case{R"(<s i="64" v="1"/>)", true, false},
             Case{R"(<s i="64" v="1"/><s i="46" v="1"/>)", false, false}}) {
        SCOPED_TRACE(c.switches);
        switches(c.switches);
        // Both values differ from the cleared state (-1 and empty), otherwise the two checks after
        // go() would pass even if the hub cleared nothing.
        core->clientAdmin.vatCountryCode = 2;
        core->clientAdmin.vatSearchNumber = QStringLiteral("123");
        go(Screen::AddClientAndObjectTypes);
        EXPECT_EQ(core->clientAdmin.vatCountryCode, -1);
        EXPECT_TRUE(core->clientAdmin.vatSearchNumber.isEmpty());
        EXPECT_EQ(core->documents.orderType, OrderType::Edit);
        // A missing row comes back as null, which is the expected outcome of the third case. The
        // ASSERT stops the test on a mismatch, and the null check then skips the tap, as there is
        // no row to tap.
        QQuickItem* add = rowNamed(QStringLiteral("add_object"));
        ASSERT_EQ(add != nullptr, c.rowShown);
        if (!add)
            continue;
        tapRow(add);
        if (!c.opensForm) {
            EXPECT_EQ(toastText(), text(Label::FeatureNotAvailableForYou));
        }
        settle();
        // A refused tap must leave the user on the hub, so the screen is compared in both outcomes
        // and not just when the form opens.
        EXPECT_EQ(core->navigation.currentScreen, c.opensForm ? Screen::AddObject : Screen::AddClientAndObjectTypes);
        // Moves away from the hub or the form, so that the next case enters the hub from another
        // screen under its own switches.
        go(Screen::Menu);
    }

    core->clientAdmin.editClient = QStringLiteral("c1");
    core->clientAdmin.editObject = QStringLiteral("o1");
    // ChangeType::None shows the hub with the client and object just written still in place, as
    // the sub label proves.
    go(Screen::AddClientAndObjectTypes, ChangeType::None);
    EXPECT_EQ(subLabel("client"), QStringLiteral("рила оод"));
    // Index 0 is the info icon, so 1 is the icon after it, here the one that asks about removal.
    // Nothing is cleared until the question is answered.
    tapRowIcon("client", 1);
    EXPECT_EQ(dialogText(), messageInfo(Message::RemoveClientAndObject));
    answerYes();
    settle();
    EXPECT_TRUE(core->clientAdmin.editClient.isEmpty());
    EXPECT_TRUE(core->clientAdmin.editObject.isEmpty());
    // Sub labels are read as shown, in lower case, which is why the expected label text is lowered
    // before comparing.
    EXPECT_EQ(subLabel("client"), text(Label::NotSelectedMasculine).toLower());
}

// Follows one new client from the refused empty form to the recorded request, including how the
// typed texts change on the way out.
TEST_F(ClientForms, NewClientStartsInBulgariaAsksOnlyWhenCompleteAndSendsItsRows)
{
    go(Screen::AddClient);
    EXPECT_EQ(subLabel("company_country"), QStringLiteral("българия"));
    // The row stores the id of the country while the label shows its name. In the login answer id
    // 3 is the second country, after id 7, so the default cannot come from taking the first entry.
    EXPECT_EQ(value(VatField::CompanyCountry), VatParameterValue(QStringLiteral("3")));
    tapBarIcon("add");
    EXPECT_EQ(toastText(), text(Label::AllMarkedFieldsRequired));

    fillNewClient();
    value(VatField::CompanyEmail) = QStringLiteral("sales@rila.bg");
    // The escaped quotes test the cleaning of the text: Рила &quot;Изток&quot; must leave as РИЛА
    // ИЗТОК, with the entities removed and not sent as upper-cased entity names.
    value(VatField::CompanyName) = QStringLiteral("Рила &quot;Изток&quot;");
    switches(R"(<s i="44" v="1"/>)");
    go(Screen::AddClient, ChangeType::None);
    // The VAT company tick hides the number and makes it optional; what was typed still travels.
    tapControl(rowNamed(QStringLiteral("vat_company")));
    settle();
    // A hidden row is not built at all, so the lookup gives null. The table entry behind it
    // remains, with canBeSet turned off, and that is why the number can still be sent.
    EXPECT_EQ(rowNamed(QStringLiteral("company_vat_number")), nullptr);
    EXPECT_FALSE(vatParameter(core->clientAdmin.vatParametersList, VatField::CompanyVatNumber).canBeSet);
    tapBarIcon("add");
    EXPECT_EQ(dialogText(), messageInfo(Message::ConfirmCreateClient));
    answerYes();
    EXPECT_EQ(sentOperation(), Operation::CreateClient);
    EXPECT_EQ(sent(Operation::CreateClient, "company_name"), QStringLiteral("РИЛА ИЗТОК"));
    EXPECT_EQ(sent(Operation::CreateClient, "company_email"), QStringLiteral("SALES@RILA.BG"));
    EXPECT_EQ(sent(Operation::CreateClient, "company_vat_number"), QStringLiteral("X"));
    // Rows of the talmuth account stay out for any other account.
    EXPECT_FALSE(core->dataControls[Operation::CreateClient].request.fields.contains(
        QStringLiteral("company_number_of_employees")));
}

// Calls the takeover directly, without the bar icon. Unlike the create request, which leaves some
// rows out, this one must hold a field for each row of the table, plus the id of the existing
// client.
TEST_F(ClientForms, TakeoverSendsEveryRowOfTheTableWithTheReportedClient)
{
    fillNewClient();
    core->clientAdmin.existingCustomerId = QStringLiteral("c77");
    go(Screen::AddClient);
    addClientScreenEditClient(*core);
    EXPECT_EQ(core->clientAdmin.editClientType, QStringLiteral("existingClient"));
    const FormFields& fields = core->dataControls[Operation::EditClient].request.fields;
    EXPECT_EQ(fields.value(QStringLiteral("customer_id")), QStringLiteral("c77"));
    // Tests for presence and not for a value, so a row left empty must still appear as a field.
    // The row name is printed to show which one is missing.
    for (const VatParameter& row : core->clientAdmin.vatParametersList)
        EXPECT_TRUE(fields.contains(QString::fromLatin1(row.name))) << row.name;
}

// First checks the name splitter alone, then plays a whole registry answer and checks the rows it
// fills.
TEST_F(ClientForms, RegistryAnswerFillsTheNewClientSplittingAtTheLastDash)
{
    struct Case {
        const char* name;
        const char* company;
        const char* type;
    };
    for (const Case& c : {Case{"Rila Ltd - limited company", "Rila Ltd", "limited company"},
             Case{"Rila - Sofia - sole trader", "Rila - Sofia", "sole trader"}, Case{"Rila", "Rila", ""}}) {
        // With two dashes the first stays in the company name: "Rila - Sofia - sole trader" gives
        // "Rila - Sofia" and "sole trader". The spaces around the dash are dropped. Without a dash
        // the whole text is the company and the type is empty.
        const auto [company, type] = vatRegistryNameSplit(QString::fromUtf8(c.name));
        EXPECT_EQ(company, QString::fromUtf8(c.company));
        EXPECT_EQ(type, QString::fromUtf8(c.type));
    }

    // The answer below has no separate city, so this planted value must be gone afterwards. If it
    // stayed, the new client would carry the city of an earlier entry.
    value(VatField::CompanyCity) = QStringLiteral("old");
    switches(R"(<s i="39" v="1"/>)");
    go(Screen::VatSearch);
    core->dataControls[Operation::VatSearch].result.load_string(
        R"(<data><c c="BG" n="831"><n>Rila &amp; Co - EOOD</n><a>Sofia 1</a></c></data>)");
    // Runs the handler on the XML loaded just above. settle() then lets the change to the add
    // client screen finish before the screen and its labels are read.
    core->dataControls[Operation::VatSearch].successFunction(*core);
    settle();
    EXPECT_EQ(core->navigation.currentScreen, Screen::AddClient);
    EXPECT_EQ(value(VatField::CompanyName), VatParameterValue(QStringLiteral("Rila & Co")));
    EXPECT_EQ(value(VatField::CompanyType), VatParameterValue(QStringLiteral("EOOD")));
    // One answer feeds two rows: country BG and number 831 are joined to BG831 for the VAT number,
    // while the company number takes 831 alone.
    EXPECT_EQ(value(VatField::CompanyVatNumber), VatParameterValue(QStringLiteral("BG831")));
    EXPECT_EQ(value(VatField::CompanyNumber), VatParameterValue(QStringLiteral("831")));
    // The name of the first object is derived from the company part of the split name, with the
    // type EOOD left out and a fixed ending added. Its address is the one the registry gave.
    EXPECT_EQ(value(VatField::LocationName), VatParameterValue(QStringLiteral("Rila & Co - обект 1")));
    EXPECT_EQ(value(VatField::LocationAddress), VatParameterValue(QStringLiteral("Sofia 1")));
    EXPECT_EQ(value(VatField::CompanyCity), VatParameterValue(QString()));
    EXPECT_EQ(subLabel("company_name"), QStringLiteral("rila & co"));
}

TEST_F(ClientForms, RegistrySearchNeedsCountryAndNumberAndSendsThemApart)
{
    go(Screen::VatSearch);
    tapRow(rowNamed(QStringLiteral("search")));
    EXPECT_EQ(toastText(), text(Label::AllMarkedFieldsRequired));
    go(Screen::VatCountryCode);
    // row(2) is a position in the picker, counted from zero. The bar icon stores the tick and
    // returns to the search screen, where the label shows both code and name.
    tapControl(row(2));
    tapBarIcon("set");
    settle();
    EXPECT_EQ(core->navigation.currentScreen, Screen::VatSearch);
    EXPECT_EQ(subLabel("country"), QStringLiteral("bg - bulgaria"));
    core->clientAdmin.vatSearchNumber = QStringLiteral("831");
    go(Screen::VatSearch, ChangeType::None);
    tapRow(rowNamed(QStringLiteral("search")));
    EXPECT_EQ(sentOperation(), Operation::VatSearch);
    // Country and number travel in separate fields here, in contrast to the joined BG831 that the
    // answer test expects in the client form.
    EXPECT_EQ(sent(Operation::VatSearch, "c"), QStringLiteral("BG"));
    EXPECT_EQ(sent(Operation::VatSearch, "n"), QStringLiteral("831"));
}

TEST_F(ClientForms, ThePickersLogTheirListBuildAndEverySetEvenWithNothingChosen)
{
    const std::pair<Screen, QString> pickers[] = {{Screen::VatCountryCode, QStringLiteral("VAT country code screen")},
        {Screen::Country, QStringLiteral("Country screen")}, {Screen::Result, QStringLiteral("Result screen")}};
    for (const auto& [screen, area] : pickers) {
        QStringList logged;
        core->hooks.addToConsole = [&logged](const QString& line) { logged << line; };
        // Starts from the search screen in each pass, so that the picker is entered anew and has
        // to build its list.
        go(Screen::VatSearch);
        go(screen);
        settle();
        tapBarIcon("set");
        settle();
        // count() matches whole lines, so 1 rules out a second build as well as a missing one. The
        // same holds for the set line, although no row was ticked.
        EXPECT_EQ(logged.count(area + QStringLiteral(": list build")), 1) << area.toStdString();
        EXPECT_EQ(logged.count(area + QStringLiteral(": set")), 1) << area.toStdString();
    }
}

// Covers the two object forms in turn: a new object, which must belong to a client, and an
// existing one, whose rows are loaded from the login answer and whose change is also reported in a
// notice.
TEST_F(ClientForms, NewObjectNeedsAClientAndEditObjectFallsBackToTheClientsBranchCode)
{
    value(VatField::LocationName) = QStringLiteral("Склад 2");
    value(VatField::LocationAddress) = QStringLiteral("ул. 2");
    value(VatField::LocationTelephone) = QStringLiteral("02");
    // The three location texts are filled beforehand, so the toast is about the missing client.
    // Once c2 is chosen the same form gets through to its question.
    go(Screen::AddObject);
    tapBarIcon("add");
    EXPECT_EQ(toastText(), text(Label::AllMarkedFieldsRequired));
    core->clientAdmin.addClientSelectedClient = QStringLiteral("c2");
    switches(R"(<s i="44" v="1"/>)");
    go(Screen::AddObject, ChangeType::None);
    EXPECT_EQ(subLabel("client"), QStringLiteral("пирин ад"));
    tapBarIcon("add");
    answerYes();
    EXPECT_EQ(sentOperation(), Operation::CreateObject);
    EXPECT_EQ(sent(Operation::CreateObject, "cl"), QStringLiteral("c2"));
    // The object's own request is never upper-cased.
    EXPECT_EQ(sent(Operation::CreateObject, "location_name"), QStringLiteral("Склад 2"));

    editObjectScreenLoad(*core, QStringLiteral("o1"));
    EXPECT_EQ(value(VatField::EditLocationAddress), VatParameterValue(QStringLiteral("ул. Витоша 1")));
    EXPECT_EQ(value(VatField::EditLocationContactPerson), VatParameterValue(QStringLiteral("Мария")));
    // In the login answer o1 has an empty branch code, so the row takes the full record of its
    // client c1: code B9, its description and the value id v9.
    EXPECT_EQ(value(VatField::EditLocationBranchCode),
        VatParameterValue(BranchCodeValue{QStringLiteral("B9"), QStringLiteral("Клиентски"), QStringLiteral("v9")}));
    go(Screen::EditObject);
    // Changed after the load, which makes the old and new telephone differ. The edit record must
    // then hold 0888 as the loaded value and 0999 as the typed one.
    value(VatField::EditLocationTelephone) = QStringLiteral("0999");
    go(Screen::EditObject, ChangeType::None);
    tapBarIcon("set");
    EXPECT_EQ(dialogText(), messageInfo(Message::ConfirmEditObject));
    answerYes();
    EXPECT_EQ(sentOperation(), Operation::EditClientObject);
    EXPECT_EQ(sent(Operation::EditClientObject, "o"), QStringLiteral("o1"));
    EXPECT_EQ(sent(Operation::EditClientObject, "edit_location_name"), QStringLiteral("Рила склад"));
    EXPECT_EQ(core->clientAdmin.editedObjectData.objectFromTelephone, QStringLiteral("0888"));
    EXPECT_EQ(core->clientAdmin.editedObjectData.objectToTelephone, QStringLiteral("0999"));
    // The notice names the picked code and carries every value as Base64 of its UTF-8 bytes.
    const FormFields notice = editedClientObjectNoticeFields(*core);
    // Undoes the encoding in reverse order: Base64 to bytes, then bytes as UTF-8. Base64 text is
    // plain ASCII, so toLatin1() loses nothing.
    const auto decoded = [&notice](const char* name) {
        return QString::fromUtf8(QByteArray::fromBase64(notice.value(QString::fromLatin1(name)).toLatin1()));
    };
    EXPECT_EQ(notice.value(QStringLiteral("u")), QStringLiteral("ivan"));
    EXPECT_EQ(decoded("client_name"), QStringLiteral("Рила ООД"));
    EXPECT_EQ(decoded("object_location_branch_code_type"), QStringLiteral("value"));
    EXPECT_EQ(decoded("object_to_location_branch_code_id"), QStringLiteral("v9"));
    // The form showed the code of the client, yet the object had none of its own. The "from" side
    // therefore stays empty while the "to" side has v9, and the fallback counts as a change.
    EXPECT_EQ(decoded("object_from_location_branch_code"), QString());
}

TEST_F(ClientForms, EditObjectWithoutAnyBranchCodeCanStillBeSentByTheTalmuthAccount)
{
    // The fixture logs in with account code ACME, so giving the same code to this setting makes
    // the current login that account.
    settings->accounts.talmuth.code = QStringLiteral("ACME");
    editObjectScreenLoad(*core, QStringLiteral("o1"));
    // Neither the object nor its client has a code: the row holds an empty record, which is no missing value.
    value(VatField::EditLocationBranchCode) = BranchCodeValue{};
    go(Screen::EditObject);
    tapBarIcon("set");
    EXPECT_EQ(dialogText(), messageInfo(Message::ConfirmEditObject));
    answerYes();
    EXPECT_EQ(sentOperation(), Operation::EditClientObject);
    // The empty record leaves as an empty text instead of blocking the send. The contact person,
    // an ordinary text row, goes out with its loaded value.
    EXPECT_EQ(sent(Operation::EditClientObject, "edit_location_branch_code"), QString());
    EXPECT_EQ(sent(Operation::EditClientObject, "edit_location_contact_person"), QStringLiteral("Мария"));

    // An empty typed value still holds the form back.
    value(VatField::EditLocationContactPerson) = QString();
    go(Screen::EditObject, ChangeType::None);
    tapBarIcon("set");
    EXPECT_EQ(toastText(), text(Label::AllMarkedFieldsRequired));
}

// An address and its coordinates belong together, so removing the one must empty the other, or the
// object would keep the position of an address it no longer has.
TEST_F(ClientForms, ClearingAnAddressTakesItsPositionAndTheFormClearKeepsFixedRows)
{
    value(VatField::EditLocationAddress) = QStringLiteral("ул. 2");
    value(VatField::EditLocationGpsLatitude) = QStringLiteral("42.5");
    value(VatField::CompanyPaymentPeriod) = QStringLiteral("30");
    go(Screen::EditObject);
    tapRowIcon("edit_location_address", 1);
    answerYes();
    settle();
    EXPECT_EQ(value(VatField::EditLocationAddress), VatParameterValue(QString()));
    EXPECT_EQ(value(VatField::EditLocationGpsLatitude), VatParameterValue(QString()));

    value(VatField::LocationName) = QStringLiteral("n");
    // The clear is selective: the location name typed above is emptied, while the payment period
    // keeps its 30 and the VAT registered tick reads true.
    addClientScreenClear(*core, false);
    EXPECT_EQ(value(VatField::LocationName), VatParameterValue(QString()));
    EXPECT_EQ(value(VatField::CompanyPaymentPeriod), VatParameterValue(QStringLiteral("30")));
    EXPECT_EQ(value(VatField::CompanyIsVatRegistered), VatParameterValue(true));
}

} // namespace
