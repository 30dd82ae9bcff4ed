// Turns an answer's `error` element into what the user sees: one of our dialogs, a question, an update prompt,
// a step back with a toast, or the server's own text.
#pragma once

#include "core/texts/messages.h"

#include <functional>
#include <pugixml.hpp>

struct Core;

// One of our dialogs by its message; its button then calls `onButton`, if any.
void showMessage(Core& core, Message message, std::function<void()> onButton = {});

void notificationActions(Core& core, const pugi::xml_document& answer);

// Opens the update address from the new-version prompt in the browser.
void marketGotoApplication(Core& core);
