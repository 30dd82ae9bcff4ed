// Every receipt of a sale, a refund split over three sale receipts, an operator-error reversal and a return reversal,
// with the printer refusing, its answer lost, the record (notice) of the print lost, a kill between the print and its
// record, and a kill while the printer's answer is still on its way, at each part. The agent then does what the
// transaction view offers until it offers nothing: the printer's log shows each sale receipt printed once and reversed
// at most once, every refund reversed whole, and the view's seal says Yes only while everything is printed and
// recorded.
#include "documents/fiscal/fiscal_print_record.h"
#include "screens/payments/debt_record.h"
#include "screens/payments/fiscal/fiscal_chain.h"
#include "screens/payments/fiscal/fiscal_progress.h"
#include "screens/payments/transaction_view.h"
#include "server/requests/request_sources.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <map>

namespace {

using Kind = FiscalJobKind;
using standin::FiscalFault;

enum class Document { Sale, SplitRefund, OperatorError, ReturnReversal };
enum class Fault { Refused, AnswerLost, NoticeLost, Kill, KillBeforeAnswer };

const char* nameOf(Document document)
{
    switch (document) {
    case Document::Sale:
        return "sale";
    case Document::SplitRefund:
        return "split refund of three";
    case Document::OperatorError:
        return "operator-error reversal";
    case Document::ReturnReversal:
        return "return reversal";
    }
    return "";
}

const char* nameOf(Fault fault)
{
    switch (fault) {
    case Fault::Refused:
        return "printer refuses";
        break;
    case Fault::AnswerLost:
        return "printer's answer lost";
    case Fault::NoticeLost:
        return "notice lost";
    case Fault::Kill:
        return "kill between print and notice";
    case Fault::KillBeforeAnswer:
        return "kill before the printer's answer";
    }
    return "";
}

// The business server of the test: the transactions with their recorded prints, and the order's sale receipts.
struct Ledger {
    struct Transaction {
        QString id, number, amount, credit, original;
        int state = 0;
        QStringList prints;
    };
    QStringList sales;
    std::map<QString, Transaction> transactions;
    int reversePayments = 0;

    QString xml(const QString& id) const
    {
        const Transaction& t = transactions.at(id);
        QString prints;
        for (const QString& print : t.prints)
            prints += QStringLiteral("<print>%1</print>").arg(print.toHtmlEscaped());
        return QStringLiteral("<data><t i=\"%1\" n=\"%2\" ta=\"%3\" oa=\"%3\" pa=\"0\" state=\"%4\"><pt i=\"1\"/>"
                              "<fiscal_print_json>%5</fiscal_print_json>"
                              "<PAYMENT_TRANSACTION_ORIGINAL>%6</PAYMENT_TRANSACTION_ORIGINAL>"
                              "<ls><l a=\"%3\"><d i=\"5\" n=\"100\" d=\"2026-03-01\" cr=\"%7\">Поръчка</d></l></ls>"
                              "</t></data>")
            .arg(t.id, t.number, t.amount, QString::number(t.state), prints, t.original, t.credit);
    }
};

QString salePrint(const QString& number)
{
    return QString::fromUtf8(FiscalPrintRecord{number, QStringLiteral("2026-03-01T09:00:00"), QStringLiteral("13.57"),
        QStringLiteral("02000001"), QStringLiteral("USN-7"),
        {}}.toJson());
}

void view(FiscalChain& chain, const Ledger& ledger, const QString& id)
{
    pugi::xml_document answer;
    answer.load_string(ledger.xml(id).toUtf8().constData());
    transactionScreenSetViewTransaction(*chain.core, answer.child("data").child("t"));
    chain.core->navigation.currentScreen = Screen::Transaction;
}

Kind kindOf(TransactionFiscalAction action)
{
    switch (action) {
    case TransactionFiscalAction::Voucher:
        return Kind::Receipt;
    case TransactionFiscalAction::RefundReversal:
        return Kind::RefundReversal;
    default:
        return Kind::OperatorErrorReversal;
    }
}

struct Case {
    Document document;
    Fault fault;
    int part; // from 1
};

class TableRun {
public:
    explicit TableRun(const Case& c)
        : c(c)
    {
        const bool split = c.document == Document::SplitRefund;
        ledger.sales = split
            ? QStringList{QStringLiteral("0000005"), QStringLiteral("0000006"), QStringLiteral("0000007")}
            : QStringList{QStringLiteral("0000005")};
        chain.respond(Operation::GetOrderByDocumentTypeAndNumber, [this] { return orderAnswer(ledger.sales); });
        chain.respond(Operation::CreatePayment, [this] {
            const bool refund = this->c.document == Document::SplitRefund;
            ledger.transactions[QStringLiteral("T1")]
                = {QStringLiteral("T1"), QStringLiteral("1"), QString::fromLatin1(refund ? "-30" : "13.57"),
                    QString::fromLatin1(refund ? "true" : "false"), {}, 0, {}};
            return std::optional(ledger.xml(QStringLiteral("T1")));
        });
        chain.respond(Operation::CreateReversePayment, [this]() -> std::optional<QString> {
            // The server refuses a second reverse payment of one transaction.
            if (ledger.transactions.contains(QStringLiteral("R1")))
                return std::nullopt;
            ++ledger.reversePayments;
            ledger.transactions[QStringLiteral("R1")] = {QStringLiteral("R1"), QStringLiteral("2"),
                QStringLiteral("13.57"), QStringLiteral("false"), QStringLiteral("1"), 20, {}};
            return ledger.xml(QStringLiteral("R1"));
        });
        chain.respond(Operation::PaymentFiscalPrinted, [this]() -> std::optional<QString> {
            const FiscalNotice notice = chain.core->fiscal.noticeSending.value_or(FiscalNotice{});
            const bool faulted = ++notices == this->c.part;
            if (notices == this->c.part - 1)
                holdReceiptAnswer();
            if (faulted && this->c.fault == Fault::Kill) {
                chain.held = true;
                return std::nullopt;
            }
            // The notice's own token books it once: a notice sent again is answered as the first was.
            Ledger::Transaction& t = ledger.transactions.at(notice.transaction);
            if (!t.prints.contains(notice.print))
                t.prints << notice.print;
            if (!t.original.isEmpty())
                ledger.transactions.at(QStringLiteral("T1")).state = 50;
            if (faulted && this->c.fault == Fault::NoticeLost)
                return std::nullopt;
            return ledger.xml(notice.transaction);
        });
        if (c.fault == Fault::Refused || c.fault == Fault::AnswerLost) {
            const QString label
                = QString::fromLatin1(c.document == Document::Sale ? "fiscal_receipt" : "fiscal_reversal_receipt");
            chain.server.state().fiscal.faults[label]
                = c.fault == Fault::Refused ? FiscalFault::NotDone : FiscalFault::LostAnswer;
            chain.server.state().fiscal.faultOnlyAtCall[label] = c.part;
        }
        if (c.part == 1)
            holdReceiptAnswer();
    }

    QString receiptLabel() const
    {
        return QString::fromLatin1(c.document == Document::Sale ? "fiscal_receipt" : "fiscal_reversal_receipt");
    }
    // The printer prints the receipt of the faulted part and its answer never comes: the application is killed once
    // the receipt is out.
    void holdReceiptAnswer()
    {
        if (c.fault != Fault::KillBeforeAnswer)
            return;
        chain.server.setFailure(receiptLabel(), standin::FailMode::HeldAnswer);
        chain.killWhen = [this] { return receipts().size() == c.part; };
    }

    // The first print: from the debt screen, or from the view of the transaction already booked.
    void start()
    {
        switch (c.document) {
        case Document::Sale:
        case Document::SplitRefund: {
            const bool refund = c.document == Document::SplitRefund;
            UnpaidInvoice debt;
            debt.credit = refund;
            debt.amount = refund ? -30 : 13.57;
            debt.paid = 0;
            debt.balance = debt.amount;
            chain.core->records.unpaidInvoice = debt;
            chain.core->documents.payment.pay = debt.amount;
            chain.core->navigation.currentScreen = Screen::UnpaidInvoice;
            fiscalJobPayDebt(*chain.core);
            break;
        }
        case Document::OperatorError:
            ledger.transactions[QStringLiteral("T1")] = {QStringLiteral("T1"), QStringLiteral("1"),
                QStringLiteral("13.57"), QStringLiteral("false"), {}, 20, {salePrint(ledger.sales.front())}};
            view(chain, ledger, QStringLiteral("T1"));
            chain.core->fiscal.fiscalPrintReversalReceiptErrorNote = QStringLiteral("wrong client");
            fiscalJobPrintTransaction(*chain.core, Kind::OperatorErrorReversal);
            break;
        case Document::ReturnReversal:
            ledger.transactions[QStringLiteral("T1")] = {
                QStringLiteral("T1"), QStringLiteral("1"), QStringLiteral("-30"), QStringLiteral("true"), {}, 20, {}};
            view(chain, ledger, QStringLiteral("T1"));
            fiscalJobPrintTransaction(*chain.core, Kind::RefundReversal);
            break;
        }
        settle();
    }

    void settle()
    {
        chain.settle();
        if (chain.held) {
            chain.server.setFailure(receiptLabel(), std::nullopt);
            chain.restart();
        }
    }

    // The transaction whose print is at stake, and the receipts it needs.
    QString printedId() const
    {
        return c.document == Document::OperatorError ? QStringLiteral("R1") : QStringLiteral("T1");
    }
    int parts() const { return c.document == Document::SplitRefund ? 3 : 1; }
    // The printer's receipts of this document: the sale's, or the reversals.
    QList<QJsonObject> receipts()
    {
        QList<QJsonObject> made;
        for (const QJsonObject& body : chain.printer().printed)
            if (body.contains(QStringLiteral("reason")) == (c.document != Document::Sale))
                made << body;
        return made;
    }
    // Whole: every part printed and each recorded with the server.
    bool whole()
    {
        const auto found = ledger.transactions.find(printedId());
        return found != ledger.transactions.end() && found->second.prints.size() == parts()
            && receipts().size() == parts();
    }

    // The agent opens the transactions of the payments report in turn and does what the first that offers a print
    // offers: the transaction a booked reversal takes back leads to the reverse transaction, and a receipt whose
    // printer answer never came is said printed or not after a look at the printer.
    bool agentActs()
    {
        QStringList ids{QStringLiteral("T1")};
        if (ledger.transactions.contains(QStringLiteral("R1")))
            ids << QStringLiteral("R1");
        for (const QString& id : ids) {
            view(chain, ledger, id);
            const pugi::xml_node viewed = viewedTransaction(*chain.core);
            const bool seal = fiscalPrintWhole(*chain.core, viewed);
            if (id == printedId()) {
                // While the record of a print may or may not have reached the server, the view says No.
                EXPECT_TRUE(!seal || whole()) << "seal of " << id.toStdString();
            } else {
                EXPECT_TRUE(seal) << "the sale taken back keeps its own seal";
            }
            const TransactionFiscalAction action = transactionFiscalRowAction(*chain.core, viewed);
            if (action == TransactionFiscalAction::None)
                continue;
            if (const FiscalPrintProgress* pending = fiscalReversalPendingFor(*chain.core, id)) {
                EXPECT_EQ(pending->transaction, QStringLiteral("R1"));
                continue; // its print row opens the reverse transaction, next in the report
            }
            if (const FiscalPrintProgress* progress = fiscalProgressOf(*chain.core, id);
                progress && progress->outcomeUnknown && !fiscalNoticeWaiting(*chain.core, id, kindOf(action))) {
                fiscalProgressAgentSays(*chain.core, id, printerPrintedUnanswered());
                const FiscalPrintProgress* left = fiscalProgressOf(*chain.core, id);
                if (!left || !fiscalProgressPartsLeft(*left))
                    return true;
            }
            chain.dialogs.clear();
            fiscalJobPrintTransaction(*chain.core, kindOf(action));
            settle();
            return true;
        }
        return false;
    }

    // The printer printed what it was sent whenever its answer was lost or never came, never when it refused.
    bool printerPrintedUnanswered() const { return c.fault == Fault::AnswerLost || c.fault == Fault::KillBeforeAnswer; }

    Case c;
    FiscalChain chain;
    Ledger ledger;
    int notices = 0;
};

TEST(FiscalReversalTable, EverySaleReceiptIsPrintedOnceAndReversedAtMostOnceWhateverThePrinterDoes)
{
    std::vector<Case> cases;
    for (const Document document :
        {Document::Sale, Document::SplitRefund, Document::OperatorError, Document::ReturnReversal})
        for (const Fault fault :
            {Fault::Refused, Fault::AnswerLost, Fault::NoticeLost, Fault::Kill, Fault::KillBeforeAnswer})
            for (int part = 1; part <= (document == Document::SplitRefund ? 3 : 1); ++part)
                cases.push_back({document, fault, part});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(nameOf(c.document)) + ", " + nameOf(c.fault) + ", part " + std::to_string(c.part));
        TableRun run(c);
        run.start();
        // A split refund stopped after a part says how many of its parts are printed; stopped at its first, that the
        // payment is recorded without its receipt.
        if (c.document == Document::SplitRefund && c.fault == Fault::Refused) {
            QStringList texts;
            for (const FiscalDialog& dialog : run.chain.dialogs)
                texts << dialog.text;
            const QString said = texts.join(u'|');
            EXPECT_EQ(said.contains(QStringLiteral("%1 of the 3 reversal receipts").arg(c.part - 1)), c.part > 1)
                << said.toStdString();
            EXPECT_EQ(said.contains(QStringLiteral("its fiscal receipt was not printed")), c.part == 1)
                << said.toStdString();
        }
        int rounds = 0;
        while (run.agentActs() && ++rounds < 8) { }
        EXPECT_LT(rounds, 8) << "the view kept offering a print";

        const QList<QJsonObject> receipts = run.receipts();
        EXPECT_EQ(receipts.size(), run.parts());
        if (c.document == Document::Sale) {
            EXPECT_EQ(receipts.size(), 1);
        } else {
            // Each sale receipt reversed once, and the refund's shares add up to the whole of it.
            std::map<QString, int> reversed;
            double paidOut = 0;
            for (const QJsonObject& body : receipts) {
                ++reversed[body.value(QStringLiteral("receiptNumber")).toString()];
                for (const QJsonValue& payment : body.value(QStringLiteral("payments")).toArray())
                    paidOut += payment.toObject().value(QStringLiteral("amount")).toDouble();
            }
            for (const QString& sale : run.ledger.sales)
                EXPECT_EQ(reversed[sale], 1) << sale.toStdString();
            EXPECT_NEAR(paidOut, c.document == Document::OperatorError ? 13.57 : 30, 0.001);
        }
        EXPECT_LE(run.ledger.reversePayments, 1);
        // Recorded whole, unless the printer's answer to a part was lost or never came: that part has no receipt
        // number to record, and the seal stays No.
        const auto& prints = run.ledger.transactions.at(run.printedId()).prints;
        EXPECT_EQ(prints.size(), run.parts() - (run.printerPrintedUnanswered() ? 1 : 0));
        view(run.chain, run.ledger, run.printedId());
        EXPECT_EQ(
            fiscalPrintWhole(*run.chain.core, viewedTransaction(*run.chain.core)), !run.printerPrintedUnanswered());
        EXPECT_TRUE(run.chain.core->fiscal.unrecordedNotices.empty());
    }
}

} // namespace
