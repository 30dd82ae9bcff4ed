// The pickers over fixed tables: language, theme, non-fiscal printer and availability display; and the printers
// screen that leads to the printer pickers.
#pragma once

struct Core;

void languageScreenBuild(Core& core);
void languageScreenSet(Core& core, int language);
void uiThemeScreenBuild(Core& core);
void uiThemeScreenSet(Core& core, int theme);
void printerScreenBuild(Core& core);
void printerScreenSet(Core& core, int printer);
void getAvailableQuantitiesScreenBuild(Core& core);
void getAvailableQuantitiesScreenSet(Core& core, int mode);

void printersScreenBuild(Core& core);
void printersScreenRemove(Core& core);
void printersScreenGetFiscalPrinters(Core& core);
