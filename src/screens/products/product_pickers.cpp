/*
 * Builds the screens where the agent picks the product's lot or measure unit, and a list that only
 * shows its codes. Rows come from the kept GetProductDetails answer, so refresh on these screens
 * asks for that operation again. A pick goes into core.editing and the product screen reads it
 * from there on its next build. The lot picker goes straight back, while a changed unit first goes
 * through the price request.
 */
#include "screens/products/product_pickers.h"

#include "core/core.h"
#include "core/tables/reference_tables.h"
#include "documents/decimal_text.h"
#include "documents/order_line.h"
#include "documents/product_line.h"
#include "screens/products/product_rows.h"
#include "screens/products/product_screen.h"
#include "server/diagnostic_log.h"
#include "server/operation_loader.h"
#include "ui/action_bar.h"
#include "ui/kinds/choice_screen.h"
#include "ui/lists/searchable_list.h"
#include "ui/navigation.h"
#include "ui/screen_build.h"
#include "ui/theme.h"
#include "utilities/numbers/number_format.h"

namespace {

// With no answer kept this is a null node. pugixml lets children be looked up on a null node, so
// the loops below simply run zero times.
pugi::xml_node details(const Core& core)
{
    return core.dataControls[Operation::GetProductDetails].result.child("data");
}

// "free: 12.5 pcs." for a lot entry, lower-cased.
QString freeOf(const Core& core, pugi::xml_node lot)
{
    // The unit belongs to the amount element itself, not to the unit chosen on the product screen.
    // An amount that is no decimal counts as 0.
    const pugi::xml_node quantity = lot.child("aq");
    const double amount = parseDecimal(std::string_view(quantity.child_value())).value_or(0);
    return (labelOf(core, Label::FreeShort) + QStringLiteral(": ") + numberFormatter1.format(amount) + QLatin1Char(' ')
        + measureUnitName(core, lineText(quantity, "mu")))
        .toLower();
}

Choice choice(const QString& id, const QString& name, const QString& subLabel)
{
    return {id, Markup::plain(name), Markup::plain(subLabel)};
}

// Milliseconds from assembling the screen to building the rows of a long list; a short list does
// not wait.
constexpr qint64 codingSystemsDelayMs = 700;

void codingSystemsScreenListBuild(Core& core, std::shared_ptr<std::vector<pugi::xml_node>> codes);

} // namespace

// Rows are the settable lot modes first, then the product's named lots. The id of a row is the
// value later stored as the product's lot.
void lotsScreenBuild(Core& core)
{
    errorReportingAddToConsole(core, QStringLiteral("Lots screen: build"));
    const ProductContext context = productContextFromText(core.editing.choiseAddProductType.value_or(QString()));
    std::vector<Choice> choices;
    // Names of the modes and the lots, by value, for "set".
    auto names = std::make_shared<QHash<QString, QString>>();
    const pugi::xml_node lots = details(core).child("ls");
    // For a pick or a receipt the modes are left out, so the rows are named lots alone.
    if (context != ProductContext::Picking && context != ProductContext::OpenWarehouseReceipt) {
        for (const LotMethodRow& mode : basketLotsList) {
            if (!mode.canBeSet)
                continue;
            const QString value = QString::fromUtf8(mode.value);
            const QString name = bilingualText(mode.name, core.user.language);
            // Stock kept without a lot has its own entry, and its quantity goes on the mode with
            // the empty value. The other modes get no second line.
            const pugi::xml_node withoutLot = lots.find_child_by_attribute("l", "i", "");
            choices.push_back(
                choice(value, name, value.isEmpty() && withoutLot ? freeOf(core, withoutLot) : QString()));
            names->insert(value, name);
        }
    }
    for (pugi::xml_node lot : lots.children("l")) {
        const QString name = QString::fromUtf8(lot.child_value("n"));
        if (name.isEmpty())
            continue;
        choices.push_back(choice(lineText(lot, "i"), name, freeOf(core, lot)));
        // Labels in a Choice are markup, so the plain names are kept here for storing later. The
        // shared pointer keeps the table alive until the callback runs.
        names->insert(lineText(lot, "i"), name);
    }
    Core* corePtr = &core;
    singleChoiceScreenBuild(core,
        {
            .title = Label::Lots,
            .rowType = RowType::LabelSubLabel,
            .choices = std::move(choices),
            .selected = core.editing.basketProductLot,
            .onSet =
                [corePtr, names](const Choice& chosen) {
                    // Id and name are set together: the product screen compares the id with the
                    // details and shows the name on its lot row.
                    corePtr->editing.basketProductLot = chosen.id;
                    corePtr->editing.basketProductLotName = names->value(chosen.id);
                    actionBarBack(*corePtr);
                },
            // A lot the product screen holds may be none of the rows (a receipt lists only named lots): "set"
            // then leaves it as it is and goes back all the same.
            .onNone = [corePtr] { actionBarBack(*corePtr); },
            .onRefresh = [corePtr] { dataControlRefresh(*corePtr, Operation::GetProductDetails); },
            .area = QStringLiteral("Lots screen"),
            .logsSteps = true,
        });
}

void measureUnitScreenBuild(Core& core)
{
    errorReportingAddToConsole(core, QStringLiteral("Measure unit screen: build"));
    std::vector<Choice> choices;
    for (pugi::xml_node unit : details(core).child("mus").children("mu")) {
        const QString id = lineText(unit, "i");
        choices.push_back({id, Markup::plain(measureUnitName(core, id))});
    }
    Core* corePtr = &core;
    singleChoiceScreenBuild(core,
        {
            .title = Label::MeasureUnit,
            .choices = std::move(choices),
            .selected = core.editing.measureUnit.value_or(QString()),
            .onSet =
                [corePtr](const Choice& chosen) {
                    errorReportingAddToConsole(*corePtr, QStringLiteral("Measure unit screen: set"));
                    // Setting the unit already in use costs no request, because the price kept for
                    // it still fits.
                    if (corePtr->editing.measureUnit == chosen.id) {
                        actionBarBack(*corePtr);
                        return;
                    }
                    corePtr->editing.measureUnit = chosen.id;
                    // The provision was worked out for the old unit. With its inputs unset, the
                    // price answer leads straight back to the product screen instead of asking for
                    // the provision again.
                    corePtr->editing.basketProductCalculateProfitList.reset();
                    corePtr->dataControls[Operation::CalculateProductProfit].result.reset();
                    // Nothing here goes back itself. With quantity 0, productScreenGetPrice leaves
                    // this screen at once; otherwise the handler of the price answer does.
                    productScreenGetPrice(*corePtr);
                },
            .onRefresh = [corePtr] { dataControlRefresh(*corePtr, Operation::GetProductDetails); },
            .area = QStringLiteral("Measure unit screen"),
        });
}

void codingSystemsScreenBuild(Core& core)
{
    errorReportingAddToConsole(core, QStringLiteral("Coding systems screen: build"));
    Core* corePtr = &core;
    QQuickItem* content = screenContentCreate(core);
    actionBarBuild(core, content, Markup::plain(labelOf(core, Label::CodingSystems)),
        {IconEntry{
            QStringLiteral("refresh"), [corePtr] { dataControlRefresh(*corePtr, Operation::GetProductDetails); }}});
    QQuickItem* container = screenListContainer(core, content);
    // Shared, since a delayed build reads it after this function has returned. The nodes are
    // handles into the kept answer, not copies of it.
    auto codes = std::make_shared<std::vector<pugi::xml_node>>();
    for (pugi::xml_node code : details(core).child("bs").children("b"))
        codes->push_back(code);
    // A long list waits behind the note until the slide has gone, as the other pickers do.
    const bool delayed = static_cast<int>(codes->size()) > choiceRowsBuiltAtOnce;
    if (delayed) {
        container->setVisible(false);
        pleaseWaitShow(core, content);
    }
    screenAssemble(core, content);
    if (delayed)
        delayedCall(core, codingSystemsDelayMs, [corePtr, codes] { codingSystemsScreenListBuild(*corePtr, codes); });
    else
        codingSystemsScreenListBuild(core, codes);
}

namespace {

// Runs either directly from the build or from the delayed call, and undoes what the delay set up:
// the note and the hidden container.
void codingSystemsScreenListBuild(Core& core, std::shared_ptr<std::vector<pugi::xml_node>> codes)
{
    errorReportingAddToConsole(core, QStringLiteral("Coding systems screen: list build"));
    Core* corePtr = &core;
    pleaseWaitRemove(core);
    if (QQuickItem* shown = core.navigation.currentScrollContainer)
        shown->setVisible(true);
    ListDescription list;
    list.type = RowType::LabelSubLabel;
    list.count = static_cast<int>(codes->size());
    list.area = QStringLiteral("Coding systems screen");
    // Called with a row's index, which must stay below list.count; at() throws beyond that.
    list.row = [corePtr, codes](int index) {
        const pugi::xml_node code = codes->at(static_cast<std::size_t>(index));
        RowDescription row;
        row.type = RowType::LabelSubLabel;
        row.label = Markup::plain(QString::fromUtf8(code.child_value()));
        // Lower case applies to this second line; the code above it keeps its own case.
        row.subLabel = Markup::plain(
            (measureUnitName(*corePtr, lineText(code, "mu")) + QStringLiteral(" | ") + lineText(code, "c")).toLower());
        row.showFullLabel = true;
        return row;
    };
    searchableListBuild(core, std::move(list));
}

} // namespace

void productPickerScreenRemove(Core& core)
{
    choiceScreenRemove(core);
}
