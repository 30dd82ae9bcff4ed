// Readers of the request fields and writers of the answer values that the business operations share.
#pragma once

#include "standin/answer.h"
#include "standin/server_state.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace standin {

// Error codes of the business server that the application answers with a question of its own.
enum class BusinessRefusal {
    OneLot = 1, // arg0 the product as shown, arg1 its id
    Refused = 31, // no message of the application's own: it shows the server's text
    ExistingCustomer = 139, // info the id of the customer that may be taken over
};
// The configuration server's code for an address it cannot place.
enum class ConfigurationRefusal { Refused = 31, AddressNotFound = 167 };

Answer businessRefusal(BusinessRefusal code, const QString& info, const QString& arg0 = {}, const QString& arg1 = {});
Answer configurationRefusal(ConfigurationRefusal code, const QString& info);
// A request that names something the server does not hold, or asks what it will not do, told in its own words.
Answer notFound(const Call& call, const QString& what);
Answer refusal(const Call& call, const QString& info);

// A number as the server writes it: at most `fraction` decimals, taken from its 15 significant digits, no exponent,
// no "-0" and no trailing zeros.
QString decimalText(double value, int fraction = 4);
// An amount with exactly two decimals.
QString moneyText(double value);
// Rounds to the cent through the 15 significant digits, so 1.005 gives 1.01.
double toCents(double value);
// A decimal field with "." as separator; 0 when it is empty or not a number.
double numberField(const Call& call, const char* name);
// A decimal text with "." as separator, read only when it is a finite number of sensible size.
std::optional<double> decimalOf(const QString& text);
// A quantity of a document line: a finite number above 0.
std::optional<double> quantityOf(const QString& text);
QString field(const Call& call, const char* name);
// The document status in `s`; a request without one makes a firm planned document.
int statusField(const Call& call);
// One entry per line of a comma-joined list field, padded with empty entries up to `count`.
QStringList listField(const Call& call, const char* name, qsizetype count);
QString decodedBase64(const QString& text);
// A request sent again with a document token that already booked something: it must book nothing new.
bool alreadyBooked(const ServerState& state, const Call& call);

QString dateText(const QDate& date);
QString dateTimeText(const QDateTime& time);
// The period of `df` and `dt`, both ends included; an unreadable end leaves that side open.
bool inPeriod(const Call& call, const QDate& date);

// A record is the company's when it names it or names no company at all.
bool ofCompany(const QStringList& companyIds, const QString& company);

// The configuration server's requests that name the user in plain text: `u` and the account code in `accountField`.
const User* plainUser(const ServerState& state, const Call& call, const char* accountField, Answer* refusal);
// The salesperson named by the login answer's `spi` (sent as `ui`) or `si` (sent as `us`).
const User* salespersonByPartyId(const ServerState& state, const QString& partyId, Answer* refusal);
const User* salespersonById(const ServerState& state, const QString& id, Answer* refusal);
// The user behind the scrambled database and the plain user name of a configuration-server request.
const User* databaseUser(const ServerState& state, const Call& call, Answer* refusal);

// The names the answers carry beside the ids.
QString companyName(const ServerState& state, const QString& id);
QString storeName(const ServerState& state, const QString& id);
QString unitName(const ServerState& state, const QString& id);
QString documentTypeName(const ServerState& state, const QString& id);
QString paymentMethodName(const ServerState& state, const QString& id);

// Clients and objects by id, made once per answer that names many of them.
class PartyIndex {
public:
    explicit PartyIndex(const DemoCompany& company);
    const Client* client(const QString& id) const;
    const ClientObject* object(const QString& id, const Client** owner = nullptr) const;
    // The name of the client or object whose party id this is.
    QString partyName(const QString& partyId) const;

private:
    std::map<QString, const Client*> clients;
    std::map<QString, std::pair<const Client*, const ClientObject*>> objects;
    std::map<QString, QString> parties;
};

} // namespace standin
