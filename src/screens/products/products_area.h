// The product catalogue's screens and result handlers, put into the application's tables.
#pragma once

struct Core;

void productsAreaRegister(Core& core);
