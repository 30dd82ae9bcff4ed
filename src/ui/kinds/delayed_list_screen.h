// A long list screen whose rows are built after the slide, behind the waiting note, and whose search runs behind
// the note too, so the slide and the note draw before the rows are made.
#pragma once

#include "platform/markup.h"
#include "ui/action_bar.h"
#include "ui/lists/searchable_list.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

struct Core;

struct DelayedListScreen {
    Markup title;
    std::vector<std::optional<IconEntry>> icons;
    // The rows; its `area` ("Orders screen") names the steps in the log.
    ListDescription list;
    // Runs each time the rows have been made and shown: the first time and after every search.
    std::function<void()> onRowsShown;
    // The steps logged, after the area's name, when the rows are built; of two, the second (the row build) is
    // logged again at every search.
    std::vector<QString> rowsBuildSteps;
};

// Rows wait this long after the build, and a search this long after its note.
inline constexpr qint64 delayedListBuildDelayMs = 800;
inline constexpr qint64 delayedListSearchDelayMs = 700;

void delayedListScreenBuild(Core& core, DelayedListScreen screen);
void delayedListScreenRemove(Core& core, const QString& area);
