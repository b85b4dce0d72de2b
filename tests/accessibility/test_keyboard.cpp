#include "ChapterQuestionnaire.h"
#include "ChapterReview.h"
#include "EvaluationState.h"
#include "GuiTestSetup.h"
#include "KeyboardFocus.h"
#include "QuestionCatalogue.h"
#include "QuizState.h"
#include "ResultChart.h"
#include "Tquorvelauswfrm.h"
#include "Tquorvelauswmenufrm.h"
#include "Tquorvelfrm.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QVBoxLayout>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using WindowMaker = std::function<std::unique_ptr<QWidget>(QuizState &, EvaluationState &)>;

bool framedAt(const QImage &image, const QColor &frame)
{
    const int middle = image.height() / 2;
    return image.pixelColor(0, middle) == frame && image.pixelColor(image.width() - 1, middle) == frame &&
           image.pixelColor(image.width() / 2, 0) == frame;
}

QImage pictureOf(QWidget *widget)
{
    return widget->grab().toImage();
}

} // namespace

Q_DECLARE_METATYPE(WindowMaker)

// What the keyboard does in every window: Enter presses the focused button, and the
// focused control shows a frame from the first key on, without a Tab press first.
class TestKeyboard : public QObject
{
    Q_OBJECT

    QString m_styleName;

private Q_SLOTS:
    void initTestCase()
    {
        GuiTestSetup::configure();
        m_styleName = QApplication::style()->name();
    }

    void cleanup() { QApplication::setStyle(KeyboardFocus::strongFocusFrameStyle(m_styleName)); }

    void enterPressesTheFocusedButton_data()
    {
        QTest::addColumn<WindowMaker>("make");
        QTest::addColumn<int>("buttons");
        QTest::newRow("quiz main window") << WindowMaker([](QuizState &quiz, EvaluationState &) {
            auto window = std::make_unique<Tquorvelfrm>(quiz);
            quiz.FirstActivation = false; // no start question
            return std::unique_ptr<QWidget>(std::move(window));
        }) << 8;
        QTest::newRow("chapter window") << WindowMaker([](QuizState &quiz, EvaluationState &) {
            return std::unique_ptr<QWidget>(std::make_unique<ChapterQuestionnaire>(2, quiz, nullptr));
        }) << 2;
        QTest::newRow("evaluation main window") << WindowMaker([](QuizState &, EvaluationState &evaluation) {
            auto window = std::make_unique<Tquorvelauswfrm>(evaluation);
            evaluation.FirstActivation = false; // no open dialog
            return std::unique_ptr<QWidget>(std::move(window));
        }) << 2;
        QTest::newRow("review menu") << WindowMaker([](QuizState &, EvaluationState &evaluation) {
            for (int chapter = 1; chapter <= QuestionCatalogue::ChapterCount; ++chapter)
                evaluation.record.setCompleted(chapter, true);
            return std::unique_ptr<QWidget>(std::make_unique<Tquorvelauswmenufrm>(evaluation, nullptr));
        }) << 8;
        QTest::newRow("review window") << WindowMaker([](QuizState &, EvaluationState &evaluation) {
            return std::unique_ptr<QWidget>(std::make_unique<ChapterReview>(
                5, evaluation.record, [](const QString &) { return 0; }, nullptr));
        }) << 1;
    }

    // The program's own handlers are cut off, so only the presses are counted.
    void enterPressesTheFocusedButton()
    {
        QFETCH(WindowMaker, make);
        QFETCH(int, buttons);
        QuizState quiz;
        EvaluationState evaluation;
        const std::unique_ptr<QWidget> window = make(quiz, evaluation);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));

        const QList<QPushButton *> found = window->findChildren<QPushButton *>();
        QCOMPARE(found.size(), buttons);
        for (QPushButton *button : found) {
            QObject::disconnect(button, &QPushButton::clicked, nullptr, nullptr);
            QSignalSpy pressed(button, &QPushButton::clicked);
            button->setFocus(Qt::OtherFocusReason);
            QVERIFY(button->hasFocus());
            QTest::keyClick(button, Qt::Key_Return);
            QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
            QVERIFY2(pressed.count() == 2, qPrintable(button->objectName()));
        }
    }

    void focusFrameWithoutTab_data()
    {
        QTest::addColumn<QString>("style");
        for (const QString &style : QStyleFactory::keys())
            QTest::newRow(qPrintable(style)) << style;
    }

    // A box and a button given the focus the way the windows give it, by code or by
    // Enter, draw a frame in the highlight colour along their edges; unfocused they do not.
    void focusFrameWithoutTab()
    {
        QFETCH(QString, style);
        QApplication::setStyle(KeyboardFocus::strongFocusFrameStyle(style));
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *box = new QCheckBox(QStringLiteral("Antwort a"), &window);
        auto *button = new QPushButton(QStringLiteral("S&chließen"), &window);
        auto *other = new QCheckBox(QStringLiteral("Antwort b"), &window);
        layout->addWidget(box);
        layout->addWidget(button);
        layout->addWidget(other);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const QColor frame = window.palette().color(QPalette::Highlight);

        for (QWidget *control : {static_cast<QWidget *>(box), static_cast<QWidget *>(button)}) {
            other->setFocus(Qt::OtherFocusReason);
            const QImage without = pictureOf(control);
            control->setFocus(Qt::OtherFocusReason);
            const QImage with = pictureOf(control);
            QVERIFY(!window.testAttribute(Qt::WA_KeyboardFocusChange)); // no Tab was pressed
            QVERIFY2(framedAt(with, frame), qPrintable(control->metaObject()->className()));
            QVERIFY2(!framedAt(without, frame), qPrintable(control->metaObject()->className()));
        }
    }

    // The chart is a Tab stop of the evaluation's main window and shows the focus too.
    void chartShowsTheFocus()
    {
        EvaluationState evaluation;
        Tquorvelauswfrm window(evaluation);
        evaluation.FirstActivation = false; // no open dialog
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *chart = window.findChild<ResultChart *>(QStringLiteral("Chart1"));
        const QColor frame = chart->palette().color(QPalette::Highlight);
        QVERIFY(!framedAt(pictureOf(chart), frame));
        chart->setFocus(Qt::OtherFocusReason);
        QVERIFY(framedAt(pictureOf(chart), frame));
    }

    // A chapter window that has just opened shows which box Space will tick.
    void freshChapterWindowShowsTheFocus()
    {
        QuizState quiz;
        ChapterQuestionnaire window(6, quiz, nullptr);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *first = window.findChild<QCheckBox *>(QStringLiteral("CheckBox1"));
        QTRY_VERIFY(first->hasFocus());
        QVERIFY(framedAt(pictureOf(first), first->palette().color(QPalette::Highlight)));
    }
};

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
