// The size of a file as a short text with two decimals and a unit, for the settings screen.
#pragma once

#include <QString>

// Below one byte gives "0.00 bytes"; from 1024^6 bytes on the count stays in the largest unit.
QString convertBytes(double bytes, bool label = true);
