// The two screens of point-of-sale mode: the choice among the service's printers and the printer's own functions.
#pragma once

struct Core;

// Screen::FiscalPrinters: the printers the service detected, the stored one preselected, with "set" and "refresh".
void fiscalPrintersScreenBuild(Core& core);
void fiscalPrintersScreenRemove(Core& core);
// Screen::FiscalPrinter: duplicate, current cash, X report, Z report and restart. Its remove step is the settings
// area's.
void fiscalPrinterScreenBuild(Core& core);
// Puts both into the screen table.
void fiscalPrinterScreensRegister(Core& core);
