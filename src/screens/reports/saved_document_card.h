// The pieces that the read-only views of a saved order and of a draft share: caption rows, status names and money.
#pragma once

#include "core/texts/labels.h"
#include "platform/markup.h"

#include <QString>

struct Core;

// Appends one caption row to a card: the caption underlined in the theme's caption colour, a colon, the value.
void savedCardRow(const Core& core, Markup& card, Label caption, const QString& value);
void savedCardRow(const Core& core, Markup& card, Label caption, const Markup& value);
// The name of a document status in the shown language; empty for an id the status table does not hold.
QString savedDocumentStatusName(int id, int language);
// An amount in the two-digit money format with the currency after it.
QString savedDocumentMoney(const Core& core, double amount);
// A line's price or total in the four-digit price format with the currency after it.
QString savedDocumentPrice(const Core& core, double amount);
