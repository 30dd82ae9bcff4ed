// A debt as the debt operations answer it: a typed view of one `invoices.i` element, and its shown texts.
#pragma once

#include "core/state/records.h"

#include <QDateTime>
#include <QString>
#include <pugixml.hpp>
#include <vector>

struct Core;

struct DebtRecord {
    pugi::xml_node node;

    QString text(const char* child) const;
    QString attribute(const char* child, const char* name) const;
    QString partyId() const { return text("pi"); }
    QString documentTypeId() const { return attribute("rt", "i"); }
    QString documentNumber() const { return text("rn"); }
    QString relatedInvoiceTypeId() const { return attribute("rit", "i"); }
    QString relatedInvoice() const { return text("rin"); }
    QString balanceText() const { return text("b"); }
    // A related invoice whose number reads as a whole number other than 0.
    bool hasInvoice() const;
    // The same debt: the keys that find a tapped debt again in a reloaded answer.
    bool sameDebt(const DebtRecord& other) const;
};

// The debts of the answer stored for an operation, in answer order.
std::vector<DebtRecord> debtRecordsOf(const Core& core, Operation operation);
// A debt text read as a number; 0 when it is none.
double debtAmount(const QString& text);
// "yyyy-MM-dd..." shown as day, month abbreviation and year joined by blanks; a short text shows what it gives.
QString debtDateText(const QString& text, int language);
// Overdue: the due date's local midnight lies before now (plus five days when the account asks for it).
bool debtOverdue(const QString& dueDate, const QDateTime& now, bool fiveDaysAhead);
// The payment's selection of a debt: the fields a payment and a fiscal receipt send back.
UnpaidInvoice debtSelectionOf(const DebtRecord& debt);
