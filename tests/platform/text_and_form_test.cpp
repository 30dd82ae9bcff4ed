#include "platform/browser.h"
#include "platform/http.h"
#include "platform/markup.h"

#include <gtest/gtest.h>

TEST(Markup, EscapesDataAndKeepsOurTags)
{
    const Markup shown = Markup::plain("Tom & Jerry <b>\"Ltd\"</b>\nline 2").bold();
    EXPECT_EQ(shown.html(), "<b>Tom &amp; Jerry &lt;b&gt;&quot;Ltd&quot;&lt;/b&gt;<br>line 2</b>");
    EXPECT_EQ(shown.plainText(), "Tom & Jerry <b>\"Ltd\"</b>\nline 2");
    Markup joined = Markup::raw("<u>") + "a<b" + Markup::raw("</u>");
    EXPECT_EQ(joined.html(), "<u>a&lt;b</u>");
}

TEST(FormFields, EncodesPlusSoBase64SurvivesAndDecodesBack)
{
    FormFields fields;
    fields.add("p", "ab+c/d==");
    fields.add("n", "Иван & Сие ООД");
    fields.add("e", "");
    const QByteArray body = fields.encode();
    EXPECT_TRUE(body.startsWith("p=ab%2Bc%2Fd%3D%3D&n="));
    EXPECT_FALSE(body.contains('+') && body.indexOf('+') < body.indexOf("&n="));
    EXPECT_EQ(FormFields::decode(body), fields);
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
    EXPECT_EQ(browser.opened.size(), 1);
}
