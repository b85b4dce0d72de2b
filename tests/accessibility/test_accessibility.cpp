#include "ChapterQuestionnaire.h"
#include "ChapterReview.h"
#include "Dialogs.h"
#include "EvaluationState.h"
#include "GuiTestSetup.h"
#include "QuestionCatalogue.h"
#include "QuizState.h"
#include "RecordFixtures.h"
#include "ResultChart.h"
#include "Tquorvelauswfrm.h"
#include "Tquorvelauswmenufrm.h"
#include "Tquorvelfrm.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QRegularExpression>
#include <QTest>

#include <memory>

namespace {

// What a screen reader reads out for the widget: its name and its description.
QString spoken(QWidget *widget, QAccessible::Text kind)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(kind) : QString();
}

bool says(const QString &heard, const QString &words)
{
    static const QString Boundary = QStringLiteral("\\b");
    return heard.contains(QRegularExpression(Boundary + QRegularExpression::escape(words) + Boundary));
}

// Read on its own, every box says which question and answer it is.
void checkBoxes(QWidget *window, int chapter)
{
    const int options = QuestionCatalogue::optionCount(chapter);
    QCOMPARE(window->findChildren<QCheckBox *>().size(), options);
    for (int option = 1; option <= options; ++option) {
        auto *box = window->findChild<QCheckBox *>(QStringLiteral("CheckBox%1").arg(option));
        QVERIFY(box);
        const QString heard = spoken(box, QAccessible::Name) + u'\n' + spoken(box, QAccessible::Description);
        const QString where = QStringLiteral("chapter %1 box %2: %3").arg(chapter).arg(option).arg(heard);
        QVERIFY2(says(heard, QStringLiteral("Frage %1").arg(QuestionCatalogue::optionQuestion(option))),
                 qPrintable(where));
        QVERIFY2(says(heard, QStringLiteral("Antwort %1").arg(QuestionCatalogue::optionLetter(option))),
                 qPrintable(where));
        QVERIFY2(heard.contains(QuestionCatalogue::optionCaption(chapter, option)), qPrintable(where));
    }
}

// Everything the Tab key reaches is named, and a button's name says what its caption says.
void checkControls(QWidget *window)
{
    const QList<QWidget *> controls = window->findChildren<QWidget *>();
    QVERIFY(!controls.isEmpty());
    for (QWidget *control : controls) {
        const QString name = spoken(control, QAccessible::Name);
        const QString where = QStringLiteral("%1 in %2").arg(control->objectName(), window->objectName());
        if (auto *button = qobject_cast<QAbstractButton *>(control)) {
            QVERIFY2(!name.isEmpty(), qPrintable(where));
            QVERIFY2(name.contains(QString(button->text()).remove(u'&')), qPrintable(where + ": " + name));
        } else if ((control->focusPolicy() & Qt::TabFocus) && !control->focusProxy()) {
            QVERIFY2(!name.isEmpty(), qPrintable(where + " is reached by Tab"));
        }
    }
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

    static void addChapterRows()
    {
        QTest::addColumn<int>("chapter");
        for (int chapter = 1; chapter <= QuestionCatalogue::ChapterCount; ++chapter)
            QTest::addRow("chapter %d", chapter) << chapter;
    }

private Q_SLOTS:
    void initTestCase()
    {
        GuiTestSetup::configure();
        DialogScript::setStrict(true);
    }

    void chapterWindow_data() { addChapterRows(); }
    void chapterWindow()
    {
        QFETCH(int, chapter);
        QuizState state;
        ChapterQuestionnaire window(chapter, state);
        checkBoxes(&window, chapter);
        checkControls(&window);
    }

    // The answers are judged when the window shows; the judgement is read out with each box.
    void reviewWindow_data() { addChapterRows(); }
    void reviewWindow()
    {
        QFETCH(int, chapter);
        EvaluationState state;
        RecordFixtures::tickAnswerKey(state.record, chapter);
        for (const int option : {1, 2, 7})
            RecordFixtures::answerWrong(state.record, chapter, option);

        ChapterReview window(
            chapter, state.record, [](const QString &) { return 0; }, nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        checkBoxes(&window, chapter);
        checkControls(&window);
        for (int option = 1; option <= QuestionCatalogue::optionCount(chapter); ++option) {
            auto *box = window.findChild<QCheckBox *>(QStringLiteral("CheckBox%1").arg(option));
            const bool right = QuestionCatalogue::isAnsweredRight(chapter, option, state.record);
            const QString description = spoken(box, QAccessible::Description);
            QVERIFY2(description.contains(right ? QStringLiteral("richtig") : QStringLiteral("falsch")),
                     qPrintable(QStringLiteral("box %1: %2").arg(option).arg(description)));
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(box);
            QCOMPARE(bool(accessible->state().checked),
                     state.record.isTicked(std::size_t(QuestionCatalogue::optionSlot(chapter, option))));
        }
    }

    void quizMainWindow()
    {
        QuizState state;
        state.record.setCompleted(2, true);
        Tquorvelfrm window(state);
        window.RefreshChapterButtons();
        checkControls(&window);
    }

    void evaluationMainWindow()
    {
        EvaluationState state;
        Tquorvelauswfrm window(state);
        checkControls(&window);

        // The chart is a picture; its description reads the bars out.
        auto *chart = window.findChild<ResultChart *>(QStringLiteral("Chart1"));
        chart->addBar(80, QStringLiteral("Start"), true);
        chart->addBar(0, QStringLiteral("Planung"), true);
        chart->addBar(0, QStringLiteral("Steuerung"), false);
        QCOMPARE(spoken(chart, QAccessible::Description),
                 QStringLiteral("Start: 80 %, Planung: 0 %, Steuerung: nicht bearbeitet"));
    }

    void reviewMenu()
    {
        EvaluationState state;
        state.record.setCompleted(1, true);
        Tquorvelauswmenufrm menu(state, nullptr);
        checkControls(&menu);
    }
};

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
