#include "core/tables/screens.h"
#include "server/requests/request_fixture.h"

#include <gtest/gtest.h>

namespace {

using L = QStringList;

const char* loginData = R"(<data>
  <s si="SI1" spi="SPI1">Иван Петров</s>
  <cls>
    <c i="CL1" pi="PCL1"><n>Ада &amp; Сие</n>
      <os>
        <o i="OB1" pi="POB1" gla="42.1" glo="23.3"><n>Склад "Юг"</n><a>ул. Роза 5</a><tel>0888</tel>
          <email>a@b.bg</email>
          <ccs><CONTACT_PERSON>Мария</CONTACT_PERSON><branch_code>77</branch_code>
            <branch_code_desc>Аптеки</branch_code_desc><branch_code_value_id>BV7</branch_code_value_id></ccs></o>
      </os>
    </c>
  </cls>
</data>)";

void setValue(Core& core, VatField field, VatParameterValue value)
{
    vatParameter(core.clientAdmin.vatParametersList, field).value = std::move(value);
}

L names(const L& lines)
{
    L out;
    for (const QString& line : lines)
        out << line.section(u'=', 0, 0);
    return out;
}

L afterToken(const L& lines)
{
    return lines.mid(lines.indexOf("document_token=*") + 1);
}

TEST(ClientRequests, VatSearchSendsTheCountryPrefixAndTheNumberAsTyped)
{
    RequestFixture f;
    f.core().clientAdmin.vatCountryCode = 2;
    f.core().clientAdmin.vatSearchNumber = QStringLiteral(" 123 ");
    EXPECT_EQ(f.fields(Operation::VatSearch), f.credentials() + L({"c=BG", "n= 123 "}));
    f.core().clientAdmin.vatCountryCode = vatCountryNone;
    EXPECT_EQ(f.fields(Operation::VatSearch).mid(4, 1), L({"c="}));
}

TEST(ClientRequests, CreateClientSendsTheAccountsRowsInTableOrder)
{
    RequestFixture f;
    const L other = f.fields(Operation::CreateClient);
    EXPECT_EQ(other.mid(0, 7), f.credentials() + L({"co=C1", "license=ACME", "document_token=*"}));
    EXPECT_EQ(names(afterToken(other)),
        L({"company_name", "company_type", "company_address", "company_city", "company_country", "company_number",
            "company_vat_number", "company_person", "company_telephone", "company_email", "location_name",
            "location_address", "location_gps_latitude", "location_gps_longitude", "location_telephone",
            "location_email"}));

    f.signInAs(QStringLiteral("talmuth"));
    const L talmuth = afterToken(f.fields(Operation::CreateClient));
    EXPECT_EQ(names(talmuth),
        L({"company_name", "company_type", "company_address", "company_city", "company_country", "company_number",
            "company_vat_number", "company_person", "company_telephone", "company_email", "company_number_of_employees",
            "company_real_address", "company_is_vat_registered", "company_payment_period", "company_origin",
            "location_name", "location_address", "location_gps_latitude", "location_gps_longitude",
            "location_telephone", "location_email", "location_branch_code", "location_branch_code_type",
            "location_contact_person"}));
    EXPECT_TRUE(talmuth.contains("company_is_vat_registered=true"));
}

TEST(ClientRequests, FieldTextDropsQuotEntitiesAndUpperCasesWithSwitch44)
{
    RequestFixture f;
    f.signInAs(QStringLiteral("TALMUTH"));
    f.setSwitchesOn({44});
    setValue(f.core(), VatField::CompanyName, QStringLiteral("&quot;Ада&quot; ООД"));
    setValue(f.core(), VatField::CompanyEmail, QStringLiteral("office@ada.bg"));
    setValue(f.core(), VatField::LocationBranchCode,
        BranchCodeValue{QStringLiteral("ph"), QStringLiteral("Аптеки"), QStringLiteral("BV7")});
    const L fields = f.fields(Operation::CreateClient);
    EXPECT_TRUE(fields.contains("company_name=АДА ООД")) << fields.join(u'\n').toStdString();
    EXPECT_TRUE(fields.contains("company_email=OFFICE@ADA.BG"));
    EXPECT_TRUE(fields.contains("company_is_vat_registered=TRUE"));
    // A picked code is the row's own field under the field-text rules, its companions as picked.
    const qsizetype at = fields.indexOf("location_branch_code=PH");
    ASSERT_GE(at, 0);
    EXPECT_EQ(fields.mid(at, 6),
        L({"location_branch_code=PH", "location_branch_code_type=value", "location_branch_code_value=ph",
            "location_branch_code_desc=Аптеки", "location_branch_code_id=BV7", "location_contact_person="}));
}

TEST(ClientRequests, ATypedBranchCodeGoesExactlyAsTyped)
{
    RequestFixture f;
    f.signInAs(QStringLiteral("TALMUTH"));
    f.setSwitchesOn({44});
    setValue(f.core(), VatField::LocationBranchCode, QStringLiteral("ab&quot;c"));
    const L fields = f.fields(Operation::CreateClient);
    const qsizetype at = fields.indexOf("location_branch_code=ab&quot;c");
    ASSERT_GE(at, 0) << fields.join(u'\n').toStdString();
    EXPECT_EQ(fields.at(at + 1), "location_branch_code_type=custom");
}

TEST(ClientRequests, CreateObjectSendsEveryObjectRowForEveryAccountNeverUpperCased)
{
    RequestFixture f;
    f.setSwitchesOn({44});
    f.core().clientAdmin.addClientSelectedClient = QStringLiteral("CL1");
    setValue(f.core(), VatField::LocationName, QStringLiteral("склад"));
    setValue(f.core(), VatField::LocationBranchCode,
        BranchCodeValue{QStringLiteral("ph"), QStringLiteral("Аптеки"), QStringLiteral("BV7")});
    EXPECT_EQ(f.fields(Operation::CreateObject),
        f.credentials()
            + L({"co=C1", "cl=CL1", "document_token=*", "location_name=склад",
                "location_address=", "location_gps_latitude=", "location_gps_longitude=", "location_telephone=",
                "location_email=", "location_branch_code=ph", "location_contact_person="}));
}

TEST(ClientRequests, TakingOverAnExistingClientSendsAll31RowsAndTheNamedCustomer)
{
    RequestFixture f;
    f.core().clientAdmin.editClientType = QStringLiteral("existingClient");
    f.core().clientAdmin.existingCustomerId = QStringLiteral("K42");
    const L fields = f.fields(Operation::EditClient);
    EXPECT_EQ(fields.mid(4, 4), L({"co=C1", "license=ACME", "document_token=*", "customer_id=K42"}));
    const L rows = fields.mid(8);
    EXPECT_EQ(rows.size(), 31 + 1); // and the branch-code type after the branch code
    EXPECT_EQ(rows.at(22), "location_branch_code_type=custom");
    EXPECT_FALSE(fields.join(u'\n').contains("edit_type"));
    EXPECT_EQ(names(rows).last(), "edit_location_contact_person");
}

TEST(ClientRequests, EditingAClientSendsNoRowsAndFillsOnlyTheClientPartOfTheNotice)
{
    RequestFixture f;
    f.setAnswer(Operation::Login, loginData);
    f.core().clientAdmin.editClientType = QStringLiteral("editClient");
    f.core().clientAdmin.editClient2 = QStringLiteral("CL1");
    f.core().clientAdmin.editedObjectData.objectId = QStringLiteral("kept");
    EXPECT_EQ(f.fields(Operation::EditClient),
        f.credentials() + L({"co=C1", "license=ACME", "document_token=*", "edit_type=editClient", "customer_id=CL1"}));
    const EditNotice& notice = f.core().clientAdmin.editedObjectData;
    EXPECT_EQ(notice.clientId, QStringLiteral("CL1"));
    EXPECT_EQ(notice.clientName, QStringLiteral("Ада & Сие"));
    EXPECT_EQ(notice.objectId, QStringLiteral("kept"));
}

TEST(ClientRequests, EditingAnObjectSendsTheEditRowsAndRecordsBeforeAndAfter)
{
    RequestFixture f;
    f.setAnswer(Operation::Login, loginData);
    f.core().clientAdmin.editObject = QStringLiteral("OB1");
    setValue(f.core(), VatField::EditLocationAddress, QStringLiteral("ул. Нова 1"));
    setValue(f.core(), VatField::EditLocationTelephone, QStringLiteral("0999"));
    setValue(f.core(), VatField::EditLocationGpsLatitude, QStringLiteral("42.2"));
    setValue(f.core(), VatField::EditLocationBranchCode,
        BranchCodeValue{QStringLiteral("88"), QStringLiteral("Дрогерии"), QStringLiteral("BV8")});
    EXPECT_EQ(f.fields(Operation::EditClientObject),
        f.credentials()
            + L({"co=C1", "o=OB1", "license=ACME", "document_token=*",
                "edit_location_name=", "edit_location_address=ул. Нова 1", "edit_location_gps_latitude=42.2",
                "edit_location_gps_longitude=", "edit_location_telephone=0999",
                "edit_location_email=", "edit_location_branch_code=88", "location_branch_code_type=value",
                "location_branch_code=88", "location_branch_code_value=88", "location_branch_code_desc=Дрогерии",
                "location_branch_code_id=BV8", "edit_location_contact_person="}));
    const EditNotice& n = f.core().clientAdmin.editedObjectData;
    EXPECT_EQ(n.clientId, QStringLiteral("CL1"));
    EXPECT_EQ(n.clientName, QStringLiteral("Ада & Сие"));
    EXPECT_EQ(n.objectName, QStringLiteral("Склад \"Юг\""));
    EXPECT_EQ(n.objectFromAddress, QStringLiteral("ул. Роза 5"));
    EXPECT_EQ(n.objectToAddress, QStringLiteral("ул. Нова 1"));
    EXPECT_EQ(n.objectFromContactPerson, QStringLiteral("Мария"));
    EXPECT_EQ(n.objectFromGpsLatitude, QStringLiteral("42.1"));
    EXPECT_EQ(n.objectToGpsLatitude, QStringLiteral("42.2"));
    EXPECT_EQ(n.objectLocationBranchCodeType, QStringLiteral("value"));
    EXPECT_EQ(n.objectFromLocationBranchCodeValue, QStringLiteral("77"));
    EXPECT_EQ(n.objectFromLocationBranchCodeId, QStringLiteral("BV7"));
    EXPECT_EQ(n.objectToLocationBranchCodeDesc, QStringLiteral("Дрогерии"));

    // A typed code leaves the picked-value parts of the new code unset.
    setValue(f.core(), VatField::EditLocationBranchCode, QStringLiteral("99"));
    f.core().clientAdmin.editedObjectData = EditNotice{};
    f.fields(Operation::EditClientObject);
    EXPECT_EQ(n.objectLocationBranchCodeType, QStringLiteral("custom"));
    EXPECT_EQ(n.objectToLocationBranchCode, QStringLiteral("99"));
    EXPECT_TRUE(n.objectToLocationBranchCodeValue.isEmpty());
}

struct LookupCase {
    Screen screen;
    L coordinates;
    L address;
};

TEST(ClientRequests, PositionAndAddressLookUpsReadTheFormTheyServe)
{
    const LookupCase cases[] = {
        {Screen::AddClient, {"lat=1", "lng=2"}, {"adr=new street"}},
        {Screen::AddObject, {"lat=1", "lng=2"}, {"adr=new street"}},
        {Screen::EditObject, {"lat=3", "lng=4"}, {"adr=edited street"}},
        {Screen::Menu, {}, {}},
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.screen));
        RequestFixture f;
        setValue(f.core(), VatField::LocationGpsLatitude, QStringLiteral("1"));
        setValue(f.core(), VatField::LocationGpsLongitude, QStringLiteral("2"));
        setValue(f.core(), VatField::EditLocationGpsLatitude, QStringLiteral("3"));
        setValue(f.core(), VatField::EditLocationGpsLongitude, QStringLiteral("4"));
        setValue(f.core(), VatField::LocationAddress, QStringLiteral("new street"));
        setValue(f.core(), VatField::EditLocationAddress, QStringLiteral("edited street"));
        using ScreenField = decltype(f.core().navigation.currentScreen);
        f.core().navigation.currentScreen = static_cast<ScreenField>(c.screen);
        f.core().navigation.oldScreen = static_cast<ScreenField>(c.screen);
        EXPECT_EQ(f.fields(Operation::GetAddressByGpsCoordinates), f.credentials() + L({"lang=bg"}) + c.coordinates);
        EXPECT_EQ(f.fields(Operation::GetGpsCoordinatesByAddress), f.credentials() + L({"lang=bg"}) + c.address);
    }
}

} // namespace
