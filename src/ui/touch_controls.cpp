/*
 * Turns drawn elements into buttons, check boxes and radio buttons by giving the stage press,
 * release and cancel handlers for them. The look changes by showing and hiding child layers found
 * by name. A state box has no separate variable for its state: whichever of its four layers is
 * visible is the state. The handlers hold a guarded pointer to the element, so they tolerate its
 * removal, but a plain pointer to `core`, which must outlive them.
 */
#include "ui/touch_controls.h"

#include "core/core.h"
#include "platform/display.h"
#include "ui/console.h"

#include <QPointer>

namespace {

// Looks at immediate children only, so a layer of the same name deeper inside another part is not
// picked up. A null parent gives null, which lets callers chain lookups without checking.
QQuickItem* directChild(QQuickItem* parent, const char* name)
{
    if (!parent)
        return nullptr;
    for (QQuickItem* c : parent->childItems())
        if (c->objectName() == QLatin1String(name))
            return c;
    return nullptr;
}

void showPressed(QQuickItem* background, QQuickItem* end, bool pressed)
{
    for (QQuickItem* part : {background, end}) {
        if (!part)
            continue;
        // Each layer is optional; a part that lacks one simply skips that half of the switch.
        if (QQuickItem* normal = directChild(part, "normal"))
            normal->setVisible(!pressed);
        if (QQuickItem* down = directChild(part, "pressed"))
            down->setVisible(pressed);
    }
}

void pressedLook(QQuickItem* button, bool pressed)
{
    if (!button)
        return;
    if (QQuickItem* background = directChild(button, "background"))
        showPressed(background, nullptr, pressed);
    // The pressed look can also belong to the surroundings. If the parent has an `end`, its
    // background and end change together as one row; otherwise a `corner` marks a face of which
    // only the background changes.
    QQuickItem* parent = button->parentItem();
    if (QQuickItem* end = directChild(parent, "end"))
        showPressed(directChild(parent, "background"), end, pressed);
    else if (directChild(parent, "corner"))
        showPressed(directChild(parent, "background"), nullptr, pressed);
}

QQuickItem* layer(QQuickItem* box, const char* name)
{
    return directChild(box, name);
}

void setVisible(QQuickItem* item, bool visible)
{
    if (item)
        item->setVisible(visible);
}

// Qt reports effective visibility: while the box or an ancestor is hidden, each layer reads as not
// visible, so the state can only be read from a box that is shown.
bool isVisible(const QQuickItem* item)
{
    return item && item->isVisible();
}

void stateBoxPress(QQuickItem* box)
{
    // The pressed layers take over from the unpressed ones before those are hidden; in the other
    // order the state would be lost. A selected box ends with only `selected_pressed` visible.
    setVisible(layer(box, "normal_pressed"), isVisible(layer(box, "normal")));
    setVisible(layer(box, "selected_pressed"), isVisible(layer(box, "selected")));
    setVisible(layer(box, "normal"), false);
    setVisible(layer(box, "selected"), false);
}

void stateBoxRelease(QQuickItem* box, bool flip)
{
    // Both pressed layers are read before anything changes, since they hold the state from before
    // the press. For a selected box a flip shows `normal` and hides `selected`; without a flip
    // `selected` comes back.
    const bool wasSelected = isVisible(layer(box, "selected_pressed"));
    const bool wasNormal = isVisible(layer(box, "normal_pressed"));
    if (!wasSelected && !wasNormal)
        return; // not pressed
    setVisible(layer(box, "normal"), flip ? !wasNormal : wasNormal);
    setVisible(layer(box, "selected"), flip ? !wasSelected : wasSelected);
    setVisible(layer(box, "normal_pressed"), false);
    setVisible(layer(box, "selected_pressed"), false);
}

} // namespace

void buttonMouseDown(Core& core, QQuickItem* button)
{
    consoleLine(core, QStringLiteral("Button: mouse down"));
    pressedLook(button, true);
}

void buttonMouseUp(Core& core, QQuickItem* button)
{
    consoleLine(core, QStringLiteral("Button: mouse up"));
    pressedLook(button, false);
}

void buttonSet(Core& core, QQuickItem* button, Action func, ButtonOptions options)
{
    if (!button || !core.platform.stage)
        return;
    QPointer<QQuickItem> guard(button);
    Core* c = &core;
    core.platform.stage->setTouch(button,
        {.press =
                [c, guard, down = options.down] {
                    if (!guard)
                        return;
                    buttonMouseDown(*c, guard);
                    if (down)
                        down();
                },
            .release =
                [c, guard, func, clearDown = options.clearDown] {
                    if (!guard)
                        return;
                    // The action runs last, so the look is restored and `clearDown` is done even
                    // if the action takes the button away.
                    buttonMouseUp(*c, guard);
                    if (clearDown)
                        clearDown();
                    if (func)
                        func();
                },
            .cancel =
                [c, guard, clearDown = options.clearDown] {
                    consoleLine(*c, QStringLiteral("Button: release outside"));
                    if (guard)
                        pressedLook(guard, false);
                    // Runs even when the button is already gone, so that whatever `down` began is
                    // still ended.
                    if (clearDown)
                        clearDown();
                }});
}

void buttonRemove(Core& core, QQuickItem* button)
{
    if (button && core.platform.stage)
        core.platform.stage->clearTouch(button);
}

bool stateBoxSelected(const QQuickItem* box)
{
    // The cast is needed because `directChild` takes a non-const item; nothing is changed through
    // it. A box held down reads as not selected, as its state is then in the pressed layers.
    return isVisible(directChild(const_cast<QQuickItem*>(box), "selected"));
}

void stateBoxSet(QQuickItem* box, bool selected)
{
    setVisible(layer(box, "normal"), !selected);
    setVisible(layer(box, "selected"), selected);
    setVisible(layer(box, "normal_pressed"), false);
    setVisible(layer(box, "selected_pressed"), false);
}

void checkboxSet(Core& core, QQuickItem* box, std::function<void(bool)> onChange)
{
    if (!box || !core.platform.stage)
        return;
    QPointer<QQuickItem> guard(box);
    Core* c = &core;
    core.platform.stage->setTouch(box,
        {.press =
                [c, guard] {
                    consoleLine(*c, QStringLiteral("Checkbox: mouse down"));
                    if (guard)
                        stateBoxPress(guard);
                },
            .release =
                [c, guard, onChange] {
                    consoleLine(*c, QStringLiteral("Checkbox: mouse up"));
                    if (!guard)
                        return;
                    // Flipped before the callback, so the value read for it is the new state.
                    stateBoxRelease(guard, true);
                    if (onChange)
                        onChange(stateBoxSelected(guard));
                },
            .cancel =
                [c, guard] {
                    consoleLine(*c, QStringLiteral("Checkbox: release outside"));
                    if (guard)
                        stateBoxRelease(guard, false);
                }});
}

void radioButtonSet(Core& core, QQuickItem* box, std::function<void()> onChosen)
{
    if (!box || !core.platform.stage)
        return;
    QPointer<QQuickItem> guard(box);
    Core* c = &core;
    // A chosen radio button cannot be un-chosen by tapping it again: it ignores touches while selected.
    core.platform.stage->setTouch(box,
        {.press =
                [c, guard] {
                    consoleLine(*c, QStringLiteral("Radio button: mouse down"));
                    if (guard && !stateBoxSelected(guard))
                        stateBoxPress(guard);
                },
            .release =
                [c, guard, onChosen] {
                    consoleLine(*c, QStringLiteral("Radio button: mouse up"));
                    // An unselected box held down shows only `normal_pressed`, so it passes this
                    // test; a chosen one kept its `selected` layer through the press and stops
                    // here.
                    if (!guard || stateBoxSelected(guard))
                        return;
                    // Only this box changes. The rest of the group stays as it was until
                    // `radioButtonsChoose` is called, for example from `onChosen`.
                    stateBoxSet(guard, true);
                    if (onChosen)
                        onChosen();
                },
            .cancel =
                [c, guard] {
                    consoleLine(*c, QStringLiteral("Radio button: release outside"));
                    if (guard && !stateBoxSelected(guard))
                        stateBoxRelease(guard, false);
                }});
}

void radioButtonsChoose(Core&, const QList<QQuickItem*>& boxes, QQuickItem* chosen)
{
    // Null entries are skipped. If `chosen` is null or not in the list, every box ends unselected.
    for (QQuickItem* box : boxes)
        if (box)
            stateBoxSet(box, box == chosen);
}
