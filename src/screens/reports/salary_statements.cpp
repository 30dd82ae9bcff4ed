/*
 * Shows the salary statements as a list and a chosen one as a page of text. Both screens read the
 * same stored answer of GetNotificationsProfits. A tap on a row stores the statement's id in
 * core.records.notificationsProfit and changes the screen; the details screen then finds the
 * statement again by that id. StatementText collects the lines, and salaryStatementLines picks
 * between two layouts, for a statement with traders and for an agent alone.
 */
#include "screens/reports/salary_statements.h"

#include "core/core.h"
#include "core/texts/labels.h"
#include "documents/decimal_text.h"
#include "documents/record_fields.h"
#include "screens/reports/details_text_screen.h"
#include "server/operation_loader.h"
#include "ui/console.h"
#include "ui/kinds/period_list_screen.h"
#include "ui/navigation.h"
#include "ui/screen_build.h"
#include "ui/theme.h"
#include "utilities/numbers/number_format.h"

namespace {

// The list is built and removed under this one name, so both sides must keep using the same
// constant.
const QString listArea = QStringLiteral("Notifications profits screen");

pugi::xml_node statements(const Core& core)
{
    // pugixml passes a null node along such a chain, so an answer without these elements gives an
    // empty node and the list simply has no records.
    return core.dataControls[Operation::GetNotificationsProfits].result.child("data").child("ps");
}

// The lines of one statement or of one trader in it.
class StatementText {
public:
    explicit StatementText(int language)
        : m_language(language)
    {
    }

    QString label(Label label) const { return labelText(label, m_language); }
    // "Turnover (total)": the caption with the lower-cased "Total" in brackets.
    QString total(Label caption) const
    {
        return label(caption) + QStringLiteral(" (") + label(Label::Total).toLower() + u')';
    }

    // Lines are appended in the order of the calls, so the order of calls in the blocks below is
    // the order on the screen.
    void caption(const QString& caption, const QString& value) { m_lines.push_back({Kind::Caption, caption, value}); }
    void count(Label caption, pugi::xml_node e, const char* name)
    {
        // The parameter `caption` hides the method of the same name, so the method has to be
        // called through `this`.
        this->caption(label(caption), recordAttribute(e, name));
    }
    void amount(const QString& caption, pugi::xml_node e, const char* name)
    {
        this->caption(caption, amountWithCurrency(recordAttribute(e, name), label(Label::CurrencyBgn)));
    }
    void amount(Label caption, pugi::xml_node e, const char* name) { amount(label(caption), e, name); }
    // Shown only when the figure, its blanks taken out, reads as a number above 0; then shown as sent.
    void amountAboveZero(Label caption, pugi::xml_node e, const char* name)
    {
        // The cleaned copy serves only the test; the row is written from the attribute itself. "1
        // 250.50" is tested as 1250.50 and shown with its blank, while "0.00" or an empty figure
        // adds no row.
        QString figure = recordAttribute(e, name);
        figure.remove(u' ').remove(QChar(0x00A0));
        if (decimalOr(figure) > 0)
            amount(caption, e, name);
    }
    void heading(Label heading) { m_lines.push_back({Kind::Heading, label(heading).toUpper(), {}}); }
    void empty() { m_lines.push_back({}); }

    void traderLine(pugi::xml_node e) { caption(label(Label::Trader).toUpper(), recordAttribute(e, "n")); }

    void ordersBlock(pugi::xml_node e)
    {
        // If even one of the four figures is empty the whole block is dropped, its blank line and
        // heading included, so no heading is left without its figures.
        for (const char* needed : {"no2", "ouo", "oup", "ta2"})
            if (recordAttribute(e, needed).isEmpty())
                return;
        empty();
        heading(Label::Orders);
        count(Label::Count, e, "no2");
        count(Label::UniqueNumberOfObjects, e, "ouo");
        count(Label::UniqueNumberOfProducts, e, "oup");
        amount(Label::Turnover, e, "ta2");
        amountAboveZero(Label::KamTurnover, e, "okta");
        amountAboveZero(Label::PromoPackagesTurnover, e, "oppta");
        amountAboveZero(Label::TopPackagesTurnover, e, "otpta");
    }

    // The agent alone: the unique counts only when sent, and the theoretical provisions at the end.
    void invoicedBlock(pugi::xml_node e, bool agentAlone)
    {
        empty();
        heading(Label::InvoicedOrders);
        count(Label::Count, e, "no");
        // For a trader the two unique counts are shown even when their value is empty; for the
        // agent alone an empty count leaves out the row.
        if (!agentAlone || !recordAttribute(e, "uo").isEmpty())
            count(Label::UniqueNumberOfObjects, e, "uo");
        if (!agentAlone || !recordAttribute(e, "up").isEmpty())
            count(Label::UniqueNumberOfProducts, e, "up");
        amount(total(Label::Turnover), e, "ta");
        amount(Label::KamTurnover, e, "kta");
        amount(Label::PromoPackagesTurnover, e, "ppta");
        amount(Label::TopPackagesTurnover, e, "tpta");
        amount(Label::PlanKfzKamGoalTarget, e, "tar_kfz_kam");
        amount(Label::PlanKfzGoalTarget, e, "tar");
        amount(Label::PlanKfzGoal, e, "tta");
        amount(Label::PlanKamGoalTarget, e, "tar_kam");
        if (agentAlone)
            amount(Label::TheoreticalProvisions, e, "pr");
    }

    void paymentsBlock(pugi::xml_node e)
    {
        empty();
        heading(Label::PaymentsReceived);
        amount(total(Label::PaidPlural), e, "pa");
    }

    // Also called with the statement itself, which carries the same attribute names as a trader,
    // so a change here affects both. The orders block may add nothing; the other two blocks are
    // written regardless.
    void traderBlocks(pugi::xml_node e)
    {
        empty();
        traderLine(e);
        ordersBlock(e);
        invoicedBlock(e, false);
        paymentsBlock(e);
        empty();
    }

    void provisionRows(pugi::xml_node e)
    {
        // The order of the table is the order on the screen. Two attributes share the label
        // KamProvisions and are not added together, so the same caption appears twice when both
        // are above 0.
        static constexpr std::pair<Label, const char*> rows[] = {
            {Label::PromoPackagesProvisions, "promo_packages_profit"},
            {Label::TopPackagesProvisions, "top_packages_profit"},
            {Label::KfzProvisions, "kfz_profit"},
            {Label::KamProvisions, "kam_0_profit"},
            {Label::KamProvisions, "kam_0_5_profit"},
            {Label::Kam1Provisions, "kam_1_profit"},
            {Label::Kam2Provisions, "kam_2_profit"},
            {Label::Kam3Provisions, "kam_3_profit"},
            {Label::Kam4Provisions, "kam_4_profit"},
            {Label::Kam5Provisions, "kam_5_profit"},
            {Label::Kam6Provisions, "kam_6_profit"},
            {Label::Kam7Provisions, "kam_7_profit"},
            {Label::Kam8Provisions, "kam_8_profit"},
            {Label::Kam9Provisions, "kam_9_profit"},
            {Label::Kam10Provisions, "kam_10_profit"},
            {Label::Kam15Provisions, "kam_15_profit"},
        };
        for (const auto& [caption, name] : rows)
            amountAboveZero(caption, e, name);
    }

    // Moves the lines out, so call it last: the builder should not be relied on for its lines
    // afterwards.
    std::vector<SummaryLine> take() { return std::move(m_lines); }

private:
    using Kind = SummaryLine::Kind;
    int m_language;
    std::vector<SummaryLine> m_lines;
};

pugi::xml_node shownStatement(const Core& core)
{
    // With no statement chosen the result is an empty node, which the details screen checks before
    // it makes any lines.
    if (!core.records.notificationsProfit)
        return {};
    // The bytes need a named variable because constData() points into them and must stay valid
    // during the search.
    const QByteArray id = core.records.notificationsProfit->toUtf8();
    // With two statements of one id, the first is the one shown.
    return statements(core).find_child_by_attribute("p", "i", id.constData());
}

void notificationsProfitScreenViewUnpaidInvoice(Core& core, const QString& id)
{
    consoleLine(core, QStringLiteral("Notifications profit screen: view notifications profit"));
    // requestGetPaymentsByPeriodLoaded reads these two flags. Cleared here, they cannot make a
    // later payments answer pass for the end of a created payment or of a print.
    core.documents.payment.createdPayment = false;
    core.fiscal.fiscalPrintFromTransaction = false;
    // The id must be stored before the change of screen, since the details screen reads it while
    // building.
    core.records.notificationsProfit = id;
    changeScreenTo(core, Screen::NotificationsProfit, ChangeType::Forward);
}

} // namespace

// The page opens with the period and the recipient line; the rest depends on whether the statement
// has a "tp" element.
std::vector<SummaryLine> salaryStatementLines(pugi::xml_node statement, int language)
{
    StatementText text(language);
    text.caption(text.label(Label::Period),
        recordAttribute(statement, "df") + QStringLiteral(" - ") + recordAttribute(statement, "dt"));
    text.caption(text.label(Label::Towards), recordAttribute(statement, "d"));
    const pugi::xml_node traders = statement.child("tp");
    // The presence of "tp" decides, not the number of traders in it. With two traders there are
    // three blocks, two for them and one for the statement; with an empty "tp" only the
    // statement's own block remains, followed by the totals.
    if (traders) {
        // Each trader, then the statement's own figures under the same headings.
        for (pugi::xml_node trader = traders.child("p"); trader; trader = trader.next_sibling("p"))
            text.traderBlocks(trader);
        text.traderBlocks(statement);
        text.empty();
        text.heading(Label::Total);
        // This layout takes several totals from other attributes than the agent's: "tgrm", "pprm"
        // and "tbpitrm" here, against "tg", "ppr" and "t" below. Keep the two sets apart when
        // adding a row.
        text.amount(Label::Base, statement, "s");
        text.amount(Label::BonusIndividual, statement, "b");
        text.amount(Label::BonusEfficiency, statement, "berm");
        text.amount(Label::PlanKfzKamGoalBonus, statement, "tgrm");
        text.amount(text.total(Label::Provisions), statement, "pprm");
        text.amount(Label::Total, statement, "tbpitrm");
        return text.take();
    }
    text.ordersBlock(statement);
    text.invoicedBlock(statement, true);
    text.paymentsBlock(statement);
    // The single provisions are listed in this layout alone, and only those above 0; the total
    // after them is shown whatever its value.
    text.provisionRows(statement);
    text.amount(text.total(Label::Provisions), statement, "ppr");
    text.amount(Label::PlanKfzGoalBonus, statement, "tg");
    text.amount(Label::Base, statement, "s");
    text.amount(Label::BonusIndividual, statement, "b");
    text.amount(Label::Total, statement, "t");
    text.empty();
    return text.take();
}

void notificationsProfitsScreenBuild(Core& core)
{
    ListDescription list = periodListOfRecords(
        periodListRecords(statements(core), "p"), RowType::LabelSubLabel, [&core](pugi::xml_node statement) {
            RowDescription row;
            row.type = RowType::LabelSubLabel;
            row.label = Markup::plain(
                recordAttribute(statement, "df") + QStringLiteral(" - ") + recordAttribute(statement, "dt"));
            // The lower-casing covers the whole text, so the value from the statement is changed
            // along with the label.
            row.subLabel = Markup::plain(
                (labelOf(core, Label::Towards) + QStringLiteral(": ") + recordAttribute(statement, "d")).toLower());
            row.showFullLabel = true;
            // The row keeps the id's text and not the XML node, so a tap does not depend on the
            // node still being there.
            row.onTap = [&core, id = recordAttribute(statement, "i")] {
                notificationsProfitScreenViewUnpaidInvoice(core, id);
            };
            return row;
        });
    list.area = listArea;
    // No search: every statement is always listed.
    periodListScreenBuild(core,
        {
            .title = Markup::plain(labelOf(core, Label::Wages)),
            .icons = {IconEntry{
                QStringLiteral("refresh"), [&core] { dataControlRefresh(core, Operation::GetNotificationsProfits); }}},
            .list = std::move(list),
        });
}

void notificationsProfitsScreenRemove(Core& core)
{
    periodListScreenRemove(core, listArea);
}

void notificationsProfitScreenBuild(Core& core)
{
    consoleLine(core, QStringLiteral("Notifications profit screen: build"));
    // If the chosen id is no longer in the answer, the screen is still built with its title but
    // without lines.
    const pugi::xml_node statement = shownStatement(core);
    detailsTextScreenBuild(core, Markup::plain(labelOf(core, Label::Salary)), {},
        statement ? summaryLinesText(core, salaryStatementLines(statement, core.user.language), HeadingStyle::Caption)
                  : std::vector<Markup>());
}

void notificationsProfitScreenRemove(Core& core)
{
    consoleLine(core, QStringLiteral("Notifications profit screen: remove"));
    screenRemoveOld(core);
}
