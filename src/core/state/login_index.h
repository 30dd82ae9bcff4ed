// The login answer's lists indexed by id once per answer, so that no screen scans them inside a loop over rows.
#pragma once

#include <QHash>
#include <QString>
#include <array>
#include <pugixml.hpp>

// The lists of the login answer that are looked up by id.
enum class LoginList {
    Companies, // cos.c
    Stores, // ss.s
    Affiliates, // afs.af
    ProductCategories, // pcs.pc
    MeasureUnits, // mus.mu
    PaymentMethods, // pms.pm
    DocumentTypes, // dts.dt
    Countries, // ctrs.c
    Clients, // cls.c
    Objects, // cls.c.os.o, all clients' delivery objects
    StorageLocations, // ss.s.sb, all stores' storage locations
};
inline constexpr int loginListCount = static_cast<int>(LoginList::StorageLocations) + 1;

// The name of an entry of a login list, read as that list writes it: clients and objects in their child `n`, the
// reference lists (companies, stores, storage locations, affiliates, categories, units, payment methods, document
// types, countries) in the entry's own text, which for a store comes before its storage locations.
inline QString loginItemName(LoginList list, pugi::xml_node entry)
{
    const bool named = list == LoginList::Clients || list == LoginList::Objects;
    return QString::fromUtf8((named ? entry.child("n") : entry).text().get());
}

// Nodes of the login operation's stored answer; rebuilt with every answer and emptied with it.
struct LoginIndex {
    std::array<QHash<QString, pugi::xml_node>, loginListCount> byId;
};
