/*
 * Covers text that must survive a change of form: markup with its escaping, line splitting and
 * cutting, and form fields encoded into a request body and back. It also checks which addresses
 * the browser wrapper agrees to open. The markup tests compare both the HTML and the plain text,
 * so neither tags nor visible characters can go astray unnoticed.
 */
#include "platform/browser.h"
#include "platform/http.h"
#include "platform/markup.h"

#include <gtest/gtest.h>

TEST(Markup, EscapesDataAndKeepsOurTags)
{
    // The bold tags inside the data are escaped, while those added by bold() stay real tags. The
    // newline turns into a break tag, and plainText() turns it back.
    const Markup shown = Markup::plain("Tom & Jerry <b>\"Ltd\"</b>\nline 2").bold();
    EXPECT_EQ(shown.html(), "<b>Tom &amp; Jerry &lt;b&gt;&quot;Ltd&quot;&lt;/b&gt;<br>line 2</b>");
    EXPECT_EQ(shown.plainText(), "Tom & Jerry <b>\"Ltd\"</b>\nline 2");
    // A bare string joined to markup is escaped like other data; text passed through raw() keeps
    // its tags.
    Markup joined = Markup::raw("<u>") + "a<b" + Markup::raw("</u>");
    EXPECT_EQ(joined.html(), "<u>a&lt;b</u>");
    // A no-break space travels as its entity, which styled text keeps, where it would draw the character as a blank
    // a line may break at.
    const Markup grouped = Markup::plain(QStringLiteral("1\u00A0234.50 (incl\u00A0VAT)"));
    EXPECT_EQ(grouped.html(), "1&nbsp;234.50 (incl&nbsp;VAT)");
    EXPECT_EQ(grouped.plainText(), QStringLiteral("1\u00A0234.50 (incl\u00A0VAT)"));
}

// Each line keeps the styles in force where it starts and closes them at its end; data never becomes a tag.
TEST(Markup, CutsAtLineBreaksAndCarriesOpenTagsOver)
{
    const QString colour = QStringLiteral("#aaa");
    // Empty markup still gives one line, and two breaks in a row leave an empty line between them.
    // In the last case the newline sits inside the bold part, so the second line ends with an
    // empty bold pair and the third opens bold again.
    const struct {
        Markup text;
        std::vector<QString> lines;
    } cases[] = {
        {Markup::plain("a <br> b"), {"a &lt;br&gt; b"}},
        {Markup(), {""}},
        {(Markup::plain("Date").underlined() + ":").coloured(colour) + " 1<br>2" + Markup::raw("<br><br>")
                + Markup::plain("Note").underlined(),
            {"<font color=\"#aaa\"><u>Date</u>:</font> 1&lt;br&gt;2", "", "<u>Note</u>"}},
        {Markup::plain("x\ny").underlined().coloured(colour) + Markup::plain("\nz").bold(),
            {"<font color=\"#aaa\"><u>x</u></font>", "<font color=\"#aaa\"><u>y</u></font><b></b>", "<b>z</b>"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.html().toStdString());
        std::vector<QString> shown;
        QStringList plain;
        for (const Markup& line : c.text.lines()) {
            shown.push_back(line.html());
            plain.append(line.plainText());
        }
        EXPECT_EQ(shown, c.lines);
        // Joining the lines with newlines must restore the whole plain text, so splitting drops
        // nothing but the breaks.
        EXPECT_EQ(plain.join(u'\n'), c.text.plainText());
    }
}

// A cut keeps what a reader sees up to the bound, never splits an entity or a tag, and closes the tags left open.
TEST(Markup, CutKeepsTheFirstCharactersAReaderSeesAndClosesOpenTags)
{
    // A reader sees 7 characters of caption, then a space, A, &, B and the line break as
    // characters 8 to 12. A bound of 10 therefore ends after the whole entity, and 12 takes in the
    // break.
    const Markup styled = Markup::plain("Caption").underlined().coloured(QStringLiteral("#bbb")) + " A&B\nend";
    const struct {
        Markup text;
        // Counts characters as seen: tags count for nothing, an entity or a line break for one. A
        // bound at or beyond the length leaves the text whole.
        qsizetype visible;
        QString html;
    } cases[] = {
        {Markup::plain("short"), 10, "short"},
        {Markup::plain("short"), 5, "short"},
        {Markup::plain("abcdef"), 3, "abc"},
        {Markup::plain("a&b<c"), 2, "a&amp;"}, // an entity is one character
        {Markup::plain("a&b<c"), 4, "a&amp;b&lt;"},
        {styled, 3, "<font color=\"#bbb\"><u>Cap</u></font>"},
        {styled, 7, "<font color=\"#bbb\"><u>Caption</u></font>"},
        {styled, 9, "<font color=\"#bbb\"><u>Caption</u></font> A"},
        {styled, 10, "<font color=\"#bbb\"><u>Caption</u></font> A&amp;"},
        {styled, 12, "<font color=\"#bbb\"><u>Caption</u></font> A&amp;B<br>"},
        {Markup::plain(QString(200'000, u'x')).bold(), 4, "<b>xxxx</b>"},
        {Markup(), 0, ""},
    };
    for (const auto& c : cases) {
        // The trace is shortened because one case holds 200,000 characters.
        SCOPED_TRACE(c.text.html().left(60).toStdString() + " / " + std::to_string(c.visible));
        EXPECT_EQ(c.text.cut(c.visible).html(), c.html);
        EXPECT_EQ(c.text.cut(c.visible).plainText(), c.text.plainText().left(c.visible));
    }
}

TEST(FormFields, EncodesPlusSoBase64SurvivesAndDecodesBack)
{
    FormFields fields;
    fields.add("p", "ab+c/d==");
    fields.add("n", "Иван & Сие ООД");
    fields.add("e", "");
    const QByteArray body = fields.encode();
    // Form decoding reads a bare plus as a space, which would corrupt Base64, so it has to travel
    // as %2B.
    EXPECT_TRUE(body.startsWith("p=ab%2Bc%2Fd%3D%3D&n="));
    // A plus is accepted after the first field, where it may stand for a space in the second
    // value.
    EXPECT_FALSE(body.contains('+') && body.indexOf('+') < body.indexOf("&n="));
    // The round trip also covers Cyrillic text and an ampersand inside a value, which must not
    // split the field.
    EXPECT_EQ(FormFields::decode(body), fields);
    // Setting an existing name replaces its value, so the count below stays at 3.
    fields.set("p", "x");
    EXPECT_EQ(fields.value("p"), "x");
    EXPECT_EQ(fields.fields().size(), 3);
}

TEST(Browser, OpensOnlyWebAddresses)
{
    RecordingBrowser browser;
    EXPECT_TRUE(browser.open(QUrl("https://example.com/doc?id=1")));
    EXPECT_FALSE(browser.open(QUrl("")));
    EXPECT_FALSE(browser.open(QUrl("file:///etc/passwd")));
    EXPECT_FALSE(browser.open(QUrl("javascript:alert(1)")));
    // Refused addresses must not be recorded either, so just the https one is listed.
    EXPECT_EQ(browser.opened.size(), 1);
}
