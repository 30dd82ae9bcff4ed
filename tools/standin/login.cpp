/*
 * Builds the answer to a login: one XML tree with the salesperson first, then the companies,
 * stores, affiliates, categories, units, payment methods, document types, countries and clients
 * the application picks from. loginAnswer creates the document and its `data` root, and the small
 * helpers append to the node they are handed. Nodes are passed by value but are handles into the
 * same document, which has to live until xmlAnswer has turned it into the answer. Short element
 * names repeat, so a `c` is a company, a country or a client depending on the list around it.
 */
#include "standin/operations.h"

namespace standin {
namespace {

// Several ids share one attribute: "3" and "7" become "3,7", and an empty list becomes an empty
// text. An id holding a comma could not be told from two ids.
QString joined(const QStringList& ids)
{
    return ids.join(QLatin1Char(','));
}

// With `withCompanies` false the `ci` attribute is left out altogether rather than written empty,
// as for companies and measure units; product categories carry it.
void addNamed(pugi::xml_node list, const char* name, const Named& item, bool withCompanies)
{
    pugi::xml_node node = child(list, name, item.name);
    attribute(node, "i", item.id);
    if (withCompanies)
        attribute(node, "ci", joined(item.companyIds));
}

// Appends to a properties node the caller has made, so the same three elements can fill a client's
// `ccs` alone or follow an object's division and contact person.
void addBranchCode(pugi::xml_node properties, const BranchCode& branch)
{
    child(properties, "branch_code", branch.code);
    child(properties, "branch_code_desc", branch.description);
    child(properties, "branch_code_value_id", branch.valueId);
}

// Writes a client with its objects nested inside it. An object carries its own company ids and
// party id, so neither is inherited from the client around it.
void addClient(pugi::xml_node clients, const Client& client)
{
    pugi::xml_node node = child(clients, "c");
    attribute(node, "i", client.id);
    attribute(node, "ci", joined(client.companyIds));
    attribute(node, "pi", client.partyId);
    attribute(node, "rn", client.registrationNumber);
    child(node, "n", client.name);
    addBranchCode(child(node, "ccs"), client.branchCode);
    pugi::xml_node objects = child(node, "os");
    for (const ClientObject& object : client.objects) {
        pugi::xml_node entry = child(objects, "o");
        attribute(entry, "i", object.id);
        attribute(entry, "ci", joined(object.companyIds));
        attribute(entry, "pi", object.partyId);
        attribute(entry, "gla", object.latitude);
        attribute(entry, "glo", object.longitude);
        attribute(entry, "wd", object.weekday);
        // The flags are spelled as the words true and false. Even and odd weeks are independent,
        // so both can be true for one object.
        attribute(entry, "ew", object.evenWeeks ? QStringLiteral("true") : QStringLiteral("false"));
        attribute(entry, "ow", object.oddWeeks ? QStringLiteral("true") : QStringLiteral("false"));
        attribute(entry, "pm", object.paymentMethod);
        attribute(entry, "pma", object.paymentMethodAlterable);
        attribute(entry, "dd", object.deliveryDays);
        attribute(entry, "pd", object.paymentDays);
        child(entry, "n", object.name);
        child(entry, "a", object.address);
        child(entry, "tel", object.telephone);
        child(entry, "email", object.email);
        pugi::xml_node properties = child(entry, "ccs");
        child(properties, "div", object.division);
        child(properties, "CONTACT_PERSON", object.contactPerson);
        addBranchCode(properties, object.branchCode);
    }
}

} // namespace

// The login data: the salesperson and every reference list the application picks from.
Answer loginAnswer(ServerState& state, const Call& call)
{
    // The reference needs a signed-in user: login is registered with BusinessBlock, whose
    // credentials are checked before the handler runs.
    const User& user = *call.user;
    state.sessions.renew(user);
    const DemoCompany& company = state.company;

    pugi::xml_document document;
    pugi::xml_node data = document.append_child("data");
    pugi::xml_node salesperson = child(data, "s", user.salesperson);
    attribute(salesperson, "si", user.salespersonId);
    attribute(salesperson, "spi", user.salespersonPartyId);
    attribute(salesperson, "t", user.salespersonType);

    pugi::xml_node companies = child(data, "cos");
    for (const Named& item : company.companies)
        addNamed(companies, "c", item, false);

    pugi::xml_node stores = child(data, "ss");
    for (const Store& store : company.stores) {
        pugi::xml_node node = child(stores, "s", store.name);
        attribute(node, "i", store.id);
        attribute(node, "ci", joined(store.companyIds));
        // Locations are nested in their store's element and have no `ci` of their own, so the
        // store's company ids are the ones that apply.
        for (const StorageLocation& location : store.locations)
            attribute(child(node, "sb", location.name), "i", location.id);
    }

    pugi::xml_node affiliates = child(data, "afs");
    for (const Affiliate& affiliate : company.affiliates) {
        pugi::xml_node node = child(affiliates, "af", affiliate.name);
        attribute(node, "i", affiliate.id);
        attribute(node, "ci", joined(affiliate.companyIds));
        attribute(node, "pos", affiliate.pointOfSale ? QStringLiteral("true") : QStringLiteral("false"));
    }

    pugi::xml_node categories = child(data, "pcs");
    for (const Named& item : company.productCategories)
        addNamed(categories, "pc", item, true);

    pugi::xml_node units = child(data, "mus");
    for (const Named& item : company.measureUnits)
        addNamed(units, "mu", item, false);

    pugi::xml_node payments = child(data, "pms");
    for (const PaymentMethod& method : company.paymentMethods) {
        pugi::xml_node node = child(payments, "pm", method.name);
        attribute(node, "i", method.id);
        attribute(node, "ci", joined(method.companyIds));
        attribute(node, "st", method.kind);
    }

    pugi::xml_node types = child(data, "dts");
    for (const DocumentType& type : company.documentTypes) {
        pugi::xml_node node = child(types, "dt", type.name);
        attribute(node, "i", type.id);
        attribute(node, "ci", joined(type.companyIds));
        attribute(node, "e", type.entity);
    }

    pugi::xml_node countries = child(data, "ctrs");
    for (const Country& country : company.countries) {
        pugi::xml_node node = child(countries, "c", country.name);
        attribute(node, "i", country.id);
        attribute(node, "code", country.code);
    }

    pugi::xml_node clients = child(data, "cls");
    for (const Client* client : company.clients.list())
        addClient(clients, *client);
    return xmlAnswer(document);
}

} // namespace standin
