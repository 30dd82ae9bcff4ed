// A screen that chooses one date with the three-slider picker and confirms it with "set".
#pragma once

#include "core/texts/labels.h"

#include <QDate>
#include <functional>
#include <optional>

struct Core;

struct DateScreen {
    Label title = Label::Settings;
    QDate date;
    std::optional<QDate> minimum; // steps below it are refused, and it is shown as a caption
    std::function<void(QDate chosen)> onSet;
};

void dateScreenBuild(Core& core, const DateScreen& screen);
void dateScreenRemove(Core& core);
