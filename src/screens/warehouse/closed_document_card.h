// The header card of a saved warehouse document: one row per caption, underlined in the caption colour, then a
// colon and the value.
#pragma once

#include "core/texts/labels.h"
#include "platform/markup.h"

#include <QString>
#include <utility>
#include <vector>

struct Core;

using ClosedDocumentRows = std::vector<std::pair<Label, QString>>;

Markup closedDocumentCardText(const Core& core, const ClosedDocumentRows& rows);

// A date of an answer as the views show it: two-digit day, the month's short name, the year.
QString closedDocumentDate(const Core& core, const QString& wireDate);
// The name of a status id in the current language; the id itself for one the status table lacks.
QString closedDocumentStatus(const Core& core, const QString& id);
