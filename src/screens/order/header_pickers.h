// The pickers of the open document's header: document type, lot method, status and payment method.
#pragma once

struct Core;

void documentTypeScreenBuild(Core& core);
void pickFromLotsScreenBuild(Core& core);
void statusScreenBuild(Core& core);
void paymentMethodScreenBuild(Core& core);
// The remove operation of every header picker.
void headerPickerScreenRemove(Core& core);
