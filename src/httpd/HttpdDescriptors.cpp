/*
 * Reads and raises the process's open-file limits on Unix, and turns the descriptors still free
 * into the number of connections the server books; where the count cannot be told, maxConnections
 * is used.
 */
#include "HttpdDescriptors.h"

#include "Log.h"

#include <limits>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <sys/resource.h>
#endif

namespace HttpdDescriptors {

void raiseLimit()
{
#ifdef Q_OS_UNIX
    rlimit limit{};
    // Nothing is done when the limit cannot be read or is already at its hard value.
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == limit.rlim_max)
        return;
    const rlim_t was = limit.rlim_cur;
    limit.rlim_cur = limit.rlim_max;
    if (::setrlimit(RLIMIT_NOFILE, &limit) == 0)
        qCDebug(lcHttpd) << "open-file limit raised from" << was << "to" << limit.rlim_cur;
#endif
}

qint64 available()
{
#ifdef Q_OS_LINUX
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return -1;
    DIR* folder = ::opendir("/proc/self/fd");
    if (!folder)
        return -1;
    qint64 open = -1; // the listing's own descriptor
    while (const dirent* entry = ::readdir(folder)) {
        // Names starting with a dot are the directory's own entries, not descriptors.
        if (entry->d_name[0] != '.')
            ++open;
    }
    ::closedir(folder);
    if (limit.rlim_cur == RLIM_INFINITY)
        return std::numeric_limits<qint64>::max();
    return qMax<qint64>(0, qint64(limit.rlim_cur) - open);
#else
    return -1;
#endif
}

int places(const HttpdLimits& limits)
{
    const qint64 free = available();
    if (free < 0)
        return qMax(1, limits.maxConnections);
    // With 984 free, a margin of 64 and 3 per connection, 306 connections fit, bounded to between
    // 1 and maxConnections.
    const qint64 fit = (free - limits.descriptorMargin) / qMax(1, limits.descriptorsPerConnection);
    return int(qBound<qint64>(1, fit, qMax(1, limits.maxConnections)));
}

} // namespace HttpdDescriptors
