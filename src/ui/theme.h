// Drawn elements of the current theme, its colours, the shown captions and the stage's size.
#pragma once

#include "core/tables/theme_tables.h"
#include "core/texts/labels.h"
#include "core/texts/messages.h"
#include "platform/markup.h"

#include <QColor>
#include <QQuickItem>
#include <QString>
#include <vector>

struct Core;
struct NumberFormat;

Theme currentTheme(const Core& core);
QColor themeColor(const Core& core, ThemeColour row);

// An instance of the drawn element `base` in the current theme, drawn in `parent`; `name` becomes its object name.
QQuickItem* symbolCreate(Core& core, const QString& base, QQuickItem* parent, const QString& name = {});

// Puts shown text into a text field: a plain-text field gets the text a reader sees, a styled one the markup.
void showText(QQuickItem* field, const Markup& text);
// Puts shown text into a block of lines (a TextLines element), a line of the text to each of its texts.
void showLines(QQuickItem* block, const Markup& text);
void showLines(QQuickItem* block, const std::vector<Markup>& lines);

// A caption or a dialog row in the user's language.
QString labelOf(const Core& core, Label label);
MessageText messageOf(const Core& core, Message message);
// An amount written in `format` with the currency label of the user's language straight after it.
QString amountOf(const Core& core, double value, const NumberFormat& format);

// The stage in stage pixels.
double stageWidth(const Core& core);
double stageHeight(const Core& core);
