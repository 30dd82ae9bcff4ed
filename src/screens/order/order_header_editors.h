// The small editors of the open document's header: the client's own order number, the delivery date and the end
// date for payment, the two dates kept as days from today.
#pragma once

#include <QDate>
#include <QString>

struct Core;

void numberOfCustomScreenBuild(Core& core);
// Keeps the typed number exactly as typed, also empty.
void numberOfCustomScreenSet(Core& core);
void numberOfCustomScreenRemove(Core& core);

// The date is stored as days from today; "set" stores the picked day and goes back.
void deliveryDateScreenBuild(Core& core);
void endDateForPaymentScreenBuild(Core& core);
void orderDateScreenRemove(Core& core);

// A stored day count ("3", "-2", empty for 0) as the day it names from `today`, and back.
QDate dayCountDate(const QString& days, QDate today);
QString dayCountFrom(QDate today, QDate picked);
