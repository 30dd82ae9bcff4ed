/*
 * Both figures come from /proc/self/status, read anew on each call; where that file cannot be
 * opened, the result is 0.
 */
#include "platform/memory_use.h"

#include <QFile>

namespace {

// Reads one "Name:   1234 kB" line of the process status.
qint64 statusKilobytes(const char* name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray wanted = QByteArray(name) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        // " 1234 kB" is trimmed and split to "1234", giving 1263616 bytes.
        if (line.startsWith(wanted))
            return line.mid(wanted.size()).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
}

} // namespace

qint64 memoryInUseBytes()
{
    return statusKilobytes("VmRSS");
}

qint64 memoryPeakBytes()
{
    return statusKilobytes("VmHWM");
}
