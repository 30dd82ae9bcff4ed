/*
 * Turns the values of a saved warehouse document into the text of its header card, keeping the
 * rows in the order given; date and status are made readable by the helpers before they enter a
 * row.
 */
#include "screens/warehouse/closed_document_card.h"

#include "core/core.h"
#include "platform/display.h"
#include "screens/reports/orders_screen.h"
#include "screens/reports/saved_document_card.h"
#include "ui/kinds/caption_card_screen.h"
#include "ui/theme.h"

#include <QQuickItem>

Markup closedDocumentCardText(const Core& core, const ClosedDocumentRows& rows)
{
    std::vector<CaptionLine> lines;
    lines.reserve(rows.size());
    for (const auto& [caption, value] : rows)
        lines.push_back(captionLine(core, caption, value));
    return captionCardText(core, lines, CaptionLayout::ValueBeside);
}

QString closedDocumentDate(const Core& core, const QString& wireDate)
{
    return ordersRowDate(wireDate, core.user.language);
}

QString closedDocumentStatus(const Core& core, const QString& id)
{
    // Text that is not a number reads as 0 and is looked up as status 0.
    const QString name = savedDocumentStatusName(id.toInt(), core.user.language);
    return name.isEmpty() ? id : name;
}
