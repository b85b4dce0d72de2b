/*
 * Drives a real course window over a generated class and measures how long its thread stays busy
 * at a stretch. Each run makes a fresh WindowRun and hands the shared LatenessProbe to the
 * measured actions, which start it, set off the work, pump the event loop until the result is
 * there, and add one value per run to that action's Lateness. The first reading has to come before
 * the other actions, since they work on the rows it leaves in the table. The medians over the runs
 * are printed at the end.
 */
#include "Benchmarks.h"

#include "ClassLoader.h"
#include "ClassTableModel.h"
#include "CourseWindow.h"
#include "Dialogs.h"
#include "GeneratedClass.h"
#include "MonotonicClock.h"
#include "ParticipantProxy.h"
#include "Samples.h"
#include "TableRow.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The figures of one action: each run adds one value to each of the three, in nanoseconds, and
// printLateness takes their medians.
struct Lateness {
    std::string name;
    Samples longest;      // the window's thread's processor time
    Samples percentile99; // the same
    Samples longestWall;  // how late the timer fired
};

// A timer that measures its own lateness: it asks to fire every 2 ms, so how late each
// firing comes is how long the window's thread was busy at a stretch. On a machine others
// load, the wall time also holds the time the thread waited for a processor; the
// processor time the thread used between two firings is the work alone.
class LatenessProbe
{
public:
    static constexpr std::int64_t IntervalNs = 2'000'000;

    LatenessProbe()
    {
        // Qt's default coarse timer may stray from its interval by itself, which would be counted
        // as lateness here.
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(int(IntervalNs / 1'000'000));
        QObject::connect(&m_timer, &QTimer::timeout, [this] { note(); });
    }

    // Drops what the previous action left, so one probe serves every action and run. Both clocks
    // are read before the timer starts, so work done before its first firing counts towards the
    // first stretch.
    void start()
    {
        m_late.clear();
        m_work.clear();
        m_last = monotonicNs();
        m_lastWork = threadCpuNs();
        m_timer.start();
    }

    // Stops, and adds the run's longest stretch, its 99th percentile and its longest lateness.
    void stop(Lateness &lateness)
    {
        m_timer.stop();
        // Takes in the stretch since the last firing. It also guarantees one entry in each list,
        // without which back() below would be undefined.
        note();
        std::sort(m_late.begin(), m_late.end());
        std::sort(m_work.begin(), m_work.end());
        lateness.longest.add(m_work.back());
        // With up to 100 stretches this picks the longest one; with 200 it picks index 198, the
        // second longest.
        lateness.percentile99.add(m_work[std::min(m_work.size() - 1, m_work.size() * 99 / 100)]);
        lateness.longestWall.add(m_late.back());
    }

private:
    void note()
    {
        const std::int64_t now = monotonicNs();
        const std::int64_t work = threadCpuNs();
        // A gap of 9 ms between two firings counts as 7 ms late. The closing call from stop() can
        // come less than 2 ms after a firing, which would give a negative value, so that counts as
        // 0.
        m_late.push_back(std::max<std::int64_t>(0, now - m_last - IntervalNs));
        // The interval is not taken off here: a thread that sleeps between firings uses no
        // processor time.
        m_work.push_back(work - m_lastWork);
        m_last = now;
        m_lastWork = work;
    }

    QTimer m_timer;
    std::vector<std::int64_t> m_late;
    std::vector<std::int64_t> m_work;
    std::int64_t m_last = 0;
    std::int64_t m_lastWork = 0;
};

// Keeps this thread's event loop turning until the condition holds, so timers, painting and queued
// clicks run inside this call. Gives up after ten minutes by ending the process.
void waitUntil(const std::function<bool()> &done, const char *what)
{
    const QDeadlineTimer deadline(600'000);
    // WaitForMoreEvents blocks while nothing happens. This timer ends the block every 5 ms, so the
    // condition and the deadline are looked at again even in an idle window.
    QTimer wakeUp;
    wakeUp.start(5);
    while (!done()) {
        if (deadline.hasExpired())
            qFatal("gave up waiting for %s", what);
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

// Lets a little time pass with the probe running, so work queued by the action counts too.
void settle(int milliseconds)
{
    const QDeadlineTimer deadline(milliseconds);
    waitUntil([&] { return deadline.hasExpired(); }, "the window to settle");
}

// The process's resident memory from the VmRSS line: "VmRSS:   51200 kB" loses its six-character
// label and the blanks, and the first word gives 51200. The result is 0 where the file cannot be
// opened or has no such line.
long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').constFirst().toLong();
    return 0;
}

// One run: a fresh window reads the class, then each measured action follows.
class WindowRun
{
public:
    WindowRun(const QString &folder, int files) : m_folder(folder), m_files(files)
    {
        m_window.show();
        waitUntil([this] { return m_window.isVisible(); }, "the course window");
        // Connected before any folder is opened, so the count takes in the first pass too;
        // waitForPass relies on it.
        QObject::connect(m_window.loader(), &ClassLoader::finished, [this] { ++m_passes; });
        m_table = m_window.findChild<QTableView *>(QStringLiteral("ClassTable"));
        m_status = m_window.findChild<QLabel *>(QStringLiteral("Status"));
    }

    // From opening the folder until the loader says the table shows all it found.
    std::int64_t firstReading(LatenessProbe &probe, Lateness &lateness)
    {
        probe.start();
        const std::int64_t start = monotonicNs();
        m_window.openFolder(m_folder);
        waitForPass();
        // Taken before the settling below, whose 200 ms belong to the lateness figures but not to
        // the reading time.
        const std::int64_t shown = monotonicNs() - start;
        if (m_table->model()->rowCount() != m_files)
            qFatal("the table does not show every file");
        settle(200);
        probe.stop(lateness);
        return shown;
    }

    // Presses the reload button from a zero timer, so the click runs as a turn of the event loop
    // inside waitForPass, after that has noted the number of passes so far.
    void reload(LatenessProbe &probe, Lateness &lateness)
    {
        probe.start();
        QTimer::singleShot(0, m_window.findChild<QPushButton *>(QStringLiteral("Reload")),
                           &QPushButton::click);
        waitForPass();
        settle(200);
        probe.stop(lateness);
    }

    void sortByFile(LatenessProbe &probe, Lateness &lateness)
    {
        // Sorts by the last column first, before the probe starts, so that going back to the first
        // column is a real change of order and not a repeat of the current one.
        QHeaderView *header = m_table->horizontalHeader();
        m_table->sortByColumn(header->count() - 1, Qt::AscendingOrder);
        settle(50);
        probe.start();
        // The sort is still queued when the wait begins. Without this flag an idle proxy would end
        // the wait before the sorting had started.
        bool sorted = false;
        QTimer::singleShot(0, m_table, [&] {
            m_table->sortByColumn(0, Qt::AscendingOrder);
            sorted = true;
        });
        waitUntil([&] { return sorted && !proxy()->isOrdering(); }, "the sorting");
        settle(200);
        probe.stop(lateness);
    }

    // A filter typed letter by letter that takes one group, and then cleared, each step's rows
    // and figures waited for.
    void filter(LatenessProbe &probe, Lateness &lateness)
    {
        auto *filter = m_window.findChild<QLineEdit *>(QStringLiteral("Filter"));
        // The filter text is the name of the subfolder holding file 4200. Subfolders hold a
        // hundred files each, hence the 100 rows expected below.
        const QString text = QFileInfo(GeneratedClass::file(m_folder, 4200)).dir().dirName();
        const int taken = m_files > 4200 ? 100 : m_files;
        probe.start();
        // Queues one edit per letter: "abc" would arrive as "a", "ab" and "abc". The length is
        // captured by value, because the edits run after the loop has ended.
        for (qsizetype typed = 1; typed <= text.size(); ++typed)
            QTimer::singleShot(0, filter, [filter, typed, text] { filter->setText(text.left(typed)); });
        // The text shows that the last edit has arrived, and the row count that its result is in
        // the table; between them, isWorking() holds the wait until the background work is over.
        waitUntil([&] { return filter->text() == text && !isWorking() && proxy()->rowCount() == taken; },
                  "the filter");
        QTimer::singleShot(0, filter, &QLineEdit::clear);
        waitUntil([&] { return filter->text().isEmpty() && !isWorking() && proxy()->rowCount() == m_files; },
                  "the filter's end");
        settle(200);
        probe.stop(lateness);
    }

    void saveCsv(LatenessProbe &probe, Lateness &lateness, const QString &table)
    {
        // Removes what an earlier run saved, so each run starts without the three files.
        for (const QString &name : {QStringLiteral("Kurs.csv"), QStringLiteral("Kurs-Fragen.csv"),
                                    QStringLiteral("Kurs-Kapitel.csv")})
            QFile::remove(QFileInfo(table).dir().filePath(name));
        DialogScript::chooseNextFile(table);
        // Cleared because the message of an earlier save would otherwise end the wait below at
        // once.
        m_status->clear();
        probe.start();
        QTimer::singleShot(0, m_window.findChild<QPushButton *>(QStringLiteral("SaveCsv")),
                           &QPushButton::click);
        waitUntil([this] { return m_status->text().startsWith(QStringLiteral("Gespeichert")); },
                  "the CSV files");
        settle(100);
        probe.stop(lateness);
    }

    // The groups side by side switched on, and the class read again with them shown.
    void groupsSideBySide(LatenessProbe &probe, Lateness &lateness)
    {
        auto *tabs = m_window.findChild<QTabWidget *>(QStringLiteral("Tabs"));
        tabs->setCurrentIndex(1);
        settle(50);
        probe.start();
        QTimer::singleShot(0, m_window.findChild<QCheckBox *>(QStringLiteral("GroupsSideBySide")),
                           &QCheckBox::click);
        // Switching the view on has no signal that is waited for here, so a fixed time is given to
        // it before the reload is queued.
        settle(300);
        QTimer::singleShot(0, m_window.findChild<QPushButton *>(QStringLiteral("Reload")),
                           &QPushButton::click);
        waitForPass();
        settle(300);
        probe.stop(lateness);
        tabs->setCurrentIndex(0);
    }

    // The first `moved` folders of a hundred files leave the class, and the class is read again.
    void removeFolders(int moved, const QString &aside)
    {
        // Takes no probe: this step is there for the memory reading that its caller makes
        // afterwards.
        for (int folder = 0; folder < moved; ++folder)
            moveFolder(m_folder, aside, folder);
        QTimer::singleShot(0, m_window.findChild<QPushButton *>(QStringLiteral("Reload")),
                           &QPushButton::click);
        waitForPass();
        settle(300);
        if (m_table->model()->rowCount() != m_files - 100 * moved)
            qFatal("the rows were not removed");
        // Puts the folders back, since the next run reads the same class and expects every file.
        for (int folder = 0; folder < moved; ++folder)
            moveFolder(aside, m_folder, folder);
    }

private:
    // Finds the subfolder's name through its first file, so folder 3 is looked up by file 300.
    // Both places lie in the same temporary folder, so a rename is enough to move it.
    static void moveFolder(const QString &from, const QString &to, int folder)
    {
        const QString name = QFileInfo(GeneratedClass::file(from, folder * 100)).dir().dirName();
        if (!QDir().rename(QDir(from).filePath(name), QDir(to).filePath(name)))
            qFatal("cannot move %s", qPrintable(name));
    }

    // Waits for a pass that finishes after this call was entered. The loader must also have
    // stopped, so a pass that follows directly on another is waited for as well.
    void waitForPass()
    {
        const int before = m_passes;
        waitUntil([&] { return m_passes > before && !m_window.loader()->isRunning(); }, "the reading");
    }

    // The cast is unchecked: it relies on the window showing its table through a ParticipantProxy.
    // isWorking() relies in the same way on a ClassTableModel behind it.
    ParticipantProxy *proxy() const { return static_cast<ParticipantProxy *>(m_table->model()); }
    // Rows and figures are settled when three things are idle: the proxy's ordering, the window's
    // figures and the model's filtering.
    bool isWorking() const
    {
        return proxy()->isOrdering() || m_window.isWorkingOutFigures() ||
               static_cast<const ClassTableModel *>(proxy()->sourceModel())->isFiltering();
    }

    CourseWindow m_window;
    QString m_folder;
    int m_files;
    int m_passes = 0;
    QTableView *m_table = nullptr;
    QLabel *m_status = nullptr;
};

// Inserts the commas from the right, so the positions still to come stay valid: 1234567 becomes
// 1234,567 and then 1,234,567.
std::string grouped(int number)
{
    std::string digits = std::to_string(number);
    for (int at = int(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(std::size_t(at), ",");
    return digits;
}

// The longest processor time is the row held against the frame; the other two are printed for
// information.
void printLateness(const Lateness &lateness)
{
    TableRow::withinFrame(lateness.name + " (the window's thread's processor time)",
                          lateness.longest.medianMs())
        .print();
    TableRow::forInformation("— the 99th percentile of its turns", lateness.percentile99.medianMs(), "part")
        .print();
    TableRow::forInformation("— the timer's longest lateness (wall time, waiting for a processor included)",
                             lateness.longestWall.medianMs(), "part")
        .print();
}

} // namespace

void runCourseWindowBenchmarks(int runs, int largeClass)
{
    QTemporaryDir work;
    const QString folder = work.filePath(QStringLiteral("kurs"));
    const QString aside = work.filePath(QStringLiteral("beiseite"));
    QDir().mkpath(aside);
    const std::vector<std::string> paths = GeneratedClass::write(folder, largeClass);
    // The baseline opens, reads and closes the same files without a window, and is measured before
    // the first window exists.
    const Samples bare =
        Samples::collect(runs, [&] { return timedNs([&] { GeneratedClass::bareLoop(paths); }); });

    const std::string files = grouped(largeClass) + " files";
    const std::string groups = grouped(largeClass / 100) + " subfolders";
    Lateness first{
        "Course window, first reading of " + files + ": the longest turn of its event loop", {}, {}, {}};
    Lateness reload{"Course window, „Neu einlesen“ (F5) of " + files + ": the longest turn", {}, {}, {}};
    Lateness sort{"Course window, sorting " + files + " by Datei: the longest turn", {}, {}, {}};
    Lateness csv{"Course window, „Als CSV speichern“ with " + files + ": the longest turn", {}, {}, {}};
    Lateness filtering{"Course window, a filter typed letter by letter that takes one subfolder of " + files +
                           ", then cleared: the longest turn",
                       {},
                       {},
                       {}};
    Lateness sideBySide{"Course window, „Gruppen nebeneinander“ over " + groups +
                            " switched on and read again: the longest turn",
                        {},
                        {},
                        {}};
    Samples shown;
    Samples residentRead;
    Samples residentRemoved;
    LatenessProbe probe;
    // Read once before the first window is made, so every memory row is set against the same
    // starting figure.
    const long before = residentKiB();
    for (int run = 0; run < runs; ++run) {
        WindowRun window(folder, largeClass);
        shown.add(window.firstReading(probe, first));
        residentRead.add(residentKiB());
        window.reload(probe, reload);
        window.sortByFile(probe, sort);
        window.saveCsv(probe, csv, work.filePath(QStringLiteral("Kurs.csv")));
        window.filter(probe, filtering);
        window.groupsSideBySide(probe, sideBySide);
        // A thousandth of the files, as folders of a hundred, is a tenth of the class: 100,000
        // files give 100 folders with 10,000 files.
        window.removeFolders(largeClass / 1000, aside);
        residentRemoved.add(residentKiB());
    }
    for (const Lateness *lateness : {&first, &reload, &sort, &csv, &filtering, &sideBySide})
        printLateness(*lateness);
    TableRow::againstBaseline("Course window: from opening the folder until the table shows all " + files,
                              shown.medianMs(), bare.medianMs(), 1.5,
                              "bare loop (open, read 395 bytes, close)")
        .print();
    TableRow::forInformation("Bare loop: open, read 395 bytes and close the same " + files, bare.medianMs(),
                             "baseline")
        .print();
    // Builds its row by hand because these samples are KiB, not nanoseconds; for the same reason
    // the callers use median() and not medianMs().
    const auto memoryRow = [before](const std::string &measure, double kib) {
        TableRow{measure, formatKiB(long(kib)), "–",
                 "resident, the process before the window: " + formatKiB(before), formatKiB(long(kib))}
            .print();
    };
    memoryRow("Course window: resident memory after reading " + files, residentRead.median());
    memoryRow("— after " + grouped(largeClass / 10) + " of them were removed and the class read again",
              residentRemoved.median());
}
