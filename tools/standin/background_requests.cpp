/*
 * Answers the requests that run beside the main operations. Edit notices and the notification
 * requests first resolve the user through plainUser, and a null user means that the refusal is
 * already filled in and must be returned as it is. The handlers then store a record in the ledger,
 * read or reset its counts, or work out stock from the company's products. Error reports and
 * quantity requests are answered without looking up a user.
 */
#include "standin/operations.h"

namespace standin {
namespace {

// The availability modes of the request: free is what is on hand and not yet promised.
enum class AvailabilityMode { Free = 1, Available = 2 };

QString fromBase64(const QString& text)
{
    // Qt's decoder skips characters outside the Base64 alphabet by default, so a malformed value
    // gives some other text, not a failure.
    return QString::fromUtf8(QByteArray::fromBase64(text.toLatin1()));
}

// The configuration server's side requests name the user by account code and user name in plain text.
const User* plainUser(const ServerState& state, const Call& call, Answer* refusal)
{
    const QString accountCode = call.fields.value(QStringLiteral("l"));
    const QString name = call.fields.value(QStringLiteral("u"));
    // The account is checked first, so that a wrong account code and a wrong user name are
    // answered with different error codes.
    if (!state.company.account(accountCode)) {
        *refusal = errorAnswer(ErrorSide::Configuration, ErrorCode::UnknownAccount,
            QStringLiteral("Няма акаунт с код \"%1\".").arg(accountCode));
        return nullptr;
    }
    const User* user = state.company.user(accountCode, name);
    if (!user)
        *refusal = errorAnswer(
            ErrorSide::Configuration, ErrorCode::UnknownUser, QStringLiteral("Няма потребител \"%1\".").arg(name));
    return user;
}

// The poll names the salesperson by both ids of the login data, and they must be this user's.
const User* salesperson(const ServerState& state, const Call& call, Answer* refusal)
{
    const User* user = plainUser(state, call, refusal);
    // Both ids must match; a null user passes through with the refusal plainUser wrote.
    if (user
        && (call.fields.value(QStringLiteral("us")) != user->salespersonId
            || call.fields.value(QStringLiteral("ui")) != user->salespersonPartyId)) {
        *refusal = errorAnswer(ErrorSide::Configuration, ErrorCode::UnknownUser,
            QStringLiteral("Търговецът не отговаря на потребителя \"%1\".").arg(user->name));
        return nullptr;
    }
    return user;
}

Answer editNotice(ServerState& state, const Call& call, const QString& kind)
{
    Answer refusal;
    const User* user = plainUser(state, call, &refusal);
    if (!user)
        return refusal;
    EditNotice notice{QString(), state.books.now(), kind, user->accountCode, user->name, {}};
    // The account and user names arrive in plain text and already have their own places in the
    // notice; decoding them as Base64 would garble them. The remaining fields are all taken as
    // encoded, whatever their names.
    for (const auto& [name, value] : call.fields.all())
        if (name != QLatin1String("a") && name != QLatin1String("l") && name != QLatin1String("u"))
            notice.values.insert(name, fromBase64(value));
    state.ledger.editNotices.create(notice);
    return emptyAnswer();
}

} // namespace

Answer errorReportAnswer(ServerState& state, const Call& call)
{
    // The account and user are stored as sent, without a check, so a report naming an unknown user
    // is kept too.
    ErrorReport report{QString(), state.books.now(), call.fields.value(QStringLiteral("l")),
        call.fields.value(QStringLiteral("u")), {}};
    // Only `e` and `c` are decoded; the others, `l` and `u` among them, are kept as they came.
    for (const auto& [name, value] : call.fields.all())
        report.fields.insert(
            name, name == QLatin1String("e") || name == QLatin1String("c") ? fromBase64(value) : value);
    state.ledger.errorReports.create(report);
    // Nobody reads this answer; it is a good empty one.
    return emptyAnswer();
}

Answer editedClientNoticeAnswer(ServerState& state, const Call& call)
{
    return editNotice(state, call, QStringLiteral("client"));
}

Answer editedObjectNoticeAnswer(ServerState& state, const Call& call)
{
    return editNotice(state, call, QStringLiteral("object"));
}

Answer notificationsCheckAnswer(ServerState& state, const Call& call)
{
    Answer refusal;
    const User* user = salesperson(state, call, &refusal);
    if (!user)
        return refusal;
    // Reading takes a copy and does not clear the counts, so repeated polls give the same numbers
    // until notificationsSetReceivedAnswer resets them.
    const NotificationCounts counts = state.ledger.notifications[user->name];
    pugi::xml_document document;
    pugi::xml_node news = child(document.append_child("data"), "ns");
    attribute(news, "rt", QString::number(counts.receivedTransfers));
    attribute(news, "ro", QString::number(counts.readyOrders));
    attribute(news, "p", QString::number(counts.wages));
    return xmlAnswer(document);
}

Answer notificationsSetReceivedAnswer(ServerState& state, const Call& call)
{
    Answer refusal;
    const User* user = salesperson(state, call, &refusal);
    if (!user)
        return refusal;
    state.ledger.notifications[user->name] = {};
    return emptyAnswer();
}

Answer availableQuantitiesAnswer(ServerState& state, const Call& call)
{
    const QString store = call.fields.value(QStringLiteral("s"));
    // A missing or unreadable mode converts to 0 and so counts as not free: only 1 takes the
    // promised quantity off.
    const bool freeOnly = call.fields.value(QStringLiteral("aq")).toInt() == int(AvailabilityMode::Free);
    pugi::xml_document document;
    pugi::xml_node products = child(document.append_child("data"), "ps");
    // Each id asked for gets an entry, in the order of the request; an unknown product, or one
    // without stock in this store, starts from 0.
    for (const QString& id : call.fields.list(QStringLiteral("pr"))) {
        const Product* product = state.company.products.find(id);
        double quantity = 0;
        if (product) {
            const auto onHand = product->stock.find(store);
            const auto promised = product->reserved.find(store);
            // With 10 on hand and 3 promised, mode 1 gives 7 and mode 2 gives 10; with none on
            // hand and 3 promised, mode 1 gives -3.
            quantity = onHand == product->stock.end() ? 0 : onHand->second;
            if (freeOnly && promised != product->reserved.end())
                quantity -= promised->second;
        }
        pugi::xml_node entry = child(products, "p");
        attribute(entry, "i", id);
        // Fifteen significant digits keep the binary remainder of a subtraction out of the answer:
        // 0.3 less 0.1 is written as 0.2, not 0.19999999999999998.
        attribute(entry, "aq", QString::number(quantity, 'g', 15));
    }
    return xmlAnswer(document);
}

} // namespace standin
