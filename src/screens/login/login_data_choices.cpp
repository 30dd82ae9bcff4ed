/*
 * Turns the lists of the login answer into id and name entries for the pickers, and single ids
 * into shown names. Stores, affiliates and product categories pass through the company filter
 * first, while storage locations sit beneath their store and are reached through its record.
 * Nothing is cached here, so a result reflects the data at the time of the call.
 */
#include "screens/login/login_data_choices.h"

#include "core/core.h"
#include "core/settings/deployment_settings.h"
#include "core/texts/labels.h"
#include "server/login_data.h"
#include "ui/record_filters.h"
#include "ui/theme.h"

namespace {

QString text(pugi::xml_node node)
{
    return QString::fromUtf8(node.text().get());
}

QString attribute(pugi::xml_node node, const char* name)
{
    return QString::fromUtf8(node.attribute(name).value());
}

pugi::xml_node entryById(const Core& core, LoginList list, const QString& id)
{
    // A record without an id never stands for "not chosen".
    return id.isEmpty() ? pugi::xml_node() : loginEntry(core, list, id);
}

// The name comes from loginItemName, which the salesperson test in storageLocationEntries also
// uses, so the text compared there is the text shown.
ProfileEntry entryOf(LoginList list, pugi::xml_node node)
{
    return {attribute(node, "i"), loginItemName(list, node)};
}

// With `n18` on and `switch60` off, `pos` on keeps records marked "true" and `pos` off those
// marked "false". A record without the attribute matches neither and is left out in both modes.
bool affiliateAllowed(pugi::xml_node affiliate, const AffiliateRule& rule)
{
    if (!rule.n18 || rule.switch60)
        return true;
    const QString wanted = rule.pos ? QStringLiteral("true") : QStringLiteral("false");
    return attribute(affiliate, "pos") == wanted;
}

} // namespace

// Not filtered by company, unlike the store, affiliate and category lists.
std::vector<ProfileEntry> companyEntries(pugi::xml_node loginData)
{
    std::vector<ProfileEntry> entries;
    for (pugi::xml_node company : loginData.child("cos").children("c"))
        entries.push_back(entryOf(LoginList::Companies, company));
    return entries;
}

std::vector<ProfileEntry> storeEntries(const Core& core, pugi::xml_node loginData)
{
    std::vector<ProfileEntry> entries;
    for (pugi::xml_node store : xmlFilterByCompany(core, loginData.child("ss"), "s"))
        entries.push_back(entryOf(LoginList::Stores, store));
    return entries;
}

std::vector<ProfileEntry> storageLocationEntries(const Core& core, const QString& store, bool onlySalesperson)
{
    std::vector<ProfileEntry> entries;
    // An empty or unknown store gives an empty node without children, and so an empty list.
    const pugi::xml_node node = entryById(core, LoginList::Stores, store);
    // This `s` lies directly under the root and holds the salesperson's name as text; the `s`
    // records of stores are inside `ss`.
    const QString salesperson = text(loginData(core).child("s"));
    for (pugi::xml_node location : node.children("sb")) {
        // The match is exact, letter case included: "Van 2" does not match "van 2".
        if (onlySalesperson && loginItemName(LoginList::StorageLocations, location) != salesperson)
            continue;
        entries.push_back(entryOf(LoginList::StorageLocations, location));
    }
    return entries;
}

std::vector<ProfileEntry> affiliateEntries(const Core& core, pugi::xml_node loginData, const AffiliateRule& rule)
{
    std::vector<ProfileEntry> entries;
    for (pugi::xml_node affiliate : xmlFilterByCompany(core, loginData.child("afs"), "af"))
        if (affiliateAllowed(affiliate, rule))
            entries.push_back(entryOf(LoginList::Affiliates, affiliate));
    return entries;
}

std::vector<ProfileEntry> productCategoryEntries(const Core& core, pugi::xml_node loginData)
{
    std::vector<ProfileEntry> entries;
    for (pugi::xml_node category : xmlFilterByCompany(core, loginData.child("pcs"), "pc"))
        entries.push_back(entryOf(LoginList::ProductCategories, category));
    return entries;
}

pugi::xml_node loginData(const Core& core)
{
    return core.dataControls[Operation::Login].result.child("data");
}

bool affiliateIsPos(const Core& core, const QString& id)
{
    // Settings may be null, so they are tested before use; outside point-of-sale mode the record
    // is not looked up.
    if (!core.settings || !core.settings->pos)
        return false;
    return attribute(entryById(core, LoginList::Affiliates, id), "pos") == QLatin1String("true");
}

// An unknown id is not found as a point of sale either, so it gives an empty text and not a lone
// prefix.
QString affiliateGetName(const Core& core, const QString& id)
{
    if (id.isEmpty())
        return labelText(Label::NotSelectedMasculine, core.user.language);
    const QString name = loginName(core, LoginList::Affiliates, id);
    if (affiliateIsPos(core, id))
        return labelText(Label::Pos, core.user.language) + QStringLiteral(" | ") + name;
    return name;
}

QString companyName(const Core& core, const QString& id)
{
    return loginName(core, LoginList::Companies, id);
}

QString storeName(const Core& core, const QString& id)
{
    return loginName(core, LoginList::Stores, id);
}

QString storageLocationName(const Core& core, const QString& store, const QString& id)
{
    return loginStorageLocationName(core, store, id);
}

QString storageLocationOrNone(const Core& core, const QString& store, const QString& id)
{
    // Only an empty id means none; an unknown one goes through the lookup.
    return id.isEmpty() ? labelOf(core, Label::WithoutStorageLocation) : storageLocationName(core, store, id);
}
