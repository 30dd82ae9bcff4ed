/*
 * Shows a list of choices with radio buttons or checkboxes and hands the result over when the
 * "set" icon is pressed. The two public builders fill a ChoiceState and pass it to build, which
 * lays out the screen and makes the list at once or, for a long one, after a delay. The rows write
 * their marks into that shared state and the set action reads them, so the caller learns nothing
 * of a tap until "set".
 */
#include "ui/kinds/choice_screen.h"

#include "core/core.h"
#include "ui/action_bar.h"
#include "ui/console.h"
#include "ui/lists/searchable_list.h"
#include "ui/navigation.h"
#include "ui/screen_build.h"
#include "ui/theme.h"
#include "ui/toast.h"

#include <algorithm>
#include <memory>

namespace {

constexpr qint64 listDelayMs = 700;

// The radio or check state lives only while the picker is shown: the rows' closures share it.
struct ChoiceState {
    RowType rowType = RowType::Label;
    std::vector<Choice> choices;
    // Runs parallel to `choices`: the flag at an index belongs to the choice at that index, so
    // both must keep the same length.
    std::vector<bool> selected;
    bool multiple = false;
};

ListDescription describe(Core& core, std::shared_ptr<ChoiceState> state, const QString& area)
{
    ListDescription list;
    list.type = state->rowType;
    list.count = static_cast<int>(state->choices.size());
    list.area = area;
    // Called with an index whenever a row has to be described. It reads the flag afresh each time,
    // so a row built later shows the current mark.
    list.row = [&core, state, type = list.type](int index) {
        RowDescription row;
        row.type = type;
        row.label = state->choices.at(static_cast<std::size_t>(index)).label;
        row.subLabel = state->choices.at(static_cast<std::size_t>(index)).subLabel;
        row.showFullLabel = true;
        for (const RowIcon& icon : state->choices.at(static_cast<std::size_t>(index)).icons)
            row.rightIcons.push_back(icon);
        row.control = state->multiple ? RowControl::Checkbox : RowControl::RadioButton;
        row.selected = state->selected.at(static_cast<std::size_t>(index));
        // For radio buttons the `on` value is not used: tapping the chosen row again leaves it
        // chosen. A checkbox changes only its own flag and needs no refresh of the others.
        row.onSelect = [&core, state, index](bool on) {
            if (state->multiple) {
                state->selected.at(static_cast<std::size_t>(index)) = on;
                return;
            }
            // Choosing one clears every other, in the data as well, so recycled rows show it later.
            std::fill(state->selected.begin(), state->selected.end(), false);
            state->selected.at(static_cast<std::size_t>(index)) = true;
            // Rows already on show still carry the old mark, so they are all described again.
            searchableListRefreshAll(core);
        };
        return row;
    };
    return list;
}

void logStep(Core& core, const QString& area, bool logsSteps, const char* step)
{
    if (logsSteps)
        consoleLine(core, area + QStringLiteral(": ") + QLatin1String(step));
}

void build(Core& core, Label title, const QString& area, std::shared_ptr<ChoiceState> state, Action onSet,
    Action onRefresh, bool logsSteps)
{
    QQuickItem* content = screenContentCreate(core);
    std::vector<std::optional<IconEntry>> icons{IconEntry{QStringLiteral("set"), std::move(onSet)}};
    if (onRefresh)
        icons.push_back(IconEntry{QStringLiteral("refresh"), std::move(onRefresh)});
    actionBarBuild(core, content, Markup::plain(labelOf(core, title)), icons);
    QQuickItem* list = screenListContainer(core, content);
    // A list of exactly choiceRowsBuiltAtOnce rows is still built at once; one more row brings the
    // delay and the waiting notice.
    const bool delayed = static_cast<int>(state->choices.size()) > choiceRowsBuiltAtOnce;
    if (delayed) {
        list->setVisible(false);
        pleaseWaitShow(core, content);
    }
    screenAssemble(core, content);
    // May run after build has returned, so it holds the state and the area by value. The undelayed
    // case takes the same path.
    auto listStep = [&core, state, area, logsSteps] {
        logStep(core, area, logsSteps, "list build");
        pleaseWaitRemove(core);
        if (QQuickItem* shown = core.navigation.currentScrollContainer)
            shown->setVisible(true);
        searchableListBuild(core, describe(core, state, area));
    };
    if (delayed)
        delayedCall(core, listDelayMs, listStep);
    else
        listStep();
}

} // namespace

void singleChoiceScreenBuild(Core& core, SingleChoiceScreen screen)
{
    auto state = std::make_shared<ChoiceState>();
    state->rowType = screen.rowType;
    state->choices = std::move(screen.choices);
    // An empty `selected` marks nothing, even if some choice has an empty id.
    for (const Choice& choice : state->choices)
        state->selected.push_back(!screen.selected.isEmpty() && choice.id == screen.selected);
    auto onSet = [&core, state, set = std::move(screen.onSet), none = std::move(screen.onNone), area = screen.area,
                     logsSteps = screen.logsSteps] {
        consoleLine(core, QStringLiteral("Choice screen: set"));
        logStep(core, area, logsSteps, "set");
        // The first marked choice ends the search. With none marked, `onNone` takes over if given;
        // otherwise a toast asks for a choice and the picker stays.
        for (std::size_t i = 0; i < state->choices.size(); ++i) {
            if (state->selected[i]) {
                if (set)
                    set(state->choices[i]);
                return;
            }
        }
        if (none) {
            none();
            return;
        }
        toastShow(core, Label::PleaseSelectOption);
    };
    build(core, screen.title, screen.area, state, onSet, std::move(screen.onRefresh), screen.logsSteps);
}

void multipleChoiceScreenBuild(Core& core, MultipleChoiceScreen screen)
{
    auto state = std::make_shared<ChoiceState>();
    state->multiple = true;
    state->rowType = screen.rowType;
    state->choices = std::move(screen.choices);
    // Whole ids only: a stored "12" ticks neither "1" nor "2".
    for (const Choice& choice : state->choices)
        state->selected.push_back(screen.selected.contains(choice.id));
    auto onSet = [&core, state, set = std::move(screen.onSet), area = screen.area, logsSteps = screen.logsSteps] {
        consoleLine(core, QStringLiteral("Choice screen: set"));
        logStep(core, area, logsSteps, "set");
        // The ids come in the order of the choices, not of the taps: with 7, 3 and 9 listed,
        // ticking 9 and then 7 gives 7, 9. A stored id that matches no choice drops out. With
        // nothing ticked the caller gets an empty list, and no toast is shown.
        QStringList chosen;
        for (std::size_t i = 0; i < state->choices.size(); ++i)
            if (state->selected[i])
                chosen << state->choices[i].id;
        if (set)
            set(chosen);
    };
    build(core, screen.title, screen.area, state, onSet, std::move(screen.onRefresh), screen.logsSteps);
}

void choiceScreenRemove(Core& core)
{
    screenRemoveOld(core);
}
