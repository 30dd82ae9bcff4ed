#include "screens/order/visit_today.h"

#include "documents/payment_methods.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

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
    if (day != QString::number(today.dayOfWeek() % 7) && day != QStringLiteral("0"))
        return false;
    if (distributor)
        return true;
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
        if (std::any_of(objects.begin(), objects.end(),
                [&](pugi::xml_node object) { return objectDueToday(object, today, distributor); }))
            due.push_back(client);
    }
    return due;
}

void sortByName(std::vector<pugi::xml_node>& records)
{
    QCollator collator{QLocale(QStringLiteral("bg_BG"))};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Keys made once: a comparison of 5,000 names must not decode and fold every name again.
    std::vector<std::pair<QCollatorSortKey, std::size_t>> keys;
    keys.reserve(records.size());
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
