/*
 * Shows past visits as a searchable list, opens one as a closed card, and checks the period filter
 * that requests them. The list and the card read the same loaded answer, which holds client,
 * object and result ids. Their names are looked up elsewhere, in the login answer and the results
 * table, so an unknown id has to be handled on each screen.
 */
#include "clients_fixture.h"
#include "core/state/periods.h"
#include "ui/lists/searchable_list.h"

namespace {

// Three visits: on site at a known client and object, off site at an object the login data no longer holds, and
// one with a note only whose results name an id the table does not know.
const char* visitsAnswer = R"(<data><vs>
  <v i="v1" d="2026-03-02 10:00:00" c="c1" o="o1" ots="true" sdt="2026-03-02 09:00:00" edt="2026-03-02 09:40:00" r="8,6"><n>Взе мостри</n></v>
  <v i="v2" d="2026-03-02 11:00:00" c="c2" o="gone" ots="false" sdt="2026-03-02 10:30:00" edt="2026-03-02 10:10:00" r="6,8"><n/></v>
  <v i="v3" d="2026-03-02 12:00:00" c="" o="" ots="false" sdt="2026-03-02 11:00:00" edt="2026-03-02 11:30:00" r="12,2"><n>Само бележка</n></v>
</vs></data>)";

struct VisitsHistory : ClientsFixture {
    void SetUp() override
    {
        ClientsFixture::SetUp();
        clock.setNow(QDateTime(QDate(2026, 3, 2), QTime(15, 0)));
        // Placed in the data control after the base setup, so the visits screen finds its rows
        // without a request being sent.
        core->dataControls[Operation::GetVisitsByPeriod].result.load_string(visitsAnswer);
    }
    QString card() const { return shownLines(named(QStringLiteral("closed_order/lines"))); }
};

TEST_F(VisitsHistory, RowsNameClientAndObjectAndTheSearchFindsTheOnSiteWord)
{
    go(Screen::Visits);
    ASSERT_EQ(searchableListShownCount(*core), 3);
    EXPECT_EQ(rowText(0), QStringLiteral("2026-03-02 10:00:00"));
    EXPECT_EQ(rowText(0, "sub_label"), QStringLiteral("рила оод, рила склад\non-site at the customer: yes"));
    // Names the login data does not hold stay empty on their side of the comma.
    EXPECT_EQ(rowText(1, "sub_label"), QStringLiteral("пирин ад, \non-site at the customer: no"));
    EXPECT_EQ(rowText(2, "sub_label"), QStringLiteral(", \non-site at the customer: no"));

    // Matches regardless of case, in the on-site line as well as in Cyrillic names and the
    // creation time. Just v1 says yes, and just v3 has 12:00 in its creation time.
    searchableListFilter(*core, QStringLiteral("yEs"));
    EXPECT_EQ(searchableListShownCount(*core), 1);
    searchableListFilter(*core, QStringLiteral("ПИРИН"));
    ASSERT_EQ(searchableListShownCount(*core), 1);
    // The first shown row still maps to index 1 of the full answer, so a filtered list keeps
    // pointing at the right visit.
    EXPECT_EQ(searchableListIndexAt(*core, 0), 1);
    searchableListFilter(*core, QStringLiteral("12:00"));
    EXPECT_EQ(searchableListShownCount(*core), 1);
}

// Here the order of the ids counts: 8,6 lists invoice payment before order and 6,8 the reverse,
// unlike the open visit, which sorts by table. In 12,2 the unknown 12 is skipped and 2 remains.
TEST_F(VisitsHistory, AFinishedVisitListsItsResultsInTheOrderSent)
{
    struct Case {
        int row;
        QString expected;
    };
    for (const Case& c : {
             Case{0,
                 QStringLiteral("Created on: 2026-03-02 10:00:00\nClient: Рила ООД\nObject: Рила склад\n"
                                "Begining: 2026-03-02 09:00:00\nEnd: 2026-03-02 09:40:00\nNote: Взе мостри\n"
                                "Result: \n- Invoice payment\n- Order")},
             Case{1,
                 QStringLiteral("Created on: 2026-03-02 11:00:00\nClient: Пирин АД\nObject: \n"
                                "Begining: 2026-03-02 10:30:00\nEnd: 2026-03-02 10:10:00\nNote: \n"
                                "Result: \n- Order\n- Invoice payment")},
             // An id the results table does not know is left out.
             Case{2,
                 QStringLiteral("Created on: 2026-03-02 12:00:00\nClient: \nObject: \n"
                                "Begining: 2026-03-02 11:00:00\nEnd: 2026-03-02 11:30:00\nNote: Само бележка\n"
                                "Result: \n- No need")},
         }) {
        SCOPED_TRACE(c.row);
        go(Screen::Visits);
        tapRow(row(c.row));
        settle();
        ASSERT_EQ(core->navigation.currentScreen, Screen::ClosedVisit);
        EXPECT_EQ(card(), c.expected);
        // Goes back to the list, which also proves that the card returns there and lets the next
        // case open another row.
        actionBarBack(*core);
        settle();
        EXPECT_EQ(core->navigation.currentScreen, Screen::Visits);
    }
}

TEST_F(VisitsHistory, TheFilterRefusesAStartAfterTheEndAndSendsADayPeriod)
{
    PeriodFilter& period = periodFilter(core->periods, PeriodReport::Visits);
    period.dateFrom = QDateTime(QDate(2026, 3, 3), QTime(0, 0));
    period.dateTo = QDateTime(QDate(2026, 3, 2), QTime(0, 0));
    go(Screen::VisitsFilters);
    tapBarIcon("set");
    EXPECT_EQ(dialogText(), messageInfo(Message::FilterDatesIncorrect));
    // No loading screen means that the refused period did not reach the server.
    EXPECT_EQ(loadingShown, 0);
    errorScreenRemove(*core);
    settle();

    // Equal dates are accepted and mean one day. The request carries both ends as dates without a
    // time, here 2026-03-02 twice.
    period.dateFrom = period.dateTo;
    go(Screen::VisitsFilters, ChangeType::None);
    tapBarIcon("set");
    EXPECT_EQ(loadingShown, 1);
    EXPECT_EQ(sent(Operation::GetVisitsByPeriod, "df"), QStringLiteral("2026-03-02"));
    EXPECT_EQ(sent(Operation::GetVisitsByPeriod, "dt"), QStringLiteral("2026-03-02"));
}

} // namespace
