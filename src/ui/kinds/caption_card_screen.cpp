/*
 * Joins pairs of caption and value into one marked-up text and shows it as a card on a scrollable
 * screen with an action bar. The text and the card can also be made on their own, for a list
 * container the caller already has.
 */
#include "ui/kinds/caption_card_screen.h"

#include "core/core.h"
#include "platform/display.h"
#include "ui/lists/scrolling.h"
#include "ui/screen_build.h"
#include "ui/theme.h"

CaptionLine captionLine(const Core& core, Label caption, const QString& value)
{
    return {Markup::plain(labelOf(core, caption)), Markup::plain(value)};
}

Markup captionCardText(const Core& core, const std::vector<CaptionLine>& lines, CaptionLayout layout)
{
    const QString colour = QString::fromLatin1(fieldCaptionColour(currentTheme(core)));
    const bool beside = layout == CaptionLayout::ValueBeside;
    Markup text;
    bool first = true;
    for (const CaptionLine& line : lines) {
        // The break goes before each line but the first, so none is left at the end. Two pairs
        // give "A: 1<br>B: 2" beside, and "A<br>1<br><br>B<br>2" below, where the double break
        // leaves an empty line between pairs.
        if (!first)
            text += Markup::raw(beside ? QStringLiteral("<br>") : QStringLiteral("<br><br>"));
        first = false;
        if (beside)
            text += (line.caption.underlined() + QStringLiteral(":")).coloured(colour) + QStringLiteral(" ")
                + line.value;
        else
            text += line.caption.underlined().coloured(colour) + Markup::raw(QStringLiteral("<br>")) + line.value;
    }
    return text;
}

void captionCardPlace(Core& core, QQuickItem* list, const Markup& text)
{
    QQuickItem* card = symbolCreate(core, QStringLiteral("ClosedOrder"), list, QStringLiteral("closed_order"));
    if (!card)
        return;
    showLines(child(card, u"lines"), text);
    // Read after the text is in place, as the card's height depends on it.
    list->setHeight(card->height());
}

void captionCardScreenBuild(Core& core, const CaptionCardScreen& screen)
{
    QQuickItem* content = screenContentCreate(core);
    actionBarBuild(core, content, Markup::plain(labelOf(core, screen.title)), screen.icons);
    QQuickItem* list = screenListContainer(core, content);
    captionCardPlace(core, list, captionCardText(core, screen.lines, screen.layout));
    screenAssemble(core, content);
    scrollBuild(core);
    scrollCheck(core, ScrollKind::None);
}

void captionCardScreenRemove(Core& core)
{
    screenRemoveOld(core);
}
