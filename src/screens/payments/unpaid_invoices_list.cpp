/*
 * Lists the debts of the stored answer, each row opening its debt or fetching its invoice for
 * print. The screen that led here sets the list's kind, which is kept in core.records and decides
 * the title, the row type and whether the object's name is shown. The build hands a description to
 * the delayed list screen, whose callbacks make rows and search texts by index from one shared
 * vector of debts.
 */
#include "screens/payments/unpaid_invoices_list.h"

#include "core/core.h"
#include "screens/payments/debt_detail.h"
#include "server/account_config.h"
#include "server/operation_loader.h"
#include "server/requests/request_sources.h"
#include "ui/action_bar.h"
#include "ui/console.h"
#include "ui/kinds/delayed_list_screen.h"
#include "ui/lists/search_bar.h"
#include "ui/lists/searchable_list.h"
#include "ui/navigation.h"
#include "ui/theme.h"
#include "utilities/numbers/number_format.h"

namespace {

const QString overdueColour = QStringLiteral("#ff0000");
const QString dueColour = QStringLiteral("#33b5e5");

// The kind follows the screen that opened the list; rebuilt in place or returned to, it stays.
void listKindFromPreviousScreen(Core& core)
{
    switch (core.navigation.oldScreen) {
    case Screen::UnpaidInvoicesByClientFilter:
    case Screen::OpenOrder:
    case Screen::ClosedOrder:
        core.records.unpaidInvoicesType = QStringLiteral("client_object");
        break;
    case Screen::UnpaidInvoicesViewTypes:
        core.records.unpaidInvoicesType = QStringLiteral("trader");
        break;
    case Screen::UnpaidInvoicesByClientSearch:
        core.records.unpaidInvoicesType = QStringLiteral("client_search");
        break;
    default:
        break;
    }
}

// A kind not yet set reads as empty and so counts as the list of a single client or object.
bool clientsKind(const Core& core)
{
    const QString kind = core.records.unpaidInvoicesType.value_or(QString());
    return kind == QLatin1String("trader") || kind == QLatin1String("client_search");
}

ListDescription describe(Core& core)
{
    // Held by a shared pointer because the row, tap and search functions run after this one has
    // returned. Sharing one vector makes an index mean the same debt in all of them.
    auto debts = std::make_shared<std::vector<DebtRecord>>(unpaidInvoicesListed(core));
    const bool withObject = clientsKind(core);
    ListDescription list;
    list.type = withObject ? RowType::LabelFourSubLabels : RowType::LabelThreeSubLabels;
    list.count = static_cast<int>(debts->size());
    list.area = QStringLiteral("Unpaid invoices by client screen");
    list.row = [&core, debts, withObject](int index) {
        const DebtRecord debt = debts->at(static_cast<std::size_t>(index));
        RowDescription row;
        row.type = withObject ? RowType::LabelFourSubLabels : RowType::LabelThreeSubLabels;
        row.label = unpaidInvoiceRowLabel(debt);
        row.subLabel = unpaidInvoiceRowSubLabel(core, debt, withObject);
        row.showFullLabel = true;
        row.onTap = [&core, debts, index] { unpaidInvoiceScreenViewUnpaidInvoice(core, debts->at(index)); };
        row.rightIcons.push_back(RowIcon{.name = QStringLiteral("print"), .onTap = [&core, debt] {
                                             unpaidInvoicesGetInvoice(
                                                 core, debt.relatedInvoiceTypeId(), debt.relatedInvoice());
                                         }});
        row.name = QStringLiteral("debt_") + QString::number(index);
        return row;
    };
    list.searchText
        = [debts](int index) { return unpaidInvoiceSearchText(debts->at(static_cast<std::size_t>(index))); };
    return list;
}

} // namespace

std::vector<DebtRecord> unpaidInvoicesListed(const Core& core)
{
    std::vector<DebtRecord> debts = debtRecordsOf(core, core.records.unpaidInvoicesSourceControl);
    // Only a balance of exactly zero is removed; a negative one stays listed.
    if (isTalmuthAccount(core))
        std::erase_if(debts, [](const DebtRecord& debt) { return debtAmount(debt.balanceText()) == 0; });
    return debts;
}

Markup unpaidInvoiceRowLabel(const DebtRecord& debt)
{
    return Markup::plain(debt.documentNumber() + QStringLiteral(" | ") + debt.text("rt"));
}

// Builds up to four lines: the object if asked for, the invoice with its payment type, the two
// dates, and the amount with the balance. Text is lower-cased piece by piece, before colouring, so
// the colour markup is left alone.
Markup unpaidInvoiceRowSubLabel(const Core& core, const DebtRecord& debt, bool withObject)
{
    const int language = core.user.language;
    const bool overdue
        = debtOverdue(debt.text("pd"), currentDateTime(core), switchOn(core, Switch::DebtRedFiveDaysAhead));
    // One colour marks both the due date and the balance, so the two cannot disagree about a debt
    // being overdue.
    const QString colour = overdue ? overdueColour : dueColour;
    // The debt list alone puts a blank between an amount and its currency, and shows the amounts as sent.
    const auto amount = [&core](const QString& sent) {
        return amountWithCurrency(sent, labelOf(core, Label::CurrencyBgn), CurrencyGap::Blank);
    };
    const auto lower = [](const QString& text) { return Markup::plain(text.toLower()); };
    const Markup lineBreak = Markup::raw(QStringLiteral("<br>"));
    Markup text;
    if (withObject)
        text = lower(debt.text("o")) + lineBreak;
    const bool withoutInvoice = debt.relatedInvoice().isEmpty();
    if (withoutInvoice)
        text += lower(labelOf(core, Label::WithoutInvoice) + QStringLiteral(" | ") + debt.text("pt"));
    else
        text += lower(
            debt.text("rit") + QStringLiteral(": ") + debt.relatedInvoice() + QStringLiteral(" | ") + debt.text("pt"));
    text += lineBreak;
    // A debt without a related invoice shows its own date rd in place of the invoice's date rid.
    text += lower(debtDateText(debt.text(withoutInvoice ? "rd" : "rid"), language) + QStringLiteral(" | "));
    text += lower(debtDateText(debt.text("pd"), language)).coloured(colour);
    text += lineBreak;
    text += lower(amount(debt.text("p")) + QStringLiteral(" | "));
    text += lower(amount(debt.balanceText())).coloured(colour);
    return text;
}

// Reads the fields as sent, not as the row formats them. The line break between them keeps
// neighbours apart: "12" followed by "34" does not contain "1234".
QString unpaidInvoiceSearchText(const DebtRecord& debt)
{
    QStringList texts;
    for (const char* child : {"rn", "rt", "pt", "rd", "rid", "rit", "rin", "pd", "p", "b"})
        texts << debt.text(child);
    return texts.join(u'\n');
}

void unpaidInvoicesByClientScreenBuild(Core& core)
{
    // Must run before the title and the description are made, as both depend on the kind.
    listKindFromPreviousScreen(core);
    // Copied into the refresh action, so that it reloads the operation this list was built from
    // even if the source in core changes later.
    const Operation source = core.records.unpaidInvoicesSourceControl;
    delayedListScreenBuild(core,
        {
            .title = Markup::plain(
                labelOf(core, clientsKind(core) ? Label::ObligationsOfClients : Label::ObligationsOfObject)),
            .icons = {IconEntry{QStringLiteral("search"), [&core] { searchShow(core, true); }},
                IconEntry{QStringLiteral("info"),
                    changeScreenAction(core, {.nextScreen = Screen::Total, .type = ChangeType::Forward})},
                IconEntry{QStringLiteral("refresh"), [&core, source] { dataControlRefresh(core, source); }}},
            .list = describe(core),
        });
}

void unpaidInvoicesByClientScreenRemove(Core& core)
{
    delayedListScreenRemove(core, QStringLiteral("Unpaid invoices by client screen"));
}

void unpaidInvoicesGetInvoice(Core& core, const QString& documentType, const QString& documentNumber)
{
    consoleLine(core, QStringLiteral("Unpaid invoices: get invoice"));
    core.documents.payment.printDocument = false;
    // Kept before the send, which is given only the operation and not the type or number.
    core.records.unpaidInvoiceGetInvoice = InvoiceLookup{documentType, documentNumber};
    dataControlSend(core, Operation::GetInvoiceByDocumentNumber, true);
}
