#include "FreedMemory.h"

#include <QThreadPool>

#include <atomic>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace FreedMemory {

void keepTrimmed()
{
#ifdef __GLIBC__
    // Setting the threshold at all stops glibc from raising it; this is its default value.
    static const bool set = mallopt(M_TRIM_THRESHOLD, 128 * 1024) == 1;
    Q_UNUSED(set);
#endif
}

void releaseSoon()
{
#ifdef __GLIBC__
    static std::atomic<bool> running = false;
    if (running.exchange(true))
        return;
    QThreadPool::globalInstance()->start([] {
        malloc_trim(0);
        running = false;
    });
#endif
}

} // namespace FreedMemory
