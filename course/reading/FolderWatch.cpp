#include "FolderWatch.h"

#include "ClassReading.h"
#include "TextRules.h"

#include <QHash>
#include <QSet>
#include <QSocketNotifier>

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
    int generation = 0;
    QHash<int, QByteArray> folders; // by watch
    QSet<QByteArray> watched;

    ~Watches()
    {
#if defined(Q_OS_LINUX)
        if (descriptor >= 0)
            ::close(descriptor);
#endif
    }

    void add(const QByteArray &folder, int ofGeneration)
    {
#if defined(Q_OS_LINUX)
        constexpr uint32_t events = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_MODIFY |
                                    IN_CLOSE_WRITE | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
        const std::lock_guard lock(mutex);
        if (descriptor < 0 || ofGeneration != generation || watched.contains(folder))
            return;
        const int watch = ::inotify_add_watch(descriptor, folder.constData(), events);
        if (watch < 0)
            return; // out of watches: the periodic re-check still finds the changes there
        folders.insert(watch, folder);
        watched.insert(folder);
#else
        Q_UNUSED(folder);
        Q_UNUSED(ofGeneration);
#endif
    }

    void forget(int watch)
    {
        const std::lock_guard lock(mutex);
        watched.remove(folders.take(watch));
    }
};

FolderWatch::FolderWatch(QObject *parent) : QObject(parent), m_watches(std::make_shared<Watches>())
{
#if defined(Q_OS_LINUX)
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
            at += ssize_t(sizeof(inotify_event) + notice->len);
            if (notice->mask & IN_Q_OVERFLOW) {
                relevant = true;
                continue;
            }
            // A watch ends with its folder; a folder moved away is no longer the class's.
            if (notice->mask & (IN_IGNORED | IN_MOVE_SELF)) {
                m_watches->forget(notice->wd);
                if (notice->mask & IN_MOVE_SELF) {
                    ::inotify_rm_watch(m_watches->descriptor, notice->wd);
                    relevant = true;
                }
                continue;
            }
            relevant = relevant || (notice->mask & (IN_ISDIR | IN_DELETE_SELF)) ||
                       (notice->len > 0 && isAnswerFileName(QByteArrayView(static_cast<const char *>(notice->name))));
        }
    }
    if (relevant)
        Q_EMIT changed();
#endif
}
