// What is kept of a transaction's fiscal print that the printer and the server do not yet both hold: the notices of
// prints made whose record the server has not had, and the prints not yet whole (the parts of a split refund still
// to print, an operator-error reversal booked but not printed, a receipt whose printer answer never came). Both are
// stored per user at each change, so the transaction's print takes up the work where it stopped.
#pragma once

#include "core/state/fiscal.h"
#include "documents/fiscal/fiscal_sources.h"
#include "screens/payments/fiscal/fiscal_job.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <pugixml.hpp>

struct Core;

// Kept notices. A notice is stored before it leaves and dropped at the server's good answer.
void fiscalNoticeKeep(Core& core, const FiscalNotice& notice);
void fiscalNoticeDrop(Core& core, const FiscalNotice& notice);
// The kept notice of a print that `kind` would make again for this transaction, if the server has not had it. For
// an operator-error reversal, the transaction is the one taken back or the reverse transaction itself.
const FiscalNotice* fiscalNoticeWaiting(const Core& core, const QString& transaction, FiscalJobKind kind);

// Prints not yet whole, one per transaction.
FiscalPrintProgress* fiscalProgressOf(Core& core, const QString& transaction);
const FiscalPrintProgress* fiscalProgressOf(const Core& core, const QString& transaction);
// The booked operator-error reversal of this transaction whose receipt is not yet printed.
const FiscalPrintProgress* fiscalReversalPendingFor(const Core& core, const QString& reversed);
bool fiscalProgressPartsLeft(const FiscalPrintProgress& progress);
// Adds or replaces the transaction's progress, and stores it.
void fiscalProgressKeep(Core& core, const FiscalPrintProgress& progress);
void fiscalProgressDrop(Core& core, const QString& transaction);
// A receipt of the transaction is printed and verified; `reverses` names the sale receipt a reversal took back. The
// progress ends once every part is printed and each could be recorded.
void fiscalProgressPrinted(Core& core, const QString& transaction, const QString& reverses);
// A receipt of the transaction is on its way to the printer, or the printer's answer to it never came or could not
// be trusted.
void fiscalProgressUnknown(Core& core, const QString& transaction, const QString& reverses);
// The printer answered that it did not print the receipt of the transaction sent last.
void fiscalProgressNotPrinted(Core& core, const QString& transaction);
// The agent, having checked the printer, says whether the receipt of the unknown outcome came out. Printed, it
// counts as a part done (one no record can be made of); not printed, the next print makes it.
void fiscalProgressAgentSays(Core& core, const QString& transaction, bool printed);

// The reverse payment of an operator-error reversal is booked: until its receipt is printed, the reverse transaction
// offers that print and the transaction it takes back leads there, so no second reverse payment is sent.
void fiscalReversalBooked(Core& core, const pugi::xml_node& reverse, const pugi::xml_node& reversed);
// The transaction that a booked reversal takes back, as kept with it.
std::unique_ptr<pugi::xml_document> fiscalReversalTakenBack(const FiscalPrintProgress& pending);

// The first reversal a refund prints now: the first sale receipt of the order it has not reversed yet, so a refund
// taken up again goes on from the part that failed. A refund split over several sale receipts is kept as a print
// not yet whole from before its first part; one whose every sale receipt is reversed is done.
struct FiscalRefundPart {
    int position = -1; // among the order's prints; -1 for the placeholder receipt of an order without sale receipts
    bool first = true; // no part of it printed before: the only one that prints the invoice
    bool allReversed = false;
};
FiscalRefundPart fiscalRefundFirstPart(
    Core& core, const FiscalOrder& order, const FiscalTransaction& refund, bool single);

// The sale receipts a refund transaction has already reversed: its recorded prints, the parts printed and kept, and
// the notices waiting.
QStringList fiscalReceiptsReversedBy(const Core& core, const FiscalTransaction& transaction);
// The position among the order's prints of the first sale receipt after `after` not in `reversed`, or -1 when
// there is none.
int fiscalRefundNextPart(const FiscalOrder& order, const QStringList& reversed, int after = -1);
// Whether the transaction's fiscal print is whole: recorded with the server, with nothing left to print or record.
bool fiscalPrintWhole(const Core& core, const pugi::xml_node& transaction);
