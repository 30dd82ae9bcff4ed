// A text field typed on the device: a Qt Quick text input driven from code, with the keyboard kind, return key,
// character restriction and events the screens need. Its placeholder only shows: emptiness is the empty text.
#pragma once

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <functional>

class Symbols;

enum class KeyboardType { Default, Number, DecimalPad };
enum class ReturnKey { Default, Search, Go };

class NativeText : public QQuickItem {
    Q_OBJECT
public:
    // A single-line field, or with `multiline` one that wraps over several lines (the note).
    NativeText(Symbols& symbols, QQuickItem* parent, bool multiline = false);
    ~NativeText() override;

    QString text() const;
    void setText(const QString& text);
    bool isEmpty() const { return text().isEmpty(); }
    // Shown while the field is empty and unfocused; never read back as the field's value.
    void setPlaceholder(const QString& text);
    bool placeholderShown() const;

    void setFontFamily(const QString& family);
    void setFontSize(double stagePixels);
    void setColor(QColor colour);
    void setAutoCorrect(bool on);
    void setDisplayAsPassword(bool on);
    void setEditable(bool on);
    void setMaxChars(int count);
    // Allowed characters in range notation: "0-9", "0-9.,", "0-9.,\-" (a backslash makes the minus plain).
    void setRestrict(const QString& ranges);
    void setReturnKeyLabel(ReturnKey key);
    void setSoftKeyboardType(KeyboardType type);
    void setTextAlign(Qt::Alignment alignment);
    bool multiline() const { return m_multiline; }

    // The field's size in whole stage pixels (a fraction is cut).
    void setFieldSize(double width, double height);
    quint32 fieldWidth() const { return m_width; }
    quint32 fieldHeight() const { return m_height; }

    void assignFocus();
    void removeFocus();
    // Takes the field off the screen for good: its callbacks go first, so that the focus it loses on leaving reaches
    // no screen, and the item is deleted once the event loop comes back to it.
    void removeFromScreen();
    bool hasInputFocus() const;
    void selectRange(int anchor, int active);
    // Until a key is typed, a tap on the field selects its whole text again instead of placing the cursor, so the
    // first key typed still replaces the value it opened with.
    void setSelectAllUntilTyped(bool on) { m_selectAllUntilTyped = on; }
    int selectionAnchorIndex() const;
    int selectionActiveIndex() const;

    // The input item itself (for tests and key delivery).
    QQuickItem* input() const { return m_input; }

    std::function<void()> onChange;
    std::function<void()> onFocusIn;
    std::function<void()> onFocusOut;
    std::function<void(int key)> onKeyDown; // Qt key code; Enter arrives as Qt::Key_Return
    std::function<void(int key)> onKeyUp;
    // The soft keyboard opened (true) or closed (false) while this field had the focus.
    std::function<void(bool shown)> onSoftKeyboard;

private slots:
    void inputTextChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyFieldSize();

    QPointer<QQuickItem> m_root;
    QPointer<QQuickItem> m_input;
    QString m_restrict;
    bool m_filtering = false;
    bool m_selectAllUntilTyped = false;
    bool m_typed = false;
    bool m_multiline = false;
    quint32 m_width = 0;
    quint32 m_height = 0;
};
