#include "ClassLoader.h"
#include "CourseWindow.h"
#include "Dialogs.h"
#include "GeneratedClass.h"
#include "GuiTestSetup.h"

#include <QElapsedTimer>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int ClassSize = 10000;
// Far above a frame, so a busy machine (or a sanitizer build) does not fail the test, and
// far below the seconds at a stretch the window took when it did its work all at once.
constexpr qint64 LatestMs = 400;

// A timer beside the window that notes how late it fires: how long the window's thread was
// busy at a stretch.
class Lateness
{
public:
    Lateness()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(IntervalMs);
        QObject::connect(&m_timer, &QTimer::timeout,
                         [this] { m_latest = std::max(m_latest, m_clock.restart() - IntervalMs); });
        m_clock.start();
        m_timer.start();
    }

    qint64 latestMs() const { return m_latest; }

private:
    static constexpr int IntervalMs = 5;
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_latest = 0;
};

} // namespace

class TestCourseWindowLarge : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        GuiTestSetup::configure();
        DialogScript::setStrict(true);
    }

    // Reading, reading again and sorting a large class leave the window answering.
    void answersWhileItReadsALargeClass()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("kurs"));
        GeneratedClass::write(folder, ClassSize);
        CourseWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *table = window.findChild<QTableView *>(QStringLiteral("ClassTable"));
        QSignalSpy finished(window.loader(), &ClassLoader::finished);

        const Lateness reading;
        window.openFolder(folder);
        QVERIFY(finished.wait(60000));
        QCOMPARE(table->model()->rowCount(), ClassSize);
        QTRY_VERIFY(!window.isWorkingOutFigures());
        QVERIFY2(reading.latestMs() <= LatestMs, qPrintable(QString::number(reading.latestMs())));

        const Lateness again;
        window.findChild<QPushButton *>(QStringLiteral("Reload"))->click();
        QVERIFY(finished.wait(60000));
        QTRY_VERIFY(!window.isWorkingOutFigures());
        QVERIFY2(again.latestMs() <= LatestMs, qPrintable(QString::number(again.latestMs())));

        const Lateness sorting;
        table->sortByColumn(table->horizontalHeader()->count() - 1, Qt::AscendingOrder);
        table->sortByColumn(0, Qt::AscendingOrder);
        QCoreApplication::processEvents(); // the timer's turn after the sorting's
        QCOMPARE(table->model()->index(0, 0).data().toString(),
                 QStringLiteral("gruppe-0000/teilnehmer-000000.dat"));
        QVERIFY2(sorting.latestMs() <= LatestMs, qPrintable(QString::number(sorting.latestMs())));
    }
};

QTEST_MAIN(TestCourseWindowLarge)
#include "test_course_window_large.moc"
