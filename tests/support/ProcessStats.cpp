/*
 * Reads this process's descriptor count and resident memory from Linux /proc, for leak checks.
 */
#include "ProcessStats.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

namespace ProcessStats {

int OpenDescriptors()
{
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size());
}

long ResidentKiB()
{
    QFile Statm(QStringLiteral("/proc/self/statm"));
    if (!Statm.open(QIODevice::ReadOnly))
        return -1;
    // The second field of statm counts resident pages; 1000 pages of 4096 bytes give 4000 KiB.
    return Statm.readAll().split(' ').value(1).toLong() * (sysconf(_SC_PAGESIZE) / 1024);
}

} // namespace ProcessStats
