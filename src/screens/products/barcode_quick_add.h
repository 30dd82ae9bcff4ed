// One scanned package more of the single product a barcode found: the line the scan writes into the open document.
#pragma once

#include "core/state/documents.h"

#include <QString>
#include <QStringList>
#include <pugixml.hpp>

// Where the scanned line goes and what it takes from the open document.
struct QuickAddTarget {
    OpenDocumentFields document;
    QString lot; // the value of the order's lot mode
    QString lotName; // its name in the current language
    QString store; // the agent's default store
    QString storageLocation; // and storage location
    double specificDiscount = 0; // the document's
};

// The product element of the barcode answer carries the scanned unit (`bcmu`) and how many default units it holds
// (`bcc`). A line of the product (the one in the order's lot mode, else the first) grows by one scanned unit: in
// the scanned unit when the line is kept in it, else in the default unit. The line stays unpriced. Returns the
// written line, or none when the document has no product lines.
pugi::xml_node barcodeQuickAdd(const QuickAddTarget& target, pugi::xml_node product);
