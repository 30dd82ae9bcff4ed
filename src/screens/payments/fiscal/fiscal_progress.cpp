/*
 * Keeps account of fiscal prints that are not finished, in two lists of core.fiscal: notices of
 * prints not yet recorded, and progress entries, of which the functions here add at most one per
 * transaction. A receipt with no sure answer is marked unknown, and a later verified print, a
 * finding that nothing was printed, or the agent's word settles it. Each change to a list is
 * followed by a save. The refund functions read both lists to decide which sale receipt is still
 * to be reversed.
 */
#include "screens/payments/fiscal/fiscal_progress.h"

#include "core/core.h"
#include "documents/fiscal/fiscal_print_record.h"
#include "server/settings_store.h"
#include "server/xml_text.h"

#include <algorithm>
#include <utility>

// Keeping the same notice twice leaves one copy, so a repeated failure does not pile up notices.
void fiscalNoticeKeep(Core& core, const FiscalNotice& notice)
{
    std::vector<FiscalNotice>& kept = core.fiscal.unrecordedNotices;
    if (std::find(kept.begin(), kept.end(), notice) == kept.end())
        kept.push_back(notice);
    sharedObjectSetFiscalNotices(core);
}

void fiscalNoticeDrop(Core& core, const FiscalNotice& notice)
{
    if (std::erase(core.fiscal.unrecordedNotices, notice) > 0)
        sharedObjectSetFiscalNotices(core);
}

// For a notice with transaction R that reverses S, an operator-error reversal finds it under
// either R or S; the other kinds do not find it at all, as they match only notices without
// `reverses`. The pointer leads into the list and does not outlast a keep or drop.
const FiscalNotice* fiscalNoticeWaiting(const Core& core, const QString& transaction, FiscalJobKind kind)
{
    if (transaction.isEmpty())
        return nullptr;
    // The operator-error reversal of a transaction is printed on the reverse transaction's own record.
    const bool reversal = kind == FiscalJobKind::OperatorErrorReversal;
    for (const FiscalNotice& notice : core.fiscal.unrecordedNotices) {
        const bool ofReversal = !notice.reverses.isEmpty();
        if (reversal ? ofReversal && (notice.reverses == transaction || notice.transaction == transaction)
                     : !ofReversal && notice.transaction == transaction)
            return &notice;
    }
    return nullptr;
}

const FiscalPrintProgress* fiscalProgressOf(const Core& core, const QString& transaction)
{
    for (const FiscalPrintProgress& progress : core.fiscal.printsInProgress)
        if (!transaction.isEmpty() && progress.transaction == transaction)
            return &progress;
    return nullptr;
}

FiscalPrintProgress* fiscalProgressOf(Core& core, const QString& transaction)
{
    // as_const picks the const overload; without it this function would call itself. Casting const
    // away is valid because core is not const here.
    return const_cast<FiscalPrintProgress*>(fiscalProgressOf(std::as_const(core), transaction));
}

const FiscalPrintProgress* fiscalReversalPendingFor(const Core& core, const QString& reversed)
{
    for (const FiscalPrintProgress& progress : core.fiscal.printsInProgress)
        if (!reversed.isEmpty() && progress.reverses == reversed)
            return &progress;
    return nullptr;
}

bool fiscalProgressPartsLeft(const FiscalPrintProgress& progress)
{
    // With 3 parts and 2 receipts printed there is one left; with 3 printed there is none.
    return progress.printed.size() < progress.parts;
}

void fiscalProgressKeep(Core& core, const FiscalPrintProgress& progress)
{
    // An entry for the same transaction is replaced whole, so the caller must pass everything that
    // is to survive.
    if (FiscalPrintProgress* kept = fiscalProgressOf(core, progress.transaction))
        *kept = progress;
    else
        core.fiscal.printsInProgress.push_back(progress);
    sharedObjectSetFiscalProgress(core);
}

void fiscalProgressDrop(Core& core, const QString& transaction)
{
    if (std::erase_if(core.fiscal.printsInProgress,
            [&transaction](const FiscalPrintProgress& progress) { return progress.transaction == transaction; })
        > 0)
        sharedObjectSetFiscalProgress(core);
}

namespace {

// Done: every part printed, and each of them with a record made. One counted printed on the agent's word keeps the
// progress, so the transaction never shows a seal its records do not hold.
void dropWhenWhole(Core& core, FiscalPrintProgress& progress)
{
    // The drop removes the very entry that `progress` refers to, so callers make this their last
    // step.
    if (!fiscalProgressPartsLeft(progress) && progress.unrecordable.isEmpty())
        fiscalProgressDrop(core, progress.transaction);
    else
        sharedObjectSetFiscalProgress(core);
}

// The receipt that was on its way has an outcome now, whichever it is.
void settleOutcome(FiscalPrintProgress& progress)
{
    // The flag and the number are cleared together, so an old number cannot be credited to a later
    // receipt.
    progress.outcomeUnknown = false;
    progress.unknownReverses.clear();
}

} // namespace

void fiscalProgressPrinted(Core& core, const QString& transaction, const QString& reverses)
{
    FiscalPrintProgress* progress = fiscalProgressOf(core, transaction);
    if (!progress)
        return;
    // A receipt counts once even if reported twice, which keeps the count of parts right. A print
    // that reverses nothing adds an empty number, and that still makes one of one.
    if (!progress->printed.contains(reverses))
        progress->printed.append(reverses);
    settleOutcome(*progress);
    dropWhenWhole(core, *progress);
}

void fiscalProgressUnknown(Core& core, const QString& transaction, const QString& reverses)
{
    if (transaction.isEmpty())
        return;
    if (!fiscalProgressOf(core, transaction))
        core.fiscal.printsInProgress.push_back(FiscalPrintProgress{.transaction = transaction});
    // Looked up after the insertion, since adding to the vector can move its entries.
    FiscalPrintProgress* progress = fiscalProgressOf(core, transaction);
    progress->outcomeUnknown = true;
    progress->unknownReverses = reverses;
    sharedObjectSetFiscalProgress(core);
}

// A refund with parts already printed, or a booked reversal, keeps its entry and loses only the
// unknown mark.
void fiscalProgressNotPrinted(Core& core, const QString& transaction)
{
    FiscalPrintProgress* progress = fiscalProgressOf(core, transaction);
    if (!progress || !progress->outcomeUnknown)
        return;
    settleOutcome(*progress);
    // Kept only for the receipt that was on its way: the transaction is as unprinted as before it.
    if (progress->parts == 1 && progress->reverses.isEmpty() && progress->printed.isEmpty()
        && progress->unrecordable.isEmpty())
        fiscalProgressDrop(core, transaction);
    else
        sharedObjectSetFiscalProgress(core);
}

// Acts only while an outcome is open. With 2 parts, 11 printed and 12 unknown, a yes gives printed
// 11 and 12 but leaves 12 unrecordable, so the entry stays though no part is left. A no leaves the
// part to be printed.
void fiscalProgressAgentSays(Core& core, const QString& transaction, bool printed)
{
    FiscalPrintProgress* progress = fiscalProgressOf(core, transaction);
    if (!progress || !progress->outcomeUnknown)
        return;
    if (printed) {
        progress->printed.append(progress->unknownReverses);
        progress->unrecordable.append(progress->unknownReverses);
    }
    settleOutcome(*progress);
    dropWhenWhole(core, *progress);
}

// Both records are stored as text because the XML nodes are valid only as long as their document.
// Without a transaction id nothing is kept, as the entry could not be found again.
void fiscalReversalBooked(Core& core, const pugi::xml_node& reverse, const pugi::xml_node& reversed)
{
    FiscalPrintProgress progress;
    progress.transaction = QString::fromUtf8(reverse.attribute("i").value());
    progress.reverses = QString::fromUtf8(reversed.attribute("i").value());
    progress.reversedRecord = xmlText(reversed);
    progress.transactionRecord = xmlText(reverse);
    if (!progress.transaction.isEmpty())
        fiscalProgressKeep(core, progress);
}

// The caller owns the document and must hold it while using any node from it.
std::unique_ptr<pugi::xml_document> fiscalReversalTakenBack(const FiscalPrintProgress& pending)
{
    auto document = std::make_unique<pugi::xml_document>();
    xmlParseInto(*document, pending.reversedRecord);
    return document;
}

FiscalRefundPart fiscalRefundFirstPart(
    Core& core, const FiscalOrder& order, const FiscalTransaction& refund, bool single)
{
    const QStringList reversed = fiscalReceiptsReversedBy(core, refund);
    // One reversal for the whole refund names the first sale receipt; a split one, each in turn.
    const int next = !single ? fiscalRefundNextPart(order, reversed)
        : reversed.isEmpty() ? order.nextSaleReceipt(-1)
                             : -1;
    // Finding no next receipt means finished only if something was reversed before; otherwise -1
    // goes back as the position. An entry with unrecordable parts is not dropped even when all is
    // reversed.
    if (next < 0 && !reversed.isEmpty()) {
        if (const FiscalPrintProgress* progress = fiscalProgressOf(core, refund.id);
            progress && progress->unrecordable.isEmpty())
            fiscalProgressDrop(core, refund.id);
        return {.allReversed = true};
    }
    const int parts = single ? 1 : order.saleReceiptCount();
    // The count starts from what is already reversed: 3 sale receipts with 1 reversed begin as 1
    // of 3. An existing entry is left alone, since it may hold an open outcome.
    if (parts > 1 && !fiscalProgressOf(core, refund.id))
        fiscalProgressKeep(core, {.transaction = refund.id, .parts = parts, .printed = reversed});
    return {.position = next, .first = reversed.isEmpty()};
}

// Joins three sources without repeats: recorded prints, the progress entry and notices still
// unrecorded. Leaving one out could make a receipt be reversed a second time.
QStringList fiscalReceiptsReversedBy(const Core& core, const FiscalTransaction& transaction)
{
    QStringList reversed;
    const auto add = [&reversed](const QString& number) {
        if (!number.isEmpty() && !reversed.contains(number))
            reversed.append(number);
    };
    for (const FiscalPrintRecord& print : transaction.prints)
        add(print.originalReceiptNumber);
    if (const FiscalPrintProgress* progress = fiscalProgressOf(core, transaction.id))
        for (const QString& number : progress->printed)
            add(number);
    for (const FiscalNotice& notice : core.fiscal.unrecordedNotices)
        if (notice.transaction == transaction.id)
            if (const auto print = FiscalPrintRecord::fromJson(notice.print))
                add(print->originalReceiptNumber);
    return reversed;
}

// Returns a position in order.prints, not a count. With sale receipts at positions 0 and 2 and the
// first reversed, the answer is 2; -1 means none is left after `after`.
int fiscalRefundNextPart(const FiscalOrder& order, const QStringList& reversed, int after)
{
    for (int k = order.nextSaleReceipt(after); k >= 0; k = order.nextSaleReceipt(k))
        if (!reversed.contains(order.prints[k].record.receiptNumber))
            return k;
    return -1;
}

// A print on the record is not enough: a progress entry or a waiting notice for the same
// transaction still makes it not whole.
bool fiscalPrintWhole(const Core& core, const pugi::xml_node& transaction)
{
    if (!transaction.child("fiscal_print_json").child("print"))
        return false;
    const QString id = QString::fromUtf8(transaction.attribute("i").value());
    if (fiscalProgressOf(core, id))
        return false;
    for (const FiscalNotice& notice : core.fiscal.unrecordedNotices)
        if (notice.transaction == id)
            return false;
    return true;
}
