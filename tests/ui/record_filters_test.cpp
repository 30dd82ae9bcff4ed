/*
 * Runs the company filter over five small records for several stored companies and compares the
 * ids kept, in document order. An empty `ci` (record 2) and a missing one (record 4) both mean
 * every company, so both ids stand in all the expected lists.
 */
#include "core/core.h"
#include "platform/platform.h"
#include "ui/record_filters.h"

#include <gtest/gtest.h>

TEST(RecordFilters, CompanyFilterKeepsTheCompanysRecordsAndThoseOfEveryCompany)
{
    pugi::xml_document doc;
    doc.load_string(
        R"(<afs><af i="1" ci="3"/><af i="2" ci=""/><af i="3" ci="4,13"/><af i="4"/><af i="5" ci="5"/></afs>)");
    Platform platform;
    Core core(platform, nullptr);
    struct Case {
        // A null string and no value are separate cases, yet both must leave the list unfiltered.
        std::optional<QString> company;
        QStringList kept;
    };
    // The test is on the text of `ci`, so company 3 also matches the list that holds 13.
    for (const Case& c : std::vector<Case>{
             {QStringLiteral("3"), {"1", "2", "3", "4"}},
             {QStringLiteral("5"), {"2", "4", "5"}},
             {QString(), {"1", "2", "3", "4", "5"}},
             {std::nullopt, {"1", "2", "3", "4", "5"}},
         }) {
        core.user.company = c.company;
        QStringList kept;
        for (pugi::xml_node row : xmlFilterByCompany(core, doc.child("afs"), "af"))
            kept << row.attribute("i").value();
        EXPECT_EQ(kept, c.kept) << c.company.value_or("none").toStdString();
    }
}
