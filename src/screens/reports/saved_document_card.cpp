#include "screens/reports/saved_document_card.h"

#include "core/core.h"
#include "core/tables/reference_tables.h"
#include "core/tables/theme_tables.h"
#include "core/texts/languages_list.h"
#include "ui/theme.h"
#include "utilities/numbers/number_format.h"

void savedCardRow(const Core& core, Markup& card, Label caption, const Markup& value)
{
    const QString colour = QString::fromLatin1(fieldCaptionColour(currentTheme(core)));
    if (!card.plainText().isEmpty())
        card += Markup::raw(QStringLiteral("<br>"));
    card += (Markup::plain(labelOf(core, caption)).underlined() + QStringLiteral(":")).coloured(colour)
        + QStringLiteral(" ") + value;
}

void savedCardRow(const Core& core, Markup& card, Label caption, const QString& value)
{
    savedCardRow(core, card, caption, Markup::plain(value));
}

QString savedDocumentStatusName(int id, int language)
{
    const StatusRow* row = statusById(id);
    return row ? QString::fromUtf8(row->name.in(languageRow(language).id)) : QString();
}

QString savedDocumentMoney(const Core& core, double amount)
{
    return currencyForPayFormatter.format(amount) + labelOf(core, Label::CurrencyBgn);
}

QString savedDocumentPrice(const Core& core, double amount)
{
    return currencyFormatter.format(amount) + labelOf(core, Label::CurrencyBgn);
}
