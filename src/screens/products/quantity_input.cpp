/*
 * Opens a native number input over the current quantity field and stores what is typed in the
 * editing quantity at each change. The host must set the field first, and the Enter handler if it
 * wants one. Losing the focus and opening again both lead through the same removal, which shows
 * the field's text from the stored quantity. The pointer to the input tells whether one is open.
 */
#include "screens/products/quantity_input.h"

#include "core/core.h"
#include "documents/quantity_entry.h"
#include "platform/display.h"
#include "server/diagnostic_log.h"
#include "ui/layout.h"
#include "ui/nativetext/native_text.h"
#include "ui/theme.h"
#include "utilities/numbers/number_format.h"

namespace {

constexpr qint64 focusDelayMs = 100;

void log(Core& core, const char* step)
{
    errorReportingAddToConsole(core, QStringLiteral("Quantity: ") + QLatin1String(step));
}

QString plainNumber(const Core& core)
{
    return numberFormatter1.format(core.editing.quantity.value());
}

} // namespace

void quantityBuild(Core& core)
{
    log(core, "build");
    // Closes an input that is still open, so there are never two, and its label is visible again
    // before it is hidden below.
    quantityRemove(core);
    QQuickItem* field = core.inputs.currentQuantity;
    if (!field || !core.platform.symbols)
        return;
    // The input stands in for the field's text while it is open, over the same place and size.
    QQuickItem* shown = child(field, u"label");
    if (shown)
        shown->setVisible(false);
    NativeText* input = nativeTextCreate(core, field);
    input->setReturnKeyLabel(ReturnKey::Go);
    input->setSoftKeyboardType(KeyboardType::DecimalPad);
    input->setRestrict(QStringLiteral("0-9.,\\-"));
    if (shown) {
        input->setPosition(shown->position());
        input->setFieldSize(shown->width(), shown->height());
    } else {
        input->setFieldSize(field->width(), field->height());
    }
    input->setText(plainNumber(core));
    input->selectRange(0, static_cast<int>(input->text().size()));
    input->setSelectAllUntilTyped(true);
    Core* corePtr = &core;
    input->onChange = [corePtr, input] {
        log(*corePtr, "change");
        // The conversion gets the earlier quantity along with the text. As the result is stored at
        // each change, closing has no need to read the input.
        corePtr->editing.quantity = quantityFromText(input->text(), corePtr->editing.quantity);
    };
    // Taking the focus puts the cursor where the finger was; the whole quantity is selected again, so the first
    // digit typed replaces it.
    input->onFocusIn = [input] {
        // A lone 0 is emptied, so typing 5 cannot end up as 05.
        if (input->text() == QLatin1String("0"))
            input->setText(QString());
        input->selectRange(0, static_cast<int>(input->text().size()));
    };
    input->onFocusOut = [corePtr] { quantityRemove(*corePtr); };
    input->onKeyDown = [corePtr](int key) {
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && corePtr->inputs.quantityKeyDownFunction)
            corePtr->inputs.quantityKeyDownFunction();
    };
    nativeTextFollowKeyboard(core, input, field, true);
    core.inputs.quantityNativeText = input;
    if (core.platform.clock) {
        // The input may be closed within the 100 ms. The guarded pointer is null once the object
        // is destroyed, and the focus call is then skipped.
        const QPointer<NativeText> guarded(input);
        core.navigation.delayedCalls.push_back(core.platform.clock->after(focusDelayMs, [guarded] {
            if (guarded)
                guarded->assignFocus();
        }));
    }
}

void quantityRemove(Core& core)
{
    auto* input = static_cast<NativeText*>(core.inputs.quantityNativeText.data());
    QQuickItem* field = core.inputs.currentQuantity;
    if (!input || !field)
        return;
    log(core, "remove");
    // Cleared before the input is taken away: if the removal makes it lose the focus, the nested
    // call finds no input and returns at once.
    core.inputs.quantityNativeText = nullptr;
    input->removeFromScreen();
    if (QQuickItem* shown = child(field, u"label")) {
        showText(shown, Markup::plain(plainNumber(core)));
        shown->setVisible(true);
    }
}
