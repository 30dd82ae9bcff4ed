// The open order screen's action bar and what its icons start: the send with the checks the account turns on, the
// debts check before an order, keeping the order in drafts and asking for its provision.
#pragma once

#include <QDateTime>
#include <QString>
#include <pugixml.hpp>

struct Core;
class QQuickItem;

void openOrderScreenActionBar(Core& core, QQuickItem* content);

// The "order" icon: the refusals and checks, then the confirmation whose "Yes" sends.
void openOrderScreenSend(Core& core);
// The confirmation's "Yes": the debts check, the unique sale number or the create request. A second "Yes" while the
// first is out sends nothing.
void openOrderScreenCreateOrderWithDelete(Core& core);
void openOrderScreenKeepInDrafts(Core& core);
void openOrderScreenCalculateOrderProfit(Core& core);
// "View" after a create: the closed document's screen, for an order after its provision when provisions are on.
void openOrderScreenGotoOrder(Core& core);

// The debts answer of a send (Operation::GetUnpaidInvoicesByClient while the send waits for it): refuses the order when
// a debt is past due, else sends it. Returns false when the answer was not awaited by a send.
bool openOrderScreenDebtsLoaded(Core& core);
// The debts request of a send failed: a later debts answer is a plain list again.
void openOrderScreenDebtsFailed(Core& core);

// Whether any debt (i under invoices, its due date in pd) was due before now: its due day's midnight has passed, so one
// due today is.
bool anyDebtPastDue(pugi::xml_node answerRoot, const QDateTime& now);
