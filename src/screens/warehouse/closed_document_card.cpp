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

void closedDocumentCardBuild(Core& core, QQuickItem* list, const ClosedDocumentRows& rows)
{
    QQuickItem* card = symbolCreate(core, QStringLiteral("ClosedOrder"), list, QStringLiteral("closed_order"));
    if (!card)
        return;
    showText(child(card, u"label_1"), closedDocumentCardText(core, rows));
    list->setHeight(card->height());
}

QString closedDocumentDate(const Core& core, const QString& wireDate)
{
    return ordersRowDate(wireDate, core.user.language);
}

QString closedDocumentStatus(const Core& core, const QString& id)
{
    const QString name = savedDocumentStatusName(id.toInt(), core.user.language);
    return name.isEmpty() ? id : name;
}
