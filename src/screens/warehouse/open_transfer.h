// The open transfer order: its stores, type, dates, status, note and lines, and the send, reset and add icons.
#pragma once

#include <QDate>
#include <QString>
#include <pugixml.hpp>

struct Core;

void openTransferScreenBuild(Core& core);
void openTransferScreenListBuild(Core& core);
void openTransferScreenRemove(Core& core);

// The codes of the lines of non-warehouse products without stock, outside the two stores that may hold them,
// joined by ","; empty when every line may be moved.
QString openTransferScreenCheckNoStockProducts(const pugi::xml_document& items);

// The "order" icon as the transfer stands: a refusal, or the confirmation whose "Yes" sends.
void openTransferScreenSend(Core& core);
void openTransferScreenCreateTransferWithDelete(Core& core);
// Back to an empty transfer; the document type and the status stay. With `rebuild` the screen is built again.
void openTransferScreenClear(Core& core, bool rebuild = true);
void openTransferScreenNoteClear(Core& core, bool rebuild);
void openTransferScreenProductRemove(Core& core, const QString& productId, const QString& lot);

// The created transfer: kept as the transfer to view, the open one emptied and the success shown.
void requestCreateTransferWithDeleteLoaded(Core& core);

// For the talmuth account, a way to the transfer with unpriced lines asks their prices first; true when it did,
// and the price answer then shows the transfer.
bool openTransferPriceLinesFirst(Core& core);

// The due-date screens: the picker opens on the later of the stored date and today, and never goes below today.
void transferSendingDateScreenBuild(Core& core);
void transferSendingDateScreenRemove(Core& core);
void transferReceivingDateScreenBuild(Core& core);
void transferReceivingDateScreenRemove(Core& core);
// The date a due-date picker opens on.
QDate transferDateScreenStart(const QString& stored, const QDate& today);
