// Clients and their objects: the VAT registry, creating and editing them, and the look-ups between places and
// positions.
#include "standin/business_fields.h"
#include "standin/business_operations.h"

#include <cmath>

namespace standin {
namespace {

struct Town {
    const char* name;
    double latitude;
    double longitude;
};

// The order of the towns counts twice: positionByAddress stops at the first town whose name occurs
// in the address, and vatSearch picks a town by index. New towns also change the addresses
// vatSearch makes up, because the index is taken modulo the table size.
const Town kTowns[] = {{"София", 42.6977, 23.3219}, {"Пловдив", 42.1354, 24.7453}, {"Варна", 43.2141, 27.9147},
    {"Бургас", 42.5048, 27.4626}, {"Русе", 43.8356, 25.9657}, {"Стара Загора", 42.4258, 25.6345}};
const char* const kStreets[] = {"ул. \"Витоша\"", "бул. \"България\"", "ул. \"Иван Вазов\"", "ул. \"Шипка\""};

// Reads a field with the spaces around it removed, so a value of blanks alone counts as empty in
// the checks below. Ids, tokens and the company in "co" are read with field() instead and compared
// exactly as they were sent.
QString form(const Call& call, const char* name)
{
    return field(call, name).trimmed();
}

// The branch code as the forms send it: a typed code, or a value chosen from the custom property's list.
BranchCode branchCodeOf(const Call& call, const char* codeField)
{
    BranchCode code;
    code.code = form(call, codeField);
    // Only a code chosen from the list has a description and a value id; for a typed code both
    // keep their defaults. The caller names the code's field, while these three field names are
    // the same for the create and the edit forms.
    if (field(call, "location_branch_code_type") == QLatin1String("value")) {
        code.description = form(call, "location_branch_code_desc");
        code.valueId = form(call, "location_branch_code_id");
    }
    return code;
}

// Joins name and legal form without doubling the form: "Зора" with type "ООД" gives "Зора ООД",
// and "Зора ООД" with the same type stays as it is. The comparison ignores case, and an empty type
// leaves the name alone.
QString clientNameOf(const Call& call)
{
    const QString name = form(call, "company_name");
    const QString type = form(call, "company_type");
    return type.isEmpty() || name.endsWith(type, Qt::CaseInsensitive) ? name : name + QLatin1Char(' ') + type;
}

// Builds a new object from the "location_" fields. Each call uses up one object id and one party
// id from the books, so it is called only inside the booking lambdas, after the refusals. The
// client's companyIds must be filled in before the call, because the object copies them.
ClientObject objectFromForm(Books& books, const Call& call, const Client& client)
{
    ClientObject object;
    object.id = QString::number(books.nextObjectId++);
    object.partyId = QString::number(books.nextPartyId++);
    object.companyIds = client.companyIds;
    object.name = form(call, "location_name");
    object.address = form(call, "location_address");
    object.latitude = form(call, "location_gps_latitude");
    object.longitude = form(call, "location_gps_longitude");
    object.telephone = form(call, "location_telephone");
    object.email = form(call, "location_email");
    object.contactPerson = form(call, "location_contact_person");
    object.branchCode = branchCodeOf(call, "location_branch_code");
    // These values do not come from the form; they are fixed starting values for every object
    // created here. Payment method "601" is the id of the cash method in the demo company's list
    // and has to change together with it.
    object.weekday = QStringLiteral("0");
    object.paymentMethod = QStringLiteral("601");
    object.paymentMethodAlterable = QStringLiteral("да");
    object.deliveryDays = QStringLiteral("1");
    object.paymentDays = QStringLiteral("0");
    object.division = QStringLiteral("Централа");
    return object;
}

// Adds a company to a list that already names some. An empty list stays empty, since adding one
// company would turn a record without a company list into one tied to that company alone. An empty
// company or one already listed changes nothing.
void addCompany(QStringList& companyIds, const QString& company)
{
    if (!companyIds.isEmpty() && !company.isEmpty() && !companyIds.contains(company))
        companyIds << company;
}

// The check for an earlier booking has to come first. Once a call has created its client, that
// client holds the registration number, and a repeat of the call reaching the loop below would
// match its own client and be answered as an existing customer.
Answer createClient(ServerState& state, const Call& call)
{
    if (alreadyBooked(state, call))
        return emptyAnswer();
    const QString number = form(call, "company_number");
    if (clientNameOf(call).isEmpty() || form(call, "location_name").isEmpty())
        return refusal(call, QStringLiteral("Името на клиента и на обекта са задължителни."));
    // A customer with the same registration number is offered for takeover instead of being made twice.
    for (const Client* existing : state.company.clients.list())
        if (!number.isEmpty() && existing->registrationNumber == number)
            return businessRefusal(BusinessRefusal::ExistingCustomer, existing->id,
                QStringLiteral("Клиент с ЕИК %1 вече съществува.").arg(number));
    // All refusals are decided before this point, so a refused call takes no ids from the books.
    // The client draws its party id before its object does: with the counter at 500, the client
    // gets 500 and its first object 501.
    state.ledger.bookOnce(field(call, "document_token"), [&] {
        Client client;
        client.name = clientNameOf(call);
        client.registrationNumber = number;
        client.vatNumber = form(call, "company_vat_number");
        client.countryId = form(call, "company_country");
        client.partyId = QString::number(state.books.nextPartyId++);
        client.branchCode = branchCodeOf(call, "location_branch_code");
        // The company must be set before objectFromForm runs, as the first object copies the list.
        // Without "co" the client and the object both have an empty list.
        if (!field(call, "co").isEmpty())
            client.companyIds = {field(call, "co")};
        client.objects.push_back(objectFromForm(state.books, call, client));
        return state.company.clients.create(client);
    });
    return emptyAnswer();
}

// Adds an object to an existing client. The object takes over the client's companies, not the
// company of the call, and both refusals come before any id is drawn.
Answer createObject(ServerState& state, const Call& call)
{
    Client* client = state.company.clients.find(field(call, "cl"));
    if (!client)
        return notFound(call, QStringLiteral("клиент %1").arg(field(call, "cl")));
    if (form(call, "location_name").isEmpty())
        return refusal(call, QStringLiteral("Името на обекта е задължително."));
    state.ledger.bookOnce(field(call, "document_token"), [&] {
        client->objects.push_back(objectFromForm(state.books, call, *client));
        return client->objects.back().id;
    });
    return emptyAnswer();
}

// A takeover brings the existing customer to the caller's company with the form's values; a plain client edit
// only names the client.
Answer editClient(ServerState& state, const Call& call)
{
    Client* client = state.company.clients.find(field(call, "customer_id"));
    if (!client)
        return notFound(call, QStringLiteral("клиент %1").arg(field(call, "customer_id")));
    // This edit type is answered without changing anything, but only after the look-up, so an
    // unknown client is still reported.
    if (field(call, "edit_type") == QLatin1String("editClient"))
        return emptyAnswer();
    state.ledger.bookOnce(field(call, "document_token"), [&] {
        // An empty name or VAT number in the form leaves the stored one in place. The registration
        // number, by which createClient recognises the customer, is not touched.
        if (!clientNameOf(call).isEmpty())
            client->name = clientNameOf(call);
        if (!form(call, "company_vat_number").isEmpty())
            client->vatNumber = form(call, "company_vat_number");
        // The client and its objects keep separate company lists, so both have to be extended. A
        // list holding 102 becomes 102, 101 after a takeover by 101, and a second takeover by 101
        // leaves it so.
        addCompany(client->companyIds, field(call, "co"));
        for (ClientObject& object : client->objects)
            addCompany(object.companyIds, field(call, "co"));
        return client->id;
    });
    return emptyAnswer();
}

// Objects are stored inside their client, so the owner is found first and its objects are then
// searched for the one to change. Ids, companies and payment terms stay as they are.
Answer editObject(ServerState& state, const Call& call)
{
    Client* client = state.company.clientOfObject(field(call, "o"));
    if (!client)
        return notFound(call, QStringLiteral("обект %1").arg(field(call, "o")));
    state.ledger.bookOnce(field(call, "document_token"), [&] {
        for (ClientObject& object : client->objects) {
            if (object.id != field(call, "o"))
                continue;
            if (!form(call, "edit_location_name").isEmpty())
                object.name = form(call, "edit_location_name");
            // Unlike the name, these fields are overwritten even when the form sends them empty,
            // which is how a user clears them. The branch code is replaced as a whole, so a typed
            // code also drops the earlier description and value id.
            object.address = form(call, "edit_location_address");
            object.latitude = form(call, "edit_location_gps_latitude");
            object.longitude = form(call, "edit_location_gps_longitude");
            object.telephone = form(call, "edit_location_telephone");
            object.email = form(call, "edit_location_email");
            object.contactPerson = form(call, "edit_location_contact_person");
            object.branchCode = branchCodeOf(call, "edit_location_branch_code");
        }
        return field(call, "o");
    });
    return emptyAnswer();
}

// The registry writes a name as "name - type", the type being the legal form the name ends with.
QString registryName(const QString& name)
{
    // The space before the form makes it count only as a separate last word. "Денис & Ко ООД"
    // becomes "Денис & Ко - ООД".
    for (const char* type : {"ЕООД", "ООД", "ЕАД", "АД", "ЕТ"}) {
        const QString form = QString::fromUtf8(type);
        const QString trimmed = name.trimmed();
        if (trimmed.endsWith(QLatin1Char(' ') + form))
            return trimmed.chopped(form.size()).trimmed() + QStringLiteral(" - ") + form;
    }
    // A name without a listed ending still gets a type, so the answer keeps its two-part shape and
    // vatSearch never sees an empty name for a client it found.
    return name.trimmed() + QStringLiteral(" - ЕООД");
}

// The registry knows every well-formed number: a number already given to a client answers that client.
Answer vatSearch(ServerState& state, const Call& call)
{
    const QString prefix = form(call, "c").toUpper();
    const QString number = form(call, "n");
    // Well-formed means 9 to 13 characters, all of them digits. The prefix is only echoed in the
    // answer and plays no part in the search.
    bool digits = number.size() >= 9 && number.size() <= 13;
    for (QChar c : number)
        digits = digits && c.isDigit();
    if (!digits)
        return refusal(call, QStringLiteral("Няма фирма с номер \"%1\" в регистъра.").arg(number));
    QString name;
    QString address;
    for (const Client* client : state.company.clients.list()) {
        if (client->registrationNumber == number) {
            name = registryName(client->name);
            address = client->objects.empty() ? QString() : client->objects.front().address;
        }
    }
    if (name.isEmpty()) {
        // An unknown number gets a made-up company that depends only on its last four digits, so
        // asking again gives the same answer. For 123456789 the serial is 6789: remainder 1 of 4
        // picks the second name, type and street, remainder 3 of 6 picks Бургас, and the house
        // number is 1 + 39 = 40.
        const int serial = number.right(4).toInt();
        const char* names[] = {"Нова Търговия \"Изток\"", "Бистро <При Гошо>", "Агро & Био", "Бакалия 'Ден и нощ'"};
        const char* types[] = {"ЕООД", "ООД", "ЕТ", "АД"};
        name = QStringLiteral("%1 %2 - %3")
                   .arg(QString::fromUtf8(names[serial % 4]))
                   .arg(serial)
                   .arg(QString::fromUtf8(types[serial % 4]));
        const Town& town = kTowns[serial % std::size(kTowns)];
        address = QStringLiteral("гр. %1, %2 %3")
                      .arg(QString::fromUtf8(town.name), QString::fromUtf8(kStreets[serial % std::size(kStreets)]))
                      .arg(1 + serial % 90);
    }
    pugi::xml_document document;
    pugi::xml_node company = child(document.append_child("data"), "c");
    // Attribute "n" holds the number, while the child element "n" holds the name.
    attribute(company, "c", prefix);
    attribute(company, "n", number);
    child(company, "n", name);
    child(company, "a", address);
    return xmlAnswer(document);
}

Answer addressByPosition(ServerState&, const Call& call)
{
    bool latitudeOk = false;
    bool longitudeOk = false;
    const double latitude = field(call, "lat").toDouble(&latitudeOk);
    const double longitude = field(call, "lng").toDouble(&longitudeOk);
    // Without a position there is no address to give, which is no error: the form simply keeps its own.
    if (!latitudeOk || !longitudeOk) {
        pugi::xml_document document;
        child(document.append_child("data"), "a");
        return xmlAnswer(document);
    }
    // Distance is taken in plain degrees, which is enough to rank the towns but is no real
    // distance. On a tie the earlier town stays.
    const Town* nearest = &kTowns[0];
    for (const Town& town : kTowns)
        if (std::hypot(town.latitude - latitude, town.longitude - longitude)
            < std::hypot(nearest->latitude - latitude, nearest->longitude - longitude))
            nearest = &town;
    // The house number lies between 1 and 120 and also chooses the street. At София's centre,
    // 42697.7 + 23321.9 gives 66019, remainder 19, so number 20 and the first street. The absolute
    // value keeps the remainder from going negative.
    const int number = 1 + int(std::fabs(latitude * 1000 + longitude * 1000)) % 120;
    pugi::xml_document document;
    child(document.append_child("data"), "a",
        QStringLiteral("гр. %1, %2 %3")
            .arg(QString::fromUtf8(nearest->name), QString::fromUtf8(kStreets[number % std::size(kStreets)]))
            .arg(number));
    return xmlAnswer(document);
}

Answer positionByAddress(ServerState&, const Call& call)
{
    const QString address = form(call, "adr");
    for (const Town& town : kTowns) {
        if (!address.contains(QString::fromUtf8(town.name), Qt::CaseInsensitive))
            continue;
        // Places in one town spread a little around its centre, the same address always at the same place.
        const double offset = double(qHash(address) % 1000) / 100000;
        pugi::xml_document document;
        pugi::xml_node position = child(document.append_child("data"), "gl");
        attribute(position, "lat", decimalText(town.latitude + offset, 6));
        attribute(position, "lng", decimalText(town.longitude - offset, 6));
        return xmlAnswer(document);
    }
    // Reached when the address names none of the listed towns, which includes an empty address.
    return configurationRefusal(
        ConfigurationRefusal::AddressNotFound, QStringLiteral("Адресът \"%1\" не е намерен.").arg(address));
}

} // namespace

// Ties each operation name to the kind of server that answers it, the credentials it needs and its
// handler. The registry and the two position look-ups belong to the configuration server, and
// whatever creates or edits clients and objects belongs to the business server.
std::vector<Operation> clientOperations()
{
    using enum ServerKind;
    using enum Credentials;
    return {
        {QStringLiteral("vat_search"), Configuration, BusinessBlock, vatSearch},
        {QStringLiteral("create_client"), Business, BusinessBlock, createClient},
        {QStringLiteral("create_object"), Business, BusinessBlock, createObject},
        {QStringLiteral("edit_client"), Business, BusinessBlock, editClient},
        {QStringLiteral("edit_client_object"), Business, BusinessBlock, editObject},
        {QStringLiteral("get_address_by_gps_coordinates"), Configuration, BusinessBlock, addressByPosition},
        {QStringLiteral("get_gps_coordinates_by_address"), Configuration, BusinessBlock, positionByAddress},
    };
}

} // namespace standin
