// The typed text field: typing by real key events, restrictions, events, placeholder and size.
#include "list_fixture.h"
#include "ui/nativetext/native_text.h"

#include <QCoreApplication>
#include <QPointer>

namespace {
struct NativeTextTest : ListFixture {
    NativeText* field(bool multiline = false)
    {
        auto* text = new NativeText(symbols, content, multiline);
        text->setPosition({60, 300});
        text->setFieldSize(900, 100);
        return text;
    }
    void type(const QString& keys) { typeKeys(keys); }
};
} // namespace

TEST_F(NativeTextTest, ThePlaceholderOnlyShowsAndEmptinessIsTheEmptyText)
{
    NativeText* password = field();
    password->setPlaceholder("Password");
    password->setDisplayAsPassword(true);
    EXPECT_TRUE(password->isEmpty());
    EXPECT_TRUE(password->placeholderShown());
    EXPECT_EQ(password->text(), "");

    QStringList events;
    password->onFocusIn = [&] { events << "in"; };
    password->onFocusOut = [&] { events << "out"; };
    password->onChange = [&] { events << "change"; };
    password->assignFocus();
    EXPECT_TRUE(password->hasInputFocus());
    EXPECT_FALSE(password->placeholderShown());
    type("Password"); // the very text of the placeholder is a real value
    EXPECT_EQ(password->text(), "Password");
    EXPECT_FALSE(password->isEmpty());
    for (int i = 0; i < 8; ++i)
        QTest::keyClick(&window, Qt::Key_Backspace);
    EXPECT_TRUE(password->isEmpty()); // emptied while still focused: empty
    password->removeFocus();
    EXPECT_TRUE(password->placeholderShown());
    EXPECT_EQ(events.first(), "in");
    EXPECT_EQ(events.last(), "out");
    EXPECT_EQ(events.count("change"), 16);
}

TEST_F(NativeTextTest, RestrictionsKeysAndSize)
{
    NativeText* quantity = field();
    quantity->setRestrict("0-9.,\\-");
    quantity->setSoftKeyboardType(KeyboardType::DecimalPad);
    quantity->setReturnKeyLabel(ReturnKey::Go);
    QList<int> keys;
    QString atEnter;
    quantity->onKeyDown = [&](int key) {
        keys << key;
        if (key == Qt::Key_Return)
            atEnter = quantity->text();
    };
    quantity->assignFocus();
    type("-1a2.5,x");
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_EQ(quantity->text(), "-12.5,");
    EXPECT_EQ(atEnter, "-12.5,");
    EXPECT_EQ(keys.last(), Qt::Key_Return);
    quantity->selectRange(0, static_cast<int>(quantity->text().size()));
    type("7");
    EXPECT_EQ(quantity->text(), "7"); // a selected value is replaced by typing

    NativeText* note = field(true);
    note->setRestrict("0-9");
    note->assignFocus();
    type("4x2");
    EXPECT_TRUE(note->multiline());
    EXPECT_EQ(note->text(), "42");

    // Sizes are whole stage pixels; a hidden field hides its input too.
    quantity->setFieldSize(653.33, 40.9);
    EXPECT_EQ(quantity->fieldWidth(), 653u);
    EXPECT_EQ(quantity->fieldHeight(), 40u);
    EXPECT_EQ(quantity->input()->width(), 653);
    quantity->setVisible(false);
    EXPECT_FALSE(quantity->input()->isVisible());
}

TEST_F(NativeTextTest, AFocusedFieldRemovedCallsNothingOnItsWayOut)
{
    NativeText* text = field();
    int outs = 0;
    text->onFocusOut = [&] { ++outs; };
    text->assignFocus();
    delete text;
    EXPECT_EQ(outs, 0);

    // Taken off the screen, as a screen's remove step does: it leaves the stage at once and is deleted later.
    NativeText* removed = field();
    removed->onFocusOut = [&] { ++outs; };
    removed->onChange = [&] { ++outs; };
    removed->assignFocus();
    QPointer<NativeText> guarded(removed);
    removed->removeFromScreen();
    EXPECT_EQ(removed->parentItem(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guarded.isNull());
    EXPECT_EQ(outs, 0);
}
