/*
 * Turns plain text into a small HTML subset and back, and splits or shortens such HTML without
 * leaving tags open. Text enters escaped through plain() or the QString operator, while raw() and
 * the Markup operator take tags unchanged. lines() and cut() both walk the HTML with a stack of
 * open tags, and close them innermost first where they break off.
 */
#include "platform/markup.h"

#include <QRegularExpression>

QString escapeHtml(const QString& text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (QChar c : text) {
        switch (c.unicode()) {
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '>':
            out += QLatin1String("&gt;");
            break;
        case '&':
            out += QLatin1String("&amp;");
            break;
        case '"':
            out += QLatin1String("&quot;");
            break;
        case '\'':
            out += QLatin1String("&#39;");
            break;
        // Styled text turns a plain no-break space into a blank where a line may break; the entity keeps it.
        case 0x00A0:
            out += QLatin1String("&nbsp;");
            break;
        // Dropped, so "\r\n" gives one line break, not two.
        case '\r':
            break;
        case '\n':
            out += QLatin1String("<br>");
            break;
        default:
            out += c;
        }
    }
    return out;
}

Markup Markup::plain(const QString& text)
{
    return Markup(escapeHtml(text));
}

Markup Markup::raw(const QString& html)
{
    return Markup(html);
}

Markup& Markup::operator+=(const Markup& other)
{
    m_html += other.m_html;
    return *this;
}

// Escapes its argument, unlike the Markup overload; the argument's type decides whether tags
// survive.
Markup& Markup::operator+=(const QString& plainText)
{
    m_html += escapeHtml(plainText);
    return *this;
}

Markup Markup::bold() const
{
    return Markup("<b>" + m_html + "</b>");
}

Markup Markup::underlined() const
{
    return Markup("<u>" + m_html + "</u>");
}

Markup Markup::coloured(const QString& htmlColour) const
{
    // The colour is escaped so that a quote in it cannot end the attribute.
    return Markup("<font color=\"" + escapeHtml(htmlColour) + "\">" + m_html + "</font>");
}

QString Markup::plainText() const
{
    QString html = m_html;
    // Breaks are converted before the tags are removed, which would swallow them; entities come
    // after that, so that a decoded "<" is not taken for a tag.
    html.replace(QRegularExpression(QStringLiteral("<br\\s*/?>"), QRegularExpression::CaseInsensitiveOption),
        QStringLiteral("\n"));
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    html.remove(tags);
    html.replace(QLatin1String("&lt;"), QLatin1String("<"));
    html.replace(QLatin1String("&gt;"), QLatin1String(">"));
    html.replace(QLatin1String("&quot;"), QLatin1String("\""));
    html.replace(QLatin1String("&#39;"), QLatin1String("'"));
    html.replace(QLatin1String("&nbsp;"), QString(QChar(0x00A0)));
    // Decoded last: "&amp;lt;" must give the text "&lt;", and decoding the ampersand earlier would
    // turn it into "<".
    html.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return html;
}

// For example, "<b>a<br>c</b>" gives "<b>a</b>" and "<b>c</b>".
std::vector<Markup> Markup::lines() const
{
    static const QRegularExpression tag(QStringLiteral("<(/?)([a-zA-Z]+)[^>]*>"));
    std::vector<Markup> result;
    // The opening tags in force, outermost first, each with its name for the closing one.
    std::vector<std::pair<QString, QString>> open;
    QString line;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& found : tag.globalMatch(m_html)) {
        line += QStringView(m_html).mid(from, found.capturedStart() - from);
        from = found.capturedEnd();
        const QString name = found.captured(2).toLower();
        if (name == QLatin1String("br")) {
            for (auto it = open.rbegin(); it != open.rend(); ++it)
                line += QStringLiteral("</") + it->second + u'>';
            result.push_back(Markup(line));
            line.clear();
            // The whole opening tag is repeated, not just its name, so a font colour carries over
            // to the next line.
            for (const auto& [opening, _] : open)
                line += opening;
            continue;
        }
        line += found.captured(0);
        // A closing tag ends only the innermost open tag of the same name; one that does not match
        // is copied but leaves the stack alone.
        if (found.captured(1).isEmpty())
            open.emplace_back(found.captured(0), name);
        else if (!open.empty() && open.back().second == name)
            open.pop_back();
    }
    // The rest after the last tag always makes a line, so text ending in a break yields a final
    // line without text.
    line += QStringView(m_html).mid(from);
    result.push_back(Markup(line));
    return result;
}

// For example, cutting "<b>a&amp;b</b>" to 2 passes the tag for free, counts "a" and the entity,
// stops at "b" and returns "<b>a&amp;</b>".
Markup Markup::cut(qsizetype visible) const
{
    static const QRegularExpression tag(QStringLiteral("<(/?)([a-zA-Z]+)[^>]*>"));
    std::vector<QString> open; // names of the tags in force, outermost first
    qsizetype seen = 0;
    qsizetype at = 0;
    while (at < m_html.size()) {
        const QChar c = m_html.at(at);
        if (c == u'<') {
            const QRegularExpressionMatch found
                = tag.match(m_html, at, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
            if (found.hasMatch()) {
                const QString name = found.captured(2).toLower();
                if (name == QLatin1String("br")) {
                    // A break counts as a character, so at the limit it is left out. Other tags
                    // are still passed there, which lets text of exactly the limit reach its end
                    // and come back whole.
                    if (seen == visible)
                        break;
                    ++seen;
                } else if (found.captured(1).isEmpty()) {
                    open.push_back(name);
                } else if (!open.empty() && open.back() == name) {
                    open.pop_back();
                }
                at += found.capturedLength();
                continue;
            }
        }
        // A "<" that starts no tag also lands here and counts as a character.
        if (seen == visible)
            break;
        ++seen;
        if (c == u'&') {
            const qsizetype end = m_html.indexOf(u';', at);
            // An ampersand with no semicolon after it counts as a single character.
            at = end < 0 ? at + 1 : end + 1;
        } else {
            // A surrogate pair is one character to the reader and must not be split.
            at += c.isHighSurrogate() && at + 1 < m_html.size() ? 2 : 1;
        }
    }
    if (at >= m_html.size())
        return *this;
    QString html = m_html.left(at);
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        html += QStringLiteral("</") + *it + u'>';
    return Markup(html);
}
