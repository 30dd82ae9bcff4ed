// Drawn buttons, check boxes and radio buttons: their pressed look and their action on release over them.
#pragma once

#include <QQuickItem>
#include <functional>

struct Core;

using Action = std::function<void()>;

// What a button does besides its action: `down` runs on touch-down, `clearDown` when the press ends either way.
struct ButtonOptions {
    Action down;
    Action clearDown;
};

// Makes `button` a button: touching it shows its pressed look, releasing over it restores the look and runs
// `func`, leaving it first (or a drag taking over) only restores the look. The pressed look is that of its own
// `background`, of its parent's row (`end`) or of its parent's cornered face (`corner`).
void buttonSet(Core& core, QQuickItem* button, Action func, ButtonOptions options = {});
// Takes the button's handlers away (its element stays).
void buttonRemove(Core& core, QQuickItem* button);
void buttonMouseDown(Core& core, QQuickItem* button);
void buttonMouseUp(Core& core, QQuickItem* button);

// A state box (check box, radio button): four layers normal, normal_pressed, selected, selected_pressed.
bool stateBoxSelected(const QQuickItem* box);
void stateBoxSet(QQuickItem* box, bool selected);

// A check box flips on release over it and then reports its new state; releasing elsewhere keeps it.
void checkboxSet(Core& core, QQuickItem* box, std::function<void(bool selected)> onChange = {});
// A radio button becomes chosen on release over it and reports it; a chosen one ignores touches, so it cannot be
// un-chosen by a second tap, until `radioButtonsChoose` picks another of its group.
void radioButtonSet(Core& core, QQuickItem* box, std::function<void()> onChosen = {});
// Shows only `chosen` selected among `boxes`, and lets every other take touches again.
void radioButtonsChoose(Core& core, const QList<QQuickItem*>& boxes, QQuickItem* chosen);
