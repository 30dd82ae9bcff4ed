#include "core/core.h"
#include "core/texts/labels.h"
#include "screens/login/login_data_choices.h"
#include "screens/login/login_data_fixture.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

QStringList ids(const std::vector<ProfileEntry>& entries)
{
    QStringList result;
    for (const ProfileEntry& entry : entries)
        result.append(entry.id);
    return result;
}

constexpr int english = 0;
constexpr int bulgarian = 1;

TEST(LoginDataChoices, CompanyListsKeepRecordsOfTheCompanyOrOfAll)
{
    pugi::xml_document document;
    const pugi::xml_node data = loadLoginData(document);
    Platform platform;
    Core core(platform, nullptr);
    const auto of = [&core](const char* company) -> const Core& {
        core.user.company = QString::fromLatin1(company);
        return core;
    };
    EXPECT_EQ(ids(companyEntries(data)), (QStringList{"1", "2", "12"}));
    EXPECT_EQ(companyEntries(data).front().name, QStringLiteral("Алфа & Сие"));
    EXPECT_EQ(ids(storeEntries(of("2"), data)), (QStringList{"20", "30", "40"}));
    EXPECT_EQ(ids(productCategoryEntries(of("2"), data)), (QStringList{"2", "12"}));
    // The company filter tests the text of the ids, so companies 1 and 2 also see the records of company 12.
    EXPECT_EQ(ids(storeEntries(of("1"), data)), (QStringList{"10", "30", "40"}));
    EXPECT_EQ(storeName(data, "10"), QStringLiteral("Склад <Център>"));
}

TEST(LoginDataChoices, StorageLocationsOfTheStoreUnderView)
{
    pugi::xml_document document;
    const pugi::xml_node data = loadLoginData(document);
    EXPECT_EQ(ids(storageLocationEntries(data, "10", false)), (QStringList{"100", "101", "102"}));
    // Only the one named exactly like the salesperson, not the one differing in case.
    EXPECT_EQ(ids(storageLocationEntries(data, "10", true)), (QStringList{"100"}));
    EXPECT_TRUE(storageLocationEntries(data, "20", false).empty());
    EXPECT_TRUE(storageLocationEntries(data, "", false).empty());
    EXPECT_EQ(storageLocationName(data, "10", "102"), QStringLiteral("Рампа"));
    EXPECT_EQ(storageLocationName(data, "30", "102"), QString());
}

TEST(LoginDataChoices, AffiliatesByCompanyAndTheBuildsPointOfSaleRule)
{
    pugi::xml_document document;
    const pugi::xml_node data = loadLoginData(document);
    Platform platform;
    Core core(platform, nullptr);
    core.user.company = QStringLiteral("1");
    struct Case {
        AffiliateRule rule;
        QStringList offered;
    };
    const Case cases[] = {
        {{false, false, false}, {"a1", "a2", "a3"}},
        {{true, false, false}, {"a1", "a2", "a3"}},
        {{true, true, false}, {"a2"}},
        {{false, true, false}, {"a1", "a3"}},
        {{true, true, true}, {"a1", "a2", "a3"}},
        {{false, true, true}, {"a1", "a2", "a3"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ids(affiliateEntries(core, data, c.rule)), c.offered) << c.rule.pos << c.rule.n18 << c.rule.switch60;
}

TEST(LoginDataChoices, AffiliateNames)
{
    pugi::xml_document document;
    const pugi::xml_node data = loadLoginData(document);
    EXPECT_EQ(affiliateGetName(data, "", false, english), labelText(Label::NotSelectedMasculine, english));
    EXPECT_EQ(affiliateGetName(data, "", false, bulgarian), QStringLiteral("не е избран"));
    EXPECT_EQ(affiliateGetName(data, "missing", true, english), QString());
    EXPECT_EQ(affiliateGetName(data, "a2", false, english), QStringLiteral("Магазин"));
    EXPECT_EQ(affiliateGetName(data, "a2", true, english), QStringLiteral("POS | Магазин"));
    EXPECT_EQ(affiliateGetName(data, "a1", true, english), QStringLiteral("Офис"));
    EXPECT_FALSE(affiliateIsPos(data, "a2", false));
    EXPECT_TRUE(affiliateIsPos(data, "a2", true));
}

} // namespace
