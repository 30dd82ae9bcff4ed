/*
 * Turns header data into row descriptions, one kind with a caption, value and optional clear icon
 * and the other with a check box, which `listBuild` then draws and wires for touch.
 */
#include "ui/lists/header_rows.h"

#include "ui/dialogs.h"
#include "ui/theme.h"

RowDescription headerRow(const Core& core, const HeaderRow& header)
{
    RowDescription row;
    row.type = RowType::LabelSubLabel;
    row.label = Markup::plain(header.captionText.isEmpty() ? labelOf(core, header.caption) : header.captionText);
    row.subLabel = Markup::plain(header.lowerCase ? header.value.toLower() : header.value);
    row.showFullLabel = true;
    row.onTap = header.tap;
    // With no clear icon nothing is pushed, not even an empty entry. When there is one it becomes
    // right icon 1, because `showFullLabel` puts the info icon at 0.
    if (header.clear)
        row.rightIcons.push_back(header.clear);
    row.name = header.name;
    return row;
}

void headerRowBuild(Core& core, QQuickItem* list, const HeaderRow& header)
{
    listBuild(core, list, headerRow(core, header));
}

RowDescription headerCheckRow(
    const Core& core, Label caption, bool ticked, const QString& name, std::function<void(bool ticked)> onTick)
{
    RowDescription row;
    row.type = RowType::Label;
    row.label = Markup::plain(labelOf(core, caption));
    row.showFullLabel = true;
    row.control = RowControl::Checkbox;
    row.selected = ticked;
    row.name = name;
    row.onSelect = std::move(onTick);
    return row;
}

std::optional<RowIcon> headerClearIcon(Core& core, Message message, Action onYes)
{
    return RowIcon{.name = QStringLiteral("delete"), .onTap = warningScreenFromButton(core, message, std::move(onYes))};
}
