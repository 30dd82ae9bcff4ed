// The Bluetooth scanner that types each code and Enter: a hidden input on the screens that read codes, and the
// hand-over of each code to the screen shown.
#pragma once

#include <QString>

struct Core;

// The code as the screens use it: lower case, without carriage returns or any other control character.
QString barcodeFromInput(const QString& typed);

// Arms the scanner on the barcode products, warehouse orders and warehouse order picking screens (once).
void barcodeScannerBluetoothSet(Core& core);
// Gives the focus back to the hidden input 0.1 s later (or at once to the open product search field).
void barcodeScannerBluetoothTextFieldFocus(Core& core);
// Disarms: every screen change does this before the next screen is built.
void barcodeScannerBluetoothRemove(Core& core);
// Whether the hidden input exists, and what it holds so far.
bool barcodeScannerArmed(const Core& core);
QString barcodeScannerTyped(const Core& core);

// The Enter that ends a code. A code ended while a screen slides, the loading screen stands or a dialog is shown
// is thrown away, so it is neither glued to the next code nor allowed to replace the code being loaded.
void barcodeScannerBluetoothReceiving(Core& core);
// Hands `core.inputs.barcode` to the current screen.
void barcodeScannerBluetoothScanned(Core& core);
