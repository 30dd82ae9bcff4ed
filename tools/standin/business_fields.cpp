/*
 * Turns request fields into checked values, values into answer text, and ids into records or names
 * for the business operations. Readers such as numberField and quantityOf go through decimalOf, so
 * they share its limits, while amounts are rounded by way of 15 significant digits to shed binary
 * noise. The user look-ups return a pointer, or null after filling the caller's refusal, which the
 * caller then has to send. PartyIndex does the same kind of look-up for clients and objects from
 * maps built once.
 */
#include "standin/business_fields.h"

#include "standin/scrambling.h"

#include <cmath>

namespace standin {

// The enumerator's number is passed on unchanged as the error code. Both servers use 31 for a
// plain refusal, so it is the side that tells the two apart.
Answer businessRefusal(BusinessRefusal code, const QString& info, const QString& arg0, const QString& arg1)
{
    return errorAnswer(ErrorSide::Business, ErrorCode(int(code)), info, arg0, arg1);
}

Answer configurationRefusal(ConfigurationRefusal code, const QString& info)
{
    return errorAnswer(ErrorSide::Configuration, ErrorCode(int(code)), info);
}

// Picks the side by the server that was called, so an operation can refuse without knowing which
// server it runs on.
Answer refusal(const Call& call, const QString& info)
{
    return call.server == ServerKind::Business ? businessRefusal(BusinessRefusal::Refused, info)
                                               : configurationRefusal(ConfigurationRefusal::Refused, info);
}

Answer notFound(const Call& call, const QString& what)
{
    return refusal(call, QStringLiteral("Не е намерен(а): %1.").arg(what));
}

QString decimalText(double value, int fraction)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    const double scale = std::pow(10.0, fraction);
    // Drops the noise of binary arithmetic before scaling: 0.1 + 0.2 is held as
    // 0.30000000000000004 and becomes 0.3 here.
    const double exact = QString::number(value, 'g', 15).toDouble();
    // Scaling can bring the noise back, so the product goes through 15 digits again: 1.005 at two
    // decimals scales to just under 100.5, is read as 100.5 and rounds to 101, giving 1.01.
    double rounded = std::round(QString::number(exact * scale, 'g', 15).toDouble()) / scale;
    if (rounded == 0)
        rounded = 0; // no "-0"
    QString text = QString::number(rounded, 'f', fraction);
    // Only text with a decimal point is trimmed; without this test, 100 at zero decimals would
    // shrink to 1.
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        // Once its zeros are gone, 3.0000 is left as "3." and loses the point too.
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text;
}

// Halves round away from zero, so -1.005 gives -1.01.
double toCents(double value)
{
    return std::round(QString::number(value * 100, 'g', 15).toDouble()) / 100;
}

QString moneyText(double value)
{
    double cents = toCents(value);
    // A small negative such as -0.001 rounds to minus zero, which compares equal to 0 and would
    // otherwise print as "-0.00".
    if (cents == 0)
        cents = 0;
    return QString::number(cents, 'f', 2);
}

QString field(const Call& call, const char* name)
{
    return call.fields.value(QLatin1String(name));
}

std::optional<double> decimalOf(const QString& text)
{
    // Amounts and quantities beyond a thousand million are typing mistakes, never a document.
    constexpr double kLargest = 1e9;
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    // The text "nan" or "inf" converts without an error, hence the separate test for a finite
    // value. The limit itself is still accepted, and "1,5" with a comma fails the conversion.
    if (!ok || !std::isfinite(value) || std::abs(value) > kLargest)
        return std::nullopt;
    return value;
}

std::optional<double> quantityOf(const QString& text)
{
    const auto value = decimalOf(text);
    return value && *value > 0 ? value : std::nullopt;
}

// Text that is not a number reads as 0, the number of the New status.
int statusField(const Call& call)
{
    return field(call, "s").isEmpty() ? kFirmPlanned : field(call, "s").toInt();
}

double numberField(const Call& call, const char* name)
{
    return decimalOf(field(call, name)).value_or(0);
}

// Lets callers index parallel lists by one position: for three products, the quantities "2,5"
// become "2", "5" and an empty entry. A list longer than `count` is returned uncut.
QStringList listField(const Call& call, const char* name, qsizetype count)
{
    QStringList entries = call.fields.list(QLatin1String(name));
    while (entries.size() < count)
        entries << QString();
    return entries;
}

// Characters outside the Base64 alphabet are skipped rather than reported, so damaged input yields
// other text, not an error.
QString decodedBase64(const QString& text)
{
    return QString::fromUtf8(QByteArray::fromBase64(text.toLatin1()));
}

// Only looks the token up and does not record it. A request without a token is not treated as a
// repeat.
bool alreadyBooked(const ServerState& state, const Call& call)
{
    const QString token = field(call, "document_token");
    return !token.isEmpty() && state.ledger.bookedTokens.contains(token);
}

QString dateText(const QDate& date)
{
    return date.isValid() ? date.toString(Qt::ISODate) : QString();
}

QString dateTimeText(const QDateTime& time)
{
    return time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

bool inPeriod(const Call& call, const QDate& date)
{
    // The first ten characters are the date part, so a field that also carries a time is read as
    // well.
    const QDate from = QDate::fromString(field(call, "df").left(10), Qt::ISODate);
    const QDate to = QDate::fromString(field(call, "dt").left(10), Qt::ISODate);
    return (!from.isValid() || date >= from) && (!to.isValid() || date <= to);
}

// An empty `company` lets each record through, so a request that names no company is not filtered.
bool ofCompany(const QStringList& companyIds, const QString& company)
{
    return companyIds.isEmpty() || company.isEmpty() || companyIds.contains(company);
}

// The account is checked before the user, so the refusal tells an unknown account from an unknown
// name. `refusal` must not be null, and it is written only when null is returned.
const User* plainUser(const ServerState& state, const Call& call, const char* accountField, Answer* refusal)
{
    const QString accountCode = field(call, accountField);
    const QString name = field(call, "u");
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

namespace {

// The first user that passes the test wins. An empty `shown` matches nobody; without that check it
// would find a user whose own id is empty.
template <typename Test>
const User* salespersonWhere(const ServerState& state, Test test, const QString& shown, Answer* refusal)
{
    for (const User& user : state.company.users)
        if (!shown.isEmpty() && test(user))
            return &user;
    *refusal = errorAnswer(
        ErrorSide::Configuration, ErrorCode::UnknownUser, QStringLiteral("Няма търговец \"%1\".").arg(shown));
    return nullptr;
}

} // namespace

const User* salespersonByPartyId(const ServerState& state, const QString& partyId, Answer* refusal)
{
    return salespersonWhere(
        state, [&](const User& user) { return user.salespersonPartyId == partyId; }, partyId, refusal);
}

const User* salespersonById(const ServerState& state, const QString& id, Answer* refusal)
{
    return salespersonWhere(
        state, [&](const User& user) { return user.salespersonId == id; }, id, refusal);
}

const User* databaseUser(const ServerState& state, const Call& call, Answer* refusal)
{
    const auto database = unscramble(field(call, "d"), state.settings.encryptKey());
    // Text that cannot be unscrambled and a database nobody has end in the same refusal; in the
    // first case the message shows an empty name.
    const Account* account = database ? state.company.accountOfDatabase(*database) : nullptr;
    if (!account) {
        *refusal = errorAnswer(ErrorSide::Configuration, ErrorCode::UnknownDatabase,
            QStringLiteral("Базата данни \"%1\" не е намерена.").arg(database.value_or(QString())));
        return nullptr;
    }
    const User* user = state.company.user(account->code, field(call, "u"));
    if (!user)
        *refusal = errorAnswer(ErrorSide::Configuration, ErrorCode::UnknownUser,
            QStringLiteral("Няма потребител \"%1\".").arg(field(call, "u")));
    return user;
}

namespace {

// An unknown id gives an empty name, not an error, so an answer can still be written around it.
template <typename Record> QString nameIn(const std::vector<Record>& records, const QString& id)
{
    for (const Record& record : records)
        if (record.id == id)
            return record.name;
    return {};
}

} // namespace

QString companyName(const ServerState& state, const QString& id)
{
    return nameIn(state.company.companies, id);
}

QString storeName(const ServerState& state, const QString& id)
{
    return nameIn(state.company.stores, id);
}

QString unitName(const ServerState& state, const QString& id)
{
    return nameIn(state.company.measureUnits, id);
}

QString documentTypeName(const ServerState& state, const QString& id)
{
    return nameIn(state.company.documentTypes, id);
}

QString paymentMethodName(const ServerState& state, const QString& id)
{
    return nameIn(state.company.paymentMethods, id);
}

// Keeps pointers to the company's clients and their objects, so the index must not outlive them or
// be used after those lists change. emplace keeps the first entry for a repeated key: if an object
// shares its client's party id, the client's name stays, because it goes in first.
PartyIndex::PartyIndex(const DemoCompany& company)
{
    for (const Client* client : company.clients.list()) {
        clients.emplace(client->id, client);
        parties.emplace(client->partyId, client->name);
        for (const ClientObject& object : client->objects) {
            objects.emplace(object.id, std::make_pair(client, &object));
            parties.emplace(object.partyId, object.name);
        }
    }
}

const Client* PartyIndex::client(const QString& id) const
{
    const auto it = clients.find(id);
    return it == clients.end() ? nullptr : it->second;
}

// `owner` is set only when the object is found; after a miss the caller's pointer keeps its old
// value.
const ClientObject* PartyIndex::object(const QString& id, const Client** owner) const
{
    const auto it = objects.find(id);
    if (it == objects.end())
        return nullptr;
    if (owner)
        *owner = it->second.first;
    return it->second.second;
}

QString PartyIndex::partyName(const QString& partyId) const
{
    const auto it = parties.find(partyId);
    return it == parties.end() ? QString() : it->second;
}

} // namespace standin
