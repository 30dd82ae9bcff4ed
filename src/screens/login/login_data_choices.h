// The entries the profile pickers offer, read from the login data: companies, stores, storage locations,
// affiliates and product categories, and how an affiliate is shown.
#pragma once

#include <QString>
#include <pugixml.hpp>
#include <vector>

struct Core;

// One entry of a picker: the id it stores and the name it shows.
struct ProfileEntry {
    QString id;
    QString name;
};

// The build's point-of-sale affiliate rule: with `n18` on and Switch::AllAffiliates off, a point of sale sees only its
// point-of-sale affiliates and any other installation only the others.
struct AffiliateRule {
    bool pos = false;
    bool n18 = false;
    bool switch60 = false;
};

// The root `data` of the stored login answer.
pugi::xml_node loginData(const Core& core);

// `loginData` is the root `data` of the login answer; the per-company lists keep the records of the chosen company.
std::vector<ProfileEntry> companyEntries(pugi::xml_node loginData);
std::vector<ProfileEntry> storeEntries(const Core& core, pugi::xml_node loginData);
// The storage locations of one store; with `onlySalesperson` only those named exactly like the salesperson.
std::vector<ProfileEntry> storageLocationEntries(const Core& core, const QString& store, bool onlySalesperson);
std::vector<ProfileEntry> affiliateEntries(const Core& core, pugi::xml_node loginData, const AffiliateRule& rule);
std::vector<ProfileEntry> productCategoryEntries(const Core& core, pugi::xml_node loginData);

// Whether the affiliate is a point of sale; never outside point-of-sale mode.
bool affiliateIsPos(const Core& core, const QString& id);
// The affiliate as shown: "not selected" for the empty id, the empty text for an unknown one, and "POS | "
// before the name of a point of sale.
QString affiliateGetName(const Core& core, const QString& id);

// The name of the entry with this id, or the empty text; found through the login answer's index.
QString companyName(const Core& core, const QString& id);
QString storeName(const Core& core, const QString& id);
QString storageLocationName(const Core& core, const QString& store, const QString& id);
// The storage location's name, or "Without storage location" for none.
QString storageLocationOrNone(const Core& core, const QString& store, const QString& id);
