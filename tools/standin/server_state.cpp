#include "standin/server_state.h"

#include <QRandomGenerator>
#include <cmath>

namespace standin {
namespace {

QString userKey(const User& user)
{
    return user.accountCode.toLower() + QLatin1Char('/') + user.name;
}

// Each client owes on a few invoices, some of them past due, so the debt views and payments have something to show.
void seedInvoices(ServerState& state)
{
    const QDate today = state.books.now().date();
    int serial = 0;
    for (const Client* client : state.company.clients.list()) {
        for (const ClientObject& object : client->objects) {
            const int count = 1 + serial % 3;
            for (int n = 0; n < count; ++n, ++serial) {
                Invoice invoice;
                invoice.number = QStringLiteral("%1").arg(2000001000 + serial * 17, 10, 10, QLatin1Char('0'));
                invoice.clientId = client->id;
                invoice.objectId = object.id;
                invoice.companyId
                    = client->companyIds.isEmpty() ? state.company.companies.front().id : client->companyIds.front();
                invoice.date = today.addDays(-(10 + serial * 4 % 60));
                invoice.dueDate = invoice.date.addDays(serial % 2 ? 30 : 7);
                invoice.amount = double(12000 + serial * 4733 % 90000) / 100;
                invoice.paid = serial % 4 == 1 ? std::round(invoice.amount * 30) / 100 : 0;
                const QString id = state.ledger.invoices.create(invoice);
                // The very first invoice is partly taken back by a credit note, so refunds have a sale to reverse.
                if (serial == 0) {
                    Invoice credit = invoice;
                    credit.number = QStringLiteral("2100000001");
                    credit.amount = -std::round(invoice.amount * 25) / 100;
                    credit.paid = 0;
                    credit.creditOf = id;
                    state.ledger.invoices.create(credit);
                }
            }
        }
    }
}

} // namespace

QString Sessions::renew(const User& user)
{
    QString id;
    for (int n = 0; n < 4; ++n)
        id += QStringLiteral("%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    byUser[userKey(user)] = id;
    return id;
}

QString Sessions::current(const User& user)
{
    auto it = byUser.find(userKey(user));
    return it == byUser.end() ? renew(user) : it->second;
}

ServerState::ServerState(SettingsFile settingsFile, const DemoSize& size, std::function<QDateTime()> clock)
    : settings(std::move(settingsFile))
    , company(makeDemoCompany(settings.demo(), size))
    // The menu's optional entries, the order's delivery method and the clients' and objects' edit icons are on, so
    // every screen can be reached from the demo; "0"-acting switches are absent.
    , switches{{10, QStringLiteral("1")}, {12, QStringLiteral("1")}, {23, QStringLiteral("1")},
          {27, QStringLiteral("1")}, {28, QStringLiteral("1")}, {29, QStringLiteral("1")}, {30, QStringLiteral("1")},
          {43, QStringLiteral("1")}, {49, QStringLiteral("1")}, {56, QStringLiteral("1")}, {58, QStringLiteral("1")},
          {62, QStringLiteral("1")}}
{
    books.clock = std::move(clock);
    fiscal.clock = books.clock;
    seedInvoices(*this);
    seedBooks(books, company, ledger, books.now().date());
    // The second user has news waiting, so the notifications poll can be seen; the demo user has none.
    ledger.notifications[QStringLiteral("maria")] = {1, 2, 1};
}

} // namespace standin
