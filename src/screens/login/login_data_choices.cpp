#include "screens/login/login_data_choices.h"

#include "core/core.h"
#include "core/texts/labels.h"
#include "ui/record_filters.h"

namespace {

QString text(pugi::xml_node node)
{
    return QString::fromUtf8(node.text().get());
}

QString attribute(pugi::xml_node node, const char* name)
{
    return QString::fromUtf8(node.attribute(name).value());
}

pugi::xml_node findById(pugi::xml_node list, const char* name, const QString& id)
{
    // A record without an id never stands for "not chosen".
    if (id.isEmpty())
        return {};
    const QByteArray wanted = id.toUtf8();
    for (pugi::xml_node node : list.children(name))
        if (wanted == node.attribute("i").value())
            return node;
    return {};
}

ProfileEntry entryOf(pugi::xml_node node)
{
    return {attribute(node, "i"), text(node)};
}

bool affiliateAllowed(pugi::xml_node affiliate, const AffiliateRule& rule)
{
    if (!rule.n18 || rule.switch60)
        return true;
    const QString wanted = rule.pos ? QStringLiteral("true") : QStringLiteral("false");
    return attribute(affiliate, "pos") == wanted;
}

} // namespace

std::vector<ProfileEntry> companyEntries(pugi::xml_node loginData)
{
    std::vector<ProfileEntry> entries;
    for (pugi::xml_node company : loginData.child("cos").children("c"))
        entries.push_back(entryOf(company));
    return entries;
}

std::vector<ProfileEntry> storeEntries(const Core& core, pugi::xml_node loginData)
{
    std::vector<ProfileEntry> entries;
    for (pugi::xml_node store : xmlFilterByCompany(core, loginData.child("ss"), "s"))
        entries.push_back(entryOf(store));
    return entries;
}

std::vector<ProfileEntry> storageLocationEntries(pugi::xml_node loginData, const QString& store, bool onlySalesperson)
{
    std::vector<ProfileEntry> entries;
    const pugi::xml_node node = findById(loginData.child("ss"), "s", store);
    if (!node)
        return entries;
    const QString salesperson = text(loginData.child("s"));
    for (pugi::xml_node location : node.children("sb")) {
        if (onlySalesperson && text(location) != salesperson)
            continue;
        entries.push_back(entryOf(location));
    }
    return entries;
}

std::vector<ProfileEntry> affiliateEntries(const Core& core, pugi::xml_node loginData, const AffiliateRule& rule)
{
    std::vector<ProfileEntry> entries;
    for (pugi::xml_node affiliate : xmlFilterByCompany(core, loginData.child("afs"), "af"))
        if (affiliateAllowed(affiliate, rule))
            entries.push_back(entryOf(affiliate));
    return entries;
}

std::vector<ProfileEntry> productCategoryEntries(const Core& core, pugi::xml_node loginData)
{
    std::vector<ProfileEntry> entries;
    for (pugi::xml_node category : xmlFilterByCompany(core, loginData.child("pcs"), "pc"))
        entries.push_back(entryOf(category));
    return entries;
}

pugi::xml_node loginData(const Core& core)
{
    return core.dataControls[Operation::Login].result.child("data");
}

bool affiliateIsPos(pugi::xml_node loginData, const QString& id, bool pos)
{
    if (!pos)
        return false;
    const pugi::xml_node affiliate = findById(loginData.child("afs"), "af", id);
    return affiliate && attribute(affiliate, "pos") == QLatin1String("true");
}

QString affiliateGetName(pugi::xml_node loginData, const QString& id, bool pos, int language)
{
    if (id.isEmpty())
        return labelText(Label::NotSelectedMasculine, language);
    const QString name = text(findById(loginData.child("afs"), "af", id));
    if (affiliateIsPos(loginData, id, pos))
        return labelText(Label::Pos, language) + QStringLiteral(" | ") + name;
    return name;
}

QString companyName(pugi::xml_node loginData, const QString& id)
{
    return text(findById(loginData.child("cos"), "c", id));
}

QString storeName(pugi::xml_node loginData, const QString& id)
{
    return text(findById(loginData.child("ss"), "s", id));
}

QString storageLocationName(pugi::xml_node loginData, const QString& store, const QString& id)
{
    return text(findById(findById(loginData.child("ss"), "s", store), "sb", id));
}
