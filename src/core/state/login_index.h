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
};
inline constexpr int loginListCount = static_cast<int>(LoginList::Objects) + 1;

// Nodes of the login operation's stored answer; rebuilt with every answer and emptied with it.
struct LoginIndex {
    std::array<QHash<QString, pugi::xml_node>, loginListCount> byId;
};
