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
    return Markup("<font color=\"" + escapeHtml(htmlColour) + "\">" + m_html + "</font>");
}

QString Markup::plainText() const
{
    QString html = m_html;
    html.replace(QRegularExpression(QStringLiteral("<br\\s*/?>"), QRegularExpression::CaseInsensitiveOption),
        QStringLiteral("\n"));
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    html.remove(tags);
    html.replace(QLatin1String("&lt;"), QLatin1String("<"));
    html.replace(QLatin1String("&gt;"), QLatin1String(">"));
    html.replace(QLatin1String("&quot;"), QLatin1String("\""));
    html.replace(QLatin1String("&#39;"), QLatin1String("'"));
    html.replace(QLatin1String("&nbsp;"), QString(QChar(0x00A0)));
    html.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return html;
}
