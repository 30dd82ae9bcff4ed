// The steps every screen's build and remove take: its content in the current buffer, fitted and placed for the
// slide over its background; and taking the leaving screen apart.
#pragma once

#include "ui/lists/scrolling.h"

#include <QQuickItem>

struct Core;

// A new, empty 1080-wide content container for the screen being built; it becomes `currentScreenSubContainer`.
QQuickItem* screenContentCreate(Core& core);
// Scales the content to the stage width, places the buffer at the start of the slide, draws the background and
// shows the content.
void screenAssemble(Core& core, QQuickItem* content);
// The last steps of a screen whose rows are all built: the rows centred across the content, the screen assembled
// and its scrolling set up over them.
void screenAssembleRows(Core& core, QQuickItem* content, QQuickItem* rows, ScrollKind kind = ScrollKind::Static);
// The standard remove step: the leaving screen's bar and content go, with every row and handler in them.
void screenRemoveOld(Core& core);
// The list container of a list screen, 10 design pixels below the bar; it becomes `currentScrollContainer`.
QQuickItem* screenListContainer(Core& core, QQuickItem* content);
// The "Please wait..." note centred in the space under the bar until the list is built, and its removal.
QQuickItem* pleaseWaitShow(Core& core, QQuickItem* content);
void pleaseWaitRemove(Core& core);
// The space under the action bar down to the stage's bottom, in design pixels.
double screenFreeHeight(const Core& core);
