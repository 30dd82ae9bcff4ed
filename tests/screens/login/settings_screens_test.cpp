/*
 * Drives the menu, the settings screen and its pickers through real clicks, with the sample login
 * answer loaded and a complete profile of company 1. The usual path is go() to a picker, a tap on
 * a row's control, the "set" icon and then a look at the user's values and the screen it led back
 * to. Alerts are held in a list, so a test decides when their button is pressed. Values put
 * straight into Core show up once a screen is built again, which go() with ChangeType::None does
 * in place.
 */
#include "screens/login/login_area_fixture.h"
#include "server/settings_store.h"
#include "ui/dialogs.h"

namespace {

constexpr int english = 0;

struct SettingsScreens : LoginAreaFixture {
    std::vector<std::function<void()>> alerts;

    void SetUp() override
    {
        LoginAreaFixture::SetUp();
        // Core is made here, so the profile and the hooks must be set after this line. The ids
        // chosen below exist in the sample answer, so the permission check finds nothing revoked
        // unless a test changes them.
        start();
        core->user.language = english;
        core->user.company = QStringLiteral("1");
        core->user.store = QStringLiteral("10");
        core->user.storageLocation = QStringLiteral("102");
        core->user.affiliate = QStringLiteral("a1");
        // The checks that end every screen change, as the application runs them.
        core->uiHooks.changeScreenCompleteChecks = [this] {
            if (!sharedObjectNewUser(*core))
                sharedObjectPermissionsChanged(*core);
        };
        // Nothing is drawn: the button's action is stored, and a test calls it to close the alert.
        core->hooks.showAlert
            = [this](const Markup&, std::function<void()> onButton) { alerts.push_back(std::move(onButton)); };
    }

    // Chooses the row showing `shown` in the shown picker and confirms it.
    void choose(const QString& shown)
    {
        const QStringList texts = rowTexts();
        // This is a position among the shown rows, while row() takes a data index, so it is
        // translated before use. A text that is not found ends the helper with the list of texts
        // in the message.
        const int index = static_cast<int>(texts.indexOf(shown));
        ASSERT_GE(index, 0) << shown.toStdString() << " not in " << texts.join(", ").toStdString();
        tapControl(row(searchableListIndexAt(*core, index)));
        tapBarIcon("set");
        settle();
    }

    // Adds a line to the basket with its own store and storage location, for tests of whether the
    // lines follow a change of store.
    void addOrderLine(const char* store, const char* location)
    {
        pugi::xml_node line = DocumentItemsView(core->documents.basket.items).productLines().append_child("p");
        line.append_attribute("s").set_value(store);
        line.append_attribute("sl").set_value(location);
    }
};

TEST_F(SettingsScreens, MenuShowsWhatTheAccountAllows)
{
    // With these switches on, payment, offer, clients, visit and messages are left out of the
    // list.
    switches(R"(<s i="21" v="1"/><s i="46" v="1"/><s i="52" v="1"/>)");
    go(Screen::Menu);
    EXPECT_EQ(
        rowTexts(), (QStringList{"Order", "Reports", "Drafts", "Warehouse", "Settings", "Help", "Logout", "Exit"}));

    switches("");
    // The menu is already open; None builds it again so that the changed switches count.
    go(Screen::Menu, ChangeType::None);
    EXPECT_EQ(rowTexts(),
        (QStringList{"Order", "Payment", "Offer", "Client and object", "Visit", "Reports", "Drafts", "Warehouse",
            "Messages", "Settings", "Help", "Logout", "Exit"}));
    // Index 2 is the offer, which is listed but locked without its permission, so a tap gives a
    // toast.
    tapRow(row(2));
    EXPECT_EQ(toastText(), text(Label::FeatureNotAvailableForYou));

    // The user icon leads to the settings.
    tapBarIcon("user");
    settle();
    EXPECT_EQ(core->navigation.currentScreen, Screen::User);
}

TEST_F(SettingsScreens, EveryMenuEntryKeepsItsOwnIconWhenTheMenuIsLongerThanTheScreen)
{
    // In point-of-sale mode the fourteen entries run past the bottom of the screen.
    settings->pos = true;
    switches("");
    go(Screen::Menu);
    const QStringList icons = {"order", "payment", "offer", "add_client_and_object", "visit", "reports", "drafts",
        "warehouse", "notifications", "print", "settings", "help", "logout", "delete"};
    ASSERT_EQ(searchableListShownCount(*core), icons.size());
    // At 153 for each row the fourteen entries take 2142. If they fitted the view, the test would
    // say nothing about rows below its edge.
    ASSERT_GT(icons.size() * 153.0, scrollViewportHeight(*core));
    // Nothing is scrolled here, so the rows below the edge must be built and carry their icon from
    // the start.
    for (int i = 0; i < icons.size(); ++i) {
        QQuickItem* entry = row(searchableListIndexAt(*core, i));
        ASSERT_TRUE(entry) << "entry " << i << " is built";
        QQuickItem* icon = rowIcon(entry, false, 0);
        ASSERT_TRUE(icon) << i;
        EXPECT_EQ(icon->property("frame").toString(), icons[i])
            << rowText(searchableListIndexAt(*core, i)).toStdString();
    }
}

TEST_F(SettingsScreens, RevokedProfileLocksTheMenuOnceTheAlertIsClosed)
{
    // The login answer no longer lists the chosen store; the menu is built before the check finds out.
    core->user.store = QStringLiteral("99");
    // Asks for the permission check, which the hook set in SetUp runs at the end of the screen
    // change.
    core->session.checkPermissions = true;
    go(Screen::Menu);
    // Store 99 is not in the answer, so the choice is cleared and one alert is raised.
    EXPECT_EQ(core->user.store, QString());
    ASSERT_EQ(alerts.size(), 1u);

    // Presses the alert's button. The menu that follows knows the profile is incomplete, so the
    // order entry asks for it and does not open.
    alerts.front()();
    settle();
    EXPECT_EQ(core->navigation.currentScreen, Screen::Menu);
    tapRow(row(0));
    EXPECT_EQ(toastText(), text(Label::PleaseSelectCompanyWarehouseAffiliate));
    EXPECT_EQ(core->navigation.currentScreen, Screen::Menu);
}

TEST_F(SettingsScreens, EveryCompanyChangeDropsTheFormerCompanysStoreAndAffiliate)
{
    go(Screen::Menu);
    go(Screen::User);
    // Round 0 goes from company 1 to 2 and round 1 back to 1. One round would not show that the
    // store and affiliate are dropped again on a later change.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Cleared so that the size below counts the alerts of this round alone.
        alerts.clear();
        go(Screen::Company);
        choose(round == 0 ? QStringLiteral("Бета") : QStringLiteral("Алфа & Сие"));
        EXPECT_EQ(core->navigation.currentScreen, Screen::User);
        EXPECT_EQ(core->user.company, round == 0 ? QStringLiteral("2") : QStringLiteral("1"));
        EXPECT_EQ(core->user.store, QString());
        EXPECT_EQ(core->user.affiliate, QString());
        EXPECT_EQ(alerts.size(), 1u);
        // Choices of the new company, made before the next change.
        core->user.store = round == 0 ? QStringLiteral("20") : QStringLiteral("10");
        core->user.affiliate = round == 0 ? QStringLiteral("a4") : QStringLiteral("a1");
    }
}

TEST_F(SettingsScreens, SettingsRowsShowTheChoicesInLowerCaseAndNeedACompany)
{
    go(Screen::Menu);
    go(Screen::User);
    // Row texts are markup, so they are turned into plain text before comparing; otherwise the "&"
    // and "<" in the names would appear as entities. A missing row or label gives an empty text.
    const auto sub = [this](const char* name) {
        QQuickItem* item = rowNamed(QString::fromLatin1(name));
        QQuickItem* field = item ? child(item, u"sub_label") : nullptr;
        return field ? Markup::raw(field->property("text").toString()).plainText() : QString();
    };
    EXPECT_EQ(sub("company"), QStringLiteral("алфа & сие"));
    // The store and its storage location share one row, joined by " | ".
    EXPECT_EQ(sub("store"), QStringLiteral("склад <център> | рампа"));
    EXPECT_EQ(sub("affiliate"), QStringLiteral("офис"));
    EXPECT_EQ(sub("language"), QStringLiteral("english"));
    EXPECT_EQ(sub("ui_theme"), QStringLiteral("dark"));
    EXPECT_EQ(sub("version"), QStringLiteral("1.3.56"));

    // The company alone is cleared. The store row still shows its old choice, but a tap on it is
    // refused until a company is chosen, while the company row stays open.
    core->user.company = QString();
    go(Screen::User, ChangeType::None);
    EXPECT_EQ(sub("company"), text(Label::NotSelectedFeminine));
    EXPECT_EQ(sub("store"), QStringLiteral("склад <център> | рампа"));
    tapRow(rowNamed(QStringLiteral("store")));
    EXPECT_EQ(toastText(), text(Label::PleaseSelectCompanyWarehouseAffiliate));
    settle();
    EXPECT_EQ(core->navigation.currentScreen, Screen::User);
    tapRow(rowNamed(QStringLiteral("company")));
    settle();
    EXPECT_EQ(core->navigation.currentScreen, Screen::Company);
}

TEST_F(SettingsScreens, CategoriesTickWholeIdsAndKeepListOrder)
{
    // Chosen before the picker is built. The id "12" contains "1", so a comparison by text would
    // tick the first row too.
    core->user.productsCategories = QStringLiteral("12");
    go(Screen::Menu);
    go(Screen::User);
    go(Screen::ProductsCategories);
    // Category 2 belongs to company 2 and is not offered to company 1; category 12 belongs to all.
    EXPECT_EQ(rowTexts(), (QStringList{"Напитки", "Други"}));
    EXPECT_FALSE(rowControlSelected(row(0)));
    EXPECT_TRUE(rowControlSelected(row(1)));
    tapControl(row(0));
    tapBarIcon("set");
    settle();
    // The ids follow the list and not the order of ticking: 1 was added last but comes first.
    EXPECT_EQ(core->user.productsCategories, QStringLiteral("1,12"));
    EXPECT_EQ(core->navigation.currentScreen, Screen::User);
}

TEST_F(SettingsScreens, StoreChangeAsksWhetherTheOrderLinesFollow)
{
    core->user.company = QStringLiteral("2");
    core->user.store = QStringLiteral("20");
    core->user.storageLocation.clear();
    // The line matches the current store 20 without a location, so a later change of store
    // concerns it.
    addOrderLine("20", "");
    go(Screen::Menu);
    go(Screen::User);
    go(Screen::Store);
    EXPECT_EQ(rowTexts(), (QStringList{"Склад Бета", "Общ склад", "Склад Гама"}));
    EXPECT_TRUE(rowControlSelected(row(0)));

    // The next icon shows the store's storage locations, "without" first.
    tapIcon(rowIcon(row(1), true, 1));
    settle();
    EXPECT_EQ(core->navigation.currentScreen, Screen::StorageLocations);
    EXPECT_EQ(rowTexts(), (QStringList{text(Label::WithoutStorageLocation), "Рафт"}));
    // The user has no storage location, yet "without" is not ticked: the list belongs to store 30,
    // while the chosen store is still 20.
    EXPECT_FALSE(rowControlSelected(row(0)));
    tapControl(row(1));
    tapBarIcon("set");
    settle();
    // Because the order has lines, "set" leads to a question. Its "ok" moves the line to the new
    // store and location as well.
    ASSERT_TRUE(core->dialogs.warningScreen);
    tap(child(core->dialogs.warningScreen, u"ok"));
    settle();
    EXPECT_EQ(core->user.store, QStringLiteral("30"));
    EXPECT_EQ(core->user.storageLocation, QStringLiteral("300"));
    // This node refers to the line in the basket itself, so the checks further down read its
    // current values.
    const pugi::xml_node line = DocumentItemsView(core->documents.basket.items).productLines().child("p");
    EXPECT_STREQ(line.attribute("s").value(), "30");
    EXPECT_STREQ(line.attribute("sl").value(), "300");
    // Back on the store picker, built again with the new store chosen.
    EXPECT_EQ(core->navigation.currentScreen, Screen::Store);
    EXPECT_TRUE(rowControlSelected(row(1)));

    // "Without storage location" is a choice of its own.
    tapIcon(rowIcon(row(1), true, 1));
    settle();
    // Location 300 is now the chosen one of the chosen store, so its row is ticked this time.
    EXPECT_TRUE(rowControlSelected(row(1)));
    tapControl(row(0));
    tapBarIcon("set");
    settle();
    // Cancel answers for the order lines alone: the profile still takes the new choice, and the
    // line keeps location 300.
    tap(child(core->dialogs.warningScreen, u"cancel"));
    settle();
    EXPECT_EQ(core->user.storageLocation, QString());
    EXPECT_STREQ(line.attribute("sl").value(), "300");
}

TEST_F(SettingsScreens, ThemeAndLanguageChoices)
{
    go(Screen::Menu);
    go(Screen::User);
    go(Screen::UiTheme);
    EXPECT_EQ(rowTexts(), (QStringList{"Dark", "Light"}));
    choose(QStringLiteral("Light"));
    // The stored value is the row's place in the table, counted from zero.
    EXPECT_EQ(core->user.uiTheme, 1);
    EXPECT_EQ(core->navigation.currentScreen, Screen::User);

    go(Screen::Language);
    EXPECT_EQ(rowTexts(), (QStringList{"English", "Български"}));
    // Cleared so that the check below counts what the language choice starts.
    loadingShown = 0;
    choose(QStringLiteral("Български"));
    // The login data is asked for again in the new language; its answer leads back to the settings.
    EXPECT_EQ(core->user.language, 1);
    EXPECT_EQ(loadingShown, 1);
    EXPECT_EQ(sentOperation(), Operation::Login);
    EXPECT_EQ(core->navigation.nextScreen, Screen::User);
    EXPECT_EQ(core->navigation.changeScreenType, ChangeType::Backward);
    // No answer comes in the test, so the picker stays open, with the way back already set.
    EXPECT_EQ(core->navigation.currentScreen, Screen::Language);
}

TEST_F(SettingsScreens, ThemePrinterAndAvailabilityChoicesRedrawTheDimmingOverlay)
{
    go(Screen::Menu);
    go(Screen::User);
    struct Case {
        Screen picker;
        const char* choice;
    };
    // Each choice differs from the default setting and must lead back to the settings with a newly
    // drawn overlay.
    for (const Case& c : {Case{Screen::UiTheme, "Light"}, Case{Screen::Printer, "Datecs - DPP-350"},
             Case{Screen::GetAvailableQuantities, "Free"}}) {
        go(c.picker);
        // This pointer turns null when the item is deleted. The check below therefore accepts an
        // overlay that is deleted as well as one just taken out of its parent.
        const QPointer<QQuickItem> before = child(core->layers.overlayContainer, u"overlay");
        ASSERT_TRUE(before) << c.choice;
        choose(QString::fromLatin1(c.choice));
        EXPECT_TRUE(!before || !before->parentItem()) << c.choice << ": the old overlay is gone";
        EXPECT_TRUE(child(core->layers.overlayContainer, u"overlay")) << c.choice;
        EXPECT_EQ(core->navigation.currentScreen, Screen::User) << c.choice;
    }
}

TEST_F(SettingsScreens, FixedTablePickersSetTheirSettingOrLeaveItOnBack)
{
    go(Screen::Menu);
    go(Screen::User);
    go(Screen::Printers);
    tapRow(rowNamed(QStringLiteral("non_fiscal")));
    settle();
    EXPECT_EQ(core->navigation.currentScreen, Screen::Printer);
    choose(QStringLiteral("Datecs - DPP-350"));
    EXPECT_EQ(core->user.printer, 1);
    // The picker was opened from the printers screen, so it leads back there and not to the
    // settings.
    EXPECT_EQ(core->navigation.currentScreen, Screen::Printers);

    actionBarBack(*core);
    settle();
    go(Screen::GetAvailableQuantities);
    EXPECT_EQ(rowTexts(), (QStringList{"Off", "Free", "Available"}));
    // The tick is made but not confirmed with "set"; going back drops it and the setting stays 0.
    tapControl(row(2));
    actionBarBack(*core);
    settle();
    EXPECT_EQ(core->user.getAvailableQuantities, 0);
    go(Screen::GetAvailableQuantities);
    choose(QStringLiteral("Available"));
    EXPECT_EQ(core->user.getAvailableQuantities, 2);
    // Looked up after the picker has closed, so this is the settings row with the new value in its
    // lower-case text.
    QQuickItem* availability = rowNamed(QStringLiteral("get_available_quantities"));
    ASSERT_NE(availability, nullptr);
    EXPECT_EQ(Markup::raw(child(availability, u"sub_label")->property("text").toString()).plainText(),
        QStringLiteral("available"));

    // A stored value that no row of the table shows: "set" keeps it and leaves, with no toast.
    core->user.getAvailableQuantities = 7;
    // The table has rows for 0, 1 and 2, so 7 leaves all of them unticked.
    go(Screen::GetAvailableQuantities);
    tapBarIcon("set");
    EXPECT_TRUE(toastText().isEmpty());
    settle();
    EXPECT_EQ(core->navigation.currentScreen, Screen::User);
    EXPECT_EQ(core->user.getAvailableQuantities, 7);
}

TEST_F(SettingsScreens, CutCaptionsOfTheSettingsRowsOfferTheirInfoIcon)
{
    // Set before the screens are built. In Bulgarian the availability caption is too long for its
    // row.
    core->user.language = 1;
    go(Screen::Menu);
    go(Screen::User);
    QQuickItem* availability = rowNamed(QStringLiteral("get_available_quantities"));
    ASSERT_NE(availability, nullptr);
    QQuickItem* info = rowIcon(availability, true, 0);
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->isVisible());
    // The icon's toast gives the caption in full.
    tapIcon(info);
    EXPECT_EQ(toastText(), text(Label::ShowAvailabilityOnSelect));
    QQuickItem* version = rowNamed(QStringLiteral("version"));
    ASSERT_NE(version, nullptr);
    // The version row has the icon too, but it stays hidden because its caption fits.
    EXPECT_FALSE(rowIcon(version, true, 0)->isVisible());
}

TEST_F(SettingsScreens, CheckboxesSwitchCacheErrorReportingAndTheMonitor)
{
    go(Screen::Menu);
    go(Screen::User);
    // A failed assert in here leaves the lambda but not the test, so the checks after the call
    // still run.
    const auto toggle = [this](const char* name) {
        QQuickItem* item = rowNamed(QString::fromLatin1(name));
        ASSERT_NE(item, nullptr);
        // The click goes to a point in the window, so a row below the edge must first be scrolled
        // into view and the movement must end.
        scrollIntoView(*core, item->y(), item->height());
        settle();
        tap(rowControl(item));
    };
    toggle("cache");
    // The cache and error reporting start switched on, so the first tap turns them off.
    EXPECT_FALSE(core->session.cache);
    toggle("error_reporting");
    EXPECT_FALSE(core->user.errorReporting);
    toggle("error_reporting");
    EXPECT_TRUE(core->user.errorReporting);
    toggle("stats");
    EXPECT_TRUE(core->user.stats);
    ASSERT_TRUE(core->dialogs.statsScreen);
    EXPECT_TRUE(core->dialogs.statsScreen->isVisible());
    toggle("stats");
    // Switching the monitor off hides its screen and keeps the item, which is still read here.
    EXPECT_FALSE(core->dialogs.statsScreen->isVisible());
}

} // namespace
