#pragma once

#include "ClassCoverage.h"
#include "ClassResults.h"

#include <QFutureWatcher>
#include <QObject>
#include <QString>

#include <functional>

class ClassTableModel;

// An export made and written beside the window's thread, one at a time, from a copy of the
// class that the work makes itself while the table holds its changes back: copying a hundred
// thousand rows alone takes longer than a frame. The window answers meanwhile, shows the
// progress and may cancel it, and waits for it when closed.
class BackgroundExport : public QObject
{
    Q_OBJECT

public:
    // What the status line says of it: while it runs, why other exports wait meanwhile, once
    // cancelled, and which files were saved, made from rows of which state.
    struct Texts {
        QString running;
        QString busy;
        QString cancelled;
        QString saved;
        ReadingState state;
    };
    // Makes and writes the files from the class; returns the file it could not write, or an
    // empty string. `proceed` is told the steps done of the steps to do and says whether to
    // go on.
    using Work =
        std::function<QString(ClassResults results, const std::function<bool(int done, int total)> &proceed)>;

    explicit BackgroundExport(const ClassTableModel &model, QObject *parent = nullptr);
    ~BackgroundExport() override; // cancels the export and waits for its end

    void start(Work work, Texts texts);
    void cancel() { m_watcher.cancel(); }
    // Until its end has been handled here.
    bool isRunning() const { return m_running; }
    const Texts &texts() const { return m_texts; }

Q_SIGNALS:
    void progress(int done, int total);
    // Ended, saved or cancelled, with what the status line says now.
    void finished(const QString &status);
    void unwritable(const QString &file);

private:
    const ClassTableModel &m_model;
    QFutureWatcher<QString> m_watcher;
    Texts m_texts;
    bool m_running = false;
};
