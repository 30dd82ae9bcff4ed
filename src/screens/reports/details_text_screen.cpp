/*
 * Turns summary lines into marked-up texts and shows them in one card that scrolls as a whole. The
 * two steps are separate: the caller makes the texts first and hands them to the screen. As the
 * card's height is known only after its wrapped text is laid out, the list follows it through a
 * signal.
 */
#include "screens/reports/details_text_screen.h"

#include "core/core.h"
#include "platform/display.h"
#include "ui/lists/scrolling.h"
#include "ui/screen_build.h"
#include "ui/theme.h"

std::vector<Markup> summaryLinesText(const Core& core, const std::vector<SummaryLine>& lines, HeadingStyle headings)
{
    const QString colour = QString::fromLatin1(fieldCaptionColour(currentTheme(core)));
    std::vector<Markup> texts;
    // One text per line, empty ones included, so blank lines keep their place as spacing.
    texts.reserve(lines.size());
    for (const SummaryLine& line : lines) {
        switch (line.kind) {
        case SummaryLine::Kind::Caption:
            texts.push_back(Markup::plain(line.caption).underlined().coloured(colour)
                + Markup::plain(QStringLiteral(":")).coloured(colour) + (QStringLiteral(" ") + line.value));
            break;
        case SummaryLine::Kind::Heading:
            texts.push_back(headings == HeadingStyle::Caption
                    ? Markup::plain(line.caption).underlined().coloured(colour)
                    : Markup::plain(line.caption));
            break;
        case SummaryLine::Kind::Empty:
            texts.emplace_back();
            break;
        }
    }
    return texts;
}

void detailsTextScreenBuild(
    Core& core, const Markup& title, std::vector<std::optional<IconEntry>> icons, const std::vector<Markup>& lines)
{
    QQuickItem* content = screenContentCreate(core);
    actionBarBuild(core, content, title, std::move(icons));
    QQuickItem* list = screenListContainer(core, content);
    QQuickItem* card = symbolCreate(core, QStringLiteral("Summary"), list, QStringLiteral("details"));
    // The card may fail to be created; the screen then still opens, with its title and icons.
    if (card)
        showLines(child(card, u"lines"), lines);
    screenAssemble(core, content);
    // The wrapped lines settle the card's height once laid out: the list measures it then, and again on a change.
    if (card) {
        list->setHeight(card->height());
        // With the list as context, Qt drops the connection when the list is destroyed.
        QObject::connect(card, &QQuickItem::heightChanged, list, [&core, card, list] {
            list->setHeight(card->height());
            // A late change of height must not move the scrolling of another screen that has taken
            // over.
            if (core.navigation.currentScrollContainer == list)
                scrollCheck(core, ScrollKind::None);
        });
    }
    scrollBuild(core);
    scrollCheck(core, ScrollKind::None);
}
