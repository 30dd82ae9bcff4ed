// The pieces that the read-only views of saved documents share: caption rows, totals, status names, money and lots.
#pragma once

#include "core/tables/operations.h"
#include "core/tables/screens.h"
#include "core/texts/labels.h"
#include "platform/markup.h"
#include "ui/action_bar.h"
#include "ui/lists/scrolling.h"

#include <QString>
#include <functional>
#include <optional>
#include <pugixml.hpp>
#include <vector>

struct Core;
struct OrderTotals;
class QQuickItem;

// Appends one caption row to a card: the caption underlined in the theme's caption colour, a colon, the value.
// A caption may carry a bracket of its own, "VAT (20%)", which stands before the colon.
void savedCardRow(const Core& core, Markup& card, const QString& caption, const Markup& value);
void savedCardRow(const Core& core, Markup& card, Label caption, const QString& value);
void savedCardRow(const Core& core, Markup& card, Label caption, const Markup& value);
// The name of a document status in the shown language; empty for an id the status table does not hold.
QString savedDocumentStatusName(int id, int language);
// An amount in the two-digit money format with the currency after it.
QString savedDocumentMoney(const Core& core, double amount);
// The card's closing rows: the lines and the extra amount when there is one, then sum, VAT and total.
void savedCardTotals(const Core& core, Markup& card, const OrderTotals& totals);
// The name of "without lot" in the shown language, for a line that has none.
QString savedDocumentWithoutLot(const Core& core);
// "Code: 123 | Lot: L1" of a saved line: its lot's name, or "without lot" when it has none.
QString savedDocumentCodeAndLot(const Core& core, pugi::xml_node line);
// Appends " | 5 pcs" in the notices' blue: what a notice reports ready or received of a line.
void savedDocumentNoticeQuantity(Markup& subLabel, double quantity, const QString& unit);
// A saved document's note, its Windows line ends made plain.
QString savedDocumentNote(pugi::xml_node document);

// A saved document's view: the bar, the header card at the top of the list, and the rows `rows` lays under it.
void savedDocumentScreenBuild(Core& core, Label title, const std::vector<std::optional<IconEntry>>& icons,
    const Markup& card, const std::function<void(QQuickItem* list)>& rows, ScrollKind scroll = ScrollKind::Static);

// Asks for a saved document and opens its view forward once it has answered.
void savedDocumentOpen(Core& core, Screen view, Operation fetch);
