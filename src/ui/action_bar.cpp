#include "ui/action_bar.h"

#include "core/core.h"
#include "platform/display.h"
#include "ui/console.h"
#include "ui/dialogs.h"
#include "ui/navigation.h"
#include "ui/theme.h"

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
// The smallest share of its full size a title may shrink to while it stays on one line.
constexpr double oneLineTitleScale = 0.8;
// Text.NoWrap, Text.WordWrap and Text.FixedSize in QML's enumerations.
constexpr int textNoWrap = 0;
constexpr int textWordWrap = 1;
constexpr int textFixedSize = 0;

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

// How a title stands in the room before the icons: its pixel size and whether it breaks onto a second line.
struct TitleFit {
    int pixelSize;
    bool twoLines;
};

// The lines a title takes when broken at its spaces to `room`, or 0 when a word alone is wider than the room.
int wrappedLines(const QFontMetricsF& metrics, const QStringList& words, double room)
{
    int lines = 0;
    QString line;
    for (const QString& word : words) {
        const QString longer = line.isEmpty() ? word : line + u' ' + word;
        if (metrics.horizontalAdvance(longer) <= room) {
            line = longer;
            continue;
        }
        if (metrics.horizontalAdvance(word) > room)
            return 0;
        ++lines;
        line = word;
    }
    return lines + (line.isEmpty() ? 0 : 1);
}

// A title that reads at a slightly smaller size keeps one line; a longer one breaks onto a second at the largest
// size that lets it stand whole, down to the label's smallest. None when even that cuts it short.
std::optional<TitleFit> fitTitle(QFont font, int largest, int smallest, const QString& title, double room)
{
    for (int size = largest; size >= largest * oneLineTitleScale; --size) {
        font.setPixelSize(size);
        if (QFontMetricsF(font).horizontalAdvance(title) <= room)
            return TitleFit{size, false};
    }
    const QStringList words = title.split(u' ', Qt::SkipEmptyParts);
    for (int size = largest; size >= smallest; --size) {
        font.setPixelSize(size);
        const int lines = wrappedLines(QFontMetricsF(font), words, room);
        if (lines > 0 && lines <= 2)
            return TitleFit{size, lines == 2};
    }
    return std::nullopt;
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
    showText(child(bar, u"label"), title);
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
    const bool any = !placed.empty();
    double width = layOutIcons(placed, standardGaps);
    bool closedUp = false;
    std::optional<TitleFit> fit;
    QQuickItem* label = child(bar, u"label");
    const int largest = label ? label->property("font").value<QFont>().pixelSize() : 0;
    const int smallest = label ? label->property("minimumPixelSize").toInt() : 0;
    if (label && group && any) {
        const QFont font = label->property("font").value<QFont>();
        fit = fitTitle(font, largest, smallest, title.plainText(), titleRoom(group, label, width, titleGap));
        // A bar so full that the title cannot stand whole even at its smallest size closes its icons up: each
        // icon's own margin around its glyph then keeps them apart, and from the title too, so the soft end piece
        // before them would only veil the title's last letters.
        if (!fit) {
            closedUp = true;
            width = layOutIcons(placed, closedUpGaps);
            fit = fitTitle(font, largest, smallest, title.plainText(), titleRoom(group, label, width, 0));
        }
    }
    if (container)
        container->setWidth(width);
    if (group)
        group->setVisible(any);
    if (QQuickItem* backdrop = child(bar, u"icons/background"))
        backdrop->setWidth(width);
    if (QQuickItem* end = child(bar, u"icons/end")) {
        end->setX(-width);
        end->setVisible(!closedUp);
    }
    // The title stops short of the icons, so a crowded bar shrinks or wraps it instead of hiding its end under
    // them. Its size is worked out here, not left to the drawn label's own fitting, which would rather cut a
    // title short at a larger size than wrap it whole at a smaller one.
    if (label && group && any) {
        label->setWidth(titleRoom(group, label, width, closedUp ? 0 : titleGap));
        const TitleFit shown = fit.value_or(TitleFit{smallest, true});
        QFont font = label->property("font").value<QFont>();
        font.setPixelSize(shown.pixelSize);
        label->setProperty("fontSizeMode", textFixedSize);
        label->setProperty("font", font);
        label->setProperty("maximumLineCount", shown.twoLines ? 2 : 1);
        label->setProperty("wrapMode", shown.twoLines ? textWordWrap : textNoWrap);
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
