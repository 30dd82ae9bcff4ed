/*
 * Reads debts out of the stored answer of a debt operation. debtRecordsOf wraps the `i` elements
 * in DebtRecords, whose getters look their text up in the XML at every call, and debtSelectionOf
 * copies the fields into an UnpaidInvoice of plain values. A DebtRecord is only a handle into the
 * stored document, so it must not be used once that document is replaced; the selection may.
 */
#include "screens/payments/debt_record.h"

#include "core/core.h"
#include "documents/decimal_text.h"
#include "server/requests/request_sources.h"
#include "translations/translations.h"

#include <QTimeZone>

QString DebtRecord::text(const char* child) const
{
    // pugixml reads a missing child as empty text, so an absent element and an empty one look the
    // same here.
    return QString::fromUtf8(node.child(child).text().get());
}

QString DebtRecord::attribute(const char* child, const char* name) const
{
    return QString::fromUtf8(node.child(child).attribute(name).value());
}

bool DebtRecord::hasInvoice() const
{
    const std::optional<double> number = parseDecimal(relatedInvoice());
    return number && *number != 0;
}

bool DebtRecord::sameDebt(const DebtRecord& other) const
{
    // Keys are compared as exact texts: "007" and "7" are different debts, and a key missing on
    // both sides matches.
    return partyId() == other.partyId() && documentTypeId() == other.documentTypeId()
        && documentNumber() == other.documentNumber() && text("rd") == other.text("rd")
        && relatedInvoiceTypeId() == other.relatedInvoiceTypeId() && relatedInvoice() == other.relatedInvoice()
        && text("rid") == other.text("rid");
}

std::vector<DebtRecord> debtRecordsOf(const Core& core, Operation operation)
{
    std::vector<DebtRecord> debts;
    // The source stays at the first operation until a debt list is asked for.
    if (operation == Operation::Login)
        return debts;
    const pugi::xml_node invoices = storedAnswer(core, operation).child("invoices");
    for (pugi::xml_node debt = invoices.child("i"); debt; debt = debt.next_sibling("i"))
        debts.push_back(DebtRecord{debt});
    return debts;
}

double debtAmount(const QString& text)
{
    return decimalOr(text);
}

QString debtDateText(const QString& text, int language)
{
    bool ok = false;
    const int month = text.mid(5, 2).toInt(&ok);
    // The month names count from 0: "2024-03-09" reads entry 2 and shows day 09.
    const QString monthText = ok ? Translations::read(month - 1, language) : QString();
    return text.mid(8, 2) + u' ' + monthText + u' ' + text.left(4);
}

bool debtOverdue(const QString& dueDate, const QDateTime& now, bool fiveDaysAhead)
{
    const QDate date = QDate::fromString(dueDate.left(10), Qt::ISODate);
    // A debt with no readable due date is shown as due: the agent should ask about it.
    if (!date.isValid())
        return true;
    const QDateTime due(date, QTime(0, 0), now.timeZone());
    // 432,000,000 ms is 5 × 86,400,000. At noon on 10 March the limit is noon on 15 March: a debt
    // due on the 15th counts, one due on the 16th does not.
    const QDateTime limit = fiveDaysAhead ? now.addMSecs(432'000'000) : now;
    return due < limit;
}

UnpaidInvoice debtSelectionOf(const DebtRecord& debt)
{
    UnpaidInvoice selection;
    selection.obligationId = debt.partyId();
    selection.documentType = debt.documentTypeId();
    selection.documentNumber = debt.documentNumber();
    selection.documentDate = debt.text("rd");
    selection.credit = debt.attribute("rt", "cr") == QLatin1String("true");
    selection.relatedInvoice = debt.relatedInvoice();
    selection.relatedInvoiceType = debt.relatedInvoiceTypeId();
    selection.relatedInvoiceDate = debt.text("rid");
    selection.paymentType = debt.attribute("pt", "i");
    selection.amount = debtAmount(debt.text("p"));
    selection.paid = debtAmount(debt.text("pa"));
    selection.balance = debtAmount(debt.balanceText());
    return selection;
}
