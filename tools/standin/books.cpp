/*
 * Fills the books with a demo history and holds the small methods that number documents and add
 * them up. seedBooks runs the seeders in turn; they read the company's products, clients and users
 * and write into the tables of Books, and the two that make sales orders also put invoices into
 * the ledger. Both build the order with pastOrder, take a number, store the order and only then
 * invoice it. Products, dates and quantities are picked by arithmetic on running counters and the
 * given day, not at random.
 */
#include "standin/books.h"

#include "standin/business_fields.h"
#include "standin/demo_company.h"
#include "standin/ledger.h"
#include "standin/pricing.h"

#include <algorithm>

namespace standin {
namespace {

// How much of the demo company's history is seeded; the rest of a large company simply has no past orders.
constexpr int kClientsWithHistory = 30;
// Two orders for each of thirty clients make 60, the limit seedOrders compares its running serial
// with.
constexpr int kOrdersPerClient = 2;

// Makes packages of two products each, picked by position in the product list. A package takes the
// company ids of its first product; those of the second are not consulted.
void seedPackages(Books& books, const DemoCompany& company)
{
    const auto products = company.products.list();
    if (products.size() < 8)
        return;
    struct Seed {
        const char* code;
        const char* name;
        int first;
        int second;
        double firstQuantity;
        double secondQuantity;
    };
    const Seed seeds[] = {
        {"PP-01", "Закуска & кафе", 4, 6, 2, 4},
        {"PP-02", "Лято \"Свежест\" <2+1>", 0, 1, 3, 6},
        {"PP-03", "Млечна кошница 'Родопа'", 2, 3, 4, 1},
        {"PP-04", "Сладко & солено", 6, 7, 10, 5},
        {"PP-05", "Чистота <промо>", 8, 9, 2, 1},
    };
    int serial = 0;
    for (const Seed& seed : seeds) {
        PromoPackage package;
        package.id = QString::number(550001 + serial++);
        package.code = QString::fromUtf8(seed.code);
        package.name = QString::fromUtf8(seed.name);
        package.products
            = {{products[seed.first]->id, seed.firstQuantity}, {products[seed.second]->id, seed.secondQuantity}};
        package.companyIds = products[seed.first]->companyIds;
        books.promoPackages.push_back(package);
    }
}

// Builds an order without storing it: id, number and documentId stay empty for the caller to fill.
// The client must have at least one object, because the first one supplies the payment method and
// term. The result can come back without lines, which the callers check before they use up a
// number.
SalesDocument pastOrder(
    const DemoCompany& company, const Client& client, const QString& user, int serial, const QDateTime& when)
{
    const auto products = company.products.list();
    SalesDocument order;
    order.user = user;
    order.created = when;
    order.companyId = client.companyIds.isEmpty() ? company.companies.front().id : client.companyIds.front();
    order.clientId = client.id;
    order.objectId = client.objects.front().id;
    order.storeId = QStringLiteral("201");
    order.affiliateId = QStringLiteral("301");
    order.documentTypeId = QStringLiteral("701");
    order.status = kReleased;
    order.lotMethod = QStringLiteral("auto");
    order.paymentMethodId = client.objects.front().paymentMethod;
    order.deliveryDate = when.date().addDays(1);
    // Payment days that do not read as a number count as 0, so payment falls due on the day of the
    // order.
    order.paymentDate = when.date().addDays(client.objects.front().paymentDays.toInt());
    order.note = serial % 3 == 0 ? QStringLiteral("Доставка до 10:00 & обадете се <преди>") : QString();
    for (int n = 0; n < 3 && !products.empty(); ++n) {
        // Steps of 3 from a start that moves by 5 with each serial, wrapped to the list's length:
        // serial 2 with 12 products takes positions 10, 1 and 4.
        const Product& product = *products[(serial * 5 + n * 3) % products.size()];
        // A product of another company is passed over before a line id is taken, so the ids of the
        // kept lines stay consecutive.
        if (!ofCompany(product.companyIds, order.companyId))
            continue;
        DocumentLine line;
        line.lineId = QString::number(order.nextLineId++);
        line.productId = product.id;
        line.unitId = product.measureUnit;
        // Gives 2 to 10: serial 8 with n 0 gives 10, and serial 7 with n 2 wraps round to 2.
        line.quantity = 2 + (serial + n) % 9;
        line.storeId = order.storeId;
        // The quantity and store must be set by now, because the lot is chosen from them.
        line.lotId = lotTaken(product, order.lotMethod, line.quantity, line.storeId);
        // Nothing else here sets a price or total, so net() and the invoice amount rest on what
        // this call writes into the line.
        priceLine(line, product, client.id);
        order.lines.push_back(line);
    }
    return order;
}

// An invoice for a document, paid in full when it is older than a fortnight.
void invoiceDocument(Books& books, Ledger& ledger, const SalesDocument& order, const QDate& today)
{
    Invoice invoice;
    // Id 900001 becomes 3000900001. The id has to be numeric, as other text would count as 0 and
    // give equal invoice numbers.
    invoice.number = QStringLiteral("%1").arg(3000000000LL + order.id.toLongLong(), 10, 10, QLatin1Char('0'));
    invoice.clientId = order.clientId;
    invoice.objectId = order.objectId;
    invoice.companyId = order.companyId;
    invoice.date = order.created.date();
    invoice.dueDate = order.paymentDate;
    invoice.amount = order.gross();
    // Exactly 14 days old is still unpaid; 15 days is the first age that counts as paid.
    invoice.paid = invoice.date.daysTo(today) > 14 ? invoice.amount : 0;
    // Filed under documentId, not id, so the caller must set documentId first; blank ones would
    // overwrite each other.
    books.invoiceOfDocument[order.documentId] = ledger.invoices.create(invoice);
}

void seedOrders(Books& books, DemoCompany& company, Ledger& ledger, const QDate& today)
{
    const QString user = company.users.front().name;
    int serial = 0;
    for (const Client* client : company.clients.list()) {
        // Tested only between clients, so a client is not left with half a history. The serial
        // also advances for orders skipped as empty, which therefore count towards the limit.
        if (serial >= kClientsWithHistory * kOrdersPerClient)
            break;
        for (int n = 0; n < kOrdersPerClient; ++n, ++serial) {
            // Goes 1 to 25 days back, between 9 and 16 o'clock: serial 26 falls two days ago at
            // 11:02.
            const QDateTime when(today.addDays(-(1 + serial % 25)), QTime(9 + serial % 8, (serial * 7) % 60));
            SalesDocument order = pastOrder(company, *client, user, serial, when);
            if (order.lines.empty())
                continue;
            order.number = books.nextNumber(Series::Order);
            const QString id = books.documents.create(order);
            // documentId is built from the id that create hands out, so it goes into the stored
            // record. The local order lacks it, which is why the invoice is made from the stored
            // one.
            SalesDocument* stored = books.documents.find(id);
            stored->documentId = QStringLiteral("doc-") + id;
            invoiceDocument(books, ledger, *stored, today);
        }
    }
}

// The second salesperson's news: two orders released in the last two days, ready in the store.
void seedReadyOrders(Books& books, DemoCompany& company, Ledger& ledger, const QDate& today)
{
    const auto clients = company.clients.list();
    if (company.users.size() < 2 || clients.empty())
        return;
    for (int n = 0; n < 2; ++n) {
        const QDateTime when(today.addDays(-(1 + n)), QTime(11, 15 * n));
        // Serials 7 and 8 are not multiples of 3, so neither order carries the note. If the list
        // has a single client, both orders go to it.
        SalesDocument order = pastOrder(company, *clients[n % clients.size()], company.users[1].name, 7 + n, when);
        if (order.lines.empty())
            continue;
        order.number = books.nextNumber(Series::Order);
        const QString id = books.documents.create(order);
        SalesDocument* stored = books.documents.find(id);
        stored->documentId = QStringLiteral("doc-") + id;
        invoiceDocument(books, ledger, *stored, today);
    }
}

// The remainders of n mix the cases: n 2 and 5 go into the store and the rest out of it, n 1 and 4
// have no distributor, and n 4 has no partner either. Odd n use store 202 and get four lines
// instead of three.
void seedWarehouseOrders(Books& books, const DemoCompany& company, const QDate& today)
{
    const auto products = company.products.list();
    const auto clients = company.clients.list();
    if (products.size() < 12 || clients.empty())
        return;
    const char* distributors[] = {"Спиди & Ко", "", "Еконт \"Експрес\""};
    for (int n = 0; n < 6; ++n) {
        WarehouseOrder order;
        order.number = books.nextNumber(Series::WarehouseOrder);
        order.date = today.addDays(-(n % 3));
        order.companyId = company.companies.front().id;
        order.storeId = n % 2 ? QStringLiteral("202") : QStringLiteral("201");
        order.affiliateId = QStringLiteral("301");
        order.direction = n % 3 == 2 ? QStringLiteral("R") : QStringLiteral("I");
        const Client& partner = *clients[n % clients.size()];
        order.partnerId = n == 4 ? QString() : partner.partyId;
        order.partnerName = n == 4 ? QString() : partner.name;
        order.distributor = QString::fromUtf8(distributors[n % 3]);
        order.note = QStringLiteral("Нареждане №%1 <спешно>").arg(n + 1);
        for (int l = 0; l < 3 + n % 2; ++l) {
            const Product& product = *products[(n * 3 + l) % products.size()];
            DocumentLine line;
            line.lineId = QString::number(l + 1);
            line.productId = product.id;
            line.unitId = product.measureUnit;
            line.quantity = 4 + (n + l) % 6;
            const auto lots = productLots(product);
            // Needs at least one lot for the product, since back() requires a list that is not
            // empty.
            line.lotId = lots.back().id;
            line.storageBinId = QStringLiteral("2011");
            line.serialId = QStringLiteral("SN%1%2").arg(n).arg(l);
            line.storeId = order.storeId;
            order.lines.push_back(line);
        }
        books.warehouseOrders.create(order);
    }
}

void seedReceivedTransfer(Books& books, const DemoCompany& company, const QDate& today)
{
    const auto products = company.products.list();
    if (products.size() < 4)
        return;
    Transfer transfer;
    transfer.number = books.nextNumber(Series::Transfer);
    transfer.user = company.users.size() > 1 ? company.users[1].name : company.users.front().name;
    transfer.created = QDateTime(today.addDays(-1), QTime(15, 30));
    transfer.companyId = company.companies.front().id;
    transfer.fromStoreId = QStringLiteral("202");
    transfer.toStoreId = QStringLiteral("201");
    transfer.documentTypeId = QStringLiteral("705");
    transfer.status = kReleased;
    transfer.note = QStringLiteral("Зареждане на бус & склад");
    transfer.sendingDate = dateText(today.addDays(-1));
    transfer.receivingDate = dateText(today);
    for (int n = 0; n < 3; ++n) {
        DocumentLine line;
        line.productId = products[n]->id;
        line.unitId = products[n]->measureUnit;
        line.quantity = 10 + n * 5;
        transfer.lines.push_back(line);
    }
    books.transfers.create(transfer);
}

} // namespace

// The line totals are summed as they are and rounded once at the end; a document without lines
// gives 0.
double SalesDocument::net() const
{
    double sum = 0;
    for (const DocumentLine& line : lines)
        sum += line.total;
    return toCents(sum);
}

// The tax is taken on the net already rounded to cents: 10.01 gives 12.012 and so 12.01.
double SalesDocument::gross() const
{
    return toCents(net() * 1.2);
}

// Puts the series before the counter padded to eight digits: serial 123 of a transfer gives
// 7000000123. Each call uses up a number.
QString Books::nextNumber(Series series)
{
    return QStringLiteral("%1%2").arg(int(series)).arg(serial++, 8, 10, QLatin1Char('0'));
}

// The pointer leads into promoPackages, so it holds only until that vector is changed; null means
// no package has the id.
const PromoPackage* Books::promoPackage(const QString& id) const
{
    for (const PromoPackage& package : promoPackages)
        if (package.id == id)
            return &package;
    return nullptr;
}

// The order of the calls decides the numbers, because the seeders draw on one counter: past orders
// come first and the transfer last.
void seedBooks(Books& books, DemoCompany& company, Ledger& ledger, const QDate& today)
{
    seedPackages(books, company);
    seedOrders(books, company, ledger, today);
    seedReadyOrders(books, company, ledger, today);
    seedWarehouseOrders(books, company, today);
    seedReceivedTransfer(books, company, today);
}

} // namespace standin
