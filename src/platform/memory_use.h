// How much memory the process holds now and at most so far, as the operating system tells it.
#pragma once

#include <QtGlobal>

// Bytes in use and the peak; 0 where the system does not tell.
qint64 memoryInUseBytes();
qint64 memoryPeakBytes();
