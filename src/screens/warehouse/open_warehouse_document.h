// The screen the open transfer and the open warehouse receipt share: its action bar, the rows made after the slide
// for a long document, the note, store and product rows, and the one create request; each document adds its own
// header rows and checks.
#pragma once

#include "core/tables/operations.h"
#include "core/tables/screens.h"
#include "core/texts/labels.h"
#include "core/texts/messages.h"
#include "screens/warehouse/warehouse_document_rows.h"
#include "ui/touch_controls.h"

#include <QString>
#include <functional>
#include <pugixml.hpp>

struct Core;
class QQuickItem;
enum class StoreSelectMode;

struct OpenWarehouseDocument {
    QString area; // "Open transfer screen", the name its steps are logged under
    Screen screen;
    Label title;
    Message resetQuestion;
    Message deleteNoteQuestion;
    Operation create;
};

void openWarehouseDocumentLog(Core& core, const OpenWarehouseDocument& document, const char* step);

// The action bar (send, reset and, once a store is chosen, add), the hidden list under the waiting note, and
// `listBuild` run at once for a short document or after the slide for a long one.
void openWarehouseDocumentScreenBuild(Core& core, const OpenWarehouseDocument& document,
    const pugi::xml_document& items, bool storeChosen, Action send, Action clear, Action listBuild);
// Empties the list, lays `headerRows` into it, then the product rows, and shows it.
void openWarehouseDocumentListBuild(Core& core, const OpenWarehouseDocument& document, const pugi::xml_document& items,
    const std::function<void(QQuickItem* list)>& headerRows,
    std::function<void(const QString& productId, const QString& lot)> removeProduct);

// The note row: "Not added", or the note with a clearing icon that asks first.
HeaderRow openWarehouseDocumentNoteRow(
    Core& core, const OpenWarehouseDocument& document, const QString& note, Action clearNote);
// A store row's tap: the store picker, told which of the document's stores it chooses.
Action openWarehouseDocumentStoreTap(Core& core, const OpenWarehouseDocument& document, StoreSelectMode mode);

// A change of the document: saved, and with `rebuild` the screen built again in place.
void openWarehouseDocumentChanged(Core& core, const OpenWarehouseDocument& document, bool rebuild);
void openWarehouseDocumentNoteClear(Core& core, const OpenWarehouseDocument& document, QString& note, bool rebuild);

// Sends the document's create request under the loading screen; a second Yes while it is out sends nothing.
void openWarehouseDocumentCreate(Core& core, const OpenWarehouseDocument& document);
void openWarehouseDocumentProductRemove(Core& core, const OpenWarehouseDocument& document, pugi::xml_document& items,
    const QString& productId, const QString& lot);
