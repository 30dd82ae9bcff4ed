// The result handlers of the login data, the catalogue lists, drafts, notifications, transfers, debts, the
// physical inventory and the profit request, and the views over the login answer.
#pragma once

#include <QString>
#include <pugixml.hpp>

struct Core;

// Fills these operations' handlers into the operations table; app/ calls it before the other areas add theirs.
void serverResultHandlersRegister(Core& core);

// The signed-in salesperson (`s`) of the login answer; empty before the first login.
pugi::xml_node loginSalesperson(const Core& core);
