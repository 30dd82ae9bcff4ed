// The messages menu's counts, the wage statement's text block and the margin rows, against texts written out by hand.
#include "languages/languages.h"
#include "screens/reports/margin_screen.h"
#include "screens/reports/notices_screens.h"
#include "screens/reports/notifications_menu.h"
#include "screens/reports/salary_statements.h"
#include "server/requests/request_fixture.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <pugixml.hpp>

namespace {

// Checks functions that turn XML attributes into display texts. Each test parses a small document,
// passes a node on and compares the outcome with literal strings. Statements come back as
// SummaryLine records, which lines() flattens so that order, blank lines and left-out rows can be
// compared in one go. Notices also need a Core, because the store's name is looked up in the login
// answer.
constexpr int english = static_cast<int>(Language::English);
constexpr int bulgarian = static_cast<int>(Language::Bulgarian);

// "Caption: value" per line, headings alone, empty lines empty.
QStringList lines(const std::vector<SummaryLine>& summary)
{
    QStringList out;
    for (const SummaryLine& line : summary) {
        // Empty lines take the else branch too and put out their caption, so the expected blank
        // strings hold only if that caption is empty.
        if (line.kind == SummaryLine::Kind::Caption)
            out << line.caption + QStringLiteral(": ") + line.value;
        else
            out << line.caption;
    }
    return out;
}

pugi::xml_node statement(pugi::xml_document& document, const char* xml)
{
    // An ASSERT returns without a value and won't compile in a function with a result, hence
    // EXPECT. The node returned below belongs to the caller's document, which has to outlive it.
    EXPECT_TRUE(document.load_string(xml));
    return document.child("p");
}

TEST(NotificationsMenu, CountTextsAreAsSentBelowTenAndCappedAbove)
{
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(R"(<ns a="3" b="07" c="10" d="250" e="0" f="" g="x" h="-2" i="9.5"/>)"));
    const pugi::xml_node counts = document.child("ns");
    // Below ten the text stays as sent, so 07 keeps its zero and 9.5 its fraction; 10 is already
    // capped to 9+. Zero, negative, empty, non-numeric and absent counts give an empty text.
    const std::pair<const char*, const char*> cases[] = {{"a", "3"}, {"b", "07"}, {"c", "9+"}, {"d", "9+"}, {"e", ""},
        {"f", ""}, {"g", ""}, {"h", ""}, {"i", "9.5"}, {"missing", ""}};
    for (const auto& [attribute, expected] : cases)
        EXPECT_EQ(notificationsCountText(counts, attribute), QString::fromLatin1(expected)) << attribute;
    // No check answer yet: no counts at all.
    EXPECT_EQ(notificationsCountText(pugi::xml_node(), "rt"), QString());
}

TEST(NoticeRows, TheSubLabelIsLowerCasedWholeAndNamesTheStoreFromTheLoginData)
{
    RequestFixture f;
    f.core().user.language = english;
    // The nested Rack must not get into the label: the store's name is the s element's own text.
    f.setAnswer(Operation::Login, R"(<data><ss><s i="S1">Main STORE<sb i="B1">Rack</sb></s></ss></data>)");
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(R"(<os>
        <o i="1" n="N-1" d="2026-06-10" s="S1"><co>ACME Ltd, Shop ONE</co></o>
        <o i="2" n="N-2" d="2026-06-11" s="S9"/></os>)"));
    const pugi::xml_node first = document.child("os").child("o");
    const pugi::xml_node second = first.next_sibling("o");
    // The last argument decides on the client line: the same order has one with true and none with
    // false below.
    EXPECT_EQ(
        noticeSubLabel(f.core(), first, true), QStringLiteral("acme ltd, shop one\n2026-06-10 | sto: main store"));
    // No such store and no client line: the store's place stays empty, the date stands on the second line.
    EXPECT_EQ(noticeSubLabel(f.core(), second, true), QStringLiteral("\n2026-06-11 | sto: "));
    // A received transfer has the one line.
    EXPECT_EQ(noticeSubLabel(f.core(), first, false), QStringLiteral("2026-06-10 | sto: main store"));
}

TEST(SalaryStatement, TheAgentAloneLayoutShowsEveryFigureAsSentWithItsConditionalRows)
{
    // okta is grouped with a blank (shown as sent), oppta is zero, otpta has a decimal comma: only okta shows.
    // uo is empty and up missing: both left out of the invoiced block; kam_0 and kam_0_5 share one caption.
    pugi::xml_document document;
    // Zero and empty don't mean the same for all figures. An oppta of 0.00 or a kam_15_profit of 0
    // drops its row, but kta and tg of 0 show as 0BGN, and the empty ppta shows as the currency
    // alone.
    const pugi::xml_node p = statement(document, R"(<p i="7" df="2026-05-01" dt="2026-05-31" d="2026-06-10"
        no2="4" ouo="3" oup="12" ta2="1 250.00" okta="1 250.00" oppta="0.00" otpta="0,5"
        no="2" uo="" ta="900.00" kta="0" ppta="" tpta="" tar_kfz_kam="5000" tar="4000" tta="900.00" tar_kam="1000"
        pa="1080.00" pr="45.00" kfz_profit="45.00" kam_0_profit="10" kam_0_5_profit="2" kam_3_profit="1"
        kam_15_profit="0" ppr="58.00" tg="0" t="58.00" b="150"/>)");
    const QStringList expected{
        "Period: 2026-05-01 - 2026-05-31",
        "To: 2026-06-10",
        "",
        "ORDERS",
        "Number: 4",
        "Unique number of objects: 3",
        "Unique number of products: 12",
        "Turnover: 1 250.00BGN",
        "KAM turnover: 1 250.00BGN",
        "",
        "INVOICED ORDERS",
        "Number: 2",
        "Turnover (total): 900.00BGN",
        "KAM turnover: 0BGN",
        "Promo packages turnover: BGN",
        "TOP packages turnover: BGN",
        "Plan KFZ + KAM goal (target): 5000BGN",
        "Plan KFZ goal (target): 4000BGN",
        "Plan KFZ goal: 900.00BGN",
        "Plan KAM goal (target): 1000BGN",
        "Theoretical provisions: 45.00BGN",
        "",
        "PAYMENTS RECEIVED",
        "Paid (total): 1080.00BGN",
        "KFZ provisions: 45.00BGN",
        "KAM provisions: 10BGN",
        "KAM provisions: 2BGN",
        "KAM-3 provisions: 1BGN",
        "Provisions (total): 58.00BGN",
        "Plan KFZ goal (bonus): 0BGN",
        // A figure that is always shown but was not sent: the caption and the currency alone.
        "Base: BGN",
        "Bonus (individual): 150BGN",
        "Total: 58.00BGN",
        "",
    };
    EXPECT_EQ(lines(salaryStatementLines(p, english)), expected);
}

TEST(SalaryStatement, SeveralTradersListEachTraderThenTheStatementAndTheTotalBlock)
{
    // The second trader lacks oup: its orders block is left out whole, its invoiced block still shows.
    pugi::xml_document document;
    // The outer p is the lead trader and also carries the figures of the closing block; the p
    // elements under tp are the other traders. Its pr of 99 is sent, yet the expected text has no
    // row for it.
    const pugi::xml_node p = statement(document, R"(<p i="1" df="a" d="c" n="Lead"
        no2="1" ouo="1" oup="1" ta2="10" no="1" uo="1" up="1" ta="10" pa="12" s="1200" b="5" berm="6" tgrm="7"
        pprm="8" tbpitrm="9" pr="99">
        <tp><p n="Ann" no2="2" ouo="2" oup="2" ta2="20" no="2" uo="2" up="2" ta="20" pa="24"/>
            <p n="Bob" no2="3" ouo="3" ta2="30" no="3" uo="" up="" ta="30" pa="36"/></tp></p>)");
    // One argument serves objects and products, as uo and up are equal for each trader here.
    // Turnover and plan figures that weren't sent keep their captions with a bare BGN.
    const auto invoicedOf = [](const char* count, const char* unique, const char* turnover) {
        return QStringList{"", "INVOICED ORDERS", QStringLiteral("Number: ") + count,
            QStringLiteral("Unique number of objects: ") + unique,
            QStringLiteral("Unique number of products: ") + unique,
            QStringLiteral("Turnover (total): ") + turnover + "BGN", "KAM turnover: BGN",
            "Promo packages turnover: BGN", "TOP packages turnover: BGN", "Plan KFZ + KAM goal (target): BGN",
            "Plan KFZ goal (target): BGN", "Plan KFZ goal: BGN", "Plan KAM goal (target): BGN"};
    };
    // The number fills three rows, as no2, ouo and oup match for the two traders who get this
    // block. No KAM turnover row follows, since okta isn't sent.
    const auto ordersOf = [](const char* n, const char* turnover) {
        return QStringList{"", "ORDERS", QStringLiteral("Number: ") + n,
            QStringLiteral("Unique number of objects: ") + n, QStringLiteral("Unique number of products: ") + n,
            QStringLiteral("Turnover: ") + turnover + "BGN"};
    };
    const auto paidOf = [](const char* paid) {
        return QStringList{"", "PAYMENTS RECEIVED", QStringLiteral("Paid (total): ") + paid + "BGN"};
    };
    // dt is absent, so the period ends after the dash.
    QStringList expected{"Period: a - ", "To: c"};
    expected << ""
             << "TRADER: Ann" << ordersOf("2", "20") << invoicedOf("2", "2", "20") << paidOf("24") << "";
    // uo and up are sent empty for Bob, and their rows stay with nothing after the caption.
    expected << ""
             << "TRADER: Bob" << invoicedOf("3", "", "30") << paidOf("36") << "";
    // The lead comes after the nested traders, although its element encloses them.
    expected << ""
             << "TRADER: Lead" << ordersOf("1", "10") << invoicedOf("1", "1", "10") << paidOf("12");
    // The total is taken as sent, not added up: 1200 + 5 + 6 + 7 + 8 would be 1226, while the row
    // shows the 9 of tbpitrm.
    expected << ""
             << ""
             << "TOTAL"
             << "Base: 1200BGN"
             << "Bonus (individual): 5BGN"
             << "Bonus (efficiency): 6BGN"
             << "Plan KFZ + KAM goal (bonus): 7BGN"
             << "Provisions (total): 8BGN"
             << "Total: 9BGN";
    EXPECT_EQ(lines(salaryStatementLines(p, english)), expected);

    // A trader list with nobody in it still gives the several-traders layout.
    pugi::xml_document empty;
    const QStringList shown = lines(salaryStatementLines(statement(empty, R"(<p n="Solo"><tp/></p>)"), english));
    EXPECT_TRUE(shown.contains(QStringLiteral("TRADER: Solo")));
    EXPECT_EQ(shown.last(), QStringLiteral("Total: BGN"));
    // The lead must not be listed a second time as one of the traders.
    EXPECT_EQ(shown.count(QStringLiteral("TRADER: Solo")), 1);
}

TEST(SalaryStatement, BulgarianHeadingsAreUpperCasedAndAmountsEndInTheCurrency)
{
    pugi::xml_document document;
    // Amounts aren't reformatted: 3 stays 3 and 5.50 keeps both decimals, with the currency right
    // after the figure.
    const QStringList shown = lines(salaryStatementLines(
        statement(document, R"(<p no2="1" ouo="1" oup="1" ta2="5.50" ta="3" pa="2" ppr="7"/>)"), bulgarian));
    EXPECT_TRUE(shown.contains(QStringLiteral("ПОРЪЧКИ")));
    EXPECT_TRUE(shown.contains(QStringLiteral("ФАКТУРИРАНИ ПОРЪЧКИ")));
    EXPECT_TRUE(shown.contains(QStringLiteral("ПОЛУЧЕНИ ПЛАЩАНИЯ")));
    EXPECT_TRUE(shown.contains(QStringLiteral("Оборот: 5.50лв."))) << shown.join(u'|').toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Оборот (общо): 3лв.")));
    EXPECT_TRUE(shown.contains(QStringLiteral("Платени (общо): 2лв.")));
    EXPECT_TRUE(shown.contains(QStringLiteral("Провизион (общо): 7лв.")));
}

TEST(MarginRows, TheSubLabelShowsRoundedSumsAndTheMarginInLowerCase)
{
    pugi::xml_document document;
    // The margin is (a - c) / a: (1000 - 800) / 1000 = 20%. With a of 0 it is 0% instead of a
    // division by zero, and the non-numeric a and the absent c of the last row both count as 0.
    ASSERT_TRUE(document.load_string(R"(<data><m a="1000" c="800"/><m a="12.5" c="12.50004"/><m a="0" c="3"/>
        <m a="x"/></data>)"));
    const pugi::xml_node data = document.child("data");
    // The escape in the first text takes exactly four hex digits, so the sum reads 1, a no-break
    // space, then 000.00.
    const QStringList expected{
        QStringLiteral("sum: 1\u00A0000.00bgn | cost price: 800.00bgn\nmargin: 20%"),
        // The cost is taken to four digits first: 12.5 against 12.5 is no margin at all.
        QStringLiteral("sum: 12.50bgn | cost price: 12.50bgn\nmargin: 0%"),
        QStringLiteral("sum: 0.00bgn | cost price: 3.00bgn\nmargin: 0%"),
        QStringLiteral("sum: 0.00bgn | cost price: 0.00bgn\nmargin: 0%"),
    };
    QStringList shown;
    for (pugi::xml_node m = data.child("m"); m; m = m.next_sibling("m"))
        shown << marginRowSubLabel(m, english);
    EXPECT_EQ(shown, expected);
}

} // namespace
