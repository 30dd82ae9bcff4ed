// One saved transfer order with its lines, as the business server holds it: viewed from the transfers history
// (and printed), or from the received-transfers notices with the received quantity beside each line.
#pragma once

#include "core/state/records.h"

#include <QString>
#include <pugixml.hpp>

struct Core;

// Fetches the transfer and opens it; the mode follows the list it was tapped on.
void closedTransferScreenViewTransfer(Core& core, const QString& id);
void closedTransferScreenBuild(Core& core);
void closedTransferScreenRemove(Core& core);
void closedTransferGenerateOrderForPrint(Core& core);

// The print lines of a transfer (element o of the answer).
PrintData closedTransferPrintData(pugi::xml_node transfer);
