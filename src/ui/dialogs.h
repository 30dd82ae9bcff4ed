// The error, confirmation and alert dialogs over the screens. Only one is shown; its callback runs after it is gone.
#pragma once

#include "core/texts/labels.h"
#include "core/texts/messages.h"
#include "ui/touch_controls.h"

#include <QString>

struct Core;

// A title, a text and one button. Empty texts fall back to "Error", "An unknown error occurred!" and "OK".
// Without `onClose`, closing it takes the after-close step of the screen shown.
void errorScreenBuild(
    Core& core, const QString& title, const QString& info, Action onClose = {}, const QString& buttonLabel = {});
void errorScreenBuild(Core& core, Message message, Action onClose = {}, const QString& buttonLabel = {});
// A row or icon action that shows a fixed notice.
Action errorScreenFromButton(Core& core, Message message, Action onClose = {});

// A confirmation: title, text, a cancelling and a confirming button. `onCancel` may be empty: Cancel then only
// closes. It closes the options menu first.
struct WarningDialog {
    QString title;
    QString info;
    QString cancelLabel;
    QString okLabel;
    Action onOk;
    Action onCancel;
};
void warningScreenBuild(Core& core, const WarningDialog& dialog);
// The common form: a message row asked with "No" and "Yes".
void warningScreenBuild(Core& core, Message message, Action onOk, Action onCancel = {});
// A row or icon action that asks first.
Action warningScreenFromButton(Core& core, Message message, Action onOk);

// A text and one button, no title; it closes the options menu first.
void alertScreenBuild(Core& core, const QString& info, Action onClose = {}, const QString& buttonLabel = {});
void alertScreenBuild(Core& core, Label label, Action onClose = {});

// The buttons' actions (the scripted user and tests reach them through real taps).
void errorScreenRemove(Core& core);
enum class WarningButton { Ok, Cancel };
void warningScreenRemove(Core& core, WarningButton pressed);
void alertScreenRemove(Core& core);
// Takes a shown confirmation away without an answer (neither callback runs).
void warningScreenHide(Core& core);
// What closing an error dialog without callback does on the shown screen.
void errorScreenActionAfterRemove(Core& core);
bool dialogShown(const Core& core);
