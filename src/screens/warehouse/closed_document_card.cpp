#include "screens/warehouse/closed_document_card.h"

#include "core/core.h"
#include "core/tables/reference_tables.h"
#include "core/tables/theme_tables.h"
#include "core/texts/languages_list.h"
#include "platform/display.h"
#include "screens/reports/orders_screen.h"
#include "ui/theme.h"

#include <QQuickItem>

Markup closedDocumentCardText(const Core& core, const ClosedDocumentRows& rows)
{
    const QString colour = QString::fromLatin1(fieldCaptionColour(currentTheme(core)));
    Markup card;
    bool first = true;
    for (const auto& [caption, value] : rows) {
        if (!first)
            card += Markup::raw(QStringLiteral("<br>"));
        first = false;
        card += (Markup::plain(labelOf(core, caption)).underlined() + QStringLiteral(":")).coloured(colour)
            + (QStringLiteral(" ") + value);
    }
    return card;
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
    const StatusRow* status = statusById(id.toInt());
    return status ? QString::fromUtf8(status->name.in(languageRow(core.user.language).id)) : id;
}
