// The quantity stepper of product rows: "remove" and "add" icons that step at the touch, repeat ever faster while
// held, and write the product's line once when the press ends.
#pragma once

#include "platform/markup.h"
#include "ui/lists/list_rows.h"

#include <QString>
#include <functional>
#include <optional>
#include <pugixml.hpp>
#include <vector>

struct Core;

// The product a row steps and where its line goes.
struct StepperTarget {
    int index = 0; // data index of the row in the shown list
    QString productId;
    QString code;
    QString unitId; // the product's default measure unit
    QString unitName;
    // The product lines (`ps`) of the open document, read at the touch.
    std::function<pugi::xml_node()> productLines;
    // Writes the press into the document once it ends: the line of the current lot mode gets its own quantity
    // plus the steps (the documents' stepper write), then the documents are saved.
    std::function<void(int steps)> writeLine;
};

// The two icons, "remove" then "add", for a row's right icons.
std::vector<std::optional<RowIcon>> quantityStepperIcons(Core& core, StepperTarget target);

// "code: 12 | +3 pcs" in lower case, the total in blue; only the code when the total is 0.
Markup stepperSubLabel(Core& core, const QString& code, double total, const QString& unitName);
// A sub label in lower case with the quantity already in the document appended, when there is one: blue and signed,
// or red and unsigned for a stock count.
Markup listAddedQuantity(
    const QString& subLabel, std::optional<double> total, const QString& unitName, bool stockCount = false);

// Milliseconds between repeats while held: 300 first, each one a twentieth shorter, never below 20.
inline constexpr double stepperFirstRepeatMs = 300;
inline constexpr double stepperFastestRepeatMs = 20;
// Whether a press is held on some stepper now.
bool quantityStepperPressed(const Core& core);
// Ends a held press without writing (the screen is being left).
void quantityStepperCancel(Core& core);
