// The demo account's reference data: users, companies, stores, clients, products and the lists the login answer holds.
#pragma once

#include "standin/settings_file.h"
#include "standin/table.h"

#include <QString>
#include <QStringList>
#include <map>
#include <vector>

namespace standin {

struct Account {
    QString code;
    QString databaseUser; // the first part of the database name
    QString databaseName; // the second part
    QString database() const { return databaseUser + QLatin1Char('/') + databaseName; }
};

struct User {
    QString name;
    QString password;
    QString accountCode;
    QString salesperson; // the name the login answer shows
    QString salespersonId; // sent back by the application as `us`
    QString salespersonPartyId; // sent back as `ui`
    QString salespersonType; // "trader" or "distributor"
    bool trader = true;
};

struct Named {
    QString id;
    QString name;
    QStringList companyIds;
};

struct StorageLocation {
    QString id;
    QString name;
};

struct Store {
    QString id;
    QString name;
    QStringList companyIds;
    std::vector<StorageLocation> locations;
};

struct Affiliate {
    QString id;
    QString name;
    QStringList companyIds;
    bool pointOfSale = false;
};

struct PaymentMethod {
    QString id;
    QString name;
    QStringList companyIds;
    QString kind; // "CH" cash, "BT" bank transfer
};

struct DocumentType {
    QString id;
    QString name;
    QStringList companyIds;
    QString entity;
};

// A value of the delivery-method custom property, which a sales order names by its id.
struct DeliveryMethod {
    QString code; // what the order screens show
    QString description;
    QString id;
};

struct Country {
    QString id;
    QString code;
    QString name;
};

struct BranchCode {
    QString code;
    QString description;
    QString valueId;
};

struct ClientObject {
    QString id;
    QStringList companyIds;
    QString partyId;
    QString latitude;
    QString longitude;
    QString weekday; // "0" every day, 1 Monday ... 6 Saturday
    bool evenWeeks = true;
    bool oddWeeks = true;
    QString paymentMethod;
    QString paymentMethodAlterable; // "не" or empty: the default may not be changed
    QString deliveryDays;
    QString paymentDays;
    QString name;
    QString address;
    QString telephone;
    QString email;
    QString division;
    QString contactPerson;
    BranchCode branchCode;
};

struct Client {
    QString id;
    QStringList companyIds;
    QString partyId;
    QString registrationNumber; // `rn`, searched beside the name
    QString name;
    QString vatNumber;
    QString countryId;
    BranchCode branchCode;
    std::vector<ClientObject> objects;
};

struct Product {
    QString id;
    QString code;
    QString name;
    QString barcode;
    QString measureUnit;
    QString categoryId;
    QStringList companyIds;
    double listPrice = 0; // net, in leva
    double standardPrice = 0;
    bool accent = false;
    std::map<QString, double> stock; // store id -> quantity on hand
    std::map<QString, double> reserved; // store id -> quantity promised to open orders
};

struct DemoSize {
    int products = 60;
    int clients = 12;
};

struct DemoCompany {
    std::vector<Account> accounts;
    std::vector<User> users;
    std::vector<Named> companies;
    std::vector<Store> stores;
    std::vector<Affiliate> affiliates;
    std::vector<Named> productCategories;
    std::vector<Named> measureUnits;
    std::vector<PaymentMethod> paymentMethods;
    std::vector<DocumentType> documentTypes;
    std::vector<DeliveryMethod> deliveryMethods;
    std::vector<Country> countries;
    Table<Client> clients{5001};
    Table<Product> products{30001};

    const Account* account(const QString& code) const;
    const Account* accountOfDatabase(const QString& database) const;
    const User* user(const QString& accountCode, const QString& name) const;
    Client* clientOfObject(const QString& objectId);
    const DeliveryMethod* deliveryMethod(const QString& id) const;
};

// The demo account of the settings with its users and a company of believable Bulgarian data.
DemoCompany makeDemoCompany(const DemoSignIn& demo, const DemoSize& size);

} // namespace standin
