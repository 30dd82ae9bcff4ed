/*
 * Turns the XML answer of a report into lines of text for a summary: captions with values,
 * headings and blank separators. Each summary function walks its records once, adds up counts and
 * amounts, and then writes the lines in display order. Amounts pass through number() on the way in
 * and summaryAmount() on the way out, so the arithmetic between them is on plain doubles. Nothing
 * is kept between calls; the period, language and document type names come from the caller.
 */
#include "screens/reports/report_totals.h"

#include "core/tables/reference_tables.h"
#include "core/texts/labels.h"
#include "documents/decimal_text.h"
#include "utilities/dates.h"
#include "utilities/numbers/number_format.h"

#include <QSet>
#include <QStringList>

namespace {

constexpr double vatRate = 0.2;
constexpr int amountDigits = 4;

QString text(Label label, int language)
{
    return labelText(label, language);
}

SummaryLine caption(Label label, const QString& value, int language)
{
    return {SummaryLine::Kind::Caption, text(label, language), value};
}

SummaryLine heading(const QString& heading)
{
    return {SummaryLine::Kind::Heading, heading, {}};
}

SummaryLine empty()
{
    return {};
}

// An amount read from an answer: missing or unreadable counts as 0.
double number(const char* value, bool rounded = true)
{
    // pugixml gives an empty string, not a null pointer, for a missing attribute or child, so
    // building the string_view is valid even then.
    const std::optional<double> parsed = parseDecimal(std::string_view(value));
    if (!parsed)
        return 0;
    const double read = *parsed;
    // Rounding is to four digits, so 12.34567 counts as 12.3457. Callers that need the amount as
    // sent pass false.
    return rounded ? roundDecimal(read, amountDigits) : read;
}

QString count(int value)
{
    return QString::number(value);
}

QString periodText(const SummaryPeriod& period)
{
    return wireDate(period.from) + QStringLiteral(" - ") + wireDate(period.to);
}

// Count, sum, VAT and total over one group of orders.
void addOrderFigures(std::vector<SummaryLine>& lines, int documents, double sum, int language)
{
    lines.push_back(caption(Label::NumberOfDocuments, count(documents), language));
    lines.push_back(caption(Label::Sum, summaryAmount(sum, language), language));
    // The sum is net and the VAT is added on top: a sum of 200 gives VAT 40 and a total of 240.
    lines.push_back(caption(Label::Vat, summaryAmount(sum * vatRate, language), language));
    lines.push_back(caption(Label::Total, summaryAmount(sum * (1 + vatRate), language), language));
    lines.push_back(empty());
}

struct DebtFigures {
    int documents = 0;
    double sum = 0;
    double paid = 0;
    double balance = 0;

    // Each figure is rounded on its own before it is added. The balance is summed from the
    // answer's own field, not worked out as sum minus paid, so the three need not agree.
    void add(pugi::xml_node debt)
    {
        ++documents;
        sum += number(debt.child_value("p"));
        paid += number(debt.child_value("pa"));
        balance += number(debt.child_value("b"));
    }
};

void addDebtBlock(std::vector<SummaryLine>& lines, Label title, const DebtFigures& figures, int language)
{
    lines.push_back(heading(text(title, language)));
    lines.push_back(caption(Label::NumberOfDocuments, count(figures.documents), language));
    lines.push_back(caption(Label::Sum, summaryAmount(figures.sum, language), language));
    lines.push_back(caption(Label::PaidSingular, summaryAmount(figures.paid, language), language));
    lines.push_back(caption(Label::Balance, summaryAmount(figures.balance, language), language));
    lines.push_back(empty());
}

} // namespace

QString summaryAmount(double amount, int language)
{
    return amountWithCurrency(amount, currencyForPayFormatter, text(Label::CurrencyBgn, language));
}

// One pass collects both the overall figures and a group for each document type. The overall sum
// adds rounded amounts and the groups add unrounded ones, so the two can differ slightly: two
// orders of 1.00004 give 2 overall and 2.00008 in their group.
std::vector<SummaryLine> ordersSummary(
    pugi::xml_node data, const SummaryPeriod& period, bool uniqueObjects, const SummaryTexts& texts)
{
    const int language = texts.language;
    std::vector<SummaryLine> lines;
    lines.push_back(caption(Label::Period, periodText(period), language));
    lines.push_back(empty());
    lines.push_back(heading(text(Label::Total, language)));

    struct TypeGroup {
        QString id;
        int documents = 0;
        double sum = 0;
    };
    std::vector<TypeGroup> groups; // in the order of each type's first order
    QSet<QString> objects;
    int documents = 0;
    double sum = 0;
    const pugi::xml_node list = data.child("os");
    for (pugi::xml_node order = list.child("o"); order; order = order.next_sibling("o")) {
        ++documents;
        sum += number(order.attribute("st").value());
        // An order element and the object inside it are both named "o"; this reads the inner one's
        // id. The set counts a repeated id once, so 5, 5 and 7 make two objects, and orders
        // without an id together count as one.
        objects.insert(QString::fromUtf8(order.child("o").attribute("i").value()));
        const QString type = QString::fromUtf8(order.attribute("dt").value());
        // A new type is appended at the end, which keeps the groups in order of first appearance.
        // insert returns an iterator to the new element, so `group` is valid even if the vector
        // had to move its storage.
        auto group = std::find_if(groups.begin(), groups.end(), [&type](const TypeGroup& g) { return g.id == type; });
        if (group == groups.end())
            group = groups.insert(groups.end(), TypeGroup{type});
        ++group->documents;
        // The sums by type add the amounts as the server sent them.
        group->sum += number(order.attribute("st").value(), false);
    }
    lines.push_back(caption(Label::NumberOfDocuments, count(documents), language));
    // The ids are gathered in either case; the flag decides only whether the line is shown. This
    // optional line sits between the count and the sum, which is why the overall figures are
    // written out here and not through addOrderFigures.
    if (uniqueObjects)
        lines.push_back(caption(Label::NumberOfUniqueObjects, count(static_cast<int>(objects.size())), language));
    lines.push_back(caption(Label::Sum, summaryAmount(sum, language), language));
    lines.push_back(caption(Label::Vat, summaryAmount(sum * vatRate, language), language));
    lines.push_back(caption(Label::Total, summaryAmount(sum * (1 + vatRate), language), language));
    lines.push_back(empty());
    for (const TypeGroup& group : groups) {
        // Without a name function the heading is blank, but the group's figures still follow.
        lines.push_back(heading(texts.documentTypeName ? texts.documentTypeName(group.id) : QString()));
        addOrderFigures(lines, group.documents, group.sum, language);
    }
    return lines;
}

std::vector<SummaryLine> marginSummary(pugi::xml_node data, const SummaryPeriod& period, const SummaryTexts& texts)
{
    const int language = texts.language;
    int customers = 0;
    double sales = 0;
    double cost = 0;
    for (pugi::xml_node margin = data.child("m"); margin; margin = margin.next_sibling("m")) {
        // Each "m" element counts as one customer; repeated customers are not merged.
        ++customers;
        sales += number(margin.attribute("a").value());
        cost += number(margin.attribute("c").value());
    }
    // With no sales there is no margin to speak of: 0 rather than a division by zero.
    const double percent = sales == 0 ? 0 : (sales - cost) / sales * 100;
    return {
        caption(Label::DateFrom, wireDate(period.from), language),
        caption(Label::DateTo, wireDate(period.to), language),
        caption(Label::NumberOfCustomers, count(customers), language),
        caption(Label::Sum, summaryAmount(sales, language), language),
        caption(Label::CostPrice, summaryAmount(cost, language), language),
        caption(Label::Margin, numberFormatter1.format(percent) + QStringLiteral("%"), language),
    };
}

// Shows two separate balances. The overall one is the "b" attribute as the server sent it; the one
// for the period is added up here from the transactions.
std::vector<SummaryLine> paymentsSummary(pugi::xml_node data, const SummaryPeriod& period, const SummaryTexts& texts)
{
    const int language = texts.language;
    const pugi::xml_node transactions = data.child("ts");
    double balance = 0;
    for (pugi::xml_node t = transactions.child("t"); t; t = t.next_sibling("t")) {
        const QString direction = QString::fromUtf8(t.attribute("di").value());
        // "R" adds and "I" subtracts, so 100 with "R" and 30 with "I" leave 70. A transaction with
        // another direction changes nothing.
        if (direction == QLatin1String("R"))
            balance += number(t.attribute("ta").value());
        else if (direction == QLatin1String("I"))
            balance -= number(t.attribute("ta").value());
    }
    return {
        caption(Label::OverallBalance, summaryAmount(number(transactions.attribute("b").value()), language), language),
        empty(),
        caption(Label::ForPeriod, periodText(period), language),
        caption(Label::Balance, summaryAmount(balance, language), language),
    };
}

std::vector<SummaryLine> visitsSummary(pugi::xml_node data, const SummaryPeriod& period, const SummaryTexts& texts)
{
    const int language = texts.language;
    int visits = 0;
    int onSite = 0;
    int offSite = 0;
    // Starts at zero and runs parallel to openVisitResultsList: results[row] belongs to the entry
    // at the same position, and the output loop relies on that.
    std::array<int, openVisitResultsList.size()> results{};
    for (pugi::xml_node visit = data.child("vs").child("v"); visit; visit = visit.next_sibling("v")) {
        ++visits;
        // A visit whose value is neither "true" nor "false" still counts as a document, so the
        // on-site and off-site counts may add up to less than the number of visits.
        const QString site = QString::fromUtf8(visit.attribute("ots").value());
        if (site == QLatin1String("true"))
            ++onSite;
        else if (site == QLatin1String("false"))
            ++offSite;
        // A visit can carry several result ids separated by commas: "2, 5" adds one to each
        // matching row, provided the table has those ids. The result counts can therefore add up
        // to more than the visits.
        const QStringList ids = QString::fromUtf8(visit.attribute("r").value()).split(u',', Qt::SkipEmptyParts);
        for (const QString& id : ids) {
            for (std::size_t row = 0; row < openVisitResultsList.size(); ++row)
                if (id.trimmed().toInt() == openVisitResultsList[row].id)
                    ++results[row];
        }
    }
    // Kept because the off-site caption is built from it: the word for "no" followed by this text
    // in lower case.
    const QString onSiteText = text(Label::OnSiteAtCustomer, language);
    std::vector<SummaryLine> lines{
        caption(Label::Period, periodText(period), language),
        empty(),
        heading(text(Label::Total, language)),
        caption(Label::NumberOfDocuments, count(visits), language),
        empty(),
        {SummaryLine::Kind::Caption, onSiteText, count(onSite)},
        {SummaryLine::Kind::Caption, text(Label::No, language) + u' ' + onSiteText.toLower(), count(offSite)},
        empty(),
    };
    // Every known result gets a line, including those with a count of 0.
    for (std::size_t row = 0; row < openVisitResultsList.size(); ++row)
        lines.push_back(
            {SummaryLine::Kind::Caption, bilingualText(openVisitResultsList[row].name, language), count(results[row])});
    return lines;
}

std::vector<SummaryLine> debtsSummary(pugi::xml_node data, const QDateTime& now, const SummaryTexts& texts)
{
    DebtFigures all;
    DebtFigures overdue;
    DebtFigures notOverdue;
    for (pugi::xml_node debt = data.child("invoices").child("i"); debt; debt = debt.next_sibling("i")) {
        all.add(debt);
        // Only the first ten characters, the date part, are parsed. A missing or unreadable date
        // leaves `due` empty, and the debt then counts as not overdue.
        const std::optional<QDate> due = parseWireDate(QString::fromUtf8(debt.child_value("pd")).left(10));
        // The comparison is with the start of the day: a debt due on 10 March is already overdue
        // at 09:00 that day, but not at exactly 00:00.
        if (due && QDateTime(*due, QTime(0, 0)) < now)
            overdue.add(debt);
        else
            notOverdue.add(debt);
    }
    std::vector<SummaryLine> lines;
    // The three blocks are written even if no debt falls into one of them; its figures are then 0.
    // Each debt is in the first block and in exactly one of the other two.
    addDebtBlock(lines, Label::Total, all, texts.language);
    addDebtBlock(lines, Label::Overdue, overdue, texts.language);
    addDebtBlock(lines, Label::NotOverdue, notOverdue, texts.language);
    return lines;
}
