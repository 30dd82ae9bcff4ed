// Scrolling of the shown list: its viewport, drag with a rubber band past the ends, the throw, the scroll bar and
// the culling of rows outside the viewport.
#pragma once

struct Core;

// How the shown list keeps its rows cheap.
enum class ScrollKind {
    Static, // every row is built; only rows near the viewport stay attached
    Dynamic, // a few rows are built and refilled while scrolling (the searchable list)
    None, // every row is built and stays attached
};

// Design pixels per stage pixel (1080 / stage width); run on every stage resize.
void stageCalculateUiRatio(Core& core);

// Puts a viewport under the current list container, reaching to the bottom of the stage; a rebuild of the same
// screen's rows keeps the viewport it has.
void scrollBuild(Core& core);
// Declares the list after its rows are built: enables dragging when it is taller than the viewport and, with
// `restoreOffset`, puts it back at the screen's remembered offset after a backward change.
void scrollCheck(Core& core, ScrollKind kind, bool restoreOffset = true);
// Stops scrolling. With `removeBoundsAndBar` (a screen change) it also drops the viewport, the bar and the list;
// without it (a search or tab switch that rebuilds the rows) it only hides the bar.
void scrollRemove(Core& core, bool removeBoundsAndBar = true);
// Ends a scroll gesture: fades the bar and lets the rows take touches again.
void scrollComplete(Core& core);

// The viewport's height in design pixels, 0 without a viewport.
double scrollViewportHeight(const Core& core);
// The list's resting range: top is the viewport's y, bottom is top minus how far the list can move up.
double scrollTop(const Core& core);
double scrollBottom(const Core& core);
// Moves the list to y (clamped to its resting range) and refills the rows for it, as a scroll would.
void scrollTo(Core& core, double y);
// Moves the list so that a content y lies inside the viewport; used to bring a row into view before acting on it.
void scrollIntoView(Core& core, double contentY, double height);
