// The two screens of point-of-sale mode: the choice among the service's printers and the printer's own functions.
#pragma once

struct Core;

// Screen 95: the printers the service detected, the stored one preselected, with "set" and "refresh".
void fiscalPrintersScreenBuild(Core& core);
void fiscalPrintersScreenRemove(Core& core);
// Screen 96: duplicate, current cash, X report, Z report and restart.
void fiscalPrinterScreenBuild(Core& core);
void fiscalPrinterScreenRemove(Core& core);
// Puts both into the screen table.
void fiscalPrinterScreensRegister(Core& core);
