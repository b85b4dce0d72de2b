/*
 * Keeps an inotify watch on each folder it is handed and turns the kernel's notices into a single
 * changed() signal. Reading passes add folders through the function from watcher(), possibly on
 * other threads, while readNotices() drains the descriptor whenever the socket notifier fires.
 * Both sides meet in Watches, whose mutex guards the tables and whose shared ownership lets a
 * watcher outlive the FolderWatch. Folders that get no watch because of a limit are only counted,
 * for the periodic re-check to cover. Outside Linux nothing is watched and no signal is sent.
 */
#include "FolderWatch.h"

#include "ClassReading.h"
#include "TextRules.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QSocketNotifier>

#include <algorithm>
#include <mutex>

#if defined(Q_OS_LINUX)
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#endif

// The watched folders, shared with the passes that add to them.
struct FolderWatch::Watches {
    std::mutex mutex;
    int descriptor = -1;
    // Raised by reset(); a watcher carries the value from its creation, so one from before a reset
    // no longer matches and adds nothing.
    int generation = 0;
    int limit = defaultLimit();
    QHash<int, QByteArray> folders; // by watch
    QSet<QByteArray> watched;
    QSet<QByteArray> polled; // left to the periodic re-check: over the limit, or refused

    ~Watches()
    {
#if defined(Q_OS_LINUX)
        if (descriptor >= 0)
            ::close(descriptor);
#endif
    }

    // Runs again for folders already known: a watched one returns early, while a polled one is
    // tried afresh and leaves `polled` once it gets its watch.
    void add(const QByteArray &folder, int ofGeneration)
    {
#if defined(Q_OS_LINUX)
        constexpr uint32_t events = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_MODIFY |
                                    IN_CLOSE_WRITE | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
        const std::lock_guard lock(mutex);
        if (descriptor < 0 || ofGeneration != generation || watched.contains(folder))
            return;
        if (folders.size() >= limit) {
            polled.insert(folder); // the periodic re-check still finds the changes there
            return;
        }
        const int watch = ::inotify_add_watch(descriptor, folder.constData(), events);
        if (watch < 0) {
            if (errno == ENOSPC) // the user's watches are used up by other programs
                polled.insert(folder);
            return;
        }
        polled.remove(folder);
        folders.insert(watch, folder);
        watched.insert(folder);
#else
        Q_UNUSED(folder);
        Q_UNUSED(ofGeneration);
#endif
    }

    void forget(int watch)
    {
        // The kernel also confirms watches that reset() or forgetTree() removed. Their entry is
        // gone by then, so take() yields an empty name and nothing changes.
        const std::lock_guard lock(mutex);
        watched.remove(folders.take(watch));
    }

    // A folder moved away is no longer the class's, nor is anything below it: should a
    // folder of its name come back, it is watched afresh.
    void forgetTree(int watch)
    {
        const std::lock_guard lock(mutex);
        const QByteArray top = folders.value(watch);
        // Going on with an unknown watch would make `below` a bare "/", which matches every
        // absolute path.
        if (top.isEmpty())
            return;
        // The slash keeps siblings apart: moving "/k/a" drops "/k/a/b" but not "/k/ab".
        const QByteArray below = top + '/';
        for (auto it = folders.begin(); it != folders.end();) {
            if (it.value() == top || it.value().startsWith(below)) {
#if defined(Q_OS_LINUX)
                ::inotify_rm_watch(descriptor, it.key());
#endif
                watched.remove(it.value());
                it = folders.erase(it);
            } else {
                ++it;
            }
        }
        polled.removeIf([&](const QByteArray &folder) { return folder == top || folder.startsWith(below); });
    }

    // A fair share of the user's watches, as desktop file watchers take: the rest stays for
    // file managers and editors.
    static int defaultLimit()
    {
        QFile limits(QStringLiteral("/proc/sys/fs/inotify/max_user_watches"));
        bool read = false;
        const int userLimit = limits.open(QIODevice::ReadOnly) ? limits.readAll().trimmed().toInt(&read) : 0;
        // A limit of 8192 gives 2048 watches; limits of 1 to 3 would divide to 0, so at least one
        // is kept.
        return read && userLimit > 0 ? std::max(1, userLimit / 4) : FallbackLimit;
    }
    static constexpr int FallbackLimit = 2048;
};

FolderWatch::FolderWatch(QObject *parent) : QObject(parent), m_watches(std::make_shared<Watches>())
{
#if defined(Q_OS_LINUX)
    // Non-blocking, because readNotices() reads until nothing is left and would otherwise hang its
    // thread on the last read.
    m_watches->descriptor = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_watches->descriptor >= 0) {
        m_notifier = new QSocketNotifier(m_watches->descriptor, QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &FolderWatch::readNotices);
    }
#endif
}

FolderWatch::~FolderWatch()
{
    reset();
}

void FolderWatch::reset()
{
    const std::lock_guard lock(m_watches->mutex);
    ++m_watches->generation;
#if defined(Q_OS_LINUX)
    for (auto it = m_watches->folders.cbegin(); it != m_watches->folders.cend(); ++it)
        ::inotify_rm_watch(m_watches->descriptor, it.key());
#endif
    m_watches->folders.clear();
    m_watches->watched.clear();
    m_watches->polled.clear();
}

void FolderWatch::setLimit(int watches)
{
    const std::lock_guard lock(m_watches->mutex);
    // Applies to folders added from now on; watches already set stay even above a lowered limit.
    m_watches->limit = watches;
}

void FolderWatch::beginPass()
{
    const std::lock_guard lock(m_watches->mutex);
    m_watches->polled.clear();
}

int FolderWatch::polledCount() const
{
    const std::lock_guard lock(m_watches->mutex);
    return int(m_watches->polled.size());
}

std::function<void(const QByteArray &folder)> FolderWatch::watcher() const
{
    int generation = 0;
    {
        const std::lock_guard lock(m_watches->mutex);
        generation = m_watches->generation;
    }
    return [watches = m_watches, generation](const QByteArray &folder) { watches->add(folder, generation); };
}

void FolderWatch::readNotices()
{
#if defined(Q_OS_LINUX)
    alignas(inotify_event) char buffer[16 * 1024];
    bool relevant = false;
    for (;;) {
        const ssize_t got = ::read(m_watches->descriptor, buffer, sizeof buffer);
        if (got <= 0)
            break;
        for (ssize_t at = 0; at < got;) {
            const auto *notice = reinterpret_cast<const inotify_event *>(buffer + at);
            // Records vary in length: the name's field, padding included, follows the fixed
            // header, so `len` leads to the next one.
            at += ssize_t(sizeof(inotify_event) + notice->len);
            if (notice->mask & IN_Q_OVERFLOW) {
                // The queue overflowed and notices were lost, so any folder may have changed.
                relevant = true;
                continue;
            }
            // A watch ends with its folder; a folder moved away is no longer the class's.
            if (notice->mask & IN_IGNORED) {
                m_watches->forget(notice->wd);
                continue;
            }
            if (notice->mask & IN_MOVE_SELF) {
                m_watches->forgetTree(notice->wd);
                relevant = true;
                continue;
            }
            // Subfolders count whatever their name, since answer files may lie inside; other
            // entries count only by an answer file's name.
            relevant = relevant || (notice->mask & (IN_ISDIR | IN_DELETE_SELF)) ||
                       (notice->len > 0 && isAnswerFileName(QByteArrayView(static_cast<const char *>(notice->name))));
        }
    }
    // Sent once after the queue is drained, however many notices it held.
    if (relevant)
        Q_EMIT changed();
#endif
}
