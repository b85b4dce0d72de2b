#include "GuiTestSetup.h"
#include "OneTimeWork.h"

#include <QPointer>
#include <QTest>

namespace {

// Notes the window's activations and, where the window system refuses them, keeps them
// from the window.
class ActivationLog : public QObject
{
public:
    ActivationLog(QStringList &log, bool refuse) : m_log(log), m_refuse(refuse) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::WindowActivate)
            return QObject::eventFilter(watched, event);
        m_log.append(m_refuse ? QStringLiteral("refused") : QStringLiteral("activated"));
        return m_refuse;
    }

private:
    QStringList &m_log;
    bool m_refuse;
};

} // namespace

class TestOneTimeWork : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { GuiTestSetup::configure(); }

    // The work runs after the first activation has been handled or, where no activation
    // comes, all the same once the window is up; and only once, however often the window
    // is shown and activated afterwards.
    void atFirstActivation_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QStringList>("expected");
        QTest::addRow("activated") << false << QStringList{"activated", "work"};
        QTest::addRow("activation refused") << true << QStringList{"refused", "work"};
    }

    void atFirstActivation()
    {
        QFETCH(bool, refused);
        QFETCH(QStringList, expected);
        QWidget window;
        QStringList log;
        const QPointer<QObject> waiting =
            OneTimeWork::atFirstActivation(&window, [&] { log.append(QStringLiteral("work")); });
        ActivationLog activations(log, refused); // installed last, so it sees events first
        window.installEventFilter(&activations);
        QCoreApplication::processEvents();
        QVERIFY(log.isEmpty()); // nothing before the window is shown

        window.show();
        QVERIFY(!log.contains(QStringLiteral("work"))); // never inside the show itself
        QTRY_VERIFY(waiting.isNull()); // done: nothing is left that could run the work again
        QCOMPARE(log.filter(QStringLiteral("work")), QStringList{"work"});
        QCOMPARE(log.mid(0, expected.size()), expected);

        window.removeEventFilter(&activations);
        window.hide();
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(log.filter(QStringLiteral("work")), QStringList{"work"});
    }

    // Run while the window is being shown, before any painting, and never again.
    void atFirstShow()
    {
        QWidget window;
        int runs = 0;
        OneTimeWork::atFirstShow(&window, [&] { ++runs; });
        QCoreApplication::processEvents();
        QCOMPARE(runs, 0);
        window.show();
        QCOMPARE(runs, 1);
        window.hide();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(runs, 1);
    }
};

QTEST_MAIN(TestOneTimeWork)
#include "test_one_time_work.moc"
