// The documents the business and configuration servers keep for the demo company: orders, offers, drafts,
// transfers, warehouse documents, transactions, visits and printed documents.
#pragma once

#include "standin/table.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace standin {

struct DemoCompany;
struct Ledger;

enum class SalesKind { Order, Offer };

// The statuses every document shares, by the numbers the application sends.
enum class DocumentStatus { New = 0, Planned = 10, FirmPlanned = 20, Released = 30, Completed = 40, Closed = 50 };
constexpr int kFirmPlanned = int(DocumentStatus::FirmPlanned);
constexpr int kReleased = int(DocumentStatus::Released);

// Each kind of document is numbered in a series of its own, told by the number's first two digits.
enum class Series { Order = 10, Offer = 20, Transaction = 40, WarehouseOrder = 50, Transfer = 70, Receipt = 80 };

// One line of an order, offer, transfer or receipt; quantities are in the line's unit.
struct DocumentLine {
    QString lineId;
    QString productId;
    QString unitId;
    double quantity = 0;
    double unitFactor = 1; // default units in one unit of the line
    QString lotId; // a lot id, a lot method ("auto", "one", "old") or empty
    QString storeId;
    QString storageLocationId;
    double listPrice = 0; // of one unit of the line
    double standardPrice = 0;
    double netPrice = 0; // after the client's discount, before the specific one
    double specificDiscount = 0; // a fraction of 1: 0.125 is 12.5 %
    double total = 0; // net, after every discount
    QString packageId; // set on the lines a promo package brought
    QString bonus; // "D" priced with the quantity bonus's percentage, "P" a bonus line added on top
    QString storageBinId; // receipts from a picked warehouse order
    QString serialId;
    QString orderLineId;
};

struct PackageLine {
    QString packageId;
    double quantity = 0;
};

struct SalesDocument {
    QString id;
    SalesKind kind = SalesKind::Order;
    QString number;
    QString documentId; // the id the debts of the document are asked by
    QString user;
    QDateTime created;
    QString companyId;
    QString clientId;
    QString objectId;
    QString storeId;
    QString storageLocationId;
    QString affiliateId;
    QString documentTypeId;
    int status = kFirmPlanned;
    QString lotMethod;
    QString paymentMethodId;
    QString note;
    QDate deliveryDate;
    QDate paymentDate;
    QString customDate;
    QString customNumber;
    QString deliveryMethod;
    QString uniqueSaleNumber;
    std::vector<DocumentLine> lines;
    std::vector<PackageLine> packages;
    int nextLineId = 1;
    double net() const;
    double gross() const; // net with 20 % VAT, to the cent
};

struct Draft {
    QString id;
    QString user;
    QString accountCode;
    QString clientId;
    QString objectId;
    QDateTime kept;
    QString document; // the kept XML text
};

struct Transfer {
    QString id;
    QString number;
    QString user;
    QDateTime created;
    QString companyId;
    QString fromStoreId;
    QString toStoreId;
    QString affiliateId;
    QString documentTypeId;
    int status = kFirmPlanned;
    QString note;
    QString sendingDate;
    QString receivingDate;
    std::vector<DocumentLine> lines;
};

struct WarehouseOrder {
    QString id;
    QString number;
    QDate date;
    QString companyId;
    QString storeId;
    QString affiliateId;
    QString direction; // "R" into the store, "I" out of it
    QString partnerId;
    QString partnerName;
    QString distributor;
    QString note;
    bool placed = false; // a receipt was made from it
    std::vector<DocumentLine> lines;
};

struct WarehouseReceipt {
    QString id;
    QString number;
    QString user;
    QDateTime created;
    QString companyId;
    QString storeId;
    QString affiliateId;
    QString documentTypeId;
    int status = kFirmPlanned;
    QString direction = QStringLiteral("R");
    QString partnerName;
    QString distributor;
    QString note;
    QString objectId;
    QString warehouseOrderId;
    std::map<QString, QString> customValues; // expenseTypeCode ... as received
    std::vector<DocumentLine> lines;
};

// A payment transaction; the money itself moves in the ledger's payment of the same id.
struct Transaction {
    QString id;
    QString number;
    QString companyId;
    QString affiliateId;
    QString documentTypeId;
    QString paymentTypeId;
    QString partyId;
    QString note;
    QString invoiceId;
    QString reverses; // the transaction a reversal takes back
    QString reversalReason;
    int state = kFirmPlanned;
    bool income = true;
    double amount = 0;
    double documentAmount = 0; // of the paid document
    double paidBefore = 0; // on it, before this transaction
    QStringList fiscalPrints; // JSON texts, as recorded
};

struct Visit {
    QString id;
    QString user;
    QDateTime created;
    QString clientId;
    QString objectId;
    QString start;
    QString end;
    QString startPosition;
    QString endPosition;
    bool onTheSpot = true;
    QString note;
    QString results;
};

struct PrintedDocument {
    QString id;
    QString kind; // "invoice", "order", "offer", "transfer", "transaction"
    QString device;
    QString printer;
    QString document; // the decoded XML text
};

struct Inventory {
    QString id;
    QString user;
    QDateTime sent;
    QString document;
};

struct PromoPackage {
    QString id;
    QString code;
    QString name;
    QStringList companyIds;
    std::vector<std::pair<QString, double>> products; // product id, quantity in one package
    double discount = 0.1; // off the products' list prices
};

// Ids start at six digits so that the tables' text order is the order things were made in.
struct Books {
    Table<SalesDocument> documents{900001};
    Table<Draft> drafts{300001};
    Table<Transfer> transfers{700001};
    Table<WarehouseOrder> warehouseOrders{810001};
    Table<WarehouseReceipt> receipts{820001};
    Table<Transaction> transactions; // keyed by the ledger's payment ids
    Table<Visit> visits{400001};
    Table<PrintedDocument> prints{500001};
    std::map<QString, QByteArray> printPages; // the printable pages by document id, served as "prints/ID.html"
    Table<Inventory> inventories{600001};
    std::vector<PromoPackage> promoPackages;
    std::map<QString, QString> invoiceOfDocument; // document id -> ledger invoice id
    std::map<QString, QString> originalPrinted; // invoice id -> "true" once its original was printed
    int serial = 1;
    // Every time the documents are stamped with; the system's clock unless the server is told another.
    std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };
    QDateTime now() const { return clock(); }
    int nextObjectId = 990001; // objects and parties the application creates
    int nextPartyId = 960001;

    // The next number of a document, unique across every kind.
    QString nextNumber(Series series);
    const PromoPackage* promoPackage(const QString& id) const;
};

// Past orders, warehouse orders, packages and a received transfer, so that every report has something to show.
void seedBooks(Books& books, DemoCompany& company, Ledger& ledger, const QDate& today);

} // namespace standin
