// A screen described by a table of fields: each a row with its caption and current value that opens its editor.
#pragma once

#include "core/texts/labels.h"
#include "platform/markup.h"
#include "ui/action_bar.h"

#include <functional>
#include <optional>
#include <vector>

struct Core;

struct FormField {
    Label caption = Label::Settings;
    std::function<Markup(Core&)> value; // shown under the caption
    Action open; // opens the field's picker or editor; none: the row is a notice
    std::optional<bool> checked; // a check box instead of an editor, reported by `onCheck`
    std::function<void(bool)> onCheck;
};

struct FormScreen {
    Label title = Label::Settings;
    std::vector<std::optional<IconEntry>> icons;
    std::vector<FormField> fields;
};

void formScreenBuild(Core& core, const FormScreen& screen);
void formScreenRemove(Core& core);
