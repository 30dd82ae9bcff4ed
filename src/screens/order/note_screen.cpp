#include "screens/order/note_screen.h"

#include "core/core.h"
#include "core/tables/reference_tables.h"
#include "platform/display.h"
#include "screens/order/open_order_document.h"
#include "server/settings_store.h"
#include "ui/action_bar.h"
#include "ui/console.h"
#include "ui/layout.h"
#include "ui/nativetext/native_text.h"
#include "ui/screen_build.h"
#include "ui/theme.h"

#include <cmath>

namespace {

constexpr qint64 inputDelayMs = 800;
constexpr double inputWidth = 980;
constexpr double inputMinimumHeight = 150;
// The input sits inside the drawn note's frame: this much of the frame lies above and below it.
constexpr double frameMargin = 40;

const QString defaultDocumentNote = QStringLiteral("Created from Vantor Corvane");

// The field of the calling screen: a text of its own, or a row of the client and object forms.
struct NoteCaller {
    QString caption;
    QString* text = nullptr;
    VatParameter* formRow = nullptr;
    bool digitsOnly = false;
};

bool isForm(Screen screen)
{
    return screen == Screen::AddClient || screen == Screen::AddObject || screen == Screen::EditObject;
}

NoteCaller noteCaller(Core& core)
{
    NoteCaller caller{labelOf(core, Label::Note)};
    DocumentsState& documents = core.documents;
    switch (core.navigation.oldScreen) {
    case Screen::OpenOrder:
        if (OrderDocument* document = openOrderDocument(core))
            caller.text = &document->note;
        break;
    case Screen::OpenTransfer:
        caller.text = &documents.transfer.note;
        break;
    case Screen::OpenWarehouseReceipt:
        caller.text = &documents.warehouseReceipt.note;
        break;
    case Screen::OpenVisit:
        caller.text = &documents.openVisit.note;
        break;
    case Screen::UnpaidInvoice:
        caller.text = &documents.payment.note;
        break;
    case Screen::Transaction:
        caller.caption = labelOf(core, Label::Reason);
        caller.text = &core.fiscal.fiscalPrintReversalReceiptErrorNote;
        break;
    case Screen::UnpaidInvoicesByClientSearch:
        caller.caption = labelOf(core, Label::NameOrUic);
        caller.text = &core.records.unpaidInvoicesClientSearch;
        break;
    case Screen::VatSearch:
        caller.caption = labelOf(core, Label::DocumentNumber);
        caller.text = &core.clientAdmin.vatSearchNumber;
        caller.digitsOnly = true;
        break;
    case Screen::AddClient:
    case Screen::AddObject:
    case Screen::EditObject: {
        VatParametersList& rows = core.clientAdmin.vatParametersList;
        caller.formRow = &vatParameter(rows, core.clientAdmin.currentVatParameter);
        caller.caption = bilingualText(caller.formRow->caption, core.user.language);
        caller.digitsOnly = caller.formRow->index == VatField::CompanyNumber;
        break;
    }
    default:
        break;
    }
    return caller;
}

QString startingText(const NoteCaller& caller)
{
    if (caller.text)
        return *caller.text;
    if (caller.formRow) {
        if (const auto* text = std::get_if<QString>(&caller.formRow->value))
            return *text;
    }
    return {};
}

QQuickItem* noteClip(const Core& core)
{
    return child(core.navigation.currentScreenSubContainer, u"note");
}

NativeText* noteInput(const Core& core)
{
    return qobject_cast<NativeText*>(core.inputs.noteNativeText.data());
}

double designRatio(const Core& core)
{
    return core.navigation.uiProportionalRatio;
}

// The input fills the screen under the bar, or the part above the soft keyboard while that is shown.
double fullHeight(const Core& core)
{
    const double top = actionBarHeight + listGapBelowBar;
    return std::ceil(stageHeight(core) * designRatio(core) - (top + listGapBelowBar)) - 2 * frameMargin;
}

} // namespace

bool noteIsAdded(const QString& note)
{
    return !note.isEmpty() && note != defaultDocumentNote;
}

void noteScreenBuild(Core& core)
{
    consoleLine(core, QStringLiteral("Note screen: build"));
    const NoteCaller caller = noteCaller(core);
    QQuickItem* content = screenContentCreate(core);
    actionBarBuild(core, content, Markup::plain(caller.caption),
        {IconEntry{QStringLiteral("set"), [&core] { noteScreenSet(core); }}});
    QQuickItem* note = symbolCreate(core, QStringLiteral("Note"), content, QStringLiteral("note"));
    if (note)
        note->setY(actionBarHeight + listGapBelowBar);
    screenAssemble(core, content);
    if (core.platform.clock)
        core.navigation.delayedCalls.push_back(
            core.platform.clock->after(inputDelayMs, [&core] { noteNativeTextBuild(core); }));
}

void noteNativeTextBuild(Core& core)
{
    consoleLine(core, QStringLiteral("Note screen: native text build"));
    QQuickItem* note = noteClip(core);
    QQuickItem* field = note ? child(note, u"textfield") : nullptr;
    if (!field || !core.platform.symbols || core.inputs.noteNativeText)
        return;
    const NoteCaller caller = noteCaller(core);
    // The drawn text gives way to the input while it is open.
    showText(field, Markup());
    NativeText* input = nativeTextCreate(core, note, true);
    input->setPosition(field->position());
    if (caller.digitsOnly) {
        input->setSoftKeyboardType(KeyboardType::Number);
        input->setRestrict(QStringLiteral("0-9"));
    }
    input->setText(startingText(caller));
    // Typing goes on after what is there.
    const int end = static_cast<int>(input->text().size());
    input->selectRange(end, end);
    core.inputs.noteNativeText = input;
    noteNativeTextSetSize(core, fullHeight(core));

    // While the keyboard is up the input shrinks to the space above it, and grows back once it closes.
    nativeTextFollowKeyboard(core, input, nullptr, false);
    input->assignFocus();
}

void noteNativeTextFollowKeyboard(Core& core, double keyboardTop)
{
    if (keyboardTop <= 0) {
        noteNativeTextSetSize(core, fullHeight(core));
        return;
    }
    const double top = actionBarHeight + listGapBelowBar;
    noteNativeTextSetSize(core, std::ceil(keyboardTop * designRatio(core) - (top + listGapBelowBar)) - 2 * frameMargin);
}

void noteNativeTextSetSize(Core& core, double height)
{
    height = std::max(height, inputMinimumHeight);
    NativeText* input = noteInput(core);
    if (!input)
        return;
    input->setFieldSize(inputWidth, height);
    // The frame grows with the input so that the text never runs out of it.
    if (QQuickItem* note = noteClip(core))
        note->setHeight(height + 2 * frameMargin);
}

void noteNativeTextRemove(Core& core)
{
    NativeText* input = noteInput(core);
    if (!input)
        return;
    consoleLine(core, QStringLiteral("Note screen: native text remove"));
    core.inputs.noteNativeText = nullptr;
    if (QQuickItem* note = input->parentItem())
        showText(child(note, u"textfield"), Markup::plain(input->text()));
    input->removeFromScreen();
}

void noteScreenSet(Core& core)
{
    consoleLine(core, QStringLiteral("Note screen: set"));
    NativeText* input = noteInput(core);
    // Before the input exists, or once an address look-up has taken it away, there is nothing to write.
    if (!input)
        return;
    const QString typed = input->text();
    const NoteCaller caller = noteCaller(core);
    bool lookUpAddress = false;
    if (caller.text) {
        *caller.text = typed;
    } else if (caller.formRow) {
        caller.formRow->value = typed;
        const VatField field = caller.formRow->index;
        // A branch code typed by hand is no longer the value picked from the list.
        if (field == VatField::LocationBranchCode || field == VatField::EditLocationBranchCode)
            core.customProperties.rows[static_cast<int>(CustomProperty::BranchCode)].valueId.clear();
        lookUpAddress = (field == VatField::LocationAddress || field == VatField::EditLocationAddress)
            && isForm(core.navigation.oldScreen) && core.hooks.gpsLocationGetByAddress;
    }
    noteNativeTextRemove(core);
    sharedObjectSet(core);
    // The look-up's answer fills the form's position and goes back to it.
    if (lookUpAddress)
        core.hooks.gpsLocationGetByAddress();
    else
        actionBarBack(core);
}

void noteScreenRemove(Core& core)
{
    consoleLine(core, QStringLiteral("Note screen: remove"));
    screenRemoveOld(core);
}
