// The catalogue: product lists, look-ups, details, prices, price history, promo packages and provisions.
#include "standin/business_fields.h"
#include "standin/business_operations.h"
#include "standin/pricing.h"
#include "standin/product_records.h"

#include <set>

namespace standin {
namespace {

// Contracted products: one in seven, chosen by client so that neighbours differ.
constexpr int kContractEvery = 7;
// The provision on a sale, a fraction of its net amount.
constexpr double kProvisionRate = 0.05;

// Group "TR-" with serial 3 gives "TR-3".
QString serialName(const char* group, int serial)
{
    return QStringLiteral("%1%2").arg(QLatin1String(group)).arg(serial);
}

// Lists the company's products that pass the test, in the server's order.
template <typename Test> Answer productList(const ServerState& state, const QString& company, Test test)
{
    // The list element is made before the loop, so a search that finds nothing still answers with
    // an empty `ps`.
    pugi::xml_document document;
    pugi::xml_node products = child(document.append_child("data"), "ps");
    for (const Product* product : state.company.products.list())
        if (ofCompany(product->companyIds, company) && test(*product))
            addProductRecord(products, *product);
    return xmlAnswer(document);
}

// Takes the products whose id and the client's add up to a multiple of 7: client 3 gets ids that
// leave 4 when divided by 7, such as 11. A client that is not a number reads as 0 and gets the ids
// divisible by 7.
Answer productsByClient(ServerState& state, const Call& call)
{
    const int client = field(call, "c").toInt();
    return productList(state, field(call, "co"),
        [client](const Product& product) { return (product.id.toInt() + client) % kContractEvery == 0; });
}

// Goes by the object in `o`, not by its client, and leaves offers out. The set holds a product
// once however often it was sold, and productList then walks the catalogue, so the answer comes in
// catalogue order rather than by date of sale.
Answer soldToClientProducts(ServerState& state, const Call& call)
{
    const QString object = field(call, "o");
    std::set<QString> sold;
    for (const SalesDocument* document : state.books.documents.list())
        if (document->kind == SalesKind::Order && document->objectId == object)
            for (const DocumentLine& line : document->lines)
                sold.insert(line.productId);
    return productList(state, field(call, "co"), [&sold](const Product& product) { return sold.contains(product.id); });
}

Answer allProducts(ServerState& state, const Call& call)
{
    return productList(state, field(call, "co"), [](const Product&) { return true; });
}

Answer accentProducts(ServerState& state, const Call& call)
{
    return productList(state, field(call, "co"), [](const Product& product) { return product.accent; });
}

// `di` holds category ids, and a product passes when its own category is among them.
Answer productsByDivisions(ServerState& state, const Call& call)
{
    const QStringList categories = call.fields.list(QStringLiteral("di"));
    return productList(state, field(call, "co"),
        [&categories](const Product& product) { return categories.contains(product.categoryId); });
}

// The pattern is matched as the server's LIKE does: "%" stands for any text, case is ignored.
bool likeMatches(const QStringList& pieces, const QString& text)
{
    // Start of the text not yet used. Each piece is sought after the end of the one before, so
    // pieces keep their order and cannot overlap: "ab%b" matches "abb" but not "ab". The first
    // piece may start anywhere and text may follow the last, so "caf" also finds "decaf".
    qsizetype from = 0;
    for (const QString& piece : pieces) {
        // A "%" at either end, or two in a row, leaves empty pieces after the split. They set no
        // condition, so "%" alone matches any text.
        if (piece.isEmpty())
            continue;
        const qsizetype at = text.indexOf(piece, from, Qt::CaseInsensitive);
        if (at < 0)
            return false;
        from = at + piece.size();
    }
    return true;
}

Answer productsBySearch(ServerState& state, const Call& call)
{
    // An empty pattern, like the server's LIKE '', matches no product: nothing was searched for.
    const QString pattern = field(call, "s");
    // Split once here, as the same pieces are tested against each product. Splitting an empty
    // pattern still gives one empty piece, which likeMatches would accept for any text, hence the
    // separate test below.
    const QStringList pieces = pattern.split(QLatin1Char('%'));
    return productList(state, field(call, "co"), [&](const Product& product) {
        // Name and code are tried separately, so a pattern cannot match partly in one and partly
        // in the other.
        return !pattern.isEmpty() && (likeMatches(pieces, product.name) || likeMatches(pieces, product.code));
    });
}

// Finds the product and also the unit the code stands for: the product's own barcode means its
// first unit, the box barcode its last. The company comes in `c` here, while the list operations
// read it from `co`. The loop does not stop at a hit, so products sharing a code are all listed.
Answer productsByBarcode(ServerState& state, const Call& call)
{
    const QString code = field(call, "bc").trimmed();
    pugi::xml_document document;
    pugi::xml_node products = child(document.append_child("data"), "ps");
    for (const Product* product : state.company.products.list()) {
        if (!ofCompany(product->companyIds, field(call, "c")))
            continue;
        // Kept in a local because `scanned` points into it until the record is written.
        const auto units = productUnits(*product);
        // The box code counts only when there is a second unit; with a single one, back() would be
        // the same unit as front().
        const ProductUnit* scanned = code.compare(product->barcode, Qt::CaseInsensitive) == 0  ? &units.front()
            : units.size() > 1 && code.compare(boxBarcode(*product), Qt::CaseInsensitive) == 0 ? &units.back()
                                                                                               : nullptr;
        if (!scanned)
            continue;
        // The record's `mu` stays the product's own unit; the scanned unit and its factor are
        // added beside it, so a box of 12 gives `bcc` 12.
        pugi::xml_node record = addProductRecord(products, *product);
        attribute(record, "bcc", decimalText(scanned->factor));
        attribute(record, "bcmu", scanned->id);
    }
    return xmlAnswer(document);
}

// Lists only the id, code and name; the products of a package are answered by promoPackageById.
Answer promoPackages(ServerState& state, const Call& call)
{
    pugi::xml_document document;
    pugi::xml_node packages = child(document.append_child("data"), "pps");
    for (const PromoPackage& package : state.books.promoPackages) {
        if (!ofCompany(package.companyIds, field(call, "co")))
            continue;
        pugi::xml_node node = child(packages, "pp");
        attribute(node, "i", package.id);
        attribute(node, "c", package.code);
        child(node, "n", package.name);
    }
    return xmlAnswer(document);
}

Answer promoPackageById(ServerState& state, const Call& call)
{
    const PromoPackage* package = state.books.promoPackage(field(call, "pp"));
    if (!package)
        return notFound(call, QStringLiteral("промо пакет %1").arg(field(call, "pp")));
    const QString store = field(call, "s");
    pugi::xml_document document;
    pugi::xml_node data = document.append_child("data");
    attribute(data, "i", package->id);
    attribute(data, "c", package->code);
    child(data, "n", package->name);
    pugi::xml_node products = child(data, "ps");
    // A product the catalogue no longer holds is left out, and the rest of the package is still
    // answered.
    for (const auto& [productId, quantity] : package->products) {
        const Product* product = state.company.products.find(productId);
        if (!product)
            continue;
        pugi::xml_node node = child(products, "p", product->name);
        attribute(node, "i", product->id);
        attribute(node, "c", product->code);
        attribute(node, "mu", product->measureUnit);
        attribute(node, "q", decimalText(quantity));
        attribute(node, "p", decimalText(product->listPrice));
        attribute(node, "stdp", decimalText(product->standardPrice));
        // Only the package's discount is applied here, not the client's: with the default of 0.1,
        // a list price of 2.50 gives 2.25.
        attribute(node, "d", decimalText(toPrice(product->listPrice * (1 - package->discount))));
        attribute(node, "aq", decimalText(freeStockOf(*product, store)));
        attribute(node, "aqmu", unitName(state, product->measureUnit));
    }
    return xmlAnswer(document);
}

// The units are paired with the codes as in productsByBarcode: own barcode with the first unit,
// box barcode with the last. A unit shown here is therefore the one a scan of that code gives
// back. Products with a single unit get no box entry.
void addCodingSystems(pugi::xml_node parent, const Product& product)
{
    pugi::xml_node codes = child(parent, "bs");
    const auto units = productUnits(product);
    pugi::xml_node own = child(codes, "b", QStringLiteral("EAN-13"));
    attribute(own, "mu", units.front().id);
    attribute(own, "c", product.barcode);
    if (units.size() > 1) {
        pugi::xml_node box = child(codes, "b", QStringLiteral("ITF-14 <кашон>"));
        attribute(box, "mu", units.back().id);
        attribute(box, "c", boxBarcode(product));
    }
    pugi::xml_node supplier = child(codes, "b", QStringLiteral("Код на доставчик"));
    attribute(supplier, "mu", units.front().id);
    attribute(supplier, "c", QStringLiteral("DST-") + product.code);
}

Answer productDetails(ServerState& state, const Call& call)
{
    const Product* product = state.company.products.find(field(call, "pr"));
    if (!product)
        return notFound(call, QStringLiteral("продукт %1").arg(field(call, "pr")));
    const QString store = field(call, "s");
    const QString client = field(call, "cl");
    pugi::xml_document document;
    pugi::xml_node data = document.append_child("data");
    pugi::xml_node units = child(data, "mus");
    for (const ProductUnit& unit : productUnits(*product)) {
        pugi::xml_node node = child(units, "mu");
        attribute(node, "i", unit.id);
        attribute(node, "p", decimalText(listPrice(*product, unit.id)));
        attribute(node, "stdp", decimalText(standardPrice(*product, unit.id)));
        // Prices one piece of this unit. The quantity handed to netPrice is in default units, so a
        // box of 12 is priced as a quantity of 12.
        attribute(node, "d", decimalText(netPrice(*product, client, unit.factor, unit.id)));
        attribute(node, "c", decimalText(unit.factor));
    }
    const double free = freeStockOf(*product, store);
    // The element's text is the free quantity, while its `aq` attribute is what stockOf gives for
    // the same store.
    pugi::xml_node available = child(data, "aq", decimalText(free));
    attribute(available, "mu", product->measureUnit);
    attribute(available, "aq", decimalText(stockOf(*product, store)));
    attribute(available, "atp2", decimalText(free * productUnits(*product).back().factor));
    pugi::xml_node lots = child(data, "ls");
    for (const ProductLot& lot : productLots(*product)) {
        pugi::xml_node node = child(lots, "l");
        attribute(node, "i", lot.id);
        attribute(node, "d", dateText(lot.expiry));
        child(node, "n", lot.name);
        // A lot's free quantity carries its unit, as the product's own does.
        attribute(child(node, "aq", decimalText(lotStock(*product, lot, store))), "mu", product->measureUnit);
    }
    addProductProperties(data, *product);
    // Default units in the product's last unit; if it has just one, this is that unit's own
    // factor.
    child(data, "ppb", decimalText(productUnits(*product).back().factor));
    addCodingSystems(data, *product);
    return xmlAnswer(document);
}

// get_product_price and get_products_price are one server action: each entry of `pr` is priced for its quantity and
// unit.
Answer productsPrice(ServerState& state, const Call& call)
{
    const QStringList products = call.fields.list(QStringLiteral("pr"));
    // The parallel lists are padded to the number of products, so index n is valid in each of them
    // even when a request sends fewer entries or none.
    const QStringList quantities = listField(call, "prq", products.size());
    const QStringList units = listField(call, "prmu", products.size());
    const QStringList stores = listField(call, "st", products.size());
    const QString client = field(call, "cl");
    pugi::xml_document document;
    pugi::xml_node data = document.append_child("data");
    // Product and unit pairs already answered. A repeat is dropped together with its quantity, so
    // the first entry counts, while the same product in another unit gets an entry of its own.
    std::set<std::pair<QString, QString>> priced;
    for (qsizetype n = 0; n < products.size(); ++n) {
        const Product* product = state.company.products.find(products[n]);
        // A blank unit becomes the product's own before the pair is recorded, so a blank and a
        // spelled-out default unit count as the same. The test of `product` guards an unknown id,
        // which the next line skips.
        const QString unit = units[n].isEmpty() && product ? product->measureUnit : units[n];
        if (!product || !priced.insert({product->id, unit}).second)
            continue;
        // An empty or unreadable quantity counts as 1. The factor turns it into the default units
        // netPrice works in: 3 boxes of 12 are priced as 36.
        const double quantity = decimalOf(quantities[n]).value_or(1) * unitFactor(*product, unit);
        // An entry without a store is answered with the stock of the company's first store.
        const QString store = stores[n].isEmpty() ? state.company.stores.front().id : stores[n];
        pugi::xml_node node = child(data, "p");
        attribute(node, "i", product->id);
        attribute(node, "m", unit);
        attribute(node, "p", decimalText(listPrice(*product, unit)));
        attribute(node, "d", decimalText(netPrice(*product, client, quantity, unit)));
        attribute(node, "atp", decimalText(freeStockOf(*product, store)));
        attribute(node, "aq", decimalText(stockOf(*product, store)));
        addProductProperties(node, *product);
    }
    return xmlAnswer(document);
}

Answer pricesHistoryByClient(ServerState& state, const Call& call)
{
    const QString productId = field(call, "pr");
    const QString party = field(call, "o"); // an object, or the client for the accounts that ask by client
    pugi::xml_document document;
    pugi::xml_node prices = child(document.append_child("data"), "prices");
    // Kept in a local so that both iterators of the loop come from the same list.
    const auto documents = state.books.documents.list();
    // Walks backwards to put the latest made documents first. That is the order of their ids, not
    // of `created`, and the seeded orders do not have the two in step.
    for (auto it = documents.rbegin(); it != documents.rend(); ++it) {
        const SalesDocument& sale = **it;
        // The one value is compared with both ids, so the request need not say whether it names an
        // object or a client.
        if (sale.kind != SalesKind::Order || (sale.objectId != party && sale.clientId != party))
            continue;
        for (const DocumentLine& line : sale.lines) {
            // A line without quantity has no price for one unit, and the division below would be
            // by zero.
            if (line.productId != productId || line.quantity == 0)
                continue;
            // The price paid after the line's discounts, for one of the line's own unit: a total
            // of 21.60 for 12 pieces gives 1.8. It is not converted to the default unit, so `un`
            // and `ui` have to be read with it.
            pugi::xml_node node = child(prices, "p", decimalText(toPrice(line.total / line.quantity)));
            attribute(node, "d", dateTimeText(sale.created));
            attribute(node, "q", decimalText(line.quantity));
            attribute(node, "un", unitName(state, line.unitId));
            attribute(node, "ui", line.unitId);
        }
    }
    return xmlAnswer(document);
}

// Holds bare pointers, so it suits string literals, which last as long as the program. Text from a
// temporary would be gone by the time the caller reads it.
struct PropertyValue {
    const char* code;
    const char* description;
};

// propertyValues has no entry for this id; customPropertyValues tests for it and reads the methods
// itself.
const char* const kDeliveryMethodProperty = "10fb6843-1905-4625-b058-fd129cee327e";

// The business server's custom properties by their fixed ids: expenditure type, salesperson type and branch code;
// the delivery methods are the demo company's.
std::vector<PropertyValue> propertyValues(const ServerState& state, const QString& propertyId, QStringList* names)
{
    if (propertyId == QLatin1String("1dba5c52-4dad-4751-b706-716f790ace72"))
        return {{"EXP-01", "Брак & фира"}, {"EXP-02", "Мостри <безплатни>"}, {"EXP-03", "Представителни \"ВИП\""}};
    // The salespeople go out through `names` because their names are QStrings, which PropertyValue
    // cannot hold. The vector returned is empty in this case, so the caller must look at both
    // results before it calls a property unknown.
    if (propertyId == QLatin1String("ddb3d9de-131c-4c56-bbaf-5e94523f67ce")) {
        for (const User& user : state.company.users)
            *names << user.salesperson;
        return {};
    }
    if (propertyId == QLatin1String("124fdb8d-6c28-4380-a294-c6f2fe84085b"))
        return {{"10", "Търговия на дребно"}, {"20", "Заведения & хотели"}, {"30", "Аптеки <дрогерии>"},
            {"40", "Бензиностанции 'Нон-стоп'"}};
    return {};
}

Answer customPropertyValues(ServerState& state, const Call& call)
{
    const QString propertyId = field(call, "p_id");
    QStringList salespeople;
    const std::vector<PropertyValue> values = propertyValues(state, propertyId, &salespeople);
    const bool delivery = propertyId == QLatin1String(kDeliveryMethodProperty);
    // Unknown only when none of the three sources applies. The delivery property is recognised by
    // its id alone, so a company without delivery methods gets an empty list and not a refusal.
    if (values.empty() && salespeople.isEmpty() && !delivery)
        return notFound(call, QStringLiteral("свойство %1").arg(propertyId));
    pugi::xml_document document;
    pugi::xml_node data = document.append_child("data");
    // Shared with the lambda below, which raises it after each entry. The value ids are the first
    // eight characters of the property id and this number, as in "124fdb8d-1", so they depend on
    // the order of the values.
    int serial = 1;
    auto add = [&](const QString& code, const QString& description) {
        pugi::xml_node node = child(data, "cp");
        attribute(node, "d_value", code);
        attribute(node, "d_desc", description);
        attribute(node, "d_value_id", QStringLiteral("%1-%2").arg(propertyId.left(8)).arg(serial++));
    };
    for (const PropertyValue& value : values)
        add(QString::fromUtf8(value.code), QString::fromUtf8(value.description));
    // The delivery methods are the account's own, with the ids an order names them by.
    if (delivery)
        for (const DeliveryMethod& method : state.company.deliveryMethods) {
            // Written out here and not through `add`, which would make up a value id from the
            // serial.
            pugi::xml_node node = child(data, "cp");
            attribute(node, "d_value", method.code);
            attribute(node, "d_desc", method.description);
            attribute(node, "d_value_id", method.id);
        }
    // The code is built before `add` raises the serial, so TR-1 belongs to the value id ending in
    // -1. Counting starts at 1 because a property with salespeople has no fixed values ahead of
    // them.
    for (const QString& name : salespeople)
        add(serialName("TR-", serial), name);
    return xmlAnswer(document);
}

// Works on the amount alone and looks up no product: 200 in `p_t` gives 10.00. A missing or
// unreadable amount counts as 0 and gives 0.00.
Answer productProfit(ServerState&, const Call& call)
{
    pugi::xml_document document;
    attribute(child(document.append_child("data"), "p"), "p", moneyText(numberField(call, "p_t") * kProvisionRate));
    return xmlAnswer(document);
}

// The order comes whole, as the open order's query or as a kept order answer: both give its net sum in `o@st`.
Answer orderProfit(ServerState&, const Call& call)
{
    pugi::xml_document order;
    const QByteArray text = decodedBase64(field(call, "order")).toUtf8();
    // If the text cannot be parsed, the result is an empty attribute. pugixml also returns empty
    // handles for missing nodes, so the one test of `net` covers broken XML, a missing `o` and a
    // missing `st`.
    pugi::xml_attribute net = order.load_buffer(text.constData(), std::size_t(text.size()))
        ? order.child("data").child("o").attribute("st")
        : pugi::xml_attribute();
    if (!net)
        return refusal(call, QStringLiteral("Поръчката не може да бъде прочетена."));
    pugi::xml_document document;
    // A sum that is present but not a number reads as 0, so it gives 0.00 and no refusal.
    attribute(child(document.append_child("data"), "o"), "p", moneyText(net.as_double() * kProvisionRate));
    return xmlAnswer(document);
}

} // namespace

// Writes the fields the product lists share and returns the node, so that a caller can add its own
// attributes, as productsByBarcode does. The prices are the product's own, before any client
// discount.
pugi::xml_node addProductRecord(pugi::xml_node list, const Product& product)
{
    pugi::xml_node node = child(list, "p", product.name);
    attribute(node, "i", product.id);
    attribute(node, "c", product.code);
    attribute(node, "mu", product.measureUnit);
    attribute(node, "stdp", decimalText(product.standardPrice));
    attribute(node, "p", decimalText(product.listPrice));
    return node;
}

// The groups and flags follow from the numeric id and the packing from the units, so
// productDetails and productsPrice report the same properties for a product. An id that is not a
// number is treated as 0.
void addProductProperties(pugi::xml_node parent, const Product& product)
{
    const int serial = product.id.toInt();
    const char* groups[] = {"A", "B", "C"};
    pugi::xml_node properties = child(parent, "ccs");
    child(properties, "dg", QString::fromLatin1(groups[serial % 3]));
    // Ids that leave 4 when divided by 9, such as 13, get "0" and the others "1".
    child(properties, "stok", serial % 9 == 4 ? QStringLiteral("0") : QStringLiteral("1"));
    // Every eleventh product lacks its packing quantities, so the check before an order has something to find.
    const bool packed = serial % 11 != 5;
    const double carton = productUnits(product).back().factor;
    // With a carton of 12 the three packings are 12, 48 and 480. A product that lacks them gets
    // "0", an empty text and "0", so a reader meets both forms of a missing quantity.
    child(properties, "vpe1", packed ? decimalText(carton) : QStringLiteral("0"));
    child(properties, "vpe2", packed ? decimalText(carton * 4) : QString());
    child(properties, "vpe3", packed ? decimalText(carton * 40) : QStringLiteral("0"));
    child(properties, "dfg", QStringLiteral("0"));
    child(properties, "asx", serial % 13 == 0 ? QStringLiteral("1") : QStringLiteral("0"));
    // Same value as `dg` above; changing the grouping in one place means changing it in both.
    child(properties, "abc_marker", QString::fromLatin1(groups[serial % 3]));
    child(properties, "vat", QStringLiteral("20"));
}

std::vector<Operation> catalogueOperations()
{
    using enum ServerKind;
    using enum Credentials;
    // Each row ties an action name to the server it is asked on, the credentials it needs and its
    // handler. The two profit rows belong to the configuration server, so a refusal from
    // orderProfit carries that server's side. Both price names lead to productsPrice, which
    // handles a single product as a list of one.
    return {
        {QStringLiteral("get_products_by_client"), Business, BusinessBlock, productsByClient},
        {QStringLiteral("get_sold_to_client_products"), Business, BusinessBlock, soldToClientProducts},
        {QStringLiteral("get_all_products"), Business, BusinessBlock, allProducts},
        {QStringLiteral("get_accents_products"), Business, BusinessBlock, accentProducts},
        {QStringLiteral("get_products_by_divisions"), Business, BusinessBlock, productsByDivisions},
        {QStringLiteral("get_products_by_search"), Business, BusinessBlock, productsBySearch},
        {QStringLiteral("get_products_by_barcode"), Business, BusinessBlock, productsByBarcode},
        {QStringLiteral("get_promo_packages"), Business, BusinessBlock, promoPackages},
        {QStringLiteral("get_promo_package_by_id"), Business, BusinessBlock, promoPackageById},
        {QStringLiteral("get_product_details"), Business, BusinessBlock, productDetails},
        {QStringLiteral("get_product_price"), Business, BusinessBlock, productsPrice},
        {QStringLiteral("get_products_price"), Business, BusinessBlock, productsPrice},
        {QStringLiteral("get_product_prices_history_by_client"), Business, BusinessBlock, pricesHistoryByClient},
        {QStringLiteral("get_custom_property_values"), Business, BusinessBlock, customPropertyValues},
        {QStringLiteral("calculate_product_profit"), Configuration, BusinessBlock, productProfit},
        {QStringLiteral("calculate_order_profit"), Configuration, BusinessBlock, orderProfit},
    };
}

} // namespace standin
