/*
 * Lays a native text input over the action bar's search field and turns Enter into a run of the
 * screen's search. searchShow makes the input, fills it from lists.searchQuery and puts it in
 * lists.searchNativeText, where the other functions look it up; Enter copies its text back to
 * searchQuery and calls lists.searchFunction; searchHide takes it down again. Focus and rerun
 * delays share one slot, lists.searchDelayed.
 */
#include "ui/lists/search_bar.h"

#include "core/core.h"
#include "core/tables/screens.h"
#include "core/tables/theme_tables.h"
#include "core/texts/labels.h"
#include "platform/display.h"
#include "ui/lists/scrolling.h"
#include "ui/nativetext/native_text.h"
#include "ui/theme.h"

namespace {

constexpr qint64 focusDelayMs = 100;
constexpr qint64 rerunDelayMs = 300;
constexpr double searchFontSize = 54;

void log(Core& core, const QString& line)
{
    if (core.hooks.addToConsole)
        core.hooks.addToConsole(line);
}

QQuickItem* searchField(const Core& core)
{
    return core.navigation.currentActionBar ? child(core.navigation.currentActionBar, u"search") : nullptr;
}

// The search field's own children: its frame and its placeholder lie directly under it.
QQuickItem* fieldPart(QQuickItem* field, const QString& name)
{
    // A null field gives an empty list to walk, so the answer is null and callers need not test
    // the field first.
    for (QQuickItem* item : field ? field->childItems() : QList<QQuickItem*>{})
        if (item->objectName() == name)
            return item;
    return nullptr;
}

NativeText* searchInput(const Core& core)
{
    return qobject_cast<NativeText*>(core.lists.searchNativeText.data());
}

void later(Core& core, qint64 ms, std::function<void()> run)
{
    // There is one slot for delayed work, so a rerun takes the place of a waiting focus and the
    // other way round.
    core.lists.searchDelayed = std::make_shared<TimerHandle>(core.platform.clock->after(ms, std::move(run)));
}

bool onProductSearch(const Core& core)
{
    return core.navigation.currentScreen == Screen::SearchProducts;
}

void keyDown(Core& core, int key)
{
    // Qt reports the main key as Return and the keypad's as Enter; both run the search.
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return;
    log(core, QStringLiteral("Search: search key down"));
    NativeText* input = searchInput(core);
    if (!input)
        return;
    // Focus goes before the empty test, so Enter in an empty field ends the typing but runs no
    // search.
    input->removeFocus();
    if (input->isEmpty() || !core.lists.searchFunction)
        return;
    // The text is kept before the search runs, so a rebuild that finds the field closed can still
    // filter by it. The remembered offset goes because it belongs to the rows of the previous
    // filter.
    core.lists.searchQuery = input->text();
    core.lists.rememberedScrollY.reset();
    core.lists.searchFunction();
}

} // namespace

bool searchIsShown(const Core& core)
{
    QQuickItem* field = searchField(core);
    return field && field->isVisible() && core.lists.searchNativeText;
}

QString searchTextInForce(const Core& core)
{
    // Text typed but not yet entered counts: with "par" kept and "paris" in the open field, the
    // answer is "paris". An open, empty field gives an empty text, not the kept one.
    if (searchIsShown(core))
        if (NativeText* input = searchInput(core))
            return input->text();
    return core.lists.searchQuery;
}

void searchAssignFocus(Core& core)
{
    if (NativeText* input = searchInput(core))
        input->assignFocus();
}

void searchShow(Core& core, bool byUser)
{
    log(core, QStringLiteral("Search: show"));
    QQuickItem* field = searchField(core);
    if (!field || !core.platform.symbols)
        return;
    if (byUser)
        core.lists.searchQuery.clear();
    scrollComplete(core);
    // An input that is still open goes first, so there is one at a time. Hiding without the clear
    // flag leaves searchQuery alone, and the new input takes it up below.
    if (searchIsShown(core))
        searchHide(core);
    Core* corePtr = &core;
    core.platform.stage->setTouch(
        fieldPart(field, QStringLiteral("clear")), {.release = [corePtr] { searchHide(*corePtr, true); }});

    QQuickItem* frame = fieldPart(field, QStringLiteral("label"));
    QQuickItem* placeholder = fieldPart(field, QStringLiteral("placeholder"));
    if (QQuickItem* caption = child(placeholder, u"label"))
        setText(caption, Markup::plain(labelText(Label::Search, core.user.language)));
    auto* input = new NativeText(*core.platform.symbols, field);
    const Theme theme = currentTheme(core);
    input->setFontFamily(QStringLiteral("Roboto"));
    input->setFontSize(searchFontSize);
    input->setColor(QColor::fromRgb(themeColour(ThemeColour::NativeInputText, theme)));
    input->setAutoCorrect(false);
    input->setReturnKeyLabel(ReturnKey::Search);
    input->setSoftKeyboardType(KeyboardType::Default);
    if (frame) {
        input->setPosition(frame->position());
        input->setFieldSize(frame->width(), frame->height());
    }
    input->setText(core.lists.searchQuery);
    input->onFocusIn = [corePtr, placeholder] {
        log(*corePtr, QStringLiteral("Search: text field focus in"));
        if (placeholder)
            placeholder->setVisible(false);
    };
    // The input is looked up when focus leaves, not captured, and the placeholder comes back only
    // over an empty field.
    input->onFocusOut = [corePtr, placeholder] {
        log(*corePtr, QStringLiteral("Search: text field focus out"));
        NativeText* shown = searchInput(*corePtr);
        if (placeholder && shown && shown->isEmpty())
            placeholder->setVisible(true);
    };
    input->onKeyDown = [corePtr](int key) { keyDown(*corePtr, key); };
    core.lists.searchNativeText = input;
    if (!core.lists.searchQuery.isEmpty()) {
        // The whole kept text is selected, so that typing replaces it.
        input->selectRange(0, static_cast<int>(core.lists.searchQuery.size()));
        if (placeholder)
            placeholder->setVisible(false);
    }
    field->setVisible(true);
    // The open field stands in the title's place: nothing of the title shows beside it.
    if (QQuickItem* title = fieldPart(core.navigation.currentActionBar, QStringLiteral("label")))
        title->setVisible(false);
    // A field reopened by a list build takes no focus, except on the product search screen. The
    // input is looked up when the delay ends, so a field closed by then is left alone.
    if (byUser || onProductSearch(core))
        later(core, focusDelayMs, [corePtr] { searchAssignFocus(*corePtr); });
}

void searchHide(Core& core, bool byClearButton)
{
    log(core, QStringLiteral("Search: hide"));
    QQuickItem* field = searchField(core);
    if (!field)
        return;
    NativeText* input = searchInput(core);
    if (field->isVisible() || input) {
        core.platform.stage->clearTouch(fieldPart(field, QStringLiteral("clear")));
        if (input) {
            // The handlers go before removeFocus, so losing the focus here cannot call them on an
            // input being taken down; the placeholder is shown again below without them.
            input->onFocusIn = nullptr;
            input->onFocusOut = nullptr;
            input->onKeyDown = nullptr;
            input->removeFocus();
            input->setText({});
            removeItem(input);
        }
        core.lists.searchNativeText = nullptr;
        if (QQuickItem* placeholder = fieldPart(field, QStringLiteral("placeholder")))
            placeholder->setVisible(true);
        field->setVisible(false);
        if (QQuickItem* title = fieldPart(core.navigation.currentActionBar, QStringLiteral("label")))
            title->setVisible(true);
        // A rerun needs a kept query: text typed but never entered leaves searchQuery empty, and
        // then the field just closes.
        if (!core.lists.searchQuery.isEmpty() && byClearButton && core.lists.searchFunction && !onProductSearch(core)) {
            core.lists.searchQuery.clear();
            scrollComplete(core);
            core.lists.rememberedScrollY.reset();
            Core* corePtr = &core;
            later(core, rerunDelayMs, [corePtr] {
                // Tested again because the screen's search may have been taken away during the 0.3
                // s.
                if (corePtr->lists.searchFunction)
                    corePtr->lists.searchFunction();
            });
            // Returns early because the reset below would drop the rerun just set up.
            return;
        }
    }
    core.lists.searchDelayed.reset();
}
