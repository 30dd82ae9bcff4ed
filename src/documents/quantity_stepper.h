// The document side of the quantity stepper on product rows: the running total and the one write per press.
#pragma once

#include "core/state/documents.h"

#include <QString>
#include <optional>
#include <pugixml.hpp>

class ProductLineIndex;

// What a product row shows as already in the document: the sum of the product's default-unit quantities over
// every lot, in the default unit of its first line; none when the product has no line.
struct AddedQuantity {
    double total = 0;
    QString unit;
};
std::optional<AddedQuantity> addedQuantity(const ProductLineIndex& index, const QString& productId);

// The total a press starts from: the product's default-unit quantities summed over every lot.
double stepperStartingTotal(const ProductLineIndex& index, const QString& productId);
// The total shown after `steps` steps (negative for steps down); it has no lower bound.
double stepperRunningTotal(double startingTotal, int steps);

// The stepped product and where its line goes.
struct SteppedProduct {
    QString productId;
    QString code;
    QString name;
    QString unit; // the row's default unit, also the line's unit
    double standardPrice = 0;
    QString lot; // the value of the order's lot mode
    QString lotName; // its name in the current language
    QString store;
    QString storageLocation;
    double specificDiscount = 0; // the document's
};

enum class StepperWrite { Nothing, Appended, Replaced, Removed };

// Writes the press's result into the document: the line of the product in the lot mode gets its own
// default-unit quantity plus the steps, decimal-exact, unpriced ("null" in aq, p, d and t). A result of 0 removes
// the line through the same step as the delete icon, so an edited order records it among its removed lines; with
// no line in the lot, 0 writes nothing. Lines of the product in other lots keep theirs.
StepperWrite stepperWriteLine(OpenDocumentFields document, const SteppedProduct& product, int steps);
