#include "ui/action_bar.h"

#include "core/core.h"
#include "platform/display.h"
#include "ui/console.h"
#include "ui/dialogs.h"
#include "ui/navigation.h"
#include "ui/theme.h"
#include "ui/toast.h"

#include <QFont>
#include <QFontMetricsF>
#include <algorithm>
#include <optional>
#include <vector>

namespace {

const QString dividerName = QStringLiteral("|");

// The gaps between neighbouring icons, and between an icon and a divider.
struct IconGaps {
    double icon;
    double divider;
};
constexpr IconGaps standardGaps{24, 12};
constexpr IconGaps closedUpGaps{0, 0};
// Space kept between the end of the title and the first icon on its right.
constexpr double titleGap = 24;
// The soft end before the icons; a cut title fades out under a longer one.
constexpr double plainEndFade = 20;
constexpr double cutTitleFade = 50;
// Text.NoWrap and Text.ElideNone in QML's enumerations.
constexpr int textNoWrap = 0;
constexpr int textElideNone = 3;

bool isDivider(const QQuickItem* item)
{
    return !item->property("frame").isValid();
}

// Places the icons and dividers leftwards from the group's origin, the first icon at 0, and answers the width
// they take; the gap after a divider is the divider gap, not the icon gap.
double layOutIcons(const std::vector<QQuickItem*>& placed, IconGaps gaps)
{
    double width = 0;
    bool previousDivider = false;
    for (std::size_t n = 0; n < placed.size(); ++n) {
        QQuickItem* item = placed[n];
        double x = 0;
        if (isDivider(item)) {
            x = -(width + gaps.divider);
            previousDivider = true;
        } else {
            x = n == 0 ? 0 : -(width + gaps.icon);
            if (n > 0 && previousDivider)
                x += gaps.icon - gaps.divider;
            previousDivider = false;
        }
        item->setX(x);
        width = -x + item->width();
    }
    return width;
}

double titleRoom(const QQuickItem* group, const QQuickItem* label, double iconsWidth, double gap)
{
    return std::max(0.0, group->x() - iconsWidth - gap - label->x());
}

// The blank margin of an icon's own square left of its glyph (whose picture keeps an inset of its own); a divider
// has none.
double glyphMargin(QQuickItem* item)
{
    const QQuickItem* glyph = isDivider(item) ? nullptr : child(item, u"glyph");
    return glyph ? std::max(0.0, glyph->x() + item->width()) : 0;
}

double titleWidth(const QQuickItem* label, const QString& title)
{
    return QFontMetricsF(label->property("font").value<QFont>()).horizontalAdvance(title);
}

void tintButton(Core& core, QQuickItem* button)
{
    tint(child(button, u"background/normal"), themeColor(core, ThemeColour::ActionBarButton));
    tint(child(button, u"background/pressed"), themeColor(core, ThemeColour::Pressed));
    if (QQuickItem* normal = child(button, u"background/normal"))
        normal->setVisible(true);
    if (QQuickItem* pressed = child(button, u"background/pressed"))
        pressed->setVisible(false);
}

// Screens whose leaving loses work: going back from them to the screen before asks first.
struct BackQuestion {
    Screen current;
    Screen previous;
    Message message;
};
constexpr BackQuestion backQuestions[] = {
    {Screen::ClosedWarehouseOrder, Screen::WarehouseOrders, Message::ConfirmExitWarehouseOrder},
    {Screen::EditClient, Screen::Clients, Message::ConfirmExitClientEdit},
    {Screen::EditObject, Screen::ClientsObjects, Message::ConfirmExitObjectEdit},
};

} // namespace

IconEntry actionBarDivider()
{
    return {dividerName, {}};
}

QQuickItem* actionBarBuild(
    Core& core, QQuickItem* screen, const Markup& title, const std::vector<std::optional<IconEntry>>& icons)
{
    consoleLine(core, QStringLiteral("Action bar: build"));
    QQuickItem* bar = symbolCreate(core, QStringLiteral("ActionBar"), screen, QStringLiteral("actionBar"));
    if (!bar)
        return nullptr;
    bar->setZ(5);
    if (QQuickItem* search = child(bar, u"search"))
        search->setVisible(false);
    showText(child(bar, u"search/placeholder/label"), Markup::plain(labelOf(core, Label::Search)));

    QQuickItem* back = child(bar, u"back");
    if (!core.navigation.screensHistoryList.empty()) {
        tintButton(core, back);
        buttonSet(core, back, [&core] { actionBarBack(core); });
    } else {
        if (QQuickItem* pointer = child(back, u"pointer"))
            pointer->setVisible(false);
        if (QQuickItem* background = child(back, u"background"))
            background->setVisible(false);
    }

    QQuickItem* group = child(bar, u"icons");
    QQuickItem* container = child(bar, u"icons/container");
    std::vector<QQuickItem*> placed; // icons and dividers in the order given, a divider by its frame
    for (const auto& entry : icons) {
        if (!entry)
            continue;
        if (entry->name == dividerName) {
            if (QQuickItem* divider = symbolCreate(core, QStringLiteral("ActionBarDivider"), container))
                placed.push_back(divider);
            continue;
        }
        QQuickItem* icon = symbolCreate(core, QStringLiteral("Icons"), container, entry->name);
        if (!icon)
            continue;
        icon->setProperty("frame", entry->name);
        tintButton(core, icon);
        buttonSet(core, icon, entry->func);
        placed.push_back(icon);
    }
    // Every title is one line of the same size, so sibling screens read alike whatever their titles' lengths. A
    // title too long for the room before the icons first has them closed up (each icon's own margin round its
    // glyph then keeps them apart), and may then run over the nearest icon's margin up to its glyph. One that still
    // does not fit is cut there under the soft end, and touching it shows it whole.
    const bool any = !placed.empty();
    double width = layOutIcons(placed, standardGaps);
    QQuickItem* label = child(bar, u"label");
    const QString line = title.plainText().replace(u'\n', u' ');
    const double needed = label ? titleWidth(label, line) : 0;
    bool closedUp = false;
    if (label && group && any && needed > titleRoom(group, label, width, titleGap)) {
        closedUp = true;
        width = layOutIcons(placed, closedUpGaps);
    }
    // The closed-up icons give the title the blank margin of the one nearest to it.
    const double margin = closedUp ? glyphMargin(placed.back()) : 0;
    const double covered = width - margin; // what the icons' faces and backdrop cover, from the bar's edge
    const double room = !label ? 0
        : !group || !any       ? label->width()
                               : titleRoom(group, label, covered, closedUp ? 0 : titleGap);
    const bool cut = label && needed > room;
    if (container)
        container->setWidth(width);
    // A cut title without icons still fades out, under the group's end piece at the bar's edge.
    if (group)
        group->setVisible(any || cut);
    // The title shows over the nearest icon's margin: that icon's face, of the bar's colour, is made clear and the
    // backdrop stops at its glyph; pressed, the icon still lights its whole square.
    if (margin > 0) {
        if (QQuickItem* normal = child(placed.back(), u"background/normal"))
            normal->setOpacity(0);
    }
    if (QQuickItem* backdrop = child(bar, u"icons/background"))
        backdrop->setWidth(covered);
    if (QQuickItem* end = child(bar, u"icons/end")) {
        end->setX(-covered);
        end->setVisible(!closedUp || cut);
        end->setProperty("fade", cut ? cutTitleFade : plainEndFade);
    }
    if (label) {
        label->setProperty("wrapMode", textNoWrap);
        label->setProperty("maximumLineCount", 1);
        label->setProperty("elide", textElideNone);
        label->setClip(true);
        showText(label, Markup::plain(line));
        if (group && (any || cut))
            label->setWidth(cut ? std::max(0.0, group->x() - covered - label->x()) : room);
        if (cut)
            buttonSet(core, label, {}, {.down = [&core, whole = Markup::plain(line)] { toastShow(core, whole); }});
    }
    core.navigation.currentActionBar = bar;
    return bar;
}

void actionBarRemove(Core& core)
{
    consoleLine(core, QStringLiteral("Action bar: remove"));
    QQuickItem* bar = core.navigation.oldActionBar;
    if (!bar)
        return;
    if (QQuickItem* container = child(bar, u"icons/container"))
        for (QQuickItem* icon : container->childItems())
            buttonRemove(core, icon);
    buttonRemove(core, child(bar, u"back"));
    buttonRemove(core, child(bar, u"label"));
    removeItem(bar);
    core.navigation.oldActionBar = nullptr;
}

QQuickItem* actionBarIcon(Core& core, const QString& name)
{
    QQuickItem* container = child(core.navigation.currentActionBar, u"icons/container");
    if (!container)
        return nullptr;
    for (QQuickItem* icon : container->childItems())
        if (icon->objectName() == name)
            return icon;
    return nullptr;
}

void actionBarBack(Core& core, bool confirmed)
{
    consoleLine(core, QStringLiteral("Action bar: back"));
    NavigationState& nav = core.navigation;
    if (nav.screensHistoryList.empty() || nav.screenChanging)
        return;
    nav.changeScreenType = ChangeType::Backward;
    nav.nextScreen = nav.screensHistoryList.back();
    for (const BackQuestion& question : backQuestions) {
        if (question.current == nav.currentScreen && question.previous == nav.nextScreen && !confirmed) {
            warningScreenBuild(core, question.message, [&core] { actionBarBack(core, true); });
            return;
        }
    }
    nav.screensHistoryList.pop_back();
    if (core.uiHooks.backReload && core.uiHooks.backReload(nav.currentScreen, nav.nextScreen))
        return;
    changeScreen(core);
}
