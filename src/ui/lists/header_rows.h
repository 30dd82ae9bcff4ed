// The header rows of an open document's or a settings screen: a caption over the lower-cased value, tapped to edit
// it, with a "delete" icon that clears it once the agent confirms; and the rows that are a check box.
#pragma once

#include "core/texts/labels.h"
#include "core/texts/messages.h"
#include "ui/lists/list_rows.h"
#include "ui/touch_controls.h"

#include <QString>
#include <functional>
#include <optional>

struct Core;
class QQuickItem;

struct HeaderRow {
    Label caption;
    QString value;
    Action tap;
    std::optional<RowIcon> clear;
    QString name;
    bool lowerCase = true; // a value the agent typed keeps its case
    QString captionText; // a caption of several labels, in place of `caption`
};

RowDescription headerRow(const Core& core, const HeaderRow& header);
void headerRowBuild(Core& core, QQuickItem* list, const HeaderRow& header);

// A row that is a check box: `onTick` runs after the agent changed it.
RowDescription headerCheckRow(
    const Core& core, Label caption, bool ticked, const QString& name, std::function<void(bool ticked)> onTick);

// The "delete" icon of a header row: the warning with `message` first, `onYes` once confirmed.
std::optional<RowIcon> headerClearIcon(Core& core, Message message, Action onYes);
