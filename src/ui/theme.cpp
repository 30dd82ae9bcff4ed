/*
 * Resolves what depends on the user's settings, the theme and the language, and puts the resulting
 * texts into drawn elements. Both settings are read from `core.user` at each call, and a symbol is
 * given its theme when it is created. The stage size falls back to the design size while there is
 * no stage.
 */
#include "ui/theme.h"

#include "core/core.h"
#include "core/state/constants.h"
#include "platform/display.h"
#include "utilities/numbers/number_format.h"

Theme currentTheme(const Core& core)
{
    // Any stored value other than Light counts as Dark.
    return core.user.uiTheme == static_cast<int>(Theme::Light) ? Theme::Light : Theme::Dark;
}

QColor themeColor(const Core& core, ThemeColour row)
{
    return QColor::fromRgb(themeColour(row, currentTheme(core)));
}

QQuickItem* symbolCreate(Core& core, const QString& base, QQuickItem* parent, const QString& name)
{
    // Callers must be ready for null, both here and when the element cannot be created.
    if (!core.platform.symbols)
        return nullptr;
    QQuickItem* item = core.platform.symbols->create(base, static_cast<int>(currentTheme(core)), parent);
    if (item && !name.isEmpty())
        item->setObjectName(name);
    return item;
}

void showText(QQuickItem* field, const Markup& text)
{
    if (!field)
        return;
    // A field without this property gives an invalid variant, which would also convert to 0. The
    // validity check sends such a field down the markup path instead of taking it for plain text.
    const QVariant format = field->property("textFormat");
    // Text.PlainText is 0 in QML's enumeration.
    if (format.isValid() && format.toInt() == 0)
        setPlainText(field, text.plainText());
    else
        setText(field, text);
}

void showLines(QQuickItem* block, const Markup& text)
{
    showLines(block, text.lines());
}

void showLines(QQuickItem* block, const std::vector<Markup>& lines)
{
    if (!block)
        return;
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(lines.size()));
    for (const Markup& line : lines)
        texts.append(line.html());
    block->setProperty("lines", texts);
    // Lays the lines out now, so the block's height holds them as soon as it is read.
    QMetaObject::invokeMethod(block, "forceLayout");
}

QString labelOf(const Core& core, Label label)
{
    return labelText(label, core.user.language);
}

QString amountOf(const Core& core, double value, const NumberFormat& format)
{
    return amountWithCurrency(value, format, labelOf(core, Label::CurrencyBgn));
}

MessageText messageOf(const Core& core, Message message)
{
    return messageText(message, core.user.language);
}

double stageWidth(const Core& core)
{
    // Without a stage the design width stands in, so layout sums still get a usable size.
    return core.platform.stage ? core.platform.stage->width() : AppConstants::uiMainWidth;
}

double stageHeight(const Core& core)
{
    return core.platform.stage ? core.platform.stage->height() : AppConstants::uiMainHeight;
}
