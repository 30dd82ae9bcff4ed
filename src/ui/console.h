// The diagnostic log line that every operation of the screen framework writes first.
#pragma once

#include <QString>

struct Core;

void consoleLine(const Core& core, const QString& line);
