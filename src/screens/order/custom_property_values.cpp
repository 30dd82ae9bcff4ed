/*
 * Lets the user pick one value of a custom property from a list that the server sends. Loading
 * notes the wanted property in clientAdmin.currentCustomProperty and sends the request; the build
 * then reads the answer stored in that property's row and turns each "cp" node into a choice.
 * Choosing stores the value's id in the same row, copies a branch code into the client or object
 * form as well, and goes back. The property on screen is kept apart in customPropertyShown, so a
 * rebuild in place does not depend on what was requested last.
 */
#include "screens/order/custom_property_values.h"

#include "core/core.h"
#include "server/operation_loader.h"
#include "server/settings_store.h"
#include "ui/action_bar.h"
#include "ui/console.h"
#include "ui/kinds/choice_screen.h"
#include "ui/theme.h"

namespace {

QString attributeOf(pugi::xml_node value, const char* name)
{
    // pugixml gives an empty string for a missing attribute or a null node, so callers get empty
    // text and need no check.
    return QString::fromUtf8(value.attribute(name).value());
}

// The shown text: the code, the description, or both with a bar between, by what the property shows.
QString valueText(const CustomPropertyRow& row, pugi::xml_node value)
{
    switch (row.valueType) {
    case CustomValueShown::Code:
        return attributeOf(value, "d_value");
    case CustomValueShown::Description:
        return attributeOf(value, "d_desc");
    case CustomValueShown::CodeAndDescription:
        // The bar is added even when one side is empty: "12" and "North" give "12 | North", while
        // "12" without a description gives "12 | ".
        return attributeOf(value, "d_value") + QStringLiteral(" | ") + attributeOf(value, "d_desc");
    }
    return {};
}

pugi::xml_node valuesOf(const Core& core, CustomProperty property)
{
    // The enum value is the position in rows, so both must keep the same order. Without a stored
    // answer this is a null node, and looping over it yields no choices.
    return core.customProperties.rows.at(static_cast<std::size_t>(property)).dataControlResult.child("data");
}

void customPropertyValuesScreenSet(Core& core, CustomProperty property, const QString& valueId)
{
    consoleLine(core, QStringLiteral("Custom property values screen: set"));
    core.customProperties.rows.at(static_cast<std::size_t>(property)).valueId = valueId;
    // A branch code also goes into the form that asked for it, with the texts it shows.
    if (property == CustomProperty::BranchCode) {
        // If the id is not among the loaded values the node is null: the form then gets an empty
        // code and description, but still the id.
        const pugi::xml_node value
            = valuesOf(core, property).find_child_by_attribute("cp", "d_value_id", valueId.toUtf8().constData());
        // The add and edit forms keep the branch code in separate rows, and customPropertyType
        // tells which of them asked.
        const VatField field = core.clientAdmin.customPropertyType == QStringLiteral("edit_object")
            ? VatField::EditLocationBranchCode
            : VatField::LocationBranchCode;
        vatParameter(core.clientAdmin.vatParametersList, field).value
            = BranchCodeValue{attributeOf(value, "d_value"), attributeOf(value, "d_desc"), valueId};
    }
    // Comes last, so that both the row and the form hold the new value before the calling screen
    // is shown again.
    sharedObjectSetAndGoBack(core);
}

} // namespace

void customPropertyValuesScreenLoadValues(Core& core, CustomProperty property)
{
    consoleLine(core, QStringLiteral("Custom property values screen: load values"));
    // Must be set before the send: the call below names only the operation, and the forward build
    // takes the property from here.
    core.clientAdmin.currentCustomProperty = property;
    dataControlSendForward(core, Operation::GetCustomPropertyValues, Screen::CustomPropertyValues);
}

void customPropertyValuesScreenBuild(Core& core)
{
    consoleLine(core, QStringLiteral("Custom property values screen: build"));
    // Opened forward, the picker shows the property just loaded; rebuilt in place, the one it showed.
    if (core.navigation.changeScreenType == ChangeType::Forward)
        core.clientAdmin.customPropertyShown = core.clientAdmin.currentCustomProperty;
    const CustomProperty property = core.clientAdmin.customPropertyShown;
    const CustomPropertyRow& row = customPropertiesList.at(static_cast<std::size_t>(property));
    std::vector<Choice> choices;
    for (pugi::xml_node value : valuesOf(core, property).children("cp"))
        choices.push_back({attributeOf(value, "d_value_id"), Markup::plain(valueText(row, value))});
    // The callbacks hold the property by value, so a choice or refresh goes to the property this
    // list was built for, even if currentCustomProperty changes meanwhile.
    singleChoiceScreenBuild(core,
        {
            .title = row.captionLabel,
            .choices = std::move(choices),
            .selected = core.customProperties.rows.at(static_cast<std::size_t>(property)).valueId,
            .onSet
            = [&core, property](const Choice& chosen) { customPropertyValuesScreenSet(core, property, chosen.id); },
            .onRefresh =
                [&core, property] {
                    // Another property may have been requested since this list was built, so the
                    // shown one is made current again before the refresh.
                    core.clientAdmin.currentCustomProperty = property;
                    dataControlRefresh(core, Operation::GetCustomPropertyValues);
                },
            .area = QStringLiteral("Custom property values screen"),
        });
}

void customPropertyValuesScreenRemove(Core& core)
{
    consoleLine(core, QStringLiteral("Custom property values screen: remove"));
    choiceScreenRemove(core);
}
