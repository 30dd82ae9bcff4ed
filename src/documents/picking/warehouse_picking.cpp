/*
 * Picks live as records in a pugixml document, and a hash from order, line and product to the
 * record's node makes them quick to find. scanIntoOrder asks each order line for the scanned
 * code's step, compares picked with requested, and stores the new sum through setPick;
 * pickedReceiptLists later gathers the order lines that have a pick. Each change must keep hash
 * and document in step, and the document must outlive the PickingDocument that refers to it.
 */
#include "documents/picking/warehouse_picking.h"

#include "documents/decimal_text.h"
#include "documents/record_fields.h"
#include "utilities/numbers/number_format.h"

namespace {

QString text(const pugi::char_t* value)
{
    return QString::fromUtf8(value);
}

QByteArray utf8(const QString& value)
{
    return value.toUtf8();
}

double quantityOf(const QString& value)
{
    // The number is written in the quantity format and read back, so a requested amount carries
    // the same decimals as a pick that scanIntoOrder stores with that format.
    return numberFormatter1.format(decimalOr(value)).toDouble();
}

} // namespace

QString WarehouseOrderLineView::lineId() const
{
    return text(m_line.attribute("i").value());
}

QString WarehouseOrderLineView::productId() const
{
    return text(m_line.child("p").attribute("i").value());
}

QString WarehouseOrderLineView::productCode() const
{
    return text(m_line.child("p").attribute("c").value());
}

QString WarehouseOrderLineView::productName() const
{
    return text(m_line.child("p").attribute("n").value());
}

double WarehouseOrderLineView::requested() const
{
    return quantityOf(text(m_line.child("neq").text().get()));
}

std::optional<double> WarehouseOrderLineView::stepFor(const QString& code) const
{
    // Scanners type codes in lower case while stored codes may carry capitals, so the case is ignored. A code
    // whose step is missing or not above 0 would write a pick of nothing, so it counts as no match.
    for (pugi::xml_node barcode : m_line.child("p").child("bc").children("c")) {
        if (code.compare(text(barcode.text().get()), Qt::CaseInsensitive) != 0)
            continue;
        const double step = recordAttributeNumber(barcode, "ratioBase");
        // A matching code with an unusable step does not end the search, so a later duplicate with
        // a step above 0 still counts.
        if (step > 0)
            return step;
    }
    return std::nullopt;
}

pugi::xml_node warehouseOrderLine(pugi::xml_node ordersAnswer, const QString& orderId, const QString& lineId)
{
    const QByteArray order = utf8(orderId);
    const QByteArray line = utf8(lineId);
    // In pugixml a search in an empty node gives an empty node again, so a missing order or line
    // falls through the whole chain without a check.
    return ordersAnswer.child("os")
        .find_child_by_attribute("o", "i", order.constData())
        .child("lines")
        .find_child_by_attribute("l", "i", line.constData());
}

PickingDocument::PickingDocument(pugi::xml_document& document)
    : m_document(document)
{
    // Both levels must exist before any pick is written, because appending to an empty node does
    // nothing and the pick would be lost. The index is built last, once the list is certain to be
    // there.
    if (!m_document.child("data"))
        m_document.append_child("data");
    if (!list())
        m_document.child("data").append_child("ps");
    reindex();
}

pugi::xml_node PickingDocument::list() const
{
    return m_document.child("data").child("ps");
}

QString PickingDocument::key(const QString& orderId, const QString& lineId, const QString& productId)
{
    // The unit separator cannot occur in ids, so the three parts never run into each other.
    return orderId + QChar(0x1f) + lineId + QChar(0x1f) + productId;
}

void PickingDocument::reindex()
{
    m_byKey.clear();
    for (pugi::xml_node pick : list().children("p")) {
        // If two records share a key, the later one replaces the earlier in the hash and is the
        // one found from then on.
        m_byKey.insert(key(text(pick.attribute("woi").value()), text(pick.attribute("li").value()),
                           text(pick.attribute("i").value())),
            pick);
    }
}

double PickingDocument::picked(const QString& orderId, const WarehouseOrderLineView& line) const
{
    const auto found = m_byKey.constFind(key(orderId, line.lineId(), line.productId()));
    if (found == m_byKey.constEnd())
        return 0;
    return recordAttributeNumber(*found, "q");
}

bool PickingDocument::hasPick(const QString& orderId, const WarehouseOrderLineView& line) const
{
    return m_byKey.contains(key(orderId, line.lineId(), line.productId()));
}

void PickingDocument::setPick(const QString& orderId, const WarehouseOrderLineView& line, const QString& quantity)
{
    const QString pickKey = key(orderId, line.lineId(), line.productId());
    // An unknown key gives an empty node, which selects the append below.
    pugi::xml_node pick = m_byKey.value(pickKey);
    if (!pick) {
        pick = list().append_child("p");
        m_byKey.insert(pickKey, pick);
    } else {
        // The record is emptied and refilled instead of being removed, so its node in the hash
        // stays valid and it keeps its place in the list. A changed pick therefore does not move
        // up in picksNewestFirst.
        pick.remove_attributes();
        pick.remove_children();
    }
    pick.append_attribute("woi").set_value(utf8(orderId).constData());
    pick.append_attribute("li").set_value(utf8(line.lineId()).constData());
    pick.append_attribute("i").set_value(utf8(line.productId()).constData());
    pick.append_attribute("c").set_value(utf8(line.productCode()).constData());
    pick.append_attribute("q").set_value(utf8(quantity).constData());
    pick.text().set(utf8(line.productName()).constData());
}

void PickingDocument::removePick(const QString& orderId, const WarehouseOrderLineView& line)
{
    const QString pickKey = key(orderId, line.lineId(), line.productId());
    // The entry leaves the hash before its node is destroyed, so no handle to a removed record
    // stays behind.
    const pugi::xml_node pick = m_byKey.take(pickKey);
    if (pick)
        list().remove_child(pick);
}

void PickingDocument::clearOrder(const QString& orderId)
{
    const QByteArray id = utf8(orderId);
    for (pugi::xml_node pick = list().first_child(); pick;) {
        // The next sibling is fetched first, because a removed node can no longer be walked from.
        const pugi::xml_node next = pick.next_sibling();
        if (id == pick.attribute("woi").value())
            list().remove_child(pick);
        pick = next;
    }
    // Until this rebuild the hash still holds handles to the records removed above.
    reindex();
}

std::vector<pugi::xml_node> PickingDocument::picksNewestFirst(const QString& orderId) const
{
    std::vector<pugi::xml_node> out;
    const QByteArray id = utf8(orderId);
    for (pugi::xml_node pick = list().last_child(); pick; pick = pick.previous_sibling()) {
        if (id == pick.attribute("woi").value())
            out.push_back(pick);
    }
    return out;
}

ScanOutcome scanIntoOrder(
    PickingDocument& picks, const QString& orderId, pugi::xml_node orderLines, const QString& code)
{
    // The lines that carry the code are gathered first, because a line that is full or lacks room
    // decides the outcome only when no other candidate follows.
    std::vector<std::pair<WarehouseOrderLineView, double>> matching;
    for (pugi::xml_node node : orderLines.children("l")) {
        const WarehouseOrderLineView line(node);
        if (const auto step = line.stepFor(code))
            matching.emplace_back(line, *step);
    }
    if (matching.empty())
        return ScanOutcome::UnknownBarcode;
    for (std::size_t index = 0; index < matching.size(); ++index) {
        const auto& [line, step] = matching[index];
        const bool last = index + 1 == matching.size();
        const double requested = line.requested();
        const double picked = picks.picked(orderId, line);
        const bool complete = roundDecimal(picked, 4) == roundDecimal(requested, 4);
        if (!complete) {
            // Compared on the quantity format's decimals, so 0.1 + 0.2 fills a requested 0.3.
            const double after = roundDecimal(picked + step, 4);
            // With 5 requested, 4 picked and a step of 1, the sum is 5 and the line is completed.
            // A step of 2 gives 6, so nothing is written and the next matching line is tried.
            if (after <= roundDecimal(requested, 4)) {
                picks.setPick(orderId, line, numberFormatter1.format(after));
                return after == roundDecimal(requested, 4) ? ScanOutcome::Completed : ScanOutcome::Added;
            }
            // The last matching line alone names the failure: if an earlier one lacked room but
            // the last is full, the answer is AlreadyFulfilled.
            if (last)
                return ScanOutcome::ExceedsRequested;
        } else if (last) {
            return ScanOutcome::AlreadyFulfilled;
        }
    }
    // The last matching line returns in each branch above, so the loop does not run out; the
    // function still needs a closing return.
    return ScanOutcome::AlreadyFulfilled;
}

PickedReceiptLists pickedReceiptLists(const PickingDocument& picks, const QString& orderId, pugi::xml_node orderLines)
{
    PickedReceiptLists lists;
    for (pugi::xml_node node : orderLines.children("l")) {
        const WarehouseOrderLineView line(node);
        // The record's presence decides, not its amount, so even a pick of 0 would put the line on
        // the receipt.
        if (!picks.hasPick(orderId, line))
            continue;
        // Each list gets one entry per picked line, an empty text where the line has no value, so
        // the same index means the same line in all of them.
        lists.products.append(line.productId());
        // The ordered quantity, not the picked one: the server books the receipt by the order's lines.
        lists.orderedQuantities.append(text(node.child("q").text().get()));
        lists.units.append(text(node.child("mu").attribute("i").value()));
        lists.lots.append(text(node.child("lot").attribute("i").value()));
        lists.storageBins.append(text(node.child("sb").attribute("i").value()));
        lists.serials.append(text(node.child("sn").attribute("i").value()));
        lists.orderLines.append(line.lineId());
    }
    return lists;
}
