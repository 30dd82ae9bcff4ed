// Shown text: every plain string put into it is escaped, so data never becomes markup; line breaks are kept.
#pragma once

#include <QString>
#include <vector>

class Markup {
public:
    Markup() = default;
    // Plain text, escaped; "\n" becomes a line break.
    static Markup plain(const QString& text);
    // Our own tags, taken as they stand. Never pass data here.
    static Markup raw(const QString& html);

    Markup& operator+=(const Markup& other);
    Markup& operator+=(const QString& plainText);
    friend Markup operator+(Markup left, const Markup& right) { return left += right; }
    friend Markup operator+(Markup left, const QString& right) { return left += right; }

    Markup bold() const;
    Markup underlined() const;
    Markup coloured(const QString& htmlColour) const;

    const QString& html() const { return m_html; }
    // The text a reader sees: tags dropped, entities decoded, line breaks as "\n".
    QString plainText() const;
    // The text cut at its line breaks, each line closing the tags still open at its end and the next line opening
    // them again, so each line draws alone as it did within the whole. No break gives the one line.
    std::vector<Markup> lines() const;
    // The first `visible` characters a reader sees (an entity or a line break counts as one), with the tags still
    // open there closed; the whole text when it is no longer.
    Markup cut(qsizetype visible) const;
    bool isEmpty() const { return m_html.isEmpty(); }
    bool operator==(const Markup& other) const { return m_html == other.m_html; }

private:
    explicit Markup(QString html)
        : m_html(std::move(html))
    {
    }
    QString m_html;
};

QString escapeHtml(const QString& text);
