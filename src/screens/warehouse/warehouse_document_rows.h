// The pieces the open transfer and the open warehouse receipt share: their header and product rows, the shown
// dates and the checks that look at their lines.
#pragma once

#include "core/tables/screens.h"
#include "core/texts/labels.h"
#include "core/texts/messages.h"
#include "ui/lists/header_rows.h"
#include "ui/lists/list_rows.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <pugixml.hpp>

struct Core;
class QQuickItem;

// A note the application writes itself counts as no note.
bool warehouseDocumentNoteIsEmpty(const QString& note);

// The product rows under "Products": name, then code, quantity and unit; a tap opens the product screen on the
// line, and each has a "delete" icon that asks and then calls `remove` with the line's product and lot. "No added
// products!" when there is none.
void warehouseProductRowsBuild(Core& core, QQuickItem* list, const pugi::xml_document& items,
    std::function<void(const QString& productId, const QString& lot)> remove);

// The line count up to `cap` + 1, enough to tell a long document from a short one.
int warehouseLineCount(const pugi::xml_document& items, int cap);
bool warehouseHasNegativeQuantity(const pugi::xml_document& items);
// The send question of a warehouse document, with the warning of negative quantities before it; Yes sends.
void warehouseDocumentConfirmSend(
    Core& core, Message question, Label negativeWarning, const pugi::xml_document& items, std::function<void()> send);

// "5 may 2025": the day without a leading zero, the month's short name in the current language, the year.
QString warehouseShownDate(const Core& core, const QDate& date);
// A stored "yyyy-MM-dd" date read from its first ten characters; none for the empty or a broken text.
std::optional<QDate> warehouseStoredDate(const QString& stored);

// The name of a login-data entry (store, document type, unit), or "not selected" for the empty id.
QString warehouseNameOrNotSelected(const Core& core, const QString& name, const QString& id);

// Saves the open documents and builds the screen again in place.
void warehouseDocumentRebuild(Core& core, Screen screen);
