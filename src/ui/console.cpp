/*
 * Passes each line to the console hook, if one is set.
 */
#include "ui/console.h"

#include "core/core.h"

void consoleLine(const Core& core, const QString& line)
{
    if (core.hooks.addToConsole)
        core.hooks.addToConsole(line);
}
