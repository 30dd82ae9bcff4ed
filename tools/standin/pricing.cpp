/*
 * Derives a product's units, lots, prices and free stock from its own fields and, in places, from
 * its numeric id, so repeated calls for the same product agree without stored tables. Prices build
 * up from unitFactor through listPrice to netPrice, with toPrice rounding the amounts, and
 * priceLine writes them into a document line. Stock runs from stockOf through freeStockOf and
 * lotStock to lotTaken. The two paths meet in reserveStock, which multiplies by the factor found
 * in the line, so a line needs its unit factor filled before it is reserved.
 */
#include "standin/pricing.h"

#include "standin/books.h"
#include "standin/business_fields.h"

#include <algorithm>
#include <cmath>

namespace standin {
namespace {

const QString kPiece = QStringLiteral("501");
const QString kKilogram = QStringLiteral("502");
const QString kLitre = QStringLiteral("503");
const QString kCarton = QStringLiteral("505");
const QString kDairy = QStringLiteral("402");
const QString kSweets = QStringLiteral("404");
// From this many default units a line costs 2 % less a unit.
constexpr double kLargeQuantity = 24;
constexpr double kLargeQuantityDiscount = 0.02;

// Products are numbered from their id; the rules below vary with it so that neighbours differ.
int serialOf(const Product& product)
{
    return product.id.toInt();
}

double rounded(double value, int digits)
{
    // The detour through 15 significant digits drops binary noise that would tip a half downwards:
    // 1.005 at 2 digits scales to 100.49999999999999, prints as 100.5 and gives 1.01, not 1.
    const double scale = std::pow(10.0, digits);
    return std::round(QString::number(value * scale, 'g', 15).toDouble()) / scale;
}

} // namespace

std::vector<ProductUnit> productUnits(const Product& product)
{
    std::vector<ProductUnit> units{{product.measureUnit, 1}};
    if (product.measureUnit == kPiece || product.measureUnit == kLitre || product.measureUnit == kKilogram) {
        // Id 7 gives 7 % 4 = 3, so 10 to a carton; an id that is not a number counts as 0 and
        // gives 6.
        const double perCarton[] = {6, 12, 24, 10};
        units.push_back({kCarton, perCarton[serialOf(product) % 4]});
    }
    return units;
}

double unitFactor(const Product& product, const QString& unitId)
{
    for (const ProductUnit& unit : productUnits(product))
        if (unit.id == unitId)
            return unit.factor;
    // A unit the product doesn't have, or an empty id, counts as the default unit.
    return 1;
}

std::vector<ProductLot> productLots(const Product& product)
{
    if (product.categoryId != kDairy && product.categoryId != kSweets)
        return {{QString(), QString(), QDate(), 1}};
    const int serial = serialOf(product);
    // The remainder keeps the day within 1 to 28. Serial 30 is made on 3 November 2026, so its
    // lots expire on 18 December and 1 February.
    const QDate made(2026, 11, 1 + serial % 28);
    const QString base = QStringLiteral("L%1").arg(serial);
    return {
        {QString(), QString(), QDate(), 0},
        {base + QStringLiteral("-1"), QStringLiteral("Партида %1/1").arg(serial % 1000), made.addDays(45), 0.6},
        {base + QStringLiteral("-2"), QStringLiteral("Партида %1/2 \"нова\"").arg(serial % 1000), made.addDays(90),
            0.4},
    };
}

double stockOf(const Product& product, const QString& storeId)
{
    const auto it = product.stock.find(storeId);
    return it == product.stock.end() ? 0 : it->second;
}

double freeStockOf(const Product& product, const QString& storeId)
{
    const auto it = product.reserved.find(storeId);
    return stockOf(product, storeId) - (it == product.reserved.end() ? 0 : it->second);
}

double lotStock(const Product& product, const ProductLot& lot, const QString& storeId)
{
    // Rounding down keeps lots in whole default units: 7 free give 4 and 2, and the odd one
    // belongs to neither.
    return std::floor(freeStockOf(product, storeId) * lot.share);
}

bool isLotMethod(const QString& lot)
{
    return lot == QLatin1String("auto") || lot == QLatin1String("one") || lot == QLatin1String("old");
}

QString lotTaken(const Product& product, const QString& method, double quantity, const QString& storeId)
{
    std::vector<ProductLot> lots;
    for (const ProductLot& lot : productLots(product))
        if (!lot.id.isEmpty())
            lots.push_back(lot);
    std::stable_sort(
        lots.begin(), lots.end(), [](const ProductLot& a, const ProductLot& b) { return a.expiry < b.expiry; });
    // With lots of 4 and 2 and a quantity of 5, "auto" finds no lot big enough here and falls
    // through to the lot of 4, while "one" ends empty.
    if (method != QLatin1String("old"))
        for (const ProductLot& lot : lots)
            if (lotStock(product, lot, storeId) >= quantity)
                return lot.id;
    if (method != QLatin1String("one"))
        for (const ProductLot& lot : lots)
            if (lotStock(product, lot, storeId) > 0)
                return lot.id;
    return {};
}

QString boxBarcode(const Product& product)
{
    return QStringLiteral("9") + product.barcode.mid(1);
}

double clientDiscount(const QString& clientId)
{
    const double discounts[] = {0, 0.03, 0.05, 0.08};
    return discounts[clientId.toInt() % 4];
}

double listPrice(const Product& product, const QString& unitId)
{
    return toPrice(product.listPrice * unitFactor(product, unitId));
}

double standardPrice(const Product& product, const QString& unitId)
{
    return toPrice(product.standardPrice * unitFactor(product, unitId));
}

bool quantityBonus(double defaultQuantity)
{
    return defaultQuantity >= kLargeQuantity;
}

double netPrice(const Product& product, const QString& clientId, double defaultQuantity, const QString& unitId)
{
    const double quantityDiscount = quantityBonus(defaultQuantity) ? kLargeQuantityDiscount : 0;
    // The discounts are added, not compounded: 8 % and 2 % on a list price of 10 give 9.
    return toPrice(listPrice(product, unitId) * (1 - clientDiscount(clientId) - quantityDiscount));
}

double toPrice(double value)
{
    return rounded(value, 4);
}

void priceLine(DocumentLine& line, const Product& product, const QString& clientId, std::optional<double> price)
{
    line.unitFactor = unitFactor(product, line.unitId);
    line.listPrice = listPrice(product, line.unitId);
    line.standardPrice = standardPrice(product, line.unitId);
    // The bonus depends on default units, so the factor must be set first: 2 cartons of 12 reach
    // 24 and earn it.
    line.netPrice = netPrice(product, clientId, line.quantity * line.unitFactor, line.unitId);
    // A given price changes only the total; the net price field still holds the calculated one.
    const double sold = price ? *price : line.netPrice * (1 - line.specificDiscount);
    line.total = toCents(line.quantity * toPrice(sold));
}

void reserveStock(DemoCompany& company, const SalesDocument& document, int sign)
{
    for (const DocumentLine& line : document.lines) {
        Product* product = company.products.find(line.productId);
        if (!product)
            continue;
        const QString store = line.storeId.isEmpty() ? document.storeId : line.storeId;
        double& reserved = product->reserved[store];
        // Clamping at zero keeps a release larger than the promise from adding free stock.
        reserved = std::max(0.0, reserved + sign * line.quantity * line.unitFactor);
    }
}

} // namespace standin
