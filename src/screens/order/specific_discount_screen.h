// The entry of a specific discount or overcharge: the whole document's percent from the order screen, a line's
// percent or sell price from the product screen.
#pragma once

#include <QString>

struct Core;

void specificDiscountScreenBuild(Core& core);
void specificDiscountNativeTextBuild(Core& core);
// Copies the input's text into the drawn field and removes the input; run before every screen change.
void specificDiscountNativeTextRemove(Core& core);
// An icon of the bar: "discount" or "overcharge" in percent mode, empty for the sell price's "set".
void specificDiscountScreenSet(Core& core, const QString& type);
// The order-level question's buttons: with `ok` every product line takes the document's discount.
void specificDiscountScreenSetAccept(Core& core, bool ok);
void specificDiscountScreenRemove(Core& core);
