/*
 * Builds list rows and group headers from drawn symbols and stacks them down a container, whose
 * height marks where the next one goes. `listBuild` fixes a row's layout, icons and control kind,
 * then hands it to `listSet`, which fills in texts, touch actions and state and can later do so
 * again with other data. What a refill must know about the built row is kept on the items
 * themselves, as dynamic properties and as icon object names that are numbers. Right icons are
 * numbered with the info icon first, and the building, refilling and lookup code all rely on that
 * numbering.
 */
#include "ui/lists/list_rows.h"

#include "core/core.h"
#include "core/tables/theme_tables.h"
#include "core/texts/labels.h"
#include "platform/display.h"
#include "platform/platform.h"
#include "ui/lists/recycled_list.h"
#include "ui/theme.h"
#include "ui/toast.h"
#include "ui/touch_controls.h"

#include <QVariant>
#include <cmath>

namespace {

// The vertical measures of one row type, in design pixels from the row's top. A negative y means
// that the type does not have that text.
struct RowLayout {
    int height;
    int labelY; // -1: hidden
    int subLabelY; // -1: hidden
    // The label may wrap over two lines, which is why the sub label starts at 151 instead of 94.
    bool twoLabels;
};

// The sub label gets what remains below its y: for LabelSubLabel that is 185 - 94 = 91, and each
// further sub label line adds 50 to the row.
RowLayout layoutOf(RowType type)
{
    switch (type) {
    case RowType::Label:
        return {150, 36, -1, false};
    case RowType::LabelSubLabel:
        return {185, 30, 94, false};
    case RowType::LabelTwoSubLabels:
        return {235, 30, 94, false};
    case RowType::LabelThreeSubLabels:
        return {285, 30, 94, false};
    case RowType::LabelFourSubLabels:
        return {335, 30, 94, false};
    case RowType::TwoLabelsSubLabel:
        return {250, 30, 151, true};
    case RowType::TwoLabelsTwoSubLabels:
        return {400, 30, 151, true};
    case RowType::TwoLabelsThreeSubLabels:
        return {350, 30, 151, true};
    case RowType::SubLabel:
        // The height of 0 is a placeholder: `listBuild` measures the text and works out the real
        // one.
        return {0, -1, 30, false};
    }
    // Reached only by a value outside the enumerators, which is laid out as a plain Label.
    return {150, 36, -1, false};
}

constexpr double lineWidth = 1080;
constexpr double fadeWidth = 50;
constexpr double labelHeightTwoLines = 150;
constexpr double twoLinesLineHeight = 0.9;
// Texts run 24 past the start of the right icons, under the end fade, which hides what it covers.
constexpr double textRightOverlap = 24;
// However long a row's text, it is laid out only so far: more than this never shows in a row, and the full-label
// toast takes the whole text from the row's description.
constexpr qsizetype rowTextBound = 1000;
constexpr double groupSpacing = 75;
// Set on rows and on icons when they are built, and read by each refill to decide whether touch
// handlers are installed.
constexpr char tappableProperty[] = "corvaneTappable";
// Holds the RowType as an int. Its presence is also what marks an item as a row for `listRowOf`.
constexpr char typeProperty[] = "corvaneRowType";

void log(Core& core, const QString& line)
{
    if (core.hooks.addToConsole)
        core.hooks.addToConsole(line);
}

// The right icons as shown: the full-label info icon first when the row asks for it.
std::vector<std::optional<RowIcon>> shownRightIcons(const RowDescription& row)
{
    std::vector<std::optional<RowIcon>> icons;
    if (row.showFullLabel)
        icons.push_back(RowIcon{QStringLiteral("info"), [] {}, {}, {}});
    // The caller's icons move up by one when the info icon is there: the first entry of
    // `rightIcons` is number 1 with `showFullLabel` and number 0 without.
    icons.insert(icons.end(), row.rightIcons.begin(), row.rightIcons.end());
    return icons;
}

void showPair(QQuickItem* holder, bool pressed)
{
    if (QQuickItem* normal = child(holder, u"normal"))
        normal->setVisible(!pressed);
    if (QQuickItem* down = child(holder, u"pressed"))
        down->setVisible(pressed);
}

void rowPressedLook(QQuickItem* row, bool pressed)
{
    showPair(child(row, u"background"), pressed);
    showPair(child(row, u"end"), pressed);
}

void iconPressedLook(QQuickItem* icon, bool pressed)
{
    showPair(child(icon, u"background"), pressed);
}

// Adds one icon at the right end of the holder and widens the holder by it, so icons must be made
// in order, starting from a holder of width 0. Returns null, leaving the width alone, when the
// symbol cannot be created.
QQuickItem* makeIcon(Core& core, QQuickItem* holder, int index, const RowIcon& entry)
{
    QQuickItem* icon = core.platform.symbols->create(QStringLiteral("Icons"), core.user.uiTheme, holder);
    if (!icon)
        return nullptr;
    // The number is the icon's identity: `rowIcon` and `listSet` find it again by this name.
    icon->setObjectName(QString::number(index));
    icon->setProperty("frame", entry.name);
    // The icon's origin is at its right edge. With icons 100 wide the first lands at x = 0 + 100
    // and the second at 100 + 100 = 200.
    icon->setX(holder->width() + icon->width());
    holder->setWidth(holder->width() + icon->width());
    QQuickItem* background = child(icon, u"background");
    const bool acts = entry.onTap || entry.onDown;
    if (acts) {
        // The resting face is the row colour at zero opacity, so the row's own face shows through
        // it, pressed or not.
        QColor normal = themeColor(core, ThemeColour::ListRow);
        normal.setAlphaF(0);
        tint(child(background, u"normal"), normal);
        tint(child(background, u"pressed"), themeColor(core, ThemeColour::Pressed));
        iconPressedLook(icon, false);
    } else if (background) {
        background->setVisible(false);
    }
    // Decided once, from the entry the icon is built with. A refill can exchange the actions of an
    // acting icon but cannot give touch to one built without any.
    icon->setProperty(tappableProperty, acts);
    return icon;
}

// Installs the handlers of an icon that was built to act; a null icon or one that only shows is
// skipped. Calling it again on a refill supplies the new entry's actions.
void setIconTouch(Core& core, QQuickItem* icon, const RowIcon& entry)
{
    if (!icon || !icon->property(tappableProperty).toBool())
        return;
    // The handlers do not own the icon. If it is destroyed before one runs, the guard is null and
    // only the change of look is skipped.
    QPointer<QQuickItem> guard = icon;
    auto end = [guard, clear = entry.onClearDown] {
        if (guard)
            iconPressedLook(guard, false);
        if (clear)
            clear();
    };
    // The glyph is drawn left of the icon's origin; its face is what the finger touches.
    core.platform.stage->setTouch(child(icon, u"background"),
        {.press =
                [guard, down = entry.onDown] {
                    if (guard)
                        iconPressedLook(guard, true);
                    if (down)
                        down();
                },
            .release =
                [end, tap = entry.onTap] {
                    // The press ends before the tap runs, so `onClearDown` comes before `onTap`.
                    // An entry that uses one function for both gets it called twice on a release.
                    end();
                    if (tap)
                        tap();
                },
            .cancel = end});
}

// The row's check box or radio button works as every state box does; a row adds that a recycled list shows the
// changed state on every row again, and that a radio button's choice lets go of the other built rows.
void setControlTouch(
    Core& core, QQuickItem* row, QQuickItem* control, bool radio, bool selected, std::function<void(bool)> onSelect)
{
    stateBoxSet(control, selected);
    QPointer<QQuickItem> guard = control;
    QPointer<QQuickItem> rowGuard = row;
    Core* corePtr = &core;
    if (!radio) {
        // `onSelect` runs before the recycled list is told, so whatever it stores is already in
        // place when the list shows the state again.
        checkboxSet(core, control, [corePtr, rowGuard, onSelect](bool now) {
            if (onSelect)
                onSelect(now);
            recycledListControlChanged(*corePtr, rowGuard);
        });
        return;
    }
    radioButtonSet(core, control, [corePtr, guard, rowGuard, onSelect] {
        // The group of a radio button is every control found in the rows beside its own, under the
        // same parent. Siblings without a control, such as group headers, are passed over.
        QQuickItem* container = rowGuard ? rowGuard->parentItem() : nullptr;
        QList<QQuickItem*> boxes;
        for (QQuickItem* other : container ? container->childItems() : QList<QQuickItem*>{})
            if (QQuickItem* box = rowControl(other))
                boxes.push_back(box);
        radioButtonsChoose(*corePtr, boxes, guard);
        if (onSelect)
            onSelect(true);
        recycledListControlChanged(*corePtr, rowGuard);
    });
}

} // namespace

// For SubLabel this gives 0, and `rowPitch` gives 3, because the height depends on the text. Such
// rows cannot be placed from their type alone.
int rowHeight(RowType type)
{
    return layoutOf(type).height;
}

int rowPitch(RowType type)
{
    return layoutOf(type).height + 3;
}

// `index` is the number given at build time, so on the right side of a row with `showFullLabel` 0
// is the info icon. Null means no such icon was built, for instance because its entry was empty.
QQuickItem* rowIcon(QQuickItem* row, bool right, int index)
{
    QQuickItem* holder = row ? child(row, right ? u"right_icons" : u"left_icons") : nullptr;
    if (!holder)
        return nullptr;
    for (QQuickItem* icon : holder->childItems())
        if (icon->objectName() == QString::number(index))
            return icon;
    return nullptr;
}

// The component holder is expected to contain nothing but the control, so its first child is
// taken. Null for a row built without one.
QQuickItem* rowControl(QQuickItem* row)
{
    QQuickItem* holder = row ? child(row, u"component") : nullptr;
    return holder && !holder->childItems().isEmpty() ? holder->childItems().first() : nullptr;
}

bool rowControlSelected(QQuickItem* row)
{
    QQuickItem* control = rowControl(row);
    return control && stateBoxSelected(control);
}

// Climbs the parents, starting with the element itself. The test is whether the property exists,
// not its value, since RowType::Label is stored as 0.
QQuickItem* listRowOf(QQuickItem* element)
{
    for (QQuickItem* at = element; at; at = at->parentItem())
        if (at->property(typeProperty).isValid())
            return at;
    return nullptr;
}

// Works from the outside in: the control and the icons take their room at the right and left, the
// height follows from the type, and the texts get the width that remains. Returns null, with the
// container unchanged in size, when there is no container or the row symbol cannot be made.
QQuickItem* listBuild(Core& core, QQuickItem* container, const RowDescription& row)
{
    log(core, QStringLiteral("List: build"));
    if (!container || !core.platform.symbols)
        return nullptr;
    QQuickItem* item = core.platform.symbols->create(QStringLiteral("ListItem"), core.user.uiTheme, container);
    if (!item)
        return nullptr;
    if (!row.name.isEmpty())
        item->setObjectName(row.name);
    // The container's height is the bottom of what it holds so far. It is rounded up to start rows
    // on whole pixels: 188.4 gives 189.
    item->setY(std::ceil(container->height()));
    item->setProperty(typeProperty, static_cast<int>(row.type));
    // Like the icons, a row built without `onTap` stays inert however it is refilled.
    item->setProperty(tappableProperty, static_cast<bool>(row.onTap));

    QQuickItem* label = child(item, u"label");
    QQuickItem* subLabel = child(item, u"sub_label");
    QQuickItem* leftHolder = child(item, u"left_icons");
    QQuickItem* rightHolder = child(item, u"right_icons");
    QQuickItem* componentHolder = child(item, u"component");
    QQuickItem* background = child(item, u"background");
    QQuickItem* activeArea = child(item, u"active_area");
    QQuickItem* line = child(item, u"line");
    QQuickItem* end = child(item, u"end");
    // Everything optional starts hidden, and the steps below show only what this row uses.
    for (QQuickItem* hidden : {label, subLabel, leftHolder, rightHolder, componentHolder})
        hidden->setVisible(false);
    // Icons and the control lie above the row's own touch area.
    for (QQuickItem* above : {leftHolder, rightHolder, componentHolder})
        above->setZ(1);
    tint(child(background, u"normal"), themeColor(core, ThemeColour::ListRow));
    tint(child(background, u"pressed"), themeColor(core, ThemeColour::Pressed));
    rowPressedLook(item, false);
    if (row.alpha)
        item->setOpacity(*row.alpha);

    if (row.control != RowControl::None) {
        componentHolder->setVisible(true);
        const bool radio = row.control == RowControl::RadioButton;
        QQuickItem* control = core.platform.symbols->create(
            radio ? QStringLiteral("RadioButton") : QStringLiteral("Checkbox"), core.user.uiTheme, componentHolder);
        if (control) {
            control->setObjectName(radio ? QStringLiteral("radio_button") : QStringLiteral("checkbox"));
            control->setProperty("corvaneRadio", radio);
            // The holder's origin sits half a control plus 20 from the row's right edge: a control
            // 60 wide gives 1080 - 30 - 20 = 1030.
            componentHolder->setX(lineWidth - control->width() / 2 - 20);
        }
    }

    if (!row.leftIcons.empty()) {
        child(leftHolder, u"borderline")->setVisible(false);
        leftHolder->setVisible(true);
        // `makeIcon` adds to this width, so it has to start from 0.
        leftHolder->setWidth(0);
        for (int i = 0; i < static_cast<int>(row.leftIcons.size()); ++i)
            makeIcon(core, leftHolder, i, row.leftIcons[i]);
        leftHolder->setX(5);
    }

    const auto rightIcons = shownRightIcons(row);
    rightHolder->setWidth(0);
    // For now x is where the icons must end: 1060, or further left by the control's holder. Once
    // their total width is known the holder is moved back by it, so two icons of 100 put it at
    // 1060 - 200 = 860.
    rightHolder->setX(lineWidth - 20 - (row.control != RowControl::None ? componentHolder->width() : 0));
    QQuickItem* lastIcon = nullptr;
    if (!rightIcons.empty()) {
        rightHolder->setVisible(true);
        // An empty entry takes up no width, but the counter still moves on, so the icons after it
        // keep their numbers.
        for (int i = 0; i < static_cast<int>(rightIcons.size()); ++i)
            if (rightIcons[i])
                lastIcon = makeIcon(core, rightHolder, i, *rightIcons[i]);
    }
    rightHolder->setX(rightHolder->x() - rightHolder->width());
    QQuickItem* strip = child(rightHolder, u"borderline");
    // The strip leaves out the info icon, using the last icon's width for it, which fits while the
    // icons are equally wide. With two icons of 100 it starts at 100 and is 200 - 100 + 20 = 120
    // wide, reaching the row's edge; with the info icon alone its width is 0.
    const double stripX = row.showFullLabel && lastIcon ? lastIcon->width() : 0;
    strip->setX(stripX);
    strip->setWidth(rightHolder->width() - stripX + (rightIcons.size() > 1 ? 20 : 0));
    strip->setVisible(true);

    const RowLayout layout = layoutOf(row.type);
    label->setVisible(layout.labelY >= 0);
    if (layout.labelY >= 0)
        label->setY(layout.labelY);
    subLabel->setVisible(layout.subLabelY >= 0);
    if (layout.subLabelY >= 0)
        subLabel->setY(layout.subLabelY);
    if (layout.twoLabels) {
        label->setProperty("wrapMode", 4); // Text.Wrap: at word boundaries, else anywhere
        // Two lines fit above the sub label.
        label->setProperty("lineHeight", twoLinesLineHeight);
        label->setHeight(labelHeightTwoLines);
    }
    double height = layout.height;
    // The text must be set before its content height can be read. The 60 is a margin of 30 above
    // and 30 below, so a text 90 high makes a row of 150.
    if (row.type == RowType::SubLabel) {
        setText(subLabel, row.subLabel.cut(rowTextBound));
        height = subLabel->property("contentHeight").toDouble() + 60;
        line->setVisible(false);
    }
    line->setY(height);
    line->setWidth(lineWidth);

    background->setSize({lineWidth, height});
    // The touch area covers the separator too, so no strip between rows is dead to a tap.
    activeArea->setSize({lineWidth, height + line->height()});
    leftHolder->setY((height - leftHolder->height()) / 2);
    rightHolder->setY((height - rightHolder->height()) / 2);
    // Cancels the holder's own offset so that the strip covers the row from top to bottom: a
    // holder at y = 50 has its strip at -50.
    strip->setY(-rightHolder->y());
    strip->setHeight(height);
    componentHolder->setY(height / 2);

    // The fade keeps 5 clear above and below: in a row of 185 it is 175 high and runs from 5 to
    // 180.
    const double fadeHeight = std::ceil(height - 10);
    end->setSize({fadeWidth, fadeHeight});
    for (QQuickItem* face : {child(end, u"normal"), child(end, u"pressed")})
        face->setHeight(fadeHeight);
    child(end, u"normal")->setProperty("color", themeColor(core, ThemeColour::ListRow));
    child(end, u"pressed")->setProperty("color", themeColor(core, ThemeColour::Pressed));
    end->setPosition({rightHolder->x() - fadeWidth, 5});

    double textX = 20;
    // Left icons push the texts right: one icon of 100 gives 20 + 5 + 100 = 125.
    if (!row.leftIcons.empty())
        textX += leftHolder->x() + leftHolder->width();
    label->setX(textX);
    subLabel->setX(textX);
    label->setWidth(rightHolder->x() - textX + textRightOverlap);
    subLabel->setWidth(rightHolder->x() - textX + textRightOverlap);
    label->setClip(true);
    // A SubLabel row has grown to fit its text, so nothing is cut off there.
    if (row.type != RowType::SubLabel) {
        subLabel->setHeight(height - layout.subLabelY);
        subLabel->setClip(true);
    }

    container->setWidth(std::max(container->width(), lineWidth));
    // The container only ever grows here, and the next row starts from this height.
    container->setHeight(std::max(container->height(), item->y() + item->height()));
    // Comes last because `listSet` compares the texts with the label sizes set above to tell
    // whether they are cut.
    listSet(core, item, row);
    return item;
}

// Serves both a new row and a recycled one, so it must set each state both ways and not count on
// what the row showed before. The layout is read from the type stored on the item, not from
// `row.type`.
void listSet(Core& core, QQuickItem* item, const RowDescription& row)
{
    if (!item)
        return;
    // The touch area's parent is the row, whose `end` makes it take the row's pressed look.
    if (item->property(tappableProperty).toBool())
        buttonSet(core, child(item, u"active_area"), row.onTap);

    if (QQuickItem* control = rowControl(item))
        setControlTouch(core, item, control, control->property("corvaneRadio").toBool(), row.selected, row.onSelect);

    // An entry with no built icon finds null here, which `setIconTouch` ignores.
    for (int i = 0; i < static_cast<int>(row.leftIcons.size()); ++i)
        setIconTouch(core, rowIcon(item, false, i), row.leftIcons[i]);

    auto rightIcons = shownRightIcons(row);
    QQuickItem* label = child(item, u"label");
    QQuickItem* subLabel = child(item, u"sub_label");
    setText(label, row.label.cut(rowTextBound));
    setText(subLabel, row.subLabel.cut(rowTextBound));

    if (row.showFullLabel) {
        // A wrapping label is cut when its lines run past its field; a single line when it is wider. Whether a
        // text is part of the row comes from its type: screens build their rows while their content is still
        // hidden, so the items' own visibility would say "not shown" and no cut text would get its icon.
        const RowLayout shown = layoutOf(static_cast<RowType>(item->property(typeProperty).toInt()));
        // 0 is Text.NoWrap, the mode of labels that were not given two lines at build time.
        const bool wraps = label->property("wrapMode").toInt() != 0;
        // The half pixel absorbs rounding in text measures: in a label 864 wide a text of 864.3
        // counts as whole and one of 864.6 as cut.
        const bool labelCut = shown.labelY >= 0
            && (wraps ? label->property("contentHeight").toDouble() > label->height() + 0.5
                      : label->property("implicitWidth").toDouble() > label->width() + 0.5);
        const bool subLabelCut = shown.subLabelY >= 0
            && (subLabel->property("implicitWidth").toDouble() > subLabel->width() + 0.5
                || subLabel->property("implicitHeight").toDouble() > subLabel->height() + 0.5);
        // A label of one line is moved down into the room kept for two. Both cases are written
        // because a recycled row may have held the other.
        if (static_cast<RowType>(item->property(typeProperty).toInt()) == RowType::TwoLabelsSubLabel)
            label->setY(label->property("lineCount").toInt() > 1 ? 30 : 50);
        const bool cut = labelCut || subLabelCut;
        child(item, u"end")->setVisible(cut);
        if (QQuickItem* info = rowIcon(item, true, 0))
            info->setVisible(cut);
        Core* corePtr = &core;
        // Replaces the empty action that `shownRightIcons` gave entry 0, and must precede the loop
        // below, which installs it. The text is composed now and captured by value, so the toast
        // shows the texts of this refill.
        rightIcons[0]->onTap = [corePtr, text = fullLabelText(row.label, labelCut, row.subLabel, subLabelCut)] {
            log(*corePtr, QStringLiteral("List: show full label"));
            toastShow(*corePtr, Markup::plain(text));
        };
    }
    // A recycled row keeps the icons it was built with; one that the row's new data lacks is hidden, so that it
    // offers no action left from the data it showed before.
    QQuickItem* holder = child(item, u"right_icons");
    for (QQuickItem* icon : holder ? holder->childItems() : QList<QQuickItem*>()) {
        bool numbered = false;
        // Children whose name is not a number, such as the borderline strip, are not icons and are
        // left alone.
        const int i = icon->objectName().toInt(&numbered);
        if (!numbered)
            continue;
        // A row built with icons 0, 1 and 2 and refilled with two entries hides icon 2, since 2 <
        // 2 is false. An empty entry hides its icon as well.
        const bool present = i < static_cast<int>(rightIcons.size()) && rightIcons[static_cast<std::size_t>(i)];
        // The info icon shows only while a text is cut, as set above.
        if (!(row.showFullLabel && i == 0))
            icon->setVisible(present);
        if (present)
            setIconTouch(core, icon, *rightIcons[static_cast<std::size_t>(i)]);
    }
}

// Only the cut texts are included, and the separator only when both are. With neither cut the
// result is empty, but then the info icon that would show it is hidden.
QString fullLabelText(const Markup& label, bool labelCut, const Markup& subLabel, bool subLabelCut)
{
    QString text;
    if (labelCut)
        text += label.plainText();
    if (labelCut && subLabelCut)
        text += QStringLiteral("\n***\n");
    if (subLabelCut)
        text += subLabel.plainText();
    return text;
}

void listRemove(Core& core, QQuickItem* container)
{
    log(core, QStringLiteral("List: remove"));
    if (!container)
        return;
    removeChildren(container);
    // The next row or header is placed by this height, so it has to go back to 0 with the
    // children.
    container->setHeight(0);
}

QQuickItem* groupItemMake(Core& core, QQuickItem* container)
{
    if (!container || !core.platform.symbols)
        return nullptr;
    return core.platform.symbols->create(QStringLiteral("GroupItem"), core.user.uiTheme, container);
}

void groupSet(QQuickItem* header, const QString& label)
{
    // Upper-cased before it is escaped, so an entity never changes case.
    setText(child(header, u"label"), Markup::plain(label.toUpper()));
}

QQuickItem* groupBuild(Core& core, QQuickItem* container, const QString& label, double pullUp)
{
    log(core, QStringLiteral("Group: build"));
    QQuickItem* header = groupItemMake(core, container);
    if (!header)
        return nullptr;
    // The new header is already a child of the container, so a count of 1 means nothing lies above
    // it.
    const bool empty = container->childItems().size() <= 1;
    // Below 570 of rows a header goes to 570 + 75 = 645. The first header gets no gap.
    header->setY(std::ceil(container->height() - pullUp) + (empty ? 0 : groupSpacing));
    groupSet(header, label);
    container->setWidth(std::max(container->width(), lineWidth));
    // A header pulled up may end above the old bottom, in which case the container keeps its
    // height.
    container->setHeight(std::max(container->height(), header->y() + header->height()));
    return header;
}
