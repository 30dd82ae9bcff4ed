/*
 * Picks the clients and objects to visit by two separate routes and sorts records by name. The
 * calendar route tests each company object's weekday and week flag; the plan route indexes the
 * records by lower-cased id and then walks the plan's ids, so the plan sets the order. The
 * functions keep no state. The nodes they return are handles into the caller's XML, so that
 * document must outlive the lists.
 */
#include "screens/order/visit_today.h"

#include "documents/payment_methods.h"

#include <QCollator>
#include <QHash>
#include <QLocale>
#include <algorithm>
#include <functional>

// A present attribute wins even when its value is empty; the child element is read only when the
// attribute is missing. With neither, the text is empty.
QString recordField(pugi::xml_node record, const char* name)
{
    if (pugi::xml_attribute attribute = record.attribute(name))
        return QString::fromUtf8(attribute.value());
    return QString::fromUtf8(record.child(name).text().get());
}

bool objectDueToday(pugi::xml_node object, const QDate& today, bool distributor)
{
    const pugi::xml_attribute weekday = object.attribute("wd");
    if (!weekday)
        return false;
    const QString day = QString::fromUtf8(weekday.value());
    // Qt counts Monday as 1 to Sunday as 7, so the remainder turns Sunday into 0 and leaves the
    // other days alone.
    if (day != QString::number(today.dayOfWeek() % 7) && day != QStringLiteral("0"))
        return false;
    if (distributor)
        return true;
    // In week 10, week + 1 is 11 and odd, so `ow` is read; in week 11 it is 12 and `ew` is read. A
    // missing flag reads as empty text and is not due.
    const int week = today.weekNumber();
    const char* flag = (week + 1) % 2 == 0 ? "ew" : "ow";
    return QString::fromUtf8(object.attribute(flag).value()) == QStringLiteral("true");
}

std::vector<pugi::xml_node> companyObjectsOf(pugi::xml_node client, const QString& company)
{
    std::vector<pugi::xml_node> objects;
    for (pugi::xml_node object : client.child("os").children("o"))
        if (belongsToCompany(object, company))
            objects.push_back(object);
    return objects;
}

std::vector<pugi::xml_node> clientsDueToday(
    const std::vector<pugi::xml_node>& clients, const QString& company, const QDate& today, bool distributor)
{
    std::vector<pugi::xml_node> due;
    for (pugi::xml_node client : clients) {
        const std::vector<pugi::xml_node> objects = companyObjectsOf(client, company);
        // The test stops at the first object due, and the client is added once however many others
        // are due.
        if (std::any_of(objects.begin(), objects.end(),
                [&](pugi::xml_node object) { return objectDueToday(object, today, distributor); }))
            due.push_back(client);
    }
    return due;
}

QStringList visitPlanIds(pugi::xml_node planAnswer)
{
    const QString text = QString::fromUtf8(planAnswer.child("data").child("vs").child("os").text().get());
    // Splitting an empty text would give one blank id, so an empty plan is answered with an empty
    // list.
    if (text.isEmpty())
        return {};
    return text.split(QLatin1Char(','));
}

namespace {

// The records under each lower-cased id, in the order given; one look-up per plan id, however long the lists.
QHash<QString, std::vector<pugi::xml_node>> byLowerId(
    const std::vector<pugi::xml_node>& records, const std::function<QString(pugi::xml_node)>& idOf)
{
    QHash<QString, std::vector<pugi::xml_node>> index;
    index.reserve(static_cast<qsizetype>(records.size()));
    for (pugi::xml_node record : records)
        index[idOf(record).toLower()].push_back(record);
    return index;
}

std::vector<pugi::xml_node> inPlanOrder(
    const QHash<QString, std::vector<pugi::xml_node>>& index, const QStringList& plan)
{
    std::vector<pugi::xml_node> listed;
    // A plan of "a,b,a" gives the records of a, then those of b, then those of a again.
    for (const QString& id : plan) {
        const auto found = index.constFind(id.toLower());
        if (found != index.constEnd())
            listed.insert(listed.end(), found->begin(), found->end());
    }
    return listed;
}

} // namespace

std::vector<pugi::xml_node> objectsInPlan(const std::vector<pugi::xml_node>& objects, const QStringList& plan)
{
    return inPlanOrder(byLowerId(objects, [](pugi::xml_node object) { return recordField(object, "i"); }), plan);
}

std::vector<pugi::xml_node> clientsInPlan(
    const std::vector<pugi::xml_node>& clients, const QString& company, const QStringList& plan)
{
    QHash<QString, std::vector<pugi::xml_node>> index;
    for (pugi::xml_node client : clients) {
        // Kept per client, so two clients sharing an object id are both listed under it.
        QStringList seen;
        for (pugi::xml_node object : companyObjectsOf(client, company)) {
            const QString id = recordField(object, "i").toLower();
            // A client stands once under an id, even were two of its objects to share it.
            if (!seen.contains(id)) {
                seen << id;
                index[id].push_back(client);
            }
        }
    }
    return inPlanOrder(index, plan);
}

void sortByName(std::vector<pugi::xml_node>& records)
{
    QCollator collator{QLocale(QStringLiteral("bg_BG"))};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Keys made once: a comparison of 5,000 names must not decode and fold every name again.
    std::vector<std::pair<QCollatorSortKey, std::size_t>> keys;
    keys.reserve(records.size());
    // Each key carries its record's old position, so the sort moves keys and the records are
    // copied once at the end. For the names "Б", "а", "Б" the sorted positions are 1, 0, 2.
    for (std::size_t i = 0; i < records.size(); ++i)
        keys.emplace_back(collator.sortKey(recordName(records[i])), i);
    std::stable_sort(
        keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first.compare(b.first) < 0; });
    std::vector<pugi::xml_node> sorted;
    sorted.reserve(records.size());
    for (const auto& key : keys)
        sorted.push_back(records[key.second]);
    records = std::move(sorted);
}
