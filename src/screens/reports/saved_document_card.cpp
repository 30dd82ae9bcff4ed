/*
 * Lays out the read-only view of a saved document: its card text, its lines' captions and the page
 * around them. A card is one Markup that the caller owns and passes to each row call in turn, so
 * the order of calls is the order of rows. The label overloads end in the string overload, which
 * alone writes breaks, colour and colon. A view is first asked for through the fetch helper, and
 * its screen is then built from the stored answer with the card and a callback for the rows.
 */
#include "screens/reports/saved_document_card.h"

#include "core/core.h"
#include "core/tables/reference_tables.h"
#include "core/tables/theme_tables.h"
#include "documents/order_amounts.h"
#include "server/operation_loader.h"
#include "ui/kinds/caption_card_screen.h"
#include "ui/screen_build.h"
#include "ui/theme.h"
#include "utilities/numbers/number_format.h"

// The card itself tells whether this is the first row: a break goes in front only when it already
// has text, so a finished card neither begins nor ends with an empty row. The colon takes the
// caption's colour but not its underline, because it is joined after the underlining.
void savedCardRow(const Core& core, Markup& card, const QString& caption, const Markup& value)
{
    const QString colour = QString::fromLatin1(fieldCaptionColour(currentTheme(core)));
    if (!card.plainText().isEmpty())
        card += Markup::raw(QStringLiteral("<br>"));
    card += (Markup::plain(caption).underlined() + QStringLiteral(":")).coloured(colour) + QStringLiteral(" ") + value;
}

void savedCardRow(const Core& core, Markup& card, Label caption, const Markup& value)
{
    savedCardRow(core, card, labelOf(core, caption), value);
}

void savedCardRow(const Core& core, Markup& card, Label caption, const QString& value)
{
    savedCardRow(core, card, caption, Markup::plain(value));
}

// An empty result lets the caller choose its own fallback for an unknown id, as
// closedDocumentStatus does by showing the id.
QString savedDocumentStatusName(int id, int language)
{
    const StatusRow* row = statusById(id);
    return row ? bilingualText(row->name, language) : QString();
}

QString savedDocumentMoney(const Core& core, double amount)
{
    return amountOf(core, amount, currencyForPayFormatter);
}

void savedCardTotals(const Core& core, Markup& card, const OrderTotals& totals)
{
    // Without an extra amount the sum of the lines needs no row of its own, so the card starts at
    // the sum. With direction "-", a percent formatted as 10 and a price other than zero, the
    // caption's bracket reads "(-10%)"; the last % of the pattern is plain text.
    if (totals.extraAmountPrice != 0) {
        savedCardRow(core, card, Label::AmountOfRows, savedDocumentMoney(core, totals.linesSubTotal));
        savedCardRow(core, card,
            labelOf(core, Label::AdditionalAmounts)
                + QStringLiteral(" (%1%2%)")
                      .arg(totals.extraAmountDirection, numberFormatter1.format(totals.extraAmountPercent)),
            Markup::plain(savedDocumentMoney(core, totals.extraAmountPrice)));
    }
    savedCardRow(core, card, Label::Sum, savedDocumentMoney(core, totals.subTotal));
    // The rate in the bracket is a label text, not a figure of the totals; only the amount comes
    // from them.
    savedCardRow(core, card,
        labelOf(core, Label::Vat) + QStringLiteral(" (%1)").arg(labelOf(core, Label::VatRatePercent)),
        Markup::plain(savedDocumentMoney(core, totals.vat)));
    savedCardRow(core, card, Label::Total, savedDocumentMoney(core, totals.total));
}

// The method's enum value is the index into the table, so the table's rows must stay in the order
// of LotMethod.
QString savedDocumentWithoutLot(const Core& core)
{
    const LotMethodRow& row = basketLotsList[static_cast<std::size_t>(LotMethod::WithoutLot)];
    return bilingualText(row.name, core.user.language);
}

QString savedDocumentCodeAndLot(const Core& core, pugi::xml_node line)
{
    // The lot's id decides whether there is a lot, not its name. A line with no l element gives an
    // empty id as well and reads "without lot", while a lot with an id but no text shows an empty
    // name.
    const pugi::xml_node lot = line.child("l");
    const QString lotName = std::string_view(lot.attribute("i").value()).empty() ? savedDocumentWithoutLot(core)
                                                                                 : QString::fromUtf8(lot.text().get());
    return labelOf(core, Label::Code) + QStringLiteral(": ") + QString::fromUtf8(line.attribute("c").value())
        + QStringLiteral(" | ") + labelOf(core, Label::LotShort) + QStringLiteral(": ") + lotName;
}

void savedDocumentNoticeQuantity(Markup& subLabel, double quantity, const QString& unit)
{
    static const QString noticeColour = QStringLiteral("#33b5e5");
    subLabel += QStringLiteral(" | ");
    // Number and unit are lowered here because callers lower their own part of the sub label
    // before this piece is joined to it.
    subLabel += Markup::plain((numberFormatter1.format(quantity) + u' ' + unit).toLower()).coloured(noticeColour);
}

QString savedDocumentNote(pugi::xml_node document)
{
    // Only the pair is replaced; a line feed standing alone stays as it is.
    return QString::fromUtf8(document.child("no").text().get()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

void savedDocumentScreenBuild(Core& core, Label title, const std::vector<std::optional<IconEntry>>& icons,
    const Markup& card, const std::function<void(QQuickItem* list)>& rows, ScrollKind scroll)
{
    // The card goes into the list before the rows, which puts it on top, and the page is assembled
    // and its scrolling set up only after the list is filled. The callback runs once, inside this
    // call, so it may refer to the caller's locals.
    QQuickItem* content = screenContentCreate(core);
    actionBarBuild(core, content, Markup::plain(labelOf(core, title)), icons);
    QQuickItem* list = screenListContainer(core, content);
    captionCardPlace(core, list, card);
    rows(list);
    screenAssemble(core, content);
    scrollBuild(core);
    scrollCheck(core, scroll);
}

// Neither argument carries the document's id, so the caller must store it in the records before
// calling.
void savedDocumentOpen(Core& core, Screen view, Operation fetch)
{
    dataControlSendForward(core, fetch, view);
}
