/*
 * Groups the p nodes of a document by product id and picks one line among several by lot
 * preference. The index holds node handles, not copies, so it must be rebuilt once p elements are
 * added or removed.
 */
#include "documents/line_index.h"

#include "documents/order_line.h"

namespace {

// linesOf returns a reference, so a miss needs a list that outlives the call.
const QList<pugi::xml_node> noLines;

} // namespace

ProductLineIndex::ProductLineIndex(pugi::xml_node productLines)
{
    for (pugi::xml_node line : productLines.children("p"))
        lines_[OrderLineView(line).productId()].append(line);
}

const QList<pugi::xml_node>& ProductLineIndex::linesOf(const QString& productId) const
{
    const auto found = lines_.constFind(productId);
    return found == lines_.cend() ? noLines : *found;
}

pugi::xml_node preferredOf(const QList<pugi::xml_node>& lines, const QStringList& preferredLots)
{
    for (const QString& lot : preferredLots) {
        for (pugi::xml_node line : lines) {
            if (OrderLineView(line).lot() == lot)
                return line;
        }
    }
    return lines.isEmpty() ? pugi::xml_node() : lines.first();
}
