/*
 * Finds entries of the stored login answer by id without scanning the XML each time.
 * loginDataIndex walks the answer once and fills one hash per list, and the look-ups read those
 * hashes. The hashes hold pugixml nodes, which are handles into the stored answer and do not own
 * it, so the index has to be rebuilt whenever that answer is replaced.
 */
#include "server/login_data.h"

#include "core/core.h"

namespace {

struct ListPath {
    LoginList list;
    const char* parent;
    const char* entry;
};

constexpr ListPath listPaths[] = {
    {LoginList::Companies, "cos", "c"},
    {LoginList::Stores, "ss", "s"},
    {LoginList::Affiliates, "afs", "af"},
    {LoginList::ProductCategories, "pcs", "pc"},
    {LoginList::MeasureUnits, "mus", "mu"},
    {LoginList::PaymentMethods, "pms", "pm"},
    {LoginList::DocumentTypes, "dts", "dt"},
    {LoginList::Countries, "ctrs", "c"},
    {LoginList::Clients, "cls", "c"},
};

QHash<QString, pugi::xml_node>& listOf(LoginIndex& index, LoginList list)
{
    return index.byId.at(static_cast<std::size_t>(list));
}

void add(QHash<QString, pugi::xml_node>& ids, pugi::xml_node entry)
{
    // The first entry of an id wins, as a scan from the top would find it.
    const QString id = QString::fromUtf8(entry.attribute("i").value());
    if (!ids.contains(id))
        ids.insert(id, entry);
}

} // namespace

// Fills a local index and moves it in at the end, so nothing of the previous login's index
// remains. A missing parent or list gives an empty pugixml node, which ends its loop at once and
// leaves that hash empty.
void loginDataIndex(Core& core)
{
    LoginIndex index;
    const pugi::xml_node data = core.dataControls[Operation::Login].result.child("data");
    for (const ListPath& path : listPaths) {
        QHash<QString, pugi::xml_node>& ids = listOf(index, path.list);
        for (pugi::xml_node entry = data.child(path.parent).child(path.entry); entry;
             entry = entry.next_sibling(path.entry))
            add(ids, entry);
    }
    // Objects sit inside their clients, so they need a nested walk and do not fit the table of
    // parent and entry names.
    QHash<QString, pugi::xml_node>& objects = listOf(index, LoginList::Objects);
    for (pugi::xml_node client = data.child("cls").child("c"); client; client = client.next_sibling("c")) {
        for (pugi::xml_node object = client.child("os").child("o"); object; object = object.next_sibling("o"))
            add(objects, object);
    }
    QHash<QString, pugi::xml_node>& locations = listOf(index, LoginList::StorageLocations);
    for (pugi::xml_node store = data.child("ss").child("s"); store; store = store.next_sibling("s")) {
        for (pugi::xml_node location = store.child("sb"); location; location = location.next_sibling("sb"))
            add(locations, location);
    }
    core.dataControls.loginIndex = std::move(index);
}

pugi::xml_node loginEntry(const Core& core, LoginList list, const QString& id)
{
    const QHash<QString, pugi::xml_node>& ids = core.dataControls.loginIndex.byId.at(static_cast<std::size_t>(list));
    return ids.value(id);
}

QString loginName(const Core& core, LoginList list, const QString& id)
{
    // An entry without an id is indexed under the empty string; the check keeps an empty id from
    // finding it.
    return id.isEmpty() ? QString() : loginItemName(list, loginEntry(core, list, id));
}

// Searches inside the given store, not in the StorageLocations hash, which mixes the stores and
// keeps the first entry of an id. If stores A and B both have a location 5, the hash holds only
// A's.
pugi::xml_node loginStorageLocation(const Core& core, const QString& store, const QString& id)
{
    if (id.isEmpty())
        return {};
    const QByteArray key = id.toUtf8();
    return loginEntry(core, LoginList::Stores, store).find_child_by_attribute("sb", "i", key.constData());
}

QString loginStorageLocationName(const Core& core, const QString& store, const QString& id)
{
    return loginItemName(LoginList::StorageLocations, loginStorageLocation(core, store, id));
}

pugi::xml_node loginSalesperson(const Core& core)
{
    return core.dataControls[Operation::Login].result.child("data").child("s");
}
