// The single- and multiple-choice pickers: a list of radio or check rows under a bar with "set" (and "refresh").
#pragma once

#include "core/texts/labels.h"
#include "platform/markup.h"
#include "ui/lists/list_rows.h"
#include "ui/touch_controls.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

struct Core;

struct Choice {
    QString id;
    Markup label;
    Markup subLabel; // shown only by pickers whose rows have a sub label line

    std::vector<RowIcon> icons; // right of the info icon, such as a store's "next" to its storage locations
};

struct SingleChoiceScreen {
    Label title = Label::Settings;
    // One layout for every row of the picker, whatever an entry holds: a picker of two-line rows keeps their
    // height even where a sub label is empty.
    RowType rowType = RowType::Label;
    std::vector<Choice> choices;
    QString selected; // the id of the chosen entry, empty for none
    std::function<void(const Choice& chosen)> onSet; // "set" with an entry chosen
    // "set" with nothing chosen; without it the picker asks for a choice with a toast and stays.
    Action onNone;
    Action onRefresh; // shows the "refresh" icon when given
    QString area; // names the screen in the report of a list too long to show, such as "Company screen"
    // Writes the area's "list build" line when the rows are made and its "set" line at every press of set, whether
    // an entry is chosen or not.
    bool logsSteps = false;
};

struct MultipleChoiceScreen {
    Label title = Label::Settings;
    RowType rowType = RowType::Label;
    std::vector<Choice> choices;
    QStringList selected; // whole ids, never substrings
    std::function<void(const QStringList& chosenIds)> onSet;
    Action onRefresh;
    QString area;
    bool logsSteps = false; // as for the single choice
};

// Entries beyond this many are built after the slide, so that it stays smooth.
inline constexpr int choiceRowsBuiltAtOnce = 15;

// The build operations of picker screens call these with their description.
void singleChoiceScreenBuild(Core& core, SingleChoiceScreen screen);
void multipleChoiceScreenBuild(Core& core, MultipleChoiceScreen screen);
// The remove operation of every picker screen.
void choiceScreenRemove(Core& core);
