// What the servers have been sent and keep: debts and payments, error reports, edit notices, notifications, tokens.
#pragma once

#include "standin/table.h"

#include <QDateTime>
#include <QMap>
#include <QString>
#include <map>

namespace standin {

struct Invoice {
    QString id;
    QString number;
    QString clientId;
    QString objectId;
    QString companyId;
    QDate date;
    QDate dueDate;
    double amount = 0; // gross, in leva; below 0 for a credit note
    double paid = 0;
    QString creditOf; // the invoice a credit note takes back
    double debt() const { return amount - paid; }
};

struct Payment {
    QString id;
    QString invoiceId;
    QString user;
    QDateTime time;
    double amount = 0;
    bool reversed = false;
};

struct ErrorReport {
    QString id;
    QDateTime time;
    QString accountCode;
    QString user;
    QMap<QString, QString> fields; // as received, `e` and `c` decoded from Base64
};

struct EditNotice {
    QString id;
    QDateTime time;
    QString kind; // "client" or "object"
    QString accountCode;
    QString user;
    QMap<QString, QString> values; // decoded from Base64
};

// What a notifications check reports to one salesperson until they mark it received.
struct NotificationCounts {
    int receivedTransfers = 0;
    int readyOrders = 0;
    int wages = 0;
};

struct Ledger {
    Table<Invoice> invoices{4001};
    Table<Payment> payments{8001};
    Table<ErrorReport> errorReports;
    Table<EditNotice> editNotices;
    std::map<QString, NotificationCounts> notifications; // by user name
    // A request sent again with the same document token books nothing new and answers what the first one booked.
    std::map<QString, QString> bookedTokens; // token -> id of what it booked

    // Records a payment against an invoice and lowers its debt; never below zero. Empty when there is no such invoice.
    QString pay(const QString& invoiceId, double amount, const QString& user, const QDateTime& time);
    // The id that a token already booked, or the one `book` returns, kept for the next time the token comes.
    QString bookOnce(const QString& token, const std::function<QString()>& book);
};

} // namespace standin
