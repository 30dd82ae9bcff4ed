/*
 * Turns a table of fields into a scrolling list of rows under an action bar. The empty screen is
 * assembled first, then one row is added for each field in table order, and the scroll state is
 * checked after the last row. Values are read once, while the rows are made.
 */
#include "ui/kinds/form_screen.h"

#include "core/core.h"
#include "ui/lists/list_rows.h"
#include "ui/lists/scrolling.h"
#include "ui/screen_build.h"
#include "ui/theme.h"

void formScreenBuild(Core& core, const FormScreen& screen)
{
    QQuickItem* content = screenContentCreate(core);
    actionBarBuild(core, content, Markup::plain(labelOf(core, screen.title)), screen.icons);
    QQuickItem* list = screenListContainer(core, content);
    screenAssemble(core, content);
    scrollBuild(core);
    for (const FormField& field : screen.fields) {
        RowDescription row;
        row.label = Markup::plain(labelOf(core, field.caption));
        row.showFullLabel = true;
        // Presence decides, not the value: an optional holding false still makes a check box row,
        // and the field's `value` and `open` are then ignored.
        if (field.checked) {
            row.type = RowType::Label;
            row.control = RowControl::Checkbox;
            row.selected = *field.checked;
            row.onSelect = field.onCheck;
        } else {
            row.type = RowType::LabelSubLabel;
            row.subLabel = field.value ? field.value(core) : Markup();
            row.onTap = field.open;
            if (field.open)
                row.rightIcons.push_back(RowIcon{QStringLiteral("next"), {}, {}, {}});
        }
        listBuild(core, list, row);
    }
    scrollCheck(core, ScrollKind::Static);
}

void formScreenRemove(Core& core)
{
    screenRemoveOld(core);
}
