/*
 * Holds the display and checking steps that warehouse documents have in common. The functions read
 * product lines through DocumentItemsView and OrderLineView and keep no state of their own. Row
 * building hands removal back to the caller, and the send confirmation likewise runs a callback,
 * so changes to a document stay with the screen that owns it. Only warehouseDocumentRebuild saves
 * and navigates.
 */
#include "screens/warehouse/warehouse_document_rows.h"

#include "core/core.h"
#include "core/helpers.h"
#include "documents/order_line.h"
#include "screens/products/product_rows.h"
#include "server/settings_store.h"
#include "ui/dialogs.h"
#include "ui/navigation.h"
#include "ui/theme.h"
#include "utilities/dates.h"
#include "utilities/numbers/number_format.h"

bool warehouseDocumentNoteIsEmpty(const QString& note)
{
    // The match is exact, so a note the user has extended or retyped in other case counts as a
    // real note.
    return note.isEmpty() || note == QLatin1String("Created from Vantor Corvane");
}

void warehouseProductRowsBuild(Core& core, QQuickItem* list, const pugi::xml_document& items,
    std::function<void(const QString& productId, const QString& lot)> remove)
{
    groupBuild(core, list, labelOf(core, Label::Products));
    // Remembers whether a line was drawn, since the empty-list row may only appear when the loop
    // found none.
    bool any = false;
    for (pugi::xml_node node : DocumentItemsView(items).productLines().children("p")) {
        any = true;
        const OrderLineView line(node);
        const QString unitName = measureUnitName(core, line.unit());
        QString value = labelOf(core, Label::Code) + QStringLiteral(": ") + line.code() + QStringLiteral(" | ")
            + numberFormatter1.format(line.quantity().value_or(0));
        if (!unitName.isEmpty())
            value += u' ' + unitName;
        RowDescription row;
        row.type = RowType::LabelSubLabel;
        row.label = Markup::plain(line.name());
        row.subLabel = Markup::plain(value.toLower());
        // The tap keeps a handle into the items document, not a copy, so the rows must be rebuilt
        // once a line is removed.
        row.showFullLabel = true;
        // The product screen opens on the line as it stands, to change its quantity or unit.
        row.onTap = [&core, node] { productScreenViewProduct(core, node); };
        // Product and lot are copied as text, so the removal finds its line by value after the
        // question is answered.
        const QString productId = line.productId();
        const QString lot = line.lot();
        row.rightIcons.push_back(RowIcon{.name = QStringLiteral("delete"),
            .onTap = warningScreenFromButton(
                core, Message::RemoveProduct, [remove, productId, lot] { remove(productId, lot); })});
        listBuild(core, list, row);
    }
    if (!any)
        listBuild(core, list,
            RowDescription{
                .label = Markup::plain(labelOf(core, Label::NoAddedProducts)), .name = QStringLiteral("no_products")});
}

int warehouseLineCount(const pugi::xml_document& items, int cap)
{
    int lines = 0;
    // The test allows one step past the cap: with a cap of 3 and ten lines, counting stops at 4,
    // while three lines give exactly 3.
    for (pugi::xml_node line = DocumentItemsView(items).productLines().child("p"); line && lines <= cap;
         line = line.next_sibling("p"))
        ++lines;
    return lines;
}

bool warehouseHasNegativeQuantity(const pugi::xml_document& items)
{
    // A line without a quantity counts as 0 and raises no warning.
    for (pugi::xml_node line : DocumentItemsView(items).productLines().children("p"))
        if (OrderLineView(line).quantity().value_or(0) < 0)
            return true;
    return false;
}

QString warehouseShownDate(const Core& core, const QDate& date)
{
    return dayMonthYearText(date, core.user.language);
}

std::optional<QDate> warehouseStoredDate(const QString& stored)
{
    // Cutting to ten characters drops a time part: "2025-05-05T10:30:00" is parsed as
    // "2025-05-05".
    return parseWireDate(QStringView(stored).left(10));
}

QString warehouseNameOrNotSelected(const Core& core, const QString& name, const QString& id)
{
    // The id decides, not the name: a set id with an empty name shows an empty text.
    if (id.isEmpty())
        return labelOf(core, Label::NotSelectedMasculine);
    return name;
}

void warehouseDocumentRebuild(Core& core, Screen screen)
{
    // Saving comes first, so the rebuilt screen and the saved state agree.
    sharedObjectSet(core);
    core.navigation.nextScreen = screen;
    core.navigation.changeScreenType = ChangeType::None;
    changeScreen(core);
}

void warehouseDocumentConfirmSend(
    Core& core, Message question, Label negativeWarning, const pugi::xml_document& items, std::function<void()> send)
{
    const MessageText text = messageOf(core, question);
    QString info = text.info;
    // The warning is put in front of the question but does not block sending.
    if (warehouseHasNegativeQuantity(items))
        info = labelOf(core, negativeWarning) + QStringLiteral("\n\n") + info;
    warningScreenBuild(core,
        WarningDialog{.title = text.name,
            .info = info,
            .cancelLabel = labelOf(core, Label::No),
            .okLabel = labelOf(core, Label::Yes),
            .onOk = std::move(send),
            .onCancel = {}});
}
