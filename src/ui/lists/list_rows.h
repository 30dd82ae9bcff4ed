// List rows and group headers: a row is described by one record, built from the drawn ListItem and refilled in place.
#pragma once

#include "platform/markup.h"

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

struct Core;

// The nine row layouts. The height is the y of the separator; a recycled list's pitch is the height + 3.
enum class RowType {
    Label,
    LabelSubLabel,
    LabelTwoSubLabels,
    LabelThreeSubLabels,
    LabelFourSubLabels,
    TwoLabelsSubLabel,
    TwoLabelsTwoSubLabels,
    TwoLabelsThreeSubLabels,
    SubLabel, // grows with its text; never recycled
};

int rowHeight(RowType type);
int rowPitch(RowType type);

// An icon at a row's side. `name` is the glyph ("info", "next", "delete", "add", "remove", "edit" ...).
struct RowIcon {
    QString name;
    std::function<void()> onTap; // none: the icon only shows and takes no touch
    std::function<void()> onDown; // runs as soon as the icon is touched
    std::function<void()> onClearDown; // runs when the press ends, over the icon or not
};

enum class RowControl { None, Checkbox, RadioButton };

// Everything a row shows and does. Texts are Markup, so data values are always escaped.
struct RowDescription {
    RowType type = RowType::Label;
    Markup label;
    Markup subLabel;
    // Adds the info icon as the first right icon; it shows, only while a text is cut, both texts whole in a toast.
    bool showFullLabel = false;
    std::function<void()> onTap; // none: the row is inert
    std::vector<RowIcon> leftIcons;
    std::vector<std::optional<RowIcon>> rightIcons; // an empty entry keeps its place in the numbering
    RowControl control = RowControl::None;
    bool selected = false;
    std::function<void(bool selected)> onSelect; // after the user changed the control
    QString name; // object name of the row, for a screen to find it again
    std::optional<double> alpha;
};

// Appends a row at the container's bottom and fills it. The container grows to hold it.
QQuickItem* listBuild(Core& core, QQuickItem* container, const RowDescription& row);
// The row built by `listBuild` that holds the element (or is it), or null for an element of no such row.
QQuickItem* listRowOf(QQuickItem* element);
// Refills a built row: texts, actions and the control's state. Its layout, icons and control kind stay as built.
void listSet(Core& core, QQuickItem* item, const RowDescription& row);
// Removes every child of the container (rows, headers and anything else put there).
void listRemove(Core& core, QQuickItem* container);
// Appends a group header; `label` is plain text shown upper-cased. `pullUp` moves it up over what lies above.
QQuickItem* groupBuild(Core& core, QQuickItem* container, const QString& label, double pullUp = 0);
// Makes a header item without placing it (recycled lists place their own).
QQuickItem* groupItemMake(Core& core, QQuickItem* container);
void groupSet(QQuickItem* header, const QString& label);

// The whole texts of a cut row, as its info icon shows them: label, then "***" between, then the sub label.
QString fullLabelText(const Markup& label, bool labelCut, const Markup& subLabel, bool subLabelCut);

// Where a row's pieces lie once built (tests and the scripted user read them).
QQuickItem* rowIcon(QQuickItem* row, bool right, int index);
QQuickItem* rowControl(QQuickItem* row);
bool rowControlSelected(QQuickItem* row);
