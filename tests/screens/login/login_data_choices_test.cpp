/*
 * Loads the sample login answer into a fresh Core and checks which companies, stores, categories,
 * storage locations and affiliates the pickers would offer, and under what names. Most checks
 * reduce the entries to their ids and compare them as ordered lists. The company filter reads the
 * user's company from the shared Core, so a test sets it through of() at or before the call, and
 * it stays set for the calls that follow.
 */
#include "core/core.h"
#include "core/settings/deployment_settings.h"
#include "core/texts/labels.h"
#include "screens/login/login_data_choices.h"
#include "screens/login/login_data_fixture.h"
#include "server/login_data.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// The order is kept, so a comparison fails on a changed order as well as on a wrong member.
QStringList ids(const std::vector<ProfileEntry>& entries)
{
    QStringList result;
    for (const ProfileEntry& entry : entries)
        result.append(entry.id);
    return result;
}

constexpr int english = 0;
constexpr int bulgarian = 1;

// The declaration order matters: Core is built from platform and settings, so they come first and
// are destroyed after it. The node in data owns nothing and is good as long as the answer parsed
// in core stays loaded.
struct LoginDataChoices : ::testing::Test {
    Platform platform;
    std::shared_ptr<DeploymentSettings> settings = std::make_shared<DeploymentSettings>();
    Core core{platform, settings};
    pugi::xml_node data;

    void SetUp() override
    {
        core.dataControls[Operation::Login].result.load_string(loginDataFixture);
        loginDataIndex(core);
        data = loginData(core);
    }
    const Core& of(const char* company)
    {
        core.user.company = QString::fromLatin1(company);
        return core;
    }
};

TEST_F(LoginDataChoices, CompanyListsKeepRecordsOfTheCompanyOrOfAll)
{
    EXPECT_EQ(ids(companyEntries(data)), (QStringList{"1", "2", "12"}));
    EXPECT_EQ(companyEntries(data).front().name, QStringLiteral("Алфа & Сие"));
    // Company 2 gets its own store 20, store 30 with an empty company and store 40 of company 12;
    // store 10 of company 1 drops out.
    EXPECT_EQ(ids(storeEntries(of("2"), data)), (QStringList{"20", "30", "40"}));
    EXPECT_EQ(ids(productCategoryEntries(of("2"), data)), (QStringList{"2", "12"}));
    // The company filter tests the text of the ids, so companies 1 and 2 also see the records of company 12.
    EXPECT_EQ(ids(storeEntries(of("1"), data)), (QStringList{"10", "30", "40"}));
    EXPECT_EQ(storeName(core, "10"), QStringLiteral("Склад <Център>"));
    EXPECT_EQ(companyName(core, "12"), QStringLiteral("Гама"));
    // Names are looked up whatever the user's company is: it is still 1 here, yet 12 was found. An
    // empty id gives an empty name.
    EXPECT_EQ(companyName(core, ""), QString());
}

TEST_F(LoginDataChoices, StorageLocationsOfTheStoreUnderView)
{
    EXPECT_EQ(ids(storageLocationEntries(core, "10", false)), (QStringList{"100", "101", "102"}));
    // Only the one named exactly like the salesperson, not the one differing in case.
    EXPECT_EQ(ids(storageLocationEntries(core, "10", true)), (QStringList{"100"}));
    EXPECT_TRUE(storageLocationEntries(core, "20", false).empty());
    EXPECT_TRUE(storageLocationEntries(core, "", false).empty());
    EXPECT_EQ(storageLocationName(core, "10", "102"), QStringLiteral("Рампа"));
    // Location 102 exists, but under store 10, so asking for it in store 30 finds nothing.
    EXPECT_EQ(storageLocationName(core, "30", "102"), QString());
}

TEST_F(LoginDataChoices, AffiliatesByCompanyAndTheBuildsPointOfSaleRule)
{
    of("1");
    struct Case {
        AffiliateRule rule;
        QStringList offered;
    };
    // The second flag turns the filter on, the first picks the side and the third lifts the
    // filter. With true, true, false just a2 remains, the one marked as point of sale; with false,
    // true, false the other two do. a4 belongs to company 2 and appears in no case.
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

TEST_F(LoginDataChoices, AffiliateNames)
{
    core.user.language = english;
    EXPECT_EQ(affiliateGetName(core, ""), labelText(Label::NotSelectedMasculine, english));
    EXPECT_EQ(affiliateGetName(core, "a2"), QStringLiteral("Магазин"));
    EXPECT_FALSE(affiliateIsPos(core, "a2"));
    // Core shares this settings object, so the change reaches it without a rebuild. From here a2
    // counts as a point of sale and gets the prefix, while an unknown id gives an empty name
    // instead of the "not selected" text.
    settings->pos = true;
    EXPECT_EQ(affiliateGetName(core, "missing"), QString());
    EXPECT_EQ(affiliateGetName(core, "a2"), QStringLiteral("POS | Магазин"));
    EXPECT_EQ(affiliateGetName(core, "a1"), QStringLiteral("Офис"));
    EXPECT_TRUE(affiliateIsPos(core, "a2"));
    core.user.language = bulgarian;
    EXPECT_EQ(affiliateGetName(core, ""), QStringLiteral("не е избран"));
}

} // namespace
