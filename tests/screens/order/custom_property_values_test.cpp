// The custom property value picker: which values it shows for each property and where "set" writes the choice.
#include "core/tables/reference_tables.h"
#include "order_fixture.h"
#include "screens/order/custom_property_values.h"
#include "server/result_handlers.h"

namespace {

// The second value has an empty description and must still be listed by its name.
constexpr const char* expenditureValues
    = R"(<data><cp d_value="Гориво" d_desc="Разход за гориво" d_value_id="e1"/><cp d_value="Храна" d_desc="" d_value_id="e2"/></data>)";
constexpr const char* traderValues = R"(<data><cp d_value="T7" d_desc="Петър Иванов" d_value_id="t7"/></data>)";
// For a branch the code is in d_value and its text in d_desc; the id is a third value, so a mix-up
// of the three shows in the checks.
constexpr const char* branchValues
    = R"(<data><cp d_value="12" d_desc="Retail" d_value_id="b12"/><cp d_value="650" d_desc="Едро" d_value_id="b650"/></data>)";

struct CustomPropertyValuesTest : OrderFixture {
    // Registers the result handlers and puts the real screen changes into the hooks, so that an
    // answer in a test opens the picker and "set" goes back as in the program. The screens list
    // has to exist before the order area adds its screens to it.
    void startPicker()
    {
        startOrder();
        serverResultHandlersRegister(*core);
        core->navigation.screensList = makeScreensList();
        orderAreaRegister(core->navigation.screensList);
        core->hooks.changeScreen = [this] { changeScreen(*core); };
        core->hooks.actionBarBack = [this] { actionBarBack(*core); };
    }
    // Returns a reference into the core's rows, so a test can preset the value as well as read it.
    QString& valueId(CustomProperty property)
    {
        return core->customProperties.rows[static_cast<int>(property)].valueId;
    }
};

TEST_F(CustomPropertyValuesTest, ExpenditureOpensWithTheTraderLoadedAndSetKeepsItsPropertyAfterAFailedRefresh)
{
    startPicker();
    go(Screen::OpenWarehouseReceipt);
    // This sends two requests in turn, first for the expenditure types and then for the traders.
    // The picker opens only after the second answer.
    customPropertyValuesScreenLoadValues(*core, CustomProperty::TypeOfExpenditure);
    answer(expenditureValues);
    EXPECT_EQ(core->navigation.currentScreen, Screen::OpenWarehouseReceipt) << "the trader's values come first";
    answer(traderValues);
    ASSERT_EQ(core->navigation.currentScreen, Screen::CustomPropertyValues);
    EXPECT_EQ(rowTexts(), (QStringList{QStringLiteral("Гориво"), QStringLiteral("Храна")}));

    // A refresh whose second request never answers leaves the trader current; the picker still sets its own.
    tapBarIcon("refresh");
    // Only the first request of the refresh is answered, so the current property has already moved
    // on to the trader when the user chooses.
    answer(expenditureValues);
    EXPECT_EQ(core->clientAdmin.currentCustomProperty, CustomProperty::Trader);
    tapControl(row(1));
    tapBarIcon("set");
    settle();
    EXPECT_EQ(core->navigation.currentScreen, Screen::OpenWarehouseReceipt);
    // The choice e2 must land in the property the picker was opened for. Writing to the current
    // one would have put it into the trader, which has to stay empty.
    EXPECT_EQ(valueId(CustomProperty::TypeOfExpenditure), QStringLiteral("e2"));
    EXPECT_TRUE(valueId(CustomProperty::Trader).isEmpty());
}

TEST_F(CustomPropertyValuesTest, BranchCodeShowsCodeAndDescriptionAndGoesToTheFormThatAsked)
{
    startPicker();
    VatParametersList& rows = core->clientAdmin.vatParametersList;
    for (const char* form : {"edit_object", "add_client"}) {
        // Both fields are emptied in each round, so a value left by the round before can neither
        // pass for this round's result nor spoil the check of the untouched field.
        vatParameter(rows, VatField::LocationBranchCode).value = QString();
        vatParameter(rows, VatField::EditLocationBranchCode).value = QString();
        // The form's name decides the field: "edit_object" writes EditLocationBranchCode and
        // "add_client" writes LocationBranchCode.
        core->clientAdmin.customPropertyType = QString::fromLatin1(form);
        go(Screen::Menu);
        customPropertyValuesScreenLoadValues(*core, CustomProperty::BranchCode);
        answer(branchValues);
        ASSERT_EQ(core->navigation.currentScreen, Screen::CustomPropertyValues);
        EXPECT_EQ(rowTexts(), (QStringList{QStringLiteral("12 | Retail"), QStringLiteral("650 | Едро")}));
        tapControl(row(0));
        tapBarIcon("set");
        settle();
        const bool edit = QLatin1String(form) == QLatin1String("edit_object");
        const VatParameterValue& written
            = vatParameter(rows, edit ? VatField::EditLocationBranchCode : VatField::LocationBranchCode).value;
        const VatParameterValue& untouched
            = vatParameter(rows, edit ? VatField::LocationBranchCode : VatField::EditLocationBranchCode).value;
        // The value is a variant, and std::get throws when it holds another type, so the test
        // stops here before reading the branch.
        ASSERT_TRUE(std::holds_alternative<BranchCodeValue>(written)) << form;
        EXPECT_EQ(std::get<BranchCodeValue>(written).dDesc, QStringLiteral("Retail"));
        EXPECT_EQ(std::get<BranchCodeValue>(written).dId, QStringLiteral("b12"));
        EXPECT_TRUE(vatParameterIsEmpty(untouched)) << form;
    }
}

TEST_F(CustomPropertyValuesTest, TheChosenDeliveryMethodIsMarkedAndBackKeepsIt)
{
    startPicker();
    openOrder(OrderType::Basket);
    // Set before the picker opens, since the mark is found by comparing ids: d2 is the second
    // value, so row 1 carries it.
    valueId(CustomProperty::MethodOfDelivery) = QStringLiteral("d2");
    customPropertyValuesScreenLoadValues(*core, CustomProperty::MethodOfDelivery);
    EXPECT_EQ(sentOperation(), Operation::GetCustomPropertyValues);
    answer(R"(<data><cp d_value="Куриер" d_value_id="d1"/><cp d_value="Лично" d_value_id="d2"/></data>)");
    ASSERT_EQ(core->navigation.currentScreen, Screen::CustomPropertyValues);
    EXPECT_TRUE(child(rowControl(row(1)), u"selected")->isVisible());
    EXPECT_FALSE(child(rowControl(row(0)), u"selected")->isVisible());
    // Tapping a value only marks it in the picker. Without "set" nothing is written, so Back
    // leaves d2 in place.
    tapControl(row(0));
    key(Qt::Key_Back);
    EXPECT_EQ(core->navigation.currentScreen, Screen::OpenOrder);
    EXPECT_EQ(valueId(CustomProperty::MethodOfDelivery), QStringLiteral("d2"));
}

} // namespace
