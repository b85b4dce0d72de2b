#pragma once

#include <QByteArray>
#include <QObject>

#include <functional>
#include <memory>

class QSocketNotifier;

// Tells when something happens in the watched folders that may concern answer files: an
// answer file created, written to, closed after writing, renamed, removed or given other
// attributes, or a subfolder created, renamed or removed. Unlike a watch on the folder's
// listing alone, it also sees a file rewritten in place. Folders are added by the reading
// pass itself, each just before it is listed, so nothing created during a pass goes unseen.
// On systems without such notices it never signals, and the loader's periodic re-check
// alone finds changes; so it is for folders beyond a fair share of the user's watches.
class FolderWatch : public QObject
{
    Q_OBJECT

public:
    explicit FolderWatch(QObject *parent = nullptr);
    ~FolderWatch() override;

    // Forgets every watched folder; watchers handed out before add nothing any more.
    void reset();
    // The most folders watched at once; the rest are left to the periodic re-check. A
    // quarter of the user's inotify watches unless set.
    void setLimit(int watches);
    // Folders not watched: over the limit, or the system had no watch left for them.
    int polledCount() const;
    // A pass that lists every folder begins: it counts the folders not watched afresh.
    void beginPass();
    // A function, safe to call from any thread and after this object is gone, that watches
    // a folder (as the system spells it) until the next reset().
    std::function<void(const QByteArray &folder)> watcher() const;

Q_SIGNALS:
    void changed();

private:
    void readNotices();

    struct Watches;
    std::shared_ptr<Watches> m_watches;
    QSocketNotifier *m_notifier = nullptr;
};
