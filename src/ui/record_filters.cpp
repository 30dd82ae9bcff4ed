/*
 * Narrows parsed XML records to those of the company the user has chosen, and flattens a JSON
 * object into its values. The parent form only gathers the child elements and hands them to the
 * list form, so the matching rule stays in one place.
 */
#include "ui/record_filters.h"

#include "core/core.h"
#include "ui/console.h"

std::vector<pugi::xml_node> xmlFilterByCompany(const Core& core, const std::vector<pugi::xml_node>& rows)
{
    consoleLine(core, QStringLiteral("XML: filter by company"));
    // With no company chosen this is the empty text, which every text contains, so all records are
    // kept.
    const QString company = core.user.company.value_or(QString());
    std::vector<pugi::xml_node> kept;
    kept.reserve(rows.size());
    for (const pugi::xml_node& row : rows) {
        const QString owners = QString::fromUtf8(row.attribute("ci").value());
        // A substring test, as the records' company lists have always been matched.
        if (owners.isEmpty() || owners.contains(company))
            kept.push_back(row);
    }
    return kept;
}

std::vector<pugi::xml_node> xmlFilterByCompany(const Core& core, pugi::xml_node parent, const char* element)
{
    std::vector<pugi::xml_node> rows;
    for (pugi::xml_node row : parent.children(element))
        rows.push_back(row);
    return xmlFilterByCompany(core, rows);
}

QJsonArray jsonToArray(const QJsonObject& object)
{
    QJsonArray values;
    for (auto it = object.begin(); it != object.end(); ++it)
        values.append(it.value());
    return values;
}
