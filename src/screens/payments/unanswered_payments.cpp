/*
 * Compares payments still waiting for an answer with the balances of a reloaded debt list, drops
 * those it shows booked, and stores the tokens again only if some were dropped.
 */
#include "screens/payments/unanswered_payments.h"

#include "core/core.h"
#include "documents/decimal_text.h"
#include "screens/payments/debt_record.h"
#include "server/request_builder.h"
#include "server/settings_store.h"

#include <QHash>

int unansweredPaymentsSettledBy(Core& core, Operation list)
{
    std::vector<PendingToken>& tokens = core.documents.pendingTokens;
    if (std::none_of(tokens.begin(), tokens.end(), [](const PendingToken& t) { return t.payment.has_value(); }))
        return 0;
    QHash<QString, double> balances;
    for (const DebtRecord& debt : debtRecordsOf(core, list)) {
        const UnpaidInvoice listed = debtSelectionOf(debt);
        balances.insert(paidDebtKey(listed), listed.balance);
    }
    const QString listKey = debtListKey(core, list);
    const auto booked = [&](const PendingToken& pending) {
        if (!pending.payment || pending.slot.operation != Operation::CreatePayment)
            return false;
        const PendingPayment& payment = *pending.payment;
        const auto found = balances.constFind(payment.debt);
        // A debt missing from the list proves a payment only when the list has a key and it is the
        // one paid from.
        if (found == balances.constEnd())
            return !listKey.isEmpty() && listKey == payment.list;
        // A balance of 100 with 40 paid counts as booked once the list shows 60.
        return significantValue(*found) == significantValue(decimalSum(payment.balance, -payment.amount));
    };
    const auto ended = std::erase_if(tokens, booked);
    if (ended > 0)
        sharedObjectSetDocumentTokens(core);
    return static_cast<int>(ended);
}
