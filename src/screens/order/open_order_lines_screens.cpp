#include "screens/order/open_order_lines_screens.h"

#include "core/core.h"
#include "documents/order_line.h"
#include "platform/clock.h"
#include "screens/order/open_order_document.h"
#include "screens/order/open_order_rows.h"
#include "server/account_config.h"
#include "ui/action_bar.h"
#include "ui/console.h"
#include "ui/lists/scrolling.h"
#include "ui/lists/search_bar.h"
#include "ui/lists/searchable_list.h"
#include "ui/navigation.h"
#include "ui/screen_build.h"
#include "ui/theme.h"

#include <memory>
#include <vector>

namespace {

constexpr qint64 listDelayMs = 800;
constexpr qint64 searchDelayMs = 700;

enum class Lines { Products, Packages };

QString area(Lines lines)
{
    return lines == Lines::Products ? QStringLiteral("Open order products screen")
                                    : QStringLiteral("Open order promo packages screen");
}

void log(Core& core, Lines lines, const char* step)
{
    consoleLine(core, area(lines) + QStringLiteral(": ") + QLatin1String(step));
}

RowType rowType(const Core& core, Lines lines)
{
    const bool twoLines = switchOn(core, Switch::TwoLineNames);
    if (lines == Lines::Products)
        return twoLines ? RowType::TwoLabelsThreeSubLabels : RowType::LabelThreeSubLabels;
    return twoLines ? RowType::TwoLabelsTwoSubLabels : RowType::LabelTwoSubLabels;
}

std::vector<pugi::xml_node> linesOf(Core& core, Lines lines)
{
    std::vector<pugi::xml_node> nodes;
    OrderDocument* document = openOrderDocument(core);
    if (!document)
        return nodes;
    const DocumentItemsView items(document->items);
    const pugi::xml_node parent = lines == Lines::Products ? items.productLines() : items.packageLines();
    for (pugi::xml_node line : parent.children(lines == Lines::Products ? "p" : "pp"))
        nodes.push_back(line);
    return nodes;
}

ListDescription description(Core& core, Lines lines)
{
    auto nodes = std::make_shared<std::vector<pugi::xml_node>>(linesOf(core, lines));
    const RowType type = rowType(core, lines);
    const Screen screen = lines == Lines::Products ? Screen::OpenOrderProducts : Screen::OpenOrderPromoPackages;
    return ListDescription{.type = type,
        .count = static_cast<int>(nodes->size()),
        .row =
            [&core, nodes, type, screen, lines](int index) {
                const pugi::xml_node line = (*nodes)[static_cast<std::size_t>(index)];
                return lines == Lines::Products ? openOrderProductRow(core, line, screen, type)
                                                : openOrderPackageRow(core, line, screen, type);
            },
        .searchText =
            [nodes, lines](int index) {
                const pugi::xml_node line = (*nodes)[static_cast<std::size_t>(index)];
                const QString name
                    = QString::fromUtf8(lines == Lines::Products ? line.child_value() : line.child_value("n"));
                // Name and code are matched apart, so a search never spans the two.
                return name + u'\n' + lineText(line, "c");
            },
        .area = area(lines)};
}

// The search runs in two steps: the waiting note over the hidden list, then the rows filtered 0.7 s later.
void searchPart2(Core& core, Lines lines)
{
    log(core, lines, "search function part 2");
    searchableListSearch(core);
    pleaseWaitRemove(core);
    if (QQuickItem* list = core.navigation.currentScrollContainer)
        list->setVisible(true);
}

void searchPart1(Core& core, Lines lines)
{
    log(core, lines, "search function part 1");
    if (QQuickItem* list = core.navigation.currentScrollContainer)
        list->setVisible(false);
    if (core.navigation.currentScreenSubContainer)
        pleaseWaitShow(core, core.navigation.currentScreenSubContainer);
    // A second search within the wait replaces the first.
    core.lists.searchDelayed = std::make_shared<TimerHandle>(
        core.platform.clock->after(searchDelayMs, [&core, lines] { searchPart2(core, lines); }));
}

void listBuild(Core& core, Lines lines)
{
    log(core, lines, "list build");
    searchableListBuild(core, description(core, lines));
    core.lists.searchFunction = [&core, lines] { searchPart1(core, lines); };
    pleaseWaitRemove(core);
    if (QQuickItem* list = core.navigation.currentScrollContainer) {
        list->setX((1080 - list->width()) / 2);
        list->setVisible(true);
    }
}

void screenBuild(Core& core, Lines lines)
{
    log(core, lines, "build");
    QQuickItem* content = screenContentCreate(core);
    actionBarBuild(core, content,
        Markup::plain(labelOf(core, lines == Lines::Products ? Label::Products : Label::PromoPackages)),
        {IconEntry{QStringLiteral("search"), [&core] { searchShow(core, true); }}});
    screenListContainer(core, content)->setVisible(false);
    pleaseWaitShow(core, content);
    screenAssemble(core, content);
    delayedCall(core, listDelayMs, [&core, lines] { listBuild(core, lines); });
}

void screenRemove(Core& core, Lines lines)
{
    log(core, lines, "remove");
    screenRemoveOld(core);
}

} // namespace

void openOrderProductsScreenBuild(Core& core)
{
    screenBuild(core, Lines::Products);
}

void openOrderProductsScreenRemove(Core& core)
{
    screenRemove(core, Lines::Products);
}

void openOrderPromoPackagesScreenBuild(Core& core)
{
    screenBuild(core, Lines::Packages);
}

void openOrderPromoPackagesScreenRemove(Core& core)
{
    screenRemove(core, Lines::Packages);
}
