// Picking a warehouse order: the picks of every order kept in one document, and what a scan or a tick does to them.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <pugixml.hpp>
#include <vector>

// One line of a warehouse order as the orders list answered it (element `l` under `lines`).
class WarehouseOrderLineView {
public:
    explicit WarehouseOrderLineView(pugi::xml_node line)
        : m_line(line)
    {
    }
    QString lineId() const;
    QString productId() const;
    QString productCode() const;
    QString productName() const;
    // The quantity still to pick, read back through the quantity format.
    double requested() const;
    // How much one scan of `code` adds, when the product carries that barcode (ignoring case) with a step above 0.
    std::optional<double> stepFor(const QString& code) const;
    pugi::xml_node node() const { return m_line; }

private:
    pugi::xml_node m_line;
};

// The line `lineId` of the order `orderId` in the orders list answer (its root `data`); none when either is gone.
pugi::xml_node warehouseOrderLine(pugi::xml_node ordersAnswer, const QString& orderId, const QString& lineId);

// The picks of every warehouse order the user touched: records `p` under `ps`, one per order, line and product.
class PickingDocument {
public:
    // `document` has root `data` with `ps`; it stays owned by the caller.
    explicit PickingDocument(pugi::xml_document& document);

    double picked(const QString& orderId, const WarehouseOrderLineView& line) const;
    bool hasPick(const QString& orderId, const WarehouseOrderLineView& line) const;
    // Writes the line's pick with `quantity` as its text, replacing it in place or appending it.
    void setPick(const QString& orderId, const WarehouseOrderLineView& line, const QString& quantity);
    void removePick(const QString& orderId, const WarehouseOrderLineView& line);
    // Removes every pick of one order, as after its receipt was made.
    void clearOrder(const QString& orderId);
    // The picks of one order, newest record first.
    std::vector<pugi::xml_node> picksNewestFirst(const QString& orderId) const;

private:
    static QString key(const QString& orderId, const QString& lineId, const QString& productId);
    void reindex();
    pugi::xml_node list() const;

    pugi::xml_document& m_document;
    QHash<QString, pugi::xml_node> m_byKey;
};

enum class ScanOutcome {
    UnknownBarcode, // no line carries the code
    Added, // one step added to a line that is not yet complete
    Completed, // the step completed its line
    ExceedsRequested, // the last matching line cannot take the step
    AlreadyFulfilled, // the last matching line is complete
};

// Fills the first matching line that can take one more step of the scanned code.
ScanOutcome scanIntoOrder(
    PickingDocument& picks, const QString& orderId, pugi::xml_node orderLines, const QString& code);

// The lines of the warehouse receipt made from the picks: one entry per picked order line, in the order's order.
struct PickedReceiptLists {
    QStringList products, orderedQuantities, units, lots, storageBins, serials, orderLines;
};
PickedReceiptLists pickedReceiptLists(const PickingDocument& picks, const QString& orderId, pugi::xml_node orderLines);
