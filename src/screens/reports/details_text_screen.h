// A screen of one card holding a summary of caption lines, scrolled as one piece.
#pragma once

#include "platform/markup.h"
#include "screens/reports/report_totals.h"
#include "ui/action_bar.h"

#include <optional>
#include <vector>

struct Core;

enum class HeadingStyle {
    Plain,
    Caption, // underlined in the caption colour, like a caption without its colon
};

// Each line's text: a caption underlined and followed by a colon in the theme's caption colour, then a blank and
// the value; a heading alone; an empty line empty.
std::vector<Markup> summaryLinesText(const Core& core, const std::vector<SummaryLine>& lines, HeadingStyle headings);

// The card draws each line as a text of its own: within one text of several lines, an underline can be drawn a
// second time on another line.
void detailsTextScreenBuild(
    Core& core, const Markup& title, std::vector<std::optional<IconEntry>> icons, const std::vector<Markup>& lines);
