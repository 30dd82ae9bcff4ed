// A screen of one details card holding a whole summary as one text block, scrolled as one piece.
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

// Captions underlined and followed by a colon in the theme's caption colour, then a blank and the value.
Markup summaryLinesText(const Core& core, const std::vector<SummaryLine>& lines, HeadingStyle headings);

void detailsTextScreenBuild(
    Core& core, const Markup& title, std::vector<std::optional<IconEntry>> icons, const Markup& text);
