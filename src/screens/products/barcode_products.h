// The barcode products screen: each scanned code lists the products the server finds for it, and a single one is
// added to the open document once for that scan.
#pragma once

struct Core;

void barcodeProductsScreenBuild(Core& core);
void barcodeProductsScreenRemove(Core& core);
// A code was scanned on this screen (core.inputs.barcode): the kept answer serves a repeat, else the server.
void barcodeProductsScanned(Core& core);
// The rows of the last answer, after the add that its scan still owes.
void barcodeProductsScreenListBuild(Core& core);
