// The client and object pickers: their tabs, order and search, and what a choice writes into the open document.
#include "core/tables/reference_tables.h"
#include "order_fixture.h"
#include "screens/order/client_pickers.h"
#include "screens/order/visit_today.h"
#include "translations/translations.h"
#include "ui/lists/search_bar.h"
#include "ui/theme.h"

#include <QUrlQuery>

namespace {

struct PickersTest : OrderFixture {
    // Looks for the icon by its "frame" property among the children of the row's right_icons item.
    // The result is null when the row or the icon is missing, so callers must allow for that.
    QQuickItem* icon(QQuickItem* item, const char* name) const
    {
        QQuickItem* holder = item ? child(item, u"right_icons") : nullptr;
        if (holder)
            for (QQuickItem* each : holder->childItems())
                if (each->property("frame").toString() == QLatin1String(name))
                    return each;
        return nullptr;
    }
    // Settles after the tap, because the tab slides in and the rows are final only when the slide
    // has ended.
    QStringList tabTexts(const char* tab)
    {
        tap(named(QString::fromLatin1(tab)));
        settle();
        return rowTexts();
    }
};

TEST(VisitToday, WeekdayAndWeekParity)
{
    // 2026-12-30 is a Wednesday (3) of ISO week 53: week + 1 is even, so `ew` decides.
    const QDate wednesday(2026, 12, 30);
    // This Sunday is still in ISO week 53, so both dates share the same week parity and only the
    // weekday differs.
    const QDate sunday(2027, 1, 3);
    // The distributor flag drops the week check: wd 3 with both week flags false is due on
    // Wednesday for a distributor. The weekday still counts, so wd 4 is not due. On Sunday wd 7
    // does not match but wd 0 does, and an object without wd is not due. The flags must read
    // "true"; a "1" does not count.
    struct Case {
        const char* object;
        QDate day;
        bool distributor;
        bool due;
    } cases[] = {
        {R"(<o wd="0" ew="true" ow="false"/>)", wednesday, false, true},
        {R"(<o wd="3" ew="true" ow="false"/>)", wednesday, false, true},
        {R"(<o wd="3" ew="false" ow="true"/>)", wednesday, false, false},
        {R"(<o wd="3" ew="1" ow="1"/>)", wednesday, false, false},
        {R"(<o wd="3" ew="false" ow="false"/>)", wednesday, true, true},
        {R"(<o wd="4" ew="true" ow="true"/>)", wednesday, true, false},
        {R"(<o wd="7" ew="true" ow="true"/>)", sunday, true, false},
        {R"(<o wd="0" ew="true" ow="true"/>)", sunday, true, true},
        {R"(<o ew="true" ow="true"/>)", wednesday, true, false},
    };
    for (const Case& c : cases) {
        pugi::xml_document doc;
        doc.load_string(c.object);
        // The object's XML is the failure message, as it is the only thing that tells the cases
        // apart.
        EXPECT_EQ(objectDueToday(doc.first_child(), c.day, c.distributor), c.due) << c.object;
    }
}

TEST(VisitToday, NamesSortByBulgarianCollationIgnoringCase)
{
    pugi::xml_document doc;
    doc.load_string(
        R"(<os><o n="Яна"/><o n="бор"/><o n="Бор"/><o n="ариана"/><o n="Zeta"/><o n="Ъгъл"/><o n="Шипка"/></os>)");
    std::vector<pugi::xml_node> records;
    // The nodes are only handles into doc, so sorting moves the handles and leaves the XML order
    // alone. The document must live as long as they do.
    for (pugi::xml_node o : doc.child("os").children("o"))
        records.push_back(o);
    sortByName(records);
    QStringList names;
    for (pugi::xml_node o : records)
        names << recordName(o);
    // Equal names apart from case stay next to each other, in their first order; Ъ sorts after Ш, as in Bulgarian.
    const int bor = static_cast<int>(names.indexOf(QStringLiteral("бор")));
    EXPECT_EQ(names.at(bor + 1), QStringLiteral("Бор"));
    EXPECT_LT(names.indexOf(QStringLiteral("ариана")), bor);
    EXPECT_LT(names.indexOf(QStringLiteral("Шипка")), names.indexOf(QStringLiteral("Ъгъл")));
    EXPECT_LT(names.indexOf(QStringLiteral("Ъгъл")), names.indexOf(QStringLiteral("Яна")));
}

TEST_F(PickersTest, ClientPickerTabsAndChoiceWithOneOrSeveralObjects)
{
    startOrder();
    openOrder(OrderType::Basket);
    // Set before the client is picked, so the test can tell a payment method that was kept (pm1)
    // from one brought by the object (pm2).
    core->documents.basket.paymentMethod = QStringLiteral("pm1");
    tapRow(rowNamed(QStringLiteral("client")));
    settle();
    ASSERT_EQ(core->navigation.currentScreen, Screen::Clients);
    // Visit today (Wednesday): the client with an every-day object and the one with a Wednesday object.
    EXPECT_EQ(rowTexts(), (QStringList{QStringLiteral("Яница ООД"), QStringLiteral("Арда ЕООД")}));
    tap(named(QStringLiteral("tabs/button_2")));
    settle();
    // All clients of the company, in the login data's order; the other company's client is not there.
    EXPECT_EQ(rowTexts(), (QStringList{QStringLiteral("Яница ООД"), QStringLiteral("Арда ЕООД")}));
    // The visible name does not contain 222, so the search must look at more of the record than
    // the row's label.
    searchableListFilter(*core, QStringLiteral("222"));
    EXPECT_EQ(rowTexts(), QStringList{QStringLiteral("Арда ЕООД")});
    // Rows keep their index from the unfiltered list. Арда ЕООД is second there, so it is still
    // row 1 while it is the only one shown.
    tapRow(row(1));
    settle();
    ASSERT_EQ(core->navigation.currentScreen, Screen::OpenOrder);
    // Two objects: none is chosen, and the payment method stays.
    EXPECT_EQ(core->documents.basket.client, QStringLiteral("c2"));
    EXPECT_EQ(core->documents.basket.clientObject, QString());
    EXPECT_EQ(core->documents.basket.paymentMethod, QStringLiteral("pm1"));

    tapRow(rowNamed(QStringLiteral("client")));
    settle();
    tapRow(row(0));
    settle();
    // One object: it comes with its payment method, delivery and payment days.
    EXPECT_EQ(core->documents.basket.client, QStringLiteral("c1"));
    EXPECT_EQ(core->documents.basket.clientObject, QStringLiteral("o1"));
    EXPECT_EQ(core->documents.basket.paymentMethod, QStringLiteral("pm2"));
    // The document stores the delivery as a number of days, not as a date. The row adds it to
    // today: 30 December plus 2 gives 1 January 2027.
    EXPECT_EQ(core->documents.basket.deliveryDate, QStringLiteral("2"));
    EXPECT_EQ(core->documents.basket.endDateForPayment, QStringLiteral("14"));
    // The header row shows its value in lower case, unlike the picker, where the same object reads
    // "Магазин Ямбол". The expected date below is lowered for the same reason.
    EXPECT_EQ(rowValue("object"), QStringLiteral("магазин ямбол"));
    // Today, 30 December, plus two days, in the month abbreviation of the current language.
    EXPECT_EQ(rowValue("deliveryDate"),
        (QStringLiteral("1 ") + Translations::read(MonthText::January, core->user.language) + QStringLiteral(" 2027"))
            .toLower());
}

TEST_F(PickersTest, ObjectPickerWithoutClientSortsAllObjectsAndSetsTheClient)
{
    startOrder();
    openOrder(OrderType::Offer);
    tapRow(rowNamed(QStringLiteral("object")));
    settle();
    ASSERT_EQ(core->navigation.currentScreen, Screen::ClientsObjects);
    EXPECT_EQ(rowTexts(), (QStringList{QStringLiteral("бизнес център"), QStringLiteral("Магазин Ямбол")}));
    tap(named(QStringLiteral("tabs/button_2")));
    settle();
    // The second tab adds the object that is not due today. Two names differ only in case, so the
    // sort leaves them side by side and the address line below must tell them apart.
    EXPECT_EQ(rowTexts(),
        (QStringList{
            QStringLiteral("бизнес център"), QStringLiteral("Бизнес Център"), QStringLiteral("Магазин Ямбол")}));
    EXPECT_EQ(rowText(0, "sub_label"), labelOf(*core, Label::NoAddressEntered).toLower());
    EXPECT_EQ(rowText(1, "sub_label"), QStringLiteral("бул. шипка 3"));
    tapRow(row(1));
    settle();
    // No client was chosen beforehand, so the object brings its own: o3 belongs to c2. Both go
    // into the offer, because that is the open kind, and the basket stays empty.
    EXPECT_EQ(core->documents.offer.clientObject, QStringLiteral("o3"));
    EXPECT_EQ(core->documents.offer.client, QStringLiteral("c2"));
    EXPECT_EQ(core->documents.offer.paymentMethod, QStringLiteral("pm1"));
    EXPECT_TRUE(core->documents.basket.client.isEmpty());
}

TEST_F(PickersTest, OffersClientLeavesTheOrdersDeliveryMethod)
{
    startOrder();
    // The custom properties are one set of rows in the core, not one per document, so a choice
    // made in an offer could reach the order's delivery method. The reference lets the test see
    // later changes to the row.
    CustomPropertyState& delivery = core->customProperties.rows[static_cast<int>(CustomProperty::MethodOfDelivery)];
    delivery.valueId = QStringLiteral("kept");
    openOrder(OrderType::Offer);
    tapRow(rowNamed(QStringLiteral("client")));
    settle();
    tapRow(row(0));
    settle();
    EXPECT_EQ(core->documents.offer.client, QStringLiteral("c1"));
    EXPECT_EQ(delivery.valueId, QStringLiteral("kept"));
    // The same clearing is run with the order as the open kind, and now the delivery method does
    // go. This shows that the value was kept above because of the kind, not because clearing skips
    // it.
    core->documents.orderType = OrderType::Basket;
    openOrderScreenClientClear(*core);
    EXPECT_TRUE(delivery.valueId.isEmpty());
}

TEST(VisitPlan, PlanOrderRepeatsAndLetterCase)
{
    pugi::xml_document data;
    // The ci attribute is the company. Client c2 holds one object of company 1 and one of company
    // 2, so the client passes the company filter while its x9 must not.
    data.load_string(R"(<cls>
      <c i="c1"><os><o i="a1" ci="1"/><o i="a2" ci="1"/></os></c>
      <c i="c2"><os><o i="b1" ci="1"/><o i="x9" ci="2"/></os></c></cls>)");
    pugi::xml_document plan;
    // Splits into "B1", "a1", " a2", "a2", "x9" and "A2". Letter case is ignored when ids are
    // matched, but blanks are not, so "A2" finds a2 and " a2" finds nothing.
    plan.load_string(R"(<data><vs><os>B1,a1, a2,a2,x9,A2</os></vs></data>)");
    const QStringList ids = visitPlanIds(plan);
    EXPECT_EQ(ids.size(), 6) << "split at every comma, blanks kept";
    std::vector<pugi::xml_node> clients;
    std::vector<pugi::xml_node> objects;
    // Collects the objects client by client, a1, a2, b1, so the plan's order (b1 first) differs
    // from the order of the data and the result shows which one wins.
    for (pugi::xml_node c : data.child("cls").children("c")) {
        clients.push_back(c);
        const std::vector<pugi::xml_node> own = companyObjectsOf(c, QStringLiteral("1"));
        objects.insert(objects.end(), own.begin(), own.end());
    }
    QStringList listed;
    for (pugi::xml_node o : objectsInPlan(objects, ids))
        listed << recordField(o, "i");
    // " a2" matches nothing; the other company's x9 is not listed.
    EXPECT_EQ(listed, (QStringList{"b1", "a1", "a2", "a2"}));
    listed.clear();
    for (pugi::xml_node c : clientsInPlan(clients, QStringLiteral("1"), ids))
        listed << recordField(c, "i");
    // A client is listed once for each plan entry that hits one of its objects: B1 gives c2, then
    // a1, a2 and A2 give c1 three times. The x9 entry does not add c2 again, as it is another
    // company's object.
    EXPECT_EQ(listed, (QStringList{"c2", "c1", "c1", "c1"}));
    // A plan without data gives no ids at all, not a single blank one.
    EXPECT_TRUE(visitPlanIds(pugi::xml_document()).isEmpty());
}

TEST_F(PickersTest, ServerPlanLoadsBeforeEachForwardOpeningButNotOnTheWayBackFromAnEdit)
{
    startOrder();
    switches(R"(<s i="63" v="1"/><s i="56" v="1"/><s i="58" v="1"/>)");
    QStringList loadedObjects;
    // Stands in for loading the edit screen and only notes the requested id. It writes to a local
    // list by reference, so it must not be called after the test body ends.
    core->hooks.editObjectScreenLoad = [&loadedObjects](const QString& id) { loadedObjects << id; };
    openOrder(OrderType::Basket);
    // Both pickers get this plan. O3 matches o3 of client c2 despite its case, o1 of client c1
    // comes twice, and " o2" with its blank and the unknown zz match nothing. That leaves three
    // rows: c2, c1, c1 as clients and o3, o1, o1 as objects.
    const char* plan = R"(<data><vs><os>O3,o1, o2,o1,zz</os></vs></data>)";

    tapRow(rowNamed(QStringLiteral("client")));
    settle();
    EXPECT_EQ(core->navigation.currentScreen, Screen::OpenOrder) << "the plan comes first";
    EXPECT_EQ(sentOperation(), Operation::GetObjectsToVisitByDate);
    answer(plan);
    ASSERT_EQ(core->navigation.currentScreen, Screen::Clients);
    EXPECT_EQ(rowTexts(),
        (QStringList{QStringLiteral("Арда ЕООД"), QStringLiteral("Яница ООД"), QStringLiteral("Яница ООД")}));
    tapIcon(icon(row(0), "edit"));
    settle();
    EXPECT_EQ(core->navigation.currentScreen, Screen::EditClient);
    EXPECT_EQ(core->clientAdmin.editClient2, QStringLiteral("c2"));
    // Leaving the edit screen raises a warning first, so Back alone does not return to the picker;
    // "ok" has to be tapped too.
    key(Qt::Key_Back);
    tap(child(core->dialogs.warningScreen, u"ok"));
    settle();
    ASSERT_EQ(core->navigation.currentScreen, Screen::Clients) << "back needs no new plan";
    key(Qt::Key_Back);

    // Opening a picker forward from the order asks for the plan again, even though one was loaded
    // a moment ago. The order screen stays up until the answer is in.
    tapRow(rowNamed(QStringLiteral("object")));
    settle();
    ASSERT_EQ(core->navigation.currentScreen, Screen::OpenOrder);
    answer(plan);
    ASSERT_EQ(core->navigation.currentScreen, Screen::ClientsObjects);
    // In plan order, not by name.
    EXPECT_EQ(rowTexts(),
        (QStringList{
            QStringLiteral("Бизнес Център"), QStringLiteral("Магазин Ямбол"), QStringLiteral("Магазин Ямбол")}));
    // The count is taken before the edit screen opens. If it is unchanged after coming back, the
    // loading note was not shown again and the plan was not waited for.
    const int shownBefore = loadingShown;
    tapIcon(icon(row(0), "edit"));
    settle();
    EXPECT_EQ(core->navigation.currentScreen, Screen::EditObject);
    EXPECT_EQ(loadedObjects, QStringList{QStringLiteral("o3")});
    key(Qt::Key_Back);
    tap(child(core->dialogs.warningScreen, u"ok"));
    settle();
    EXPECT_EQ(core->navigation.currentScreen, Screen::ClientsObjects);
    EXPECT_EQ(loadingShown, shownBefore);
    // The source stays the open order: a choice still goes into it.
    tapRow(row(1));
    settle();
    EXPECT_EQ(core->documents.basket.clientObject, QStringLiteral("o1"));
}

TEST_F(PickersTest, TabSlideKeepsTheObjectsSearchButClosesTheClientsSearch)
{
    startOrder();
    openOrder(OrderType::Basket);
    for (const Screen picker : {Screen::ClientsObjects, Screen::Clients}) {
        go(picker);
        settle();
        // The two queries are chosen so that a lost or kept filter changes the rows: "ЕООД"
        // matches one of the two clients, and "бизнес" matches two of the three objects.
        core->lists.searchQuery = picker == Screen::Clients ? QStringLiteral("ЕООД") : QStringLiteral("бизнес");
        searchShow(*core, false);
        searchableListSearch(*core);
        tap(named(QStringLiteral("tabs/button_2")));
        // Long enough to start the slide but not to finish it, so the waiting note can be seen and
        // the next tap falls inside the slide.
        clock.advance(300);
        EXPECT_NE(core->dialogs.pleaseWait, nullptr) << "the waiting note slides in";
        tap(named(QStringLiteral("tabs/button_1"))); // ignored while sliding
        settle();
        EXPECT_EQ(core->dialogs.pleaseWait, nullptr);
        // The line under button_2 shows that the tap on button_1 was dropped, not kept until the
        // slide was over.
        EXPECT_TRUE(child(named(QStringLiteral("tabs")), u"button_2/line")->isVisible());
        if (picker == Screen::ClientsObjects) {
            EXPECT_TRUE(searchIsShown(*core));
            EXPECT_EQ(rowTexts(), (QStringList{QStringLiteral("бизнес център"), QStringLiteral("Бизнес Център")}));
            // The query is noted together with the tab it now applies to, which must be the new
            // one.
            EXPECT_EQ(core->lists.searchQueryTab, QStringLiteral("button_2"));
        } else {
            EXPECT_FALSE(searchIsShown(*core));
            EXPECT_EQ(rowTexts().size(), 2) << "all clients, unfiltered";
        }
        key(Qt::Key_Back);
    }
}

TEST_F(PickersTest, MapSearchesCoordinatesElseTheAddressEncoded)
{
    startOrder();
    QList<QUrl> opened;
    core->hooks.openInBrowser = [&opened](const QUrl& address) { opened << address; };
    settings->mapSearchUrl = QStringLiteral("https://maps.example/");
    pugi::xml_node data = core->dataControls[Operation::Login].result.child("data");
    // Finds the first node anywhere under the login data whose id is o3, so the test need not know
    // which client holds it. The node is a handle, so writing through it changes the stored data
    // itself.
    pugi::xml_node withAddress = data.find_node(
        [](pugi::xml_node n) { return QLatin1String(n.attribute("i").value()) == QLatin1String("o3"); });
    // The address holds a space, &, #, ? and =. Put into the link as they are, & would end the
    // query value and # would start a fragment, so the map would search for "бул. Шипка 3 " only.
    withAddress.child("a").text() = "бул. Шипка 3 & 5#вход?x=1";
    pugi::xml_node withPosition = data.find_node(
        [](pugi::xml_node n) { return QLatin1String(n.attribute("i").value()) == QLatin1String("o1"); });
    withPosition.append_attribute("gla") = "42.48";
    withPosition.append_attribute("glo") = "26.5";
    openOrder(OrderType::Basket);
    go(Screen::ClientsObjects);
    tap(named(QStringLiteral("tabs/button_2")));
    settle();
    // In the sorted list row 1 is o3 with its address and row 2 is o1 with its coordinates, so the
    // links arrive in that order.
    for (int index : {1, 2})
        tapIcon(icon(row(index), "map"));
    // Stops the test here if a link is missing, because the checks below index into the list.
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(QUrlQuery(opened[0]).queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded),
        QStringLiteral("бул. Шипка 3 & 5#вход?x=1"));
    EXPECT_TRUE(opened[0].fragment().isEmpty());
    EXPECT_EQ(
        QUrlQuery(opened[1]).queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded), QStringLiteral("42.48, 26.5"));
    // The first object has neither coordinates nor an address. Nothing is opened, so the count
    // stays at 2 and the user gets a message.
    tapIcon(icon(row(0), "map"));
    EXPECT_EQ(opened.size(), 2);
    EXPECT_EQ(toastText(), labelOf(*core, Label::NoContactDetails));
}

TEST_F(PickersTest, UnpaidInvoicesFilterTakesItsOwnChoiceWithSelectAll)
{
    startOrder();
    switches(R"(<s i="8" v="1"/>)");
    // An object of the company under a client that the company does not list is still offered.
    pugi::xml_node foreign = core->dataControls[Operation::Login].result.child("data").find_node(
        [](pugi::xml_node n) { return QLatin1String(n.attribute("i").value()) == QLatin1String("c3"); });
    pugi::xml_node shared = foreign.child("os").append_child("o");
    shared.append_attribute("i") = "o6";
    // The object itself carries company 1, which is what makes it count for this company although
    // its client does not.
    shared.append_attribute("ci") = "1";
    shared.append_child("n").text() = "Общ обект";
    // The new object was added to the tree after the login data had been indexed, so the index is
    // built again before a picker uses it.
    loginDataIndex(*core);
    ViewedRecords& records = core->records;
    // The client whose debts were asked for last stays until the filter searches again.
    records.unpaidInvoicesClient = QStringLiteral("asked");
    go(Screen::UnpaidInvoicesByClientFilter);

    go(Screen::Clients);
    settle();
    // value(0) gives an empty string for an empty list, so a missing row fails the check and does
    // not stop the program.
    EXPECT_EQ(rowTexts().value(0), labelOf(*core, Label::SelectAll));
    tapRow(row(0));
    settle();
    EXPECT_EQ(records.paymentClient, QStringLiteral("all"));
    EXPECT_EQ(records.paymentClientObject, QStringLiteral("all"));

    go(Screen::Clients);
    settle();
    // "Select all" takes row 0, so the first client is row 1 here.
    tapRow(row(1)); // Яница ООД, one object
    settle();
    EXPECT_EQ(records.paymentClient, QStringLiteral("c1"));
    EXPECT_EQ(records.paymentClientObject, QStringLiteral("o1"));

    // The chosen client narrows the objects; "Select all" heads them.
    go(Screen::ClientsObjects);
    EXPECT_EQ(
        tabTexts("tabs/button_2"), (QStringList{labelOf(*core, Label::SelectAll), QStringLiteral("Магазин Ямбол")}));
    // "Select all" among the objects also resets the client: c1 was chosen before, and both fields
    // end up as "all".
    tapRow(row(0));
    settle();
    EXPECT_EQ(records.paymentClient, QStringLiteral("all"));
    EXPECT_EQ(records.paymentClientObject, QStringLiteral("all"));

    // "All" narrows nothing: every object of the company, whichever client holds it.
    go(Screen::ClientsObjects);
    EXPECT_EQ(tabTexts("tabs/button_2"),
        (QStringList{labelOf(*core, Label::SelectAll), QStringLiteral("бизнес център"), QStringLiteral("Бизнес Център"),
            QStringLiteral("Магазин Ямбол"), QStringLiteral("Общ обект")}));
    // A search filters the objects under "Select all", which stays at the head while any object is left. With the
    // edit icon switched on, only object rows offer it, whichever data a recycled row showed before.
    switches(R"(<s i="8" v="1"/><s i="56" v="1"/>)");
    // The switches changed while the picker was open, so the screen is rebuilt to give its rows
    // the new icons.
    changeScreenRebuild(*core);
    settle();
    const QString all = labelOf(*core, Label::SelectAll);
    const struct {
        const char* query;
        QStringList rows;
    } searches[] = {
        {"център", {all, QStringLiteral("бизнес център"), QStringLiteral("Бизнес Център")}},
        {"ямбол", {all, QStringLiteral("Магазин Ямбол")}},
        {"няма такъв", {}},
        {"",
            {all, QStringLiteral("бизнес център"), QStringLiteral("Бизнес Център"), QStringLiteral("Магазин Ямбол"),
                QStringLiteral("Общ обект")}},
    };
    // The queries run one after another on the same list, so rows are reused between them. The
    // last one is empty and brings back the whole list, which the tap after the loop relies on.
    for (const auto& search : searches) {
        searchableListFilter(*core, QString::fromUtf8(search.query));
        EXPECT_EQ(rowTexts(), search.rows) << search.query;
        if (search.rows.isEmpty()) {
            EXPECT_TRUE(
                uitest::textsUnder(core->navigation.currentScrollContainer).contains(labelOf(*core, Label::NoResults)));
        }
        // With no match "Select all" goes too and there is no row to ask for an icon, so this
        // check needs at least one object below the head.
        if (search.rows.size() > 1) {
            // Turns a place in the filtered list into the row's own index before looking it up.
            // For "ямбол", place 1 is Магазин Ямбол, which has index 3 in the full list. An absent
            // icon and a hidden one both count as not offered.
            auto edit = [this](int position) {
                QQuickItem* shown = icon(row(searchableListIndexAt(*core, position)), "edit");
                return shown && shown->isVisible();
            };
            EXPECT_FALSE(edit(0)) << search.query;
            EXPECT_TRUE(edit(1)) << search.query;
        }
    }
    // Index 4 is the shared object, after "Select all" and three others. It brings its client c3,
    // although that client is not in the company's own list.
    tapRow(row(4));
    settle();
    EXPECT_EQ(records.paymentClient, QStringLiteral("c3"));
    EXPECT_EQ(records.paymentClientObject, QStringLiteral("o6"));
    EXPECT_EQ(records.unpaidInvoicesClient, QStringLiteral("asked"));
    EXPECT_EQ(core->navigation.currentScreen, Screen::UnpaidInvoicesByClientFilter);
}

} // namespace
