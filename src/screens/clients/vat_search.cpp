/*
 * Builds a form that looks up a new client by VAT number, the picker of the number's country
 * prefix, and a separate picker of the client's country. The pickers write the choice into
 * core.clientAdmin and go back, and the form reads the prefix and number from there when it is
 * built, so the screen items hold no value of their own. The prefix is kept as a number that
 * selects a row of vatCountryCodeList, while the client's country is kept as a text id from the
 * login answer.
 */
#include "screens/clients/vat_search.h"

#include "core/core.h"
#include "core/tables/reference_tables.h"
#include "server/operation_loader.h"
#include "server/settings_store.h"
#include "ui/action_bar.h"
#include "ui/console.h"
#include "ui/dialogs.h"
#include "ui/kinds/choice_screen.h"
#include "ui/lists/header_rows.h"
#include "ui/lists/list_rows.h"
#include "ui/lists/scrolling.h"
#include "ui/navigation.h"
#include "ui/screen_build.h"
#include "ui/theme.h"
#include "ui/toast.h"

namespace {

// Used by both the form and the picker, so a prefix reads the same in the two places.
QString countryText(const Core& core, const VatCountryRow& row)
{
    return QString::fromLatin1(row.id) + QStringLiteral(" - ") + bilingualText(row.name, core.user.language);
}

// Returns a pointer into the table, or null when the stored number is outside it; -1, for example,
// reads as nothing chosen. The number comes from a row's index field but is used as a position, so
// the two have to agree in the table.
const VatCountryRow* chosenCountry(const Core& core)
{
    const int index = core.clientAdmin.vatCountryCode;
    // The range is tested while the value is still signed, since a negative number cast to size_t
    // would become a huge position.
    if (index < 0 || index >= static_cast<int>(vatCountryCodeList.size()))
        return nullptr;
    return &vatCountryCodeList[static_cast<std::size_t>(index)];
}

} // namespace

void vatSearchScreenBuild(Core& core)
{
    consoleLine(core, QStringLiteral("VAT search screen: build"));
    QQuickItem* content = screenContentCreate(core);
    actionBarBuild(core, content, Markup::plain(labelOf(core, Label::AddClient)));
    QQuickItem* list = screenListContainer(core, content);
    screenAssemble(core, content);
    scrollBuild(core);

    const VatCountryRow* country = chosenCountry(core);
    headerRowBuild(core, list,
        {Label::CountryCode, country ? countryText(core, *country) : labelOf(core, Label::NotSelectedMasculine),
            changeScreenAction(core, {.nextScreen = Screen::VatCountryCode, .type = ChangeType::Forward}), std::nullopt,
            QStringLiteral("country")});

    const QString& number = core.clientAdmin.vatSearchNumber;
    headerRowBuild(core, list,
        {Label::DocumentNumber, number.isEmpty() ? labelOf(core, Label::NotEnteredMasculine) : number,
            changeScreenAction(core, {.nextScreen = Screen::Note, .type = ChangeType::Forward}),
            number.isEmpty() ? std::nullopt
                             : headerClearIcon(core, Message::RemoveEnteredContent,
                                 [&core] {
                                     // The row texts and the search action are fixed at build
                                     // time, so the screen is built again in place: the number row
                                     // then shows its empty text and the search row its toast.
                                     core.clientAdmin.vatSearchNumber.clear();
                                     sharedObjectSet(core);
                                     changeScreenTo(core, Screen::VatSearch, ChangeType::None);
                                 }),
            QStringLiteral("number")});

    RowDescription search;
    search.type = RowType::Label;
    search.label = Markup::plain(labelOf(core, Label::Search));
    search.showFullLabel = true;
    search.name = QStringLiteral("search");
    // Explicitly wrapping the lambda in Action gives both branches of the conditional a common
    // type. With the country or the number absent, a tap only shows the toast.
    search.onTap = country && !number.isEmpty()
        ? Action([&core] { vatSearchScreenCheck(core); })
        : toastFromButton(core, Markup::plain(labelOf(core, Label::AllMarkedFieldsRequired)));
    listBuild(core, list, search);
    scrollCheck(core, ScrollKind::Static);
}

// Doesn't test the inputs itself; the search row calls it only when a country and a number were
// present at build.
void vatSearchScreenCheck(Core& core)
{
    consoleLine(core, QStringLiteral("VAT search screen: check"));
    dataControlSend(core, Operation::VatSearch, true);
}

void vatSearchScreenRemove(Core& core)
{
    consoleLine(core, QStringLiteral("VAT search screen: remove"));
    screenRemoveOld(core);
}

void vatCountryCodeScreenBuild(Core& core)
{
    consoleLine(core, QStringLiteral("VAT country code screen: build"));
    // Each id is the row's index as text, turned back into a number on choice: index 4 becomes
    // "4", picking it stores 4, and chosenCountry then reads element 4.
    std::vector<Choice> choices;
    for (const VatCountryRow& row : vatCountryCodeList)
        choices.push_back({QString::number(row.index), Markup::plain(countryText(core, row))});
    const VatCountryRow* chosen = chosenCountry(core);
    singleChoiceScreenBuild(core,
        {
            .title = Label::CountryCode,
            .choices = std::move(choices),
            .selected = chosen ? QString::number(chosen->index) : QString(),
            .onSet =
                [&core](const Choice& choice) {
                    core.clientAdmin.vatCountryCode = choice.id.toInt();
                    actionBarBack(core);
                },
            .area = QStringLiteral("VAT country code screen"),
            .logsSteps = true,
        });
}

void vatCountryCodeScreenRemove(Core& core)
{
    consoleLine(core, QStringLiteral("VAT country code screen: remove"));
    choiceScreenRemove(core);
}

void countryScreenBuild(Core& core)
{
    consoleLine(core, QStringLiteral("Country screen: build"));
    std::vector<Choice> choices;
    // pugixml returns empty nodes for absent children, so without a login answer the loop does not
    // run and the picker has no choices.
    const pugi::xml_node countries = core.dataControls[Operation::Login].result.child("data").child("ctrs");
    for (pugi::xml_node country = countries.child("c"); country; country = country.next_sibling("c"))
        choices.push_back({QString::fromUtf8(country.attribute("i").value()),
            Markup::plain(loginItemName(LoginList::Countries, country))});
    const VatParameterValue& value = vatParameter(core.clientAdmin.vatParametersList, VatField::CompanyCountry).value;
    // Gives null when the parameter currently holds something other than text, and the picker then
    // opens with nothing selected.
    const QString* selected = std::get_if<QString>(&value);
    singleChoiceScreenBuild(core,
        {
            .title = Label::Country,
            .choices = std::move(choices),
            .selected = selected ? *selected : QString(),
            .onSet =
                [&core](const Choice& choice) {
                    // Stores a QString, the type that get_if looks for when the picker is next
                    // built.
                    vatParameter(core.clientAdmin.vatParametersList, VatField::CompanyCountry).value = choice.id;
                    sharedObjectSetAndGoBack(core);
                },
            .onRefresh = [&core] { dataControlRefresh(core, Operation::Login); },
            .area = QStringLiteral("Country screen"),
            .logsSteps = true,
        });
}

void countryScreenRemove(Core& core)
{
    consoleLine(core, QStringLiteral("Country screen: remove"));
    choiceScreenRemove(core);
}
