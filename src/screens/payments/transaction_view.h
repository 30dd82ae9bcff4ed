// The transaction view (Screen::Transaction): one payment transaction's card, its paid documents, its printable copy
// and, in point-of-sale mode, the fiscal print it may still need.
#pragma once

#include <pugixml.hpp>

struct Core;

// Makes a transaction (a payments report row) the viewed one and opens the view.
void transactionScreenSetViewTransaction(Core& core, const pugi::xml_node& transaction);
// Opens the view on the transaction already kept (a payment's answer).
void transactionScreenGoToTransaction(Core& core);
void transactionScreenBuild(Core& core);
void transactionScreenRemove(Core& core);
void transactionGenerateTransactionForPrint(Core& core);

// Which fiscal action a viewed transaction may still take, in point-of-sale mode.
enum class TransactionFiscalAction { None, Voucher, OperatorErrorReversal, RefundReversal };
TransactionFiscalAction transactionFiscalAction(const pugi::xml_node& transaction);
// The action the view's fiscal row offers: the one above, or for a transaction that shows printed while the record
// of a further print of it waits to be sent again (a part of a split refund), the print that sends that record.
TransactionFiscalAction transactionFiscalRowAction(const Core& core, const pugi::xml_node& transaction);
