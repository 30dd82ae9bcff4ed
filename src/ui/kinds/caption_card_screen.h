// A card of underlined captions, each over its value, under a bar: the read-only views of saved records.
#pragma once

#include "core/texts/labels.h"
#include "platform/markup.h"
#include "ui/action_bar.h"

#include <optional>
#include <vector>

struct Core;
class QQuickItem;

struct CaptionLine {
    Markup caption;
    Markup value;
};
CaptionLine captionLine(const Core& core, Label caption, const QString& value);

// Where a caption's value stands: on the line under it, or after a colon on the caption's own line.
enum class CaptionLayout { ValueBelow, ValueBeside };

// The card's text: each caption underlined in the theme's caption colour, its value under or beside it.
Markup captionCardText(
    const Core& core, const std::vector<CaptionLine>& lines, CaptionLayout layout = CaptionLayout::ValueBelow);

// Puts a card of this text at the top of a list container, which grows to hold it. Each line of the text is drawn
// as a text of its own: within one text of several lines a caption's underline can be drawn again on another line.
void captionCardPlace(Core& core, QQuickItem* list, const Markup& text);

struct CaptionCardScreen {
    Label title = Label::Menu;
    std::vector<std::optional<IconEntry>> icons;
    std::vector<CaptionLine> lines;
    CaptionLayout layout = CaptionLayout::ValueBelow;
};

void captionCardScreenBuild(Core& core, const CaptionCardScreen& screen);
void captionCardScreenRemove(Core& core);
