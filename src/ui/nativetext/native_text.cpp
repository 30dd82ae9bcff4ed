/*
 * Wraps a Qt Quick text input, created from a symbol, so that C++ code can drive it through
 * dynamic properties and hear back through plain callbacks. The constructor wires the input's
 * text, focus and keyboard signals to this object, and an event filter lets it see keys and taps
 * before the input does. Text changes pass through one slot, which in a multiline field also
 * strips disallowed characters before reporting. The symbol or its input may be absent, so methods
 * check the pointers first and then do nothing or return an empty value.
 */
#include "ui/nativetext/native_text.h"

#include "platform/display.h"

#include <QFont>
#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVariant>
#include <cmath>

namespace {
constexpr int echoNormal = 0; // TextInput.Normal
constexpr int echoPassword = 2; // TextInput.Password
} // namespace

// Climbs from the parent to the nearest item with a valid theme property and builds the symbol
// with that theme, or with 0 when no ancestor has one. If creation fails the object still exists,
// with no input behind it.
NativeText::NativeText(Symbols& symbols, QQuickItem* parent, bool multiline)
    : QQuickItem(parent)
    , m_multiline(multiline)
{
    setParent(parent);
    setObjectName(QStringLiteral("nativeText"));
    QQuickItem* themed = parent;
    while (themed && !themed->property("theme").isValid())
        themed = themed->parentItem();
    m_root = symbols.create(QStringLiteral("NativeText"), themed ? themed->property("theme").toInt() : 0, this);
    if (!m_root)
        return;
    m_root->setProperty("multiline", multiline);
    m_input = m_root->property("input").value<QQuickItem*>();
    if (!m_input)
        return;
    m_input->installEventFilter(this);
    // The input is known here only as a QQuickItem, which declares no textChanged, so the signal
    // is looked up by name at run time.
    connect(m_input, SIGNAL(textChanged()), this, SLOT(inputTextChanged()));
    connect(m_input, &QQuickItem::activeFocusChanged, this, [this](bool focused) {
        if (focused && onFocusIn)
            onFocusIn();
        if (!focused && onFocusOut)
            onFocusOut();
    });
    setAutoCorrect(false);
    if (QInputMethod* keyboard = QGuiApplication::inputMethod())
        connect(keyboard, &QInputMethod::visibleChanged, this, [this, keyboard] {
            // The input method is shared by the whole application; the focus test leaves the
            // report to the field being edited.
            if (onSoftKeyboard && hasInputFocus())
                onSoftKeyboard(keyboard->isVisible());
        });
}

NativeText::~NativeText()
{
    // The input goes after this object's members: its last focus change must not reach the callbacks.
    if (m_input) {
        m_input->removeEventFilter(this);
        disconnect(m_input, nullptr, this, nullptr);
    }
}

QString NativeText::text() const
{
    return m_input ? m_input->property("text").toString() : QString();
}

void NativeText::setText(const QString& text)
{
    if (m_input)
        m_input->setProperty("text", text);
}

void NativeText::setPlaceholder(const QString& text)
{
    if (m_root)
        m_root->setProperty("placeholder", text);
}

bool NativeText::placeholderShown() const
{
    QQuickItem* placeholder = m_root ? child(m_root, u"placeholder") : nullptr;
    return placeholder && placeholder->isVisible() && !placeholder->property("text").toString().isEmpty();
}

void NativeText::setFontFamily(const QString& family)
{
    if (!m_input)
        return;
    // The font is read, changed and written back as a whole, so setting the family keeps the size.
    QFont font = m_input->property("font").value<QFont>();
    font.setFamily(family);
    m_input->setProperty("font", font);
}

void NativeText::setFontSize(double stagePixels)
{
    if (!m_input)
        return;
    QFont font = m_input->property("font").value<QFont>();
    // Fractions are cut, so 12.9 becomes 12; the floor of 1 covers sizes such as 0.4, since Qt
    // refuses a pixel size of zero or less.
    font.setPixelSize(std::max(1, static_cast<int>(stagePixels)));
    m_input->setProperty("font", font);
}

void NativeText::setColor(QColor colour)
{
    if (m_input)
        m_input->setProperty("color", colour);
}

void NativeText::setAutoCorrect(bool on)
{
    if (!m_input)
        return;
    // Starts from the current hints, so that the flags chosen by setSoftKeyboardType survive. Both
    // flags are inverted: turning auto-correct off sets them.
    auto hints = Qt::InputMethodHints(m_input->property("inputMethodHints").toInt());
    hints.setFlag(Qt::ImhNoPredictiveText, !on);
    hints.setFlag(Qt::ImhNoAutoUppercase, !on);
    m_input->setProperty("inputMethodHints", static_cast<int>(hints));
}

void NativeText::setDisplayAsPassword(bool on)
{
    if (m_input && !m_multiline)
        m_input->setProperty("echoMode", on ? echoPassword : echoNormal);
}

void NativeText::setEditable(bool on)
{
    if (m_input)
        m_input->setProperty("readOnly", !on);
}

// A count of zero or less lifts the caller's limit by going back to 32767. A multiline field
// ignores the call.
void NativeText::setMaxChars(int count)
{
    if (m_input && !m_multiline)
        m_input->setProperty("maximumLength", count > 0 ? count : 32767);
}

// The ranges go unescaped into a character class: "0-9" gives [0-9]*, which the validator matches
// against the whole text. An empty string removes the validator. A multiline field only stores the
// ranges, for inputTextChanged to apply at the next text change.
void NativeText::setRestrict(const QString& ranges)
{
    m_restrict = ranges;
    if (!m_input || m_multiline)
        return;
    QObject* old = m_input->property("validator").value<QObject*>();
    QValidator* validator = nullptr;
    if (!ranges.isEmpty())
        validator = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[%1]*").arg(ranges)), this);
    m_input->setProperty("validator", QVariant::fromValue(validator));
    // The input has its new validator by now, so the former one can go; one that this object does
    // not own is left alone.
    if (old && old->parent() == this)
        old->deleteLater();
}

void NativeText::setReturnKeyLabel(ReturnKey key)
{
    if (!m_root)
        return;
    const Qt::EnterKeyType type = key == ReturnKey::Search ? Qt::EnterKeySearch
        : key == ReturnKey::Go                             ? Qt::EnterKeyGo
                                                           : Qt::EnterKeyDefault;
    m_root->setProperty("enterKeyType", static_cast<int>(type));
}

void NativeText::setSoftKeyboardType(KeyboardType type)
{
    if (!m_input)
        return;
    auto hints = Qt::InputMethodHints(m_input->property("inputMethodHints").toInt());
    // Both flags are written every time, so moving from Number to DecimalPad clears the first, and
    // Default clears both.
    hints.setFlag(Qt::ImhDigitsOnly, type == KeyboardType::Number);
    hints.setFlag(Qt::ImhFormattedNumbersOnly, type == KeyboardType::DecimalPad);
    m_input->setProperty("inputMethodHints", static_cast<int>(hints));
}

void NativeText::setTextAlign(Qt::Alignment alignment)
{
    if (m_input)
        m_input->setProperty("horizontalAlignment", static_cast<int>(alignment & Qt::AlignHorizontal_Mask));
}

void NativeText::setFieldSize(double width, double height)
{
    // A negative size must not reach the unsigned conversion, so it becomes 0; 120.9 becomes 120.
    m_width = width > 0 ? static_cast<quint32>(width) : 0;
    m_height = height > 0 ? static_cast<quint32>(height) : 0;
    applyFieldSize();
}

void NativeText::applyFieldSize()
{
    setSize({static_cast<qreal>(m_width), static_cast<qreal>(m_height)});
    if (m_root)
        m_root->setSize(size());
}

void NativeText::assignFocus()
{
    if (m_input && isVisible())
        m_input->forceActiveFocus();
}

void NativeText::removeFocus()
{
    if (m_input)
        m_input->setFocus(false);
}

void NativeText::removeFromScreen()
{
    onChange = nullptr;
    onFocusIn = nullptr;
    onFocusOut = nullptr;
    onKeyDown = nullptr;
    onKeyUp = nullptr;
    onSoftKeyboard = nullptr;
    setParentItem(nullptr);
    deleteLater();
}

bool NativeText::hasInputFocus() const
{
    return m_input && m_input->hasActiveFocus();
}

void NativeText::selectRange(int anchor, int active)
{
    if (m_input)
        QMetaObject::invokeMethod(m_input, "select", Q_ARG(int, anchor), Q_ARG(int, active));
}

int NativeText::selectionAnchorIndex() const
{
    return m_input ? m_input->property("selectionStart").toInt() : 0;
}

int NativeText::selectionActiveIndex() const
{
    return m_input ? m_input->property("selectionEnd").toInt() : 0;
}

// Runs on each change of the text, typed or set from code. With ranges "0-9", text "12a4" and the
// cursor at 3, one disallowed character stands before the cursor, so the text becomes "124" and
// the cursor goes to 2.
void NativeText::inputTextChanged()
{
    // A wrapping field has no validator: drop what the restriction does not allow as it is typed.
    if (m_multiline && !m_restrict.isEmpty() && !m_filtering) {
        const QRegularExpression disallowed(QStringLiteral("[^%1]").arg(m_restrict));
        QString filtered = text();
        if (filtered.contains(disallowed)) {
            const int cursor = m_input->property("cursorPosition").toInt();
            const int before = static_cast<int>(filtered.left(cursor).count(disallowed));
            // Setting the text raises textChanged again inside this call. The flag makes that
            // nested run skip both the filter and onChange, so the screen hears of one change,
            // after text and cursor are settled.
            m_filtering = true;
            filtered.remove(disallowed);
            setText(filtered);
            m_input->setProperty("cursorPosition", cursor - before);
            m_filtering = false;
        }
    }
    if (!m_filtering && onChange)
        onChange();
}

// Sees the input's events first, and the base call lets them travel on, so onKeyDown runs while
// the text is still as it was before the key.
bool NativeText::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_input) {
        if (event->type() == QEvent::KeyPress)
            m_typed = true;
        const bool tapEnds = event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::TouchEnd;
        // The first key press ends this for the life of the field, since m_typed is never set
        // back.
        if (tapEnds && m_selectAllUntilTyped && !m_typed)
            selectRange(0, static_cast<int>(text().size()));
        if (event->type() == QEvent::KeyPress && onKeyDown)
            onKeyDown(static_cast<QKeyEvent*>(event)->key());
        else if (event->type() == QEvent::KeyRelease && onKeyUp)
            onKeyUp(static_cast<QKeyEvent*>(event)->key());
    }
    return QQuickItem::eventFilter(watched, event);
}
