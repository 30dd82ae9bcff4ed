/*
 * Builds the two list screens of the open document's lines along one shared path: `Lines` picks
 * the group, and from it come the nodes, the row type and the list description that screenBuild
 * hands to the delayed list screen. The rows are made by the same functions as on the order
 * screen, but each is given its own list as the screen to build again after a removal.
 */
#include "screens/order/open_order_lines_screens.h"

#include "core/core.h"
#include "documents/order_line.h"
#include "screens/order/open_order_document.h"
#include "screens/order/open_order_rows.h"
#include "server/account_config.h"
#include "ui/action_bar.h"
#include "ui/kinds/delayed_list_screen.h"
#include "ui/lists/search_bar.h"
#include "ui/lists/searchable_list.h"
#include "ui/theme.h"

#include <memory>
#include <vector>

namespace {

enum class Lines { Products, Packages };

// The same text goes into the list description and into the removal, so both must take it from
// here to mean the same screen.
QString area(Lines lines)
{
    return lines == Lines::Products ? QStringLiteral("Open order products screen")
                                    : QStringLiteral("Open order promo packages screen");
}

// Must match the text the row functions write: three lines under a product's name, two under a
// package's.
RowType rowType(const Core& core, Lines lines)
{
    const bool twoLines = switchOn(core, Switch::TwoLineNames);
    if (lines == Lines::Products)
        return twoLines ? RowType::TwoLabelsThreeSubLabels : RowType::LabelThreeSubLabels;
    return twoLines ? RowType::TwoLabelsTwoSubLabels : RowType::LabelTwoSubLabels;
}

// Keeps the order of the document; with neither an order nor an offer open the result is empty and
// so is the list.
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
    // Both callbacks share this vector, which keeps it alive after the function returns. The nodes
    // in it are handles into the document's items, so they hold only until those items are loaded
    // again or the line is removed.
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
                // A product's name is the text of its own element, a package's stands in a child
                // element.
                const QString name
                    = QString::fromUtf8(lines == Lines::Products ? line.child_value() : line.child_value("n"));
                // Name and code are matched apart, so a search never spans the two.
                return name + u'\n' + lineText(line, "c");
            },
        .area = area(lines)};
}

void screenBuild(Core& core, Lines lines)
{
    delayedListScreenBuild(core,
        {
            .title = Markup::plain(labelOf(core, lines == Lines::Products ? Label::Products : Label::PromoPackages)),
            .icons = {IconEntry{QStringLiteral("search"), [&core] { searchShow(core, true); }}},
            .list = description(core, lines),
            .rowsBuildSteps = {QStringLiteral("list build"), QStringLiteral("list build 1")},
        });
}

} // namespace

void openOrderProductsScreenBuild(Core& core)
{
    screenBuild(core, Lines::Products);
}

void openOrderProductsScreenRemove(Core& core)
{
    delayedListScreenRemove(core, area(Lines::Products));
}

void openOrderPromoPackagesScreenBuild(Core& core)
{
    screenBuild(core, Lines::Packages);
}

void openOrderPromoPackagesScreenRemove(Core& core)
{
    delayedListScreenRemove(core, area(Lines::Packages));
}
