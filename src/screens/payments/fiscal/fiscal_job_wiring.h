// Puts the fiscal job on the operation loader: the fiscal rows' request texts and handlers, the answers of the
// business-server operations a job sends, and the job's way to the dialogs.
#pragma once

struct Core;

void fiscalJobWire(Core& core);
