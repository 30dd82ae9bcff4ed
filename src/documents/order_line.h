// Typed views of the stored product, package and pick lines of a document, and the writer of a whole product line.
#pragma once

#include <QString>
#include <optional>
#include <pugixml.hpp>
#include <string_view>

// A number attribute of a stored line: none while it holds "null" or a text that is no number; an empty or
// missing attribute reads as 0.
std::optional<double> lineNumber(pugi::xml_node line, const char* attribute);
QString lineText(pugi::xml_node line, const char* attribute);
// Whether the attribute holds exactly that text, without making a QString.
bool lineHolds(pugi::xml_node line, const char* attribute, std::string_view text);

// One product line (element p under ps).
class OrderLineView {
public:
    explicit OrderLineView(pugi::xml_node node)
        : node_(node)
    {
    }
    pugi::xml_node node() const { return node_; }

    QString productId() const { return lineText(node_, "i"); }
    QString code() const { return lineText(node_, "c"); }
    QString lot() const { return lineText(node_, "l"); }
    QString unit() const { return lineText(node_, "mu"); }
    QString defaultUnit() const { return lineText(node_, "dmu"); }
    QString name() const { return QString::fromUtf8(node_.child_value()); }
    std::optional<double> quantity() const { return lineNumber(node_, "q"); }
    std::optional<double> defaultQuantity() const { return lineNumber(node_, "dq"); }
    std::optional<double> standardPrice() const { return lineNumber(node_, "sp"); }
    std::optional<double> listPrice() const { return lineNumber(node_, "p"); }
    std::optional<double> netPrice() const { return lineNumber(node_, "d"); }
    std::optional<double> specificDiscount() const { return lineNumber(node_, "sd"); }
    std::optional<double> total() const { return lineNumber(node_, "t"); }
    // A line is unpriced while its net price holds "null".
    bool isPriced() const { return !lineHolds(node_, "d", "null"); }
    // A property of the copied product property set (child ccs), empty when absent.
    QString property(const char* name) const;

private:
    pugi::xml_node node_;
};

// One promo package line (element pp under pps).
class PackageLineView {
public:
    explicit PackageLineView(pugi::xml_node node)
        : node_(node)
    {
    }
    pugi::xml_node node() const { return node_; }
    QString packageId() const { return lineText(node_, "i"); }
    std::optional<double> quantity() const { return lineNumber(node_, "q"); }
    std::optional<double> total() const { return lineNumber(node_, "t"); }

private:
    pugi::xml_node node_;
};

// Everything a writer puts into a product line. Prices without a value are written as "null"; optional texts
// that are none are left out, so a stepper line has no atp, sn, sln or dmun.
struct OrderLineRecord {
    QString productId;
    QString code;
    QString freeQuantity; // aq as the details give it, or "null"
    std::optional<QString> availableQuantity; // atp
    double quantity = 0;
    double defaultQuantity = 0;
    double standardPrice = 0;
    std::optional<double> listPrice;
    std::optional<double> netPrice;
    double specificDiscount = 0;
    std::optional<double> total;
    QString store;
    std::optional<QString> storeName;
    QString storageLocation;
    std::optional<QString> storageLocationName;
    QString lot;
    QString lotName;
    QString unit;
    QString defaultUnit;
    std::optional<QString> defaultUnitName;
    pugi::xml_node properties; // the details' ccs, copied whole; none for stepper and barcode lines
    QString name;
};

// Fills an empty p element with the record, attributes in their stored order.
void writeOrderLine(pugi::xml_node element, const OrderLineRecord& record);

// A line total from a unit price: "null" while the price is.
std::optional<double> lineTotal(double quantity, std::optional<double> unitPrice);
