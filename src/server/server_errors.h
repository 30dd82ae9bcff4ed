// Turns an answer's `error` element into what the user sees: one of our dialogs, a question, an update prompt,
// a step back with a toast, or the server's own text.
#pragma once

#include <pugixml.hpp>

struct Core;

void notificationActions(Core& core, const pugi::xml_document& answer);

// Opens the update address from the new-version prompt in the browser.
void marketGotoApplication(Core& core);
