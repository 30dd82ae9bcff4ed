/*
 * Shows one kept payment transaction as a card of its fields, a row for each paid document and, in
 * point-of-sale mode, the fiscal print it may still owe. The transaction's XML stays in
 * core.records.transaction: the set and go functions change the screen to it, and the build reads
 * it back. The offered print is chosen in two steps, first from kept print progress and pending
 * reversals, then from the XML alone, with a waiting record as the last resort. A tap on that row
 * looks up the progress afresh, asks for confirmation and hands over to the fiscal job.
 */
#include "screens/payments/transaction_view.h"

#include "core/core.h"
#include "core/settings/deployment_settings.h"
#include "documents/decimal_text.h"
#include "documents/payment_methods.h"
#include "platform/display.h"
#include "screens/payments/debt_detail.h"
#include "screens/payments/debt_record.h"
#include "screens/payments/fiscal/fiscal_job.h"
#include "screens/payments/fiscal/fiscal_progress.h"
#include "server/login_data.h"
#include "server/operation_loader.h"
#include "server/requests/request_sources.h"
#include "ui/action_bar.h"
#include "ui/console.h"
#include "ui/dialogs.h"
#include "ui/lists/list_rows.h"
#include "ui/lists/scrolling.h"
#include "ui/navigation.h"
#include "ui/screen_build.h"
#include "ui/theme.h"
#include "ui/toast.h"
#include "utilities/numbers/number_format.h"

namespace {

// States below this count as a reversal still to print: a printed sale in state 49 shows No and
// offers the operator error reversal, while one in state 50 shows Yes and its XML offers nothing
// more.
constexpr int reversalPrintedState = 50;

// pugixml answers a missing child with a null node, so the callers test the text for emptiness and
// not the child for presence.
QString childText(const pugi::xml_node& node, const char* name)
{
    return nodeText(node.child(name));
}

// The presence of the print element decides, not its content. Without fiscal_print_json the second
// lookup runs on a null node and gives false.
bool printed(const pugi::xml_node& transaction)
{
    return static_cast<bool>(transaction.child("fiscal_print_json").child("print"));
}

// A reversal transaction names the one it takes back or its reason; either makes it no sale of its own.
bool reversal(const pugi::xml_node& transaction)
{
    return !childText(transaction, "PAYMENT_TRANSACTION_ORIGINAL").isEmpty()
        || !childText(transaction, "PAYMENT_TRANSACTION_REVERSAL_REASON").isEmpty();
}

// QString::toInt gives 0 for empty or non-numeric text, which lies below reversalPrintedState, so
// such a state counts as a reversal not yet printed.
int state(const pugi::xml_node& transaction)
{
    return attributeText(transaction, "state").toInt();
}

// The first line's document speaks for the whole transaction; later lines are not looked at.
// Without a line or a cr attribute the result is a null string, which equals neither "true" nor
// "false", so the comparisons made with it all fail.
QString firstCredit(const pugi::xml_node& transaction)
{
    const pugi::xml_node first = transaction.child("ls").child("l").child("d");
    return first.attribute("cr") ? attributeText(first, "cr") : QString();
}

// Searches the stored login answer, among the clients themselves or, with object set, among the
// objects of every client until one matches. The card calls it once each way with the same pi, and
// leaves out the row whose search gives an empty name.
QString partyName(const Core& core, const QString& party, bool object)
{
    const QByteArray wanted = party.toUtf8();
    for (pugi::xml_node c = storedAnswer(core, Operation::Login).child("cls").child("c"); c; c = c.next_sibling("c")) {
        if (!object && wanted == c.attribute("pi").value())
            return loginItemName(LoginList::Clients, c);
        if (object)
            for (pugi::xml_node o = c.child("os").child("o"); o; o = o.next_sibling("o"))
                if (wanted == o.attribute("pi").value())
                    return loginItemName(LoginList::Objects, o);
    }
    return {};
}

Markup captionRow(const Core& core, Label caption, const QString& value)
{
    const QString colour = QString::fromLatin1(fieldCaptionColour(currentTheme(core)));
    // Only the caption is underlined and only the caption with its colon is coloured; the value
    // joins after that and keeps the text's own colour. The closing break lets rows be appended to
    // each other directly.
    return (Markup::plain(labelOf(core, caption)).underlined() + QStringLiteral(":")).coloured(colour) + (u' ' + value)
        + Markup::raw(QStringLiteral("<br>"));
}

// Builds the card's text row by row in display order. Client, object, payment type and the fiscal
// print rows appear only when there is something to tell; the others appear even with an empty
// value.
Markup card(const Core& core, const pugi::xml_node& t)
{
    const QString yes = labelOf(core, Label::Yes);
    const QString no = labelOf(core, Label::No);
    const QString party = attributeText(t, "pi");
    Markup text;
    if (const QString client = partyName(core, party, false); !client.isEmpty())
        text += captionRow(core, Label::Client, client);
    if (const QString object = partyName(core, party, true); !object.isEmpty())
        text += captionRow(core, Label::Object, object);
    text += captionRow(core, Label::Date, debtDateText(attributeText(t, "d"), core.user.language));
    // Only "R" is income; any other direction, a missing one included, reads as expense.
    text += captionRow(core, Label::PaymentDirection,
        labelOf(core, attributeText(t, "di") == QLatin1String("R") ? Label::Income : Label::Expense));
    if (const QString type = childText(t, "pt"); !type.isEmpty())
        text += captionRow(core, Label::PaymentType, type);
    // This looks at the XML alone, while the next row asks fiscalPrintWhole, so the card can say
    // No there and still name a print type beneath.
    const bool isPrinted = printed(t);
    // Yes only once every part is printed and recorded: a split refund half-way, or a print whose record waits,
    // still shows No and offers its print.
    text += captionRow(core, Label::RealizedFiscalPrint, fiscalPrintWhole(core, t) ? yes : no);
    const bool lines = static_cast<bool>(t.child("ls").child("l"));
    const QString credit = firstCredit(t);
    // The first line's credit and the reversal test pick the type: "false" on a sale is a receipt,
    // "false" on a reversal is an operator error receipt that names its original transaction, and
    // "true" is a return. An unprinted transaction, or one without lines, gets no type row.
    if (isPrinted && lines && credit == QLatin1String("false") && !reversal(t)) {
        text += captionRow(core, Label::FiscalPrintType, labelOf(core, Label::Receipt));
        text += captionRow(core, Label::RealizedReversalPrinting, state(t) < reversalPrintedState ? no : yes);
    } else if (isPrinted && lines && credit == QLatin1String("false")) {
        text += captionRow(core, Label::FiscalPrintType, labelOf(core, Label::ReversalReceiptOperatorError));
        text += captionRow(core, Label::OperatorErrorToTransaction, childText(t, "PAYMENT_TRANSACTION_ORIGINAL"));
    } else if (isPrinted && lines && credit == QLatin1String("true")) {
        text += captionRow(core, Label::FiscalPrintType, labelOf(core, Label::ReversalReceiptReturn));
    }
    // Line ends are brought to a single line feed, so that a note sent with carriage returns
    // breaks once per line.
    text += captionRow(core, Label::Note, childText(t, "notes").replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    text += captionRow(
        core, Label::PaidSingular, amountOf(core, debtAmount(attributeText(t, "ta")), currencyForPayFormatter));
    return text;
}

// A null subLabel makes a one-line row; an empty one that is not null still makes the two-line
// kind. The sub label is lower-cased, so a reason "Wrong Sum" shows as "wrong sum", while the
// label keeps its case.
RowDescription infoRow(const QString& label, const QString& subLabel, const QString& name)
{
    RowDescription row;
    row.type = subLabel.isNull() ? RowType::Label : RowType::LabelSubLabel;
    row.label = Markup::plain(label);
    row.subLabel = Markup::plain(subLabel.toLower());
    row.showFullLabel = true;
    row.name = name;
    return row;
}

// A print whose record the server has not had, of a transaction that shows printed all the same: a part of a split
// refund after an earlier part that was recorded. Its print row stays, to send that record.
TransactionFiscalAction waitingRecordAction(const Core& core, const pugi::xml_node& t)
{
    // Each kind of waiting record is looked for only where the transaction's credit and reversal
    // state fit it, so a notice of another kind under the same id offers no row. The Receipt job
    // answers to the Voucher action.
    const QString id = attributeText(t, "i");
    const QString credit = firstCredit(t);
    if (credit == QLatin1String("false") && reversal(t)
        && fiscalNoticeWaiting(core, id, FiscalJobKind::OperatorErrorReversal))
        return TransactionFiscalAction::OperatorErrorReversal;
    if (credit == QLatin1String("true") && fiscalNoticeWaiting(core, id, FiscalJobKind::RefundReversal))
        return TransactionFiscalAction::RefundReversal;
    if (credit == QLatin1String("false") && !reversal(t) && fiscalNoticeWaiting(core, id, FiscalJobKind::Receipt))
        return TransactionFiscalAction::Voucher;
    return TransactionFiscalAction::None;
}

// Fills rows and headers for the build to draw. With no action both stay empty, so not even the
// group's heading appears.
void fiscalRows(Core& core, const pugi::xml_node& t, std::vector<RowDescription>& rows, std::vector<QString>& headers)
{
    const TransactionFiscalAction action = transactionFiscalRowAction(core, t);
    if (action == TransactionFiscalAction::None)
        return;
    headers.push_back(labelOf(core, Label::FiscalPrint));
    // A print already made whose record was lost asks whether to send the record again; nothing is printed, unless
    // the print was a part of a split refund that goes on with its further parts once the record is in. A receipt
    // whose printer answer never came is printed again only once the agent says it did not come out.
    const QString id = attributeText(t, "i");
    // Makes a print icon's tap. The id is copied into the inner function, because this helper and
    // the transaction node are local to the build and the tap comes later.
    const auto ask = [&core, id](Message message, FiscalJobKind kind) -> Action {
        return [&core, id, message, kind] {
            // Looked up at the tap and not when the row was built, so the question fits what is
            // waiting or printed by then.
            const FiscalNotice* waiting = fiscalNoticeWaiting(core, id, kind);
            const FiscalPrintProgress* progress = fiscalProgressOf(core, id);
            // The agent is asked about an unknown outcome only when no record waits; a waiting
            // record goes on to the ordinary confirmation below.
            if (!waiting && progress && progress->outcomeUnknown) {
                // Makes the answer for either button. Both take the same path, so a yes to one
                // part of a split print still goes on to the next part.
                const auto said = [&core, id, kind](bool printed) {
                    return [&core, id, kind, printed] {
                        fiscalProgressAgentSays(core, id, printed);
                        // Read again after the agent's answer, since that answer may change the
                        // progress or end it. With parts left the job prints on; otherwise the
                        // view is rebuilt in place to show the new state.
                        const FiscalPrintProgress* left = fiscalProgressOf(core, id);
                        if (left && fiscalProgressPartsLeft(*left))
                            fiscalJobPrintTransaction(core, kind);
                        else
                            changeScreenTo(core, Screen::Transaction, ChangeType::None);
                    };
                };
                warningScreenBuild(core, Message::ConfirmReceiptPrintedBefore, said(true), said(false));
                return;
            }
            // True only when a record waits, no refund is to go on after it and no parts are left.
            // If any of these fails, more may be printed, so the question must be the print one.
            // Only the question differs: both confirmations start the same job.
            const bool recordOnly
                = waiting && waiting->refundGoesOnAfter.isEmpty() && !(progress && fiscalProgressPartsLeft(*progress));
            // warningScreenFromButton gives back an action, and the trailing call runs it at once,
            // as this code is itself the tap.
            warningScreenFromButton(core, recordOnly ? Message::ConfirmSendFiscalRecordAgain : message,
                [&core, kind] { fiscalJobPrintTransaction(core, kind); })();
        };
    };
    // The branches from here on must keep their order: the voucher and the refund are named by the
    // action, and what remains is the operator error reversal, split by whether its reverse
    // payment is already booked.
    if (action == TransactionFiscalAction::Voucher) {
        RowDescription row = infoRow(labelOf(core, Label::FiscalVoucher), {}, QStringLiteral("fiscal_voucher"));
        row.rightIcons.push_back(RowIcon{
            .name = QStringLiteral("print"), .onTap = ask(Message::ConfirmPrintFiscalVoucher, FiscalJobKind::Receipt)});
        rows.push_back(row);
    } else if (action == TransactionFiscalAction::RefundReversal) {
        RowDescription row
            = infoRow(labelOf(core, Label::ReversalReceiptReturn), {}, QStringLiteral("reversal_refund"));
        row.rightIcons.push_back(RowIcon{.name = QStringLiteral("print"),
            .onTap = ask(Message::ConfirmPrintReversal, FiscalJobKind::RefundReversal)});
        rows.push_back(row);
    } else if (const FiscalPrintProgress* pending = fiscalReversalPendingFor(core, id)) {
        // Its reverse payment is booked and only the receipt is missing: the print is the reverse transaction's.
        RowDescription row = infoRow(
            labelOf(core, Label::ReversalReceiptOperatorError), {}, QStringLiteral("reversal_operator_error"));
        // The reverse transaction's record is copied into the tap, because pending points into
        // progress that may have changed or gone by then.
        row.rightIcons.push_back(
            RowIcon{.name = QStringLiteral("print"), .onTap = [&core, record = pending->transactionRecord] {
                        // The view is shown already: the reverse transaction takes its place, and back leaves both.
                        consoleLine(core, QStringLiteral("Transaction screen: go to reverse transaction"));
                        // Parsed into a fresh document that then replaces the viewed one.
                        // load_string copies its input, so the temporary UTF-8 bytes need not
                        // outlive the call.
                        auto reverse = std::make_unique<pugi::xml_document>();
                        reverse->load_string(record.toUtf8().constData());
                        core.records.transaction = std::move(reverse);
                        // Cleared so that a document print chosen for the former transaction does
                        // not carry over to the reverse one.
                        core.documents.payment.printDocument = false;
                        changeScreenTo(core, Screen::Transaction, ChangeType::None);
                    }});
        rows.push_back(row);
    } else {
        const QString& reason = core.fiscal.fiscalPrintReversalReceiptErrorNote;
        // The reverse transaction of a booked reversal, or a print whose record waits, needs no reason.
        const bool booked
            = fiscalProgressOf(core, id) || fiscalNoticeWaiting(core, id, FiscalJobKind::OperatorErrorReversal);
        RowDescription row = infoRow(
            labelOf(core, Label::ReversalReceiptOperatorError), {}, QStringLiteral("reversal_operator_error"));
        // The choice between the toast and the print question is made while the row is built. A
        // reason entered afterwards counts from the next build of the view, not for a row already
        // on screen.
        row.rightIcons.push_back(RowIcon{.name = QStringLiteral("print"),
            .onTap = reason.isEmpty() && !booked
                ? toastFromButton(core, Markup::plain(labelOf(core, Label::PleaseEnterReason)))
                : ask(Message::ConfirmPrintReversalOperatorError, FiscalJobKind::OperatorErrorReversal)});
        rows.push_back(row);
        if (booked)
            return;
        // Shown only while the reversal is not booked. The star marks the reason as required, in
        // step with the toast above, and until one is entered the row shows the "not added" text
        // in lower case.
        RowDescription reasonRow = infoRow(labelOf(core, Label::Reason) + QStringLiteral(" *"),
            reason.isEmpty() ? labelOf(core, Label::NotAdded) : reason, QStringLiteral("reason"));
        reasonRow.onTap = changeScreenAction(core, {.nextScreen = Screen::Note, .type = ChangeType::Forward});
        rows.push_back(reasonRow);
    }
}

} // namespace

// Decides from the transaction's XML alone, without kept progress or notices. For credit "false"
// and no reversal: unprinted gives Voucher, printed in state 10 gives OperatorErrorReversal,
// printed in state 50 gives None. For credit "true", an unprinted one gives RefundReversal and a
// printed one None.
TransactionFiscalAction transactionFiscalAction(const pugi::xml_node& t)
{
    if (!t.child("ls").child("l"))
        return TransactionFiscalAction::None;
    const QString credit = firstCredit(t);
    const bool isPrinted = printed(t);
    // A reversal, printed or not, is never offered a sale voucher: that would book the sale a second time.
    if (credit == QLatin1String("false") && !isPrinted)
        return reversal(t) ? TransactionFiscalAction::None : TransactionFiscalAction::Voucher;
    // Reached for credit "false" only when the transaction is printed, as the branch above has
    // returned for the unprinted ones.
    if (credit == QLatin1String("false") && !reversal(t) && state(t) < reversalPrintedState)
        return TransactionFiscalAction::OperatorErrorReversal;
    if (credit == QLatin1String("true") && !isPrinted)
        return TransactionFiscalAction::RefundReversal;
    return TransactionFiscalAction::None;
}

// Asks the sources in a fixed order: this transaction's own progress, a pending reversal of it,
// its XML, then a waiting record. Progress comes before the XML because a split refund can look
// printed there after its first part.
TransactionFiscalAction transactionFiscalRowAction(const Core& core, const pugi::xml_node& t)
{
    if (!t.child("ls").child("l"))
        return TransactionFiscalAction::None;
    const QString id = attributeText(t, "i");
    const QString credit = firstCredit(t);
    // A print not yet whole offers the print of what is left, and nothing once all of it is printed.
    if (const FiscalPrintProgress* progress = fiscalProgressOf(core, id)) {
        // With all parts printed, only a waiting record can keep a row. A waiting refund record is
        // let through to the credit test below; the other kinds are matched by
        // waitingRecordAction.
        if (!fiscalProgressPartsLeft(*progress) && !fiscalNoticeWaiting(core, id, FiscalJobKind::RefundReversal))
            return waitingRecordAction(core, t);
        // Tested before credit, so that a reverse transaction whose credit is "true" is offered
        // the operator error print and not a refund.
        if (!progress->reverses.isEmpty())
            return TransactionFiscalAction::OperatorErrorReversal;
        if (credit == QLatin1String("true"))
            return TransactionFiscalAction::RefundReversal;
        if (credit == QLatin1String("false") && !reversal(t))
            return TransactionFiscalAction::Voucher;
        return TransactionFiscalAction::None;
    }
    // A transaction whose booked reversal waits for its receipt leads to the reverse transaction, and only while the
    // receipt is still to print.
    if (const FiscalPrintProgress* pending = fiscalReversalPendingFor(core, id))
        return fiscalProgressPartsLeft(*pending) ? TransactionFiscalAction::OperatorErrorReversal
                                                 : TransactionFiscalAction::None;
    // Without progress or a pending reversal the XML decides, and a waiting record is looked for
    // only when it offers nothing.
    const TransactionFiscalAction action = transactionFiscalAction(t);
    if (action != TransactionFiscalAction::None)
        return action;
    return waitingRecordAction(core, t);
}

// The node is copied deeply into a document of its own, so the view does not depend on the answer
// the row came from. The copy is finished before the old document is released, which keeps a node
// taken from that very document valid while it is read.
void transactionScreenSetViewTransaction(Core& core, const pugi::xml_node& transaction)
{
    consoleLine(core, QStringLiteral("Transaction screen: set view transaction"));
    auto kept = std::make_unique<pugi::xml_document>();
    kept->append_copy(transaction);
    core.records.transaction = std::move(kept);
    transactionScreenGoToTransaction(core);
}

void transactionScreenGoToTransaction(Core& core)
{
    consoleLine(core, QStringLiteral("Transaction screen: go to transaction"));
    // Both payment choices start cleared on opening. The build sets printDocument again from the
    // saved preference, but only where it shows the checkbox.
    core.documents.payment.printDocument = false;
    core.documents.payment.payInCash = false;
    changeScreenTo(core, Screen::Transaction, ChangeType::Forward);
}

// Lays out from the top down: the card first, then the rows beneath it, with the list's height
// extended after each. The node t is a handle into the kept document, so nothing called during the
// build may replace that document.
void transactionScreenBuild(Core& core)
{
    consoleLine(core, QStringLiteral("Transaction screen: build"));
    const pugi::xml_node t = viewedTransaction(core);
    const bool pos = deployment(core).pos;
    QQuickItem* content = screenContentCreate(core);
    std::vector<std::optional<IconEntry>> icons;
    // Outside point-of-sale mode the action bar offers the printable copy; in that mode the fiscal
    // rows below take its place.
    if (!pos)
        icons.push_back(IconEntry{QStringLiteral("print"), [&core] { transactionGenerateTransactionForPrint(core); }});
    actionBarBuild(core, content, Markup::plain(labelOf(core, Label::Transaction)), icons);
    QQuickItem* list = screenListContainer(core, content);
    QQuickItem* details = symbolCreate(core, QStringLiteral("Details"), list, QStringLiteral("details"));
    if (details) {
        showText(child(details, u"label_1"),
            Markup::plain(attributeText(t, "n") + QStringLiteral(" | ") + childText(t, "dt")));
        showLines(child(details, u"label_2"), card(core, t));
        // Parts of the Details symbol that this view gives no text; each is looked up first, as
        // the symbol may lack it.
        for (const char* hidden : {"label_3", "quantity", "pay"})
            if (QQuickItem* part = child(details, QString::fromLatin1(hidden)))
                part->setVisible(false);
        // The rows container starts at the list's height, so the card's height has to be set here
        // before the rows are placed.
        list->setHeight(details->height());
    }
    if (t.child("ls").child("l")) {
        QQuickItem* rows = makeContainer(list, QStringLiteral("rows"));
        rows->setY(list->height());
        const QString paymentType = attributeText(t.child("pt"), "i");
        const pugi::xml_node login = storedAnswer(core, Operation::Login);
        // The fiscal group needs point-of-sale mode and a payment method that the login allows the
        // chosen company to print. The method is matched by the i attribute of pt, while the card
        // shows that element's text.
        if (pos && paymentMethodIsAllowedForFiscalPrint(login, chosen(core.user.company), paymentType, false)) {
            std::vector<RowDescription> fiscal;
            std::vector<QString> headers;
            fiscalRows(core, t, fiscal, headers);
            for (const QString& header : headers)
                groupBuild(core, rows, header);
            for (const RowDescription& row : fiscal)
                listBuild(core, rows, row);
            const pugi::xml_node invoice = t.child("ls").child("l").child("i");
            const QString invoiceNumber = attributeText(invoice, "n");
            // An empty invoice number is accepted, but one that is present has to parse as a
            // decimal, or the document print checkbox is left out.
            const bool number = invoiceNumber.isEmpty() || parseDecimal(invoiceNumber);
            // Offered only before the fiscal print, and only if the first line's invoice has both
            // an id and a name, which the checkbox's label shows.
            if (!printed(t) && !attributeText(invoice, "i").isEmpty() && !nodeText(invoice).isEmpty() && number) {
                PaymentDocument& payment = core.documents.payment;
                // The flag the payment uses is set from the saved preference here, so it agrees
                // with the tick shown even if the user never touches the checkbox.
                payment.printDocument = payment.withDocumentPrint;
                RowDescription print = infoRow(labelOf(core, Label::PrintOf) + u' ' + nodeText(invoice).toLower(), {},
                    QStringLiteral("print_with_payment"));
                print.control = RowControl::Checkbox;
                print.selected = payment.withDocumentPrint;
                print.onSelect = [&core](bool on) { unpaidInvoicePaymentWithDocumentPrint(core, on); };
                listBuild(core, rows, print);
            }
        }
        groupBuild(core, rows, labelOf(core, Label::PaymentDocuments));
        int index = 0;
        // One row per line, in the transaction's order. The running index keeps the names
        // distinct, document_0, document_1 and so on, even when two lines share a document number.
        for (pugi::xml_node line = t.child("ls").child("l"); line; line = line.next_sibling("l")) {
            const pugi::xml_node document = line.child("d");
            listBuild(core, rows,
                infoRow(attributeText(document, "n") + QStringLiteral(" | ") + nodeText(document),
                    debtDateText(attributeText(document, "d"), core.user.language) + QStringLiteral(" | ")
                        + amountOf(core, debtAmount(attributeText(line, "a")), currencyForPayFormatter),
                    QStringLiteral("document_") + QString::number(index++)));
        }
        list->setHeight(rows->y() + rows->height());
        if (details) {
            // The card's wrapped text settles its height only once laid out; the rows beneath follow it.
            const auto place = [details, rows, list] {
                rows->setY(details->height());
                list->setHeight(rows->y() + rows->height());
            };
            // With rows as the context object, Qt drops the connection when rows is destroyed, so
            // place does not run on a deleted container.
            QObject::connect(details, &QQuickItem::heightChanged, rows, place);
            // Run once by hand as well, for a card whose height had settled before the connection
            // was made.
            place();
        }
    }
    screenAssembleRows(core, content, list, ScrollKind::None);
}

void transactionScreenRemove(Core& core)
{
    consoleLine(core, QStringLiteral("Transaction screen: remove"));
    screenRemoveOld(core);
}

// Only sends the request for the printable copy; the view and the kept transaction stay as they
// are.
void transactionGenerateTransactionForPrint(Core& core)
{
    consoleLine(core, QStringLiteral("Transaction screen: generate transaction for print"));
    dataControlSend(core, Operation::CreateTransactionForPrint, true);
}
