// Where the answers of the reports by period and of an order fetched by id lead.
#pragma once

struct Core;

void reportHandlersRegister(Core& core);
