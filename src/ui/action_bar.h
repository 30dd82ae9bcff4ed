// The bar at the top of every screen but the login screen: title, back button and icon buttons; and going back.
#pragma once

#include "platform/markup.h"
#include "ui/touch_controls.h"

#include <QQuickItem>
#include <QString>
#include <optional>
#include <vector>

struct Core;

// An icon button of the bar, named by its glyph; `actionBarDivider()` stands for a separator.
struct IconEntry {
    QString name;
    Action func;
};
IconEntry actionBarDivider();

inline constexpr double actionBarHeight = 150;
// Lists start this far below the bar.
inline constexpr double listGapBelowBar = 10;

// Builds the bar into `screen` with the icons laid out from the right edge leftwards; empty entries are skipped.
QQuickItem* actionBarBuild(
    Core& core, QQuickItem* screen, const Markup& title, const std::vector<std::optional<IconEntry>>& icons = {});
// Removes the leaving screen's bar.
void actionBarRemove(Core& core);
// The icon button of the current bar showing `name`, or null.
QQuickItem* actionBarIcon(Core& core, const QString& name);

// Goes back one screen: ignored while a change slides or with an empty history; asks first on the edit screens
// that would lose work; lets the screen returned to reload its data (`UiHooks::backReload`). `confirmed` is
// true when the call comes from that question's Yes.
void actionBarBack(Core& core, bool confirmed = false);
