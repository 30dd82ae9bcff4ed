// The action bar's search field: a native input laid over it, Enter runs the screen's search, clear shows all again.
#pragma once

#include <QString>

struct Core;

// Opens the field; `byUser` when the search icon was tapped (which starts empty and takes the focus), false when a
// list build reopens it for a kept search text.
void searchShow(Core& core, bool byUser);
// Closes the field; `byClearButton` when the user cleared it, which reruns the search unfiltered after 0.3 s.
void searchHide(Core& core, bool byClearButton = false);
void searchAssignFocus(Core& core);
bool searchIsShown(const Core& core);
// The text list screens filter by: the open field's current text, else the kept search text.
QString searchTextInForce(const Core& core);
