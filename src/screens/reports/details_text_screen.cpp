#include "screens/reports/details_text_screen.h"

#include "core/core.h"
#include "platform/display.h"
#include "ui/lists/scrolling.h"
#include "ui/screen_build.h"
#include "ui/theme.h"

Markup summaryLinesText(const Core& core, const std::vector<SummaryLine>& lines, HeadingStyle headings)
{
    const QString colour = QString::fromLatin1(fieldCaptionColour(currentTheme(core)));
    Markup text;
    bool first = true;
    for (const SummaryLine& line : lines) {
        if (!first)
            text += Markup::raw(QStringLiteral("<br>"));
        first = false;
        switch (line.kind) {
        case SummaryLine::Kind::Caption:
            text += Markup::plain(line.caption).underlined().coloured(colour)
                + Markup::plain(QStringLiteral(":")).coloured(colour) + (QStringLiteral(" ") + line.value);
            break;
        case SummaryLine::Kind::Heading:
            text += headings == HeadingStyle::Caption ? Markup::plain(line.caption).underlined().coloured(colour)
                                                      : Markup::plain(line.caption);
            break;
        case SummaryLine::Kind::Empty:
            // The break alone keeps the line's height.
            break;
        }
    }
    return text;
}

void detailsTextScreenBuild(
    Core& core, const Markup& title, std::vector<std::optional<IconEntry>> icons, const Markup& text)
{
    QQuickItem* content = screenContentCreate(core);
    actionBarBuild(core, content, title, std::move(icons));
    QQuickItem* list = screenListContainer(core, content);
    QQuickItem* card = symbolCreate(core, QStringLiteral("Details"), list, QStringLiteral("details"));
    if (card) {
        for (const char16_t* hidden : {u"quantity", u"pay"})
            if (QQuickItem* part = child(card, hidden))
                part->setVisible(false);
        showText(child(card, u"label_1"), text);
    }
    screenAssemble(core, content);
    // The wrapped text settles the card's height once laid out: the list measures it then, and again on a change.
    if (card) {
        list->setHeight(card->height());
        QObject::connect(card, &QQuickItem::heightChanged, list, [&core, card, list] {
            list->setHeight(card->height());
            if (core.navigation.currentScrollContainer == list)
                scrollCheck(core, ScrollKind::None);
        });
    }
    scrollBuild(core);
    scrollCheck(core, ScrollKind::None);
}
