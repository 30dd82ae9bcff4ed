#include "standin/ledger.h"

#include <algorithm>
#include <cmath>

namespace standin {

QString Ledger::pay(const QString& invoiceId, double amount, const QString& user, const QDateTime& time)
{
    Invoice* invoice = invoices.find(invoiceId);
    if (!invoice)
        return {};
    // Money is taken to 15 significant digits before rounding to the cent, so 1.005 pays 1.01.
    const double cents = std::round(QString::number(amount * 100, 'g', 15).toDouble());
    // A credit note is settled by paying out, so its payments count below 0 as its debt does.
    const double debt = invoice->debt();
    const double taken = std::clamp(cents / 100, std::min(0.0, debt), std::max(0.0, debt));
    invoice->paid += taken;
    return payments.create({QString(), invoiceId, user, time, taken, false});
}

QString Ledger::bookOnce(const QString& token, const std::function<QString()>& book)
{
    if (!token.isEmpty()) {
        auto it = bookedTokens.find(token);
        if (it != bookedTokens.end())
            return it->second;
    }
    const QString id = book();
    if (!token.isEmpty())
        bookedTokens.emplace(token, id);
    return id;
}

} // namespace standin
