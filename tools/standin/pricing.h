// The demo company's price rules: a product's units, lots and stock, and the net price a client pays.
#pragma once

#include "standin/demo_company.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace standin {

struct DocumentLine;
struct SalesDocument;

struct ProductUnit {
    QString id;
    double factor = 1; // default units in one of these
};

struct ProductLot {
    QString id; // empty for the stock without lot
    QString name;
    QDate expiry;
    double share = 0; // of the store's stock
};

// The default unit first, then the carton for products sold by the piece, kilogram or litre.
std::vector<ProductUnit> productUnits(const Product& product);
double unitFactor(const Product& product, const QString& unitId);
// Dairy and sweets are kept by lot; the rest have only the stock without lot.
std::vector<ProductLot> productLots(const Product& product);
double stockOf(const Product& product, const QString& storeId);
double freeStockOf(const Product& product, const QString& storeId);
double lotStock(const Product& product, const ProductLot& lot, const QString& storeId);
bool isLotMethod(const QString& lot);
// The lot a line sent with a lot method ("auto", "one", "old") is taken from, of the earliest expiry first: for
// "auto" the first that holds the whole quantity (of default units), else the first with any stock; for "one" the
// first that holds it all; for "old" the first with any stock. Empty for a product kept without lots, or when no lot
// fits.
QString lotTaken(const Product& product, const QString& method, double quantity, const QString& storeId);
// The box barcode beside the product's own; one scan of it is a carton.
QString boxBarcode(const Product& product);

// The client's discount off list prices, a fraction of 1.
double clientDiscount(const QString& clientId);
// One unit's net price for the client at that quantity (of default units): large quantities get 2 % more.
double netPrice(const Product& product, const QString& clientId, double defaultQuantity, const QString& unitId);
// Whether that many default units earn the quantity bonus's percentage off.
bool quantityBonus(double defaultQuantity);
double listPrice(const Product& product, const QString& unitId);
double standardPrice(const Product& product, const QString& unitId);
// Rounds to 4 decimals through the 15 significant digits, as prices travel.
double toPrice(double value);

// Fills the line's unit factor, prices and total from the product for the client; a given `price` replaces the
// net price after the specific discount.
void priceLine(DocumentLine& line, const Product& product, const QString& clientId, std::optional<double> price = {});
// Promises (sign 1) or releases (sign -1) the stock the document's lines take from their stores.
void reserveStock(DemoCompany& company, const SalesDocument& document, int sign);

} // namespace standin
