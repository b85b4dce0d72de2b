#include "ChapterReview.h"
#include "Dialogs.h"
#include "EnterTicksStyle.h"
#include "EvaluationState.h"
#include "ExplanationPanel.h"
#include "GuiTestSetup.h"
#include "QuestionCatalogue.h"
#include "RecordFixtures.h"
#include "ReportLines.h"
#include "TestBytes.h"
#include "TestFiles.h"
#include "Verdicts.h"

#include <QAccessible>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QTest>
#include <QToolTip>

#include <cerrno>
#include <memory>
#include <optional>

namespace {

QCheckBox *box(QWidget *window, int option)
{
    return window->findChild<QCheckBox *>(QStringLiteral("CheckBox%1").arg(option));
}

QColor captionColour(QWidget *window, int option)
{
    return box(window, option)->palette().color(QPalette::WindowText);
}

std::size_t slot(int chapter, int option)
{
    return std::size_t(QuestionCatalogue::optionSlot(chapter, option));
}

// What the strip and the tool tip say of an option.
QString explained(int chapter, int option, const TAnswerRecord &record)
{
    return answerVerdict(chapter, option, record) + u' ' + QuestionCatalogue::optionExplanation(chapter, option);
}

// A tool tip's text without its line breaks.
QString toolTipText(const QWidget *widget)
{
    return QTextDocumentFragment::fromHtml(widget->toolTip()).toPlainText().replace(u'\n', u' ');
}

// Some red on the rendered caption: a pixel far more red than green and blue.
bool showsRed(QWidget *widget)
{
    const QImage image = widget->grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.red() > 180 && pixel.green() < 90 && pixel.blue() < 90)
                return true;
        }
    return false;
}

} // namespace

class TestChapterReview : public QObject
{
    Q_OBJECT

    std::unique_ptr<EvaluationState> m_state;
    std::unique_ptr<QTemporaryDir> m_dir;

    QString reportPath() const { return m_dir->filePath(QStringLiteral("Quorvel-Detail.txt")); }

    // Writes into the report file the test opened.
    std::unique_ptr<ChapterReview> reviewWindow(int chapter)
    {
        return std::make_unique<ChapterReview>(
            chapter, m_state->record,
            [this](const QString &line) { return m_state->DetailReportFile.writeLine(line); }, nullptr);
    }

    // Shown the way the menu shows it; the review runs as the window becomes active.
    std::unique_ptr<ChapterReview> open(int chapter)
    {
        auto window = reviewWindow(chapter);
        window->show();
        [&] { QVERIFY(QTest::qWaitForWindowActive(window.get())); }();
        return window;
    }

    void closeWithButton(QWidget *window)
    {
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("BitBtn1")), Qt::LeftButton);
        QVERIFY(!window->isVisible());
    }

private Q_SLOTS:
    void initTestCase()
    {
        GuiTestSetup::configure();
        DialogScript::setStrict(true);
    }

    void init()
    {
        DialogScript::reset();
        m_state = std::make_unique<EvaluationState>();
        m_dir = std::make_unique<QTemporaryDir>();
        QCOMPARE(m_state->DetailReportFile.open(reportPath()), 0);
    }

    void cleanup()
    {
        m_state->DetailReportFile.close();
        QVERIFY(DialogScript::isEmpty());
    }

    // Each box shows its own slot and takes its colour from its own option alone: in turn,
    // exactly one slot of the chapter is ticked.
    void everyBoxFollowsItsOwnSlot()
    {
        for (int chapter = 1; chapter <= QuestionCatalogue::ChapterCount; ++chapter) {
            const int options = QuestionCatalogue::optionCount(chapter);
            for (int ticked = 1; ticked <= options; ++ticked) {
                m_state->record = {};
                m_state->record.at(slot(chapter, ticked)) = 1;
                const auto window = open(chapter);
                for (int option = 1; option <= options; ++option) {
                    const bool isTicked = option == ticked;
                    const bool right = QuestionCatalogue::CorrectState(chapter, option) == isTicked;
                    QCheckBox *checkBox = box(window.get(), option);
                    QVERIFY2(checkBox->isChecked() == isTicked,
                             qPrintable(QStringLiteral("chapter %1 box %2").arg(chapter).arg(option)));
                    QVERIFY2(captionColour(window.get(), option) == (right ? QColor(Qt::black) : QColor(Qt::red)),
                             qPrintable(QStringLiteral("chapter %1 box %2 with box %3 ticked")
                                            .arg(chapter).arg(option).arg(ticked)));
                    QCOMPARE(checkBox->accessibleDescription(),
                             (right ? QStringLiteral("richtig beantwortet. ")
                                    : QStringLiteral("falsch beantwortet. ")) +
                                 QuestionCatalogue::optionExplanation(chapter, option));
                }
            }
        }
    }

    // The strip below the questions explains the box the last input went to, else says where
    // to look; the tool tip says the same, and a screen reader hears the verdict and the
    // explanation from the box.
    void explanations_data()
    {
        QTest::addColumn<int>("chapter");
        QTest::addColumn<int>("focused"); // reached with Tab from box 1; 0: the close button
        QTest::addColumn<int>("hovered"); // 0: none
        QTest::addColumn<bool>("leaves"); // the mouse leaves the box again
        QTest::addColumn<int>("shown");   // 0: the hint
        QTest::addRow("chapter 1 as it opens") << 1 << 1 << 0 << false << 1;
        QTest::addRow("chapter 2, tabbed to the last box") << 2 << 148 << 0 << false << 148;
        QTest::addRow("chapter 3, the mouse on another box") << 3 << 2 << 30 << false << 30;
        QTest::addRow("chapter 4, the mouse leaves again") << 4 << 6 << 45 << true << 6;
        QTest::addRow("chapter 5, the close button focused") << 5 << 0 << 0 << false << 0;
        QTest::addRow("chapter 6, the mouse on a box, the close button focused") << 6 << 0 << 8 << false << 8;
    }

    void explanations()
    {
        QFETCH(int, chapter);
        QFETCH(int, focused);
        QFETCH(int, hovered);
        QFETCH(bool, leaves);
        QFETCH(int, shown);
        RecordFixtures::tickAnswerKey(m_state->record, chapter);
        RecordFixtures::answerWrong(m_state->record, chapter, 1);
        const auto window = open(chapter);
        auto *panel = window->findChild<QLabel *>(QStringLiteral("Explanation"));
        QVERIFY(panel);

        for (int option = 1; option <= QuestionCatalogue::optionCount(chapter); ++option) {
            const QString explanation = QuestionCatalogue::optionExplanation(chapter, option);
            QCheckBox *checkBox = box(window.get(), option);
            QCOMPARE(toolTipText(checkBox), explained(chapter, option, m_state->record));
            const QString verdict = option == 1 ? QStringLiteral("falsch") : QStringLiteral("richtig");
            QCOMPARE(QAccessible::queryAccessibleInterface(checkBox)->text(QAccessible::Description),
                     verdict + QStringLiteral(" beantwortet. ") + explanation);
        }

        if (focused == 0) {
            window->findChild<QPushButton *>(QStringLiteral("BitBtn1"))->setFocus(Qt::TabFocusReason);
        } else {
            for (int step = 1; step < focused; ++step)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(box(window.get(), focused)));
        }
        if (hovered != 0) {
            window->findChild<QScrollArea *>()->ensureWidgetVisible(box(window.get(), hovered));
            QTest::mouseMove(box(window.get(), hovered), QPoint(4, 4));
            QTRY_VERIFY(box(window.get(), hovered)->underMouse());
        }
        if (leaves) {
            QTest::mouseMove(panel, QPoint(2, 2));
            QTRY_VERIFY(!box(window.get(), hovered)->underMouse());
        }
        QCOMPARE(panel->text(), shown == 0 ? ExplanationPanel::hint() : explained(chapter, shown, m_state->record));
        // The strip is tall enough for what it says, and in view below the questions.
        QVERIFY(panel->heightForWidth(panel->width()) <= panel->height());
        QVERIFY(window->rect().contains(panel->geometry()));
    }

    // The last input decides: the pointer resting on one box does not hold the strip while
    // Tab moves the focus, and the focus does not hold it once the pointer moves.
    void lastInputDecides()
    {
        RecordFixtures::tickAnswerKey(m_state->record, 1);
        RecordFixtures::answerWrong(m_state->record, 1, 6);
        const auto window = open(1);
        auto *panel = window->findChild<QLabel *>(QStringLiteral("Explanation"));
        const auto shows = [&](int option) { return panel->text() == explained(1, option, m_state->record); };
        const auto pointTo = [&](int option) {
            QTest::mouseMove(box(window.get(), option), QPoint(4, 4));
            QTRY_VERIFY(box(window.get(), option)->underMouse());
        };

        pointTo(6);
        QVERIFY(shows(6));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(shows(2));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(shows(3));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QVERIFY(shows(2));
        pointTo(7);
        QVERIFY(shows(7));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); // a key that moves nothing
        QVERIFY(shows(2));
        pointTo(8);
        QVERIFY(shows(8));
        QTest::mouseMove(panel, QPoint(2, 2)); // off the boxes: the focused one again
        QTRY_VERIFY(!box(window.get(), 8)->underMouse());
        QVERIFY(shows(2));
    }

    // A tool tip is wide enough to read, about 60 characters a line, instead of a narrow
    // column over the neighbouring options; a short text keeps a short tool tip.
    void toolTipsReadably()
    {
        const auto window = open(2);
        QCheckBox *checkBox = box(window.get(), 1);
        QToolTip::showText(checkBox->mapToGlobal(QPoint(4, 4)), checkBox->toolTip(), checkBox);
        const auto shownTip = []() -> QWidget * {
            for (QWidget *widget : QApplication::topLevelWidgets())
                if (widget->inherits("QTipLabel") && widget->isVisible())
                    return widget;
            return nullptr;
        };
        QTRY_VERIFY(shownTip());
        const QWidget *tip = shownTip();
        const int average = QFontMetrics(tip->font()).averageCharWidth();
        QVERIFY2(tip->width() >= 45 * average && tip->width() <= 75 * average,
                 qPrintable(QStringLiteral("%1 px for %2 px a character").arg(tip->width()).arg(average)));
        QToolTip::hideText();

        const QString shortTip = ExplanationPanel::toolTipFor(QStringLiteral("Richtig beantwortet."));
        QCOMPARE(QTextDocumentFragment::fromHtml(shortTip).toPlainText(), QStringLiteral("Richtig beantwortet."));
        const QString longTip = ExplanationPanel::toolTipFor(QString(130, u'x') + QStringLiteral(" a b"));
        QCOMPARE(QTextDocumentFragment::fromHtml(longTip).toPlainText(), QString(130, u'x') + QStringLiteral("\na b"));
    }

    // Any non-zero slot reads as ticked, in the boxes and in the report.
    void chapterSixReport_data()
    {
        QTest::addColumn<int>("slotValue");
        QTest::addColumn<QStringList>("lines");
        const QString heading = QStringLiteral("Fragen zu Kapitel 6: PM-Software-Werkzeuge");
        const QString first = QStringLiteral("1. Beschreiben Sie einen modernen DV-Arbeitsplatz einer Projektleitung");
        const QString second = QStringLiteral("2. Wie sollte die Ablage des Projektes gegliedert sein?");
        const QString a = QStringLiteral("Antwort a"), b = QStringLiteral("Antwort b"),
                      c = QStringLiteral("Antwort c"), d = QStringLiteral("Antwort d");
        QTest::addRow("all slots 0") << 0 << QStringList{heading, first, a, b, c, d, {}, second, a, b, c, {}};
        for (const int value : {1, 2, 255})
            QTest::addRow("all slots %d", value) << value << QStringList{heading, first, {}, second, d, {}};
    }

    void chapterSixReport()
    {
        QFETCH(int, slotValue);
        QFETCH(QStringList, lines);
        for (int option = 1; option <= 8; ++option)
            m_state->record.at(slot(6, option)) = std::uint8_t(slotValue);
        const auto window = open(6);
        QCOMPARE(TestFiles::readBytes(reportPath()), TestBytes::ofReportLines(lines));
        for (int option = 1; option <= 8; ++option)
            QCOMPARE(box(window.get(), option)->isChecked(), slotValue != 0);
        // Box 8 is the one option whose state is right both ways round here.
        QCOMPARE(captionColour(window.get(), 8), slotValue == 0 ? QColor(Qt::black) : QColor(Qt::red));
        QCOMPARE(captionColour(window.get(), 1), slotValue == 0 ? QColor(Qt::red) : QColor(Qt::black));
    }

    // Judged and reported while it is being shown, so its first painting already shows the
    // result and no red option turns black before the participant's eyes. Restored from an
    // icon, the window is shown again by the window system: that reports nothing more.
    void judgedBeforeItsFirstPainting()
    {
        RecordFixtures::tickAnswerKey(m_state->record, 6);
        RecordFixtures::answerWrong(m_state->record, 6, 2);
        const QByteArray block = TestBytes::ofReportLines(chapterReportLines(6, m_state->record));
        const auto review = reviewWindow(6);
        ChapterReview &window = *review;
        window.show(); // no event has been handled yet, so nothing has been painted
        QCOMPARE(captionColour(&window, 1), QColor(Qt::black));
        QCOMPARE(captionColour(&window, 2), QColor(Qt::red));
        QCOMPARE(box(&window, 2)->isChecked(), m_state->record.isTicked(slot(6, 2)));
        QCOMPARE(TestFiles::readBytes(reportPath()), block);

        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.showMinimized();
        QTRY_VERIFY(window.isMinimized());
        window.showNormal();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(TestFiles::readBytes(reportPath()), block);
    }

    // The palette alone proves nothing if the style ignores it.
    void coloursShowOnScreen()
    {
        const auto window = open(6); // all slots 0: boxes 1 to 7 wrong, box 8 right
        QVERIFY(showsRed(box(window.get(), 1)));
        QVERIFY(!showsRed(box(window.get(), 8)));
    }

    // The review shows the saved answers: a click or Space on a box moves the focus there
    // and changes nothing, neither the tick nor the colour nor the report.
    void boxesNeverChange()
    {
        RecordFixtures::tickAnswerKey(m_state->record, 1);
        RecordFixtures::answerWrong(m_state->record, 1, 2);
        const TAnswerRecord before = m_state->record;
        const auto window = open(1);
        const QByteArray report = TestFiles::readBytes(reportPath());
        QCOMPARE(report, TestBytes::ofReportLines(chapterReportLines(1, before)));

        for (const int option : {1, 2}) {
            QCheckBox *checkBox = box(window.get(), option);
            const bool ticked = checkBox->isChecked();
            QTest::mouseClick(checkBox, Qt::LeftButton);
            QCOMPARE(QApplication::focusWidget(), checkBox);
            QTest::keyClick(checkBox, Qt::Key_Space);
            QTest::mouseDClick(checkBox, Qt::LeftButton);
            QCOMPARE(checkBox->isChecked(), ticked);
        }
        QCOMPARE(captionColour(window.get(), 1), QColor(Qt::black));
        QCOMPARE(captionColour(window.get(), 2), QColor(Qt::red));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), box(window.get(), 3));
        closeWithButton(window.get());
        QVERIFY(m_state->record == before);
        QCOMPARE(TestFiles::readBytes(reportPath()), report);
    }

    void keys_data()
    {
        QTest::addColumn<int>("focusedOption");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("enterTicks"); // under a style whose boxes tick on Enter
        QTest::addColumn<bool>("closes");
        QTest::addRow("Enter on the first box") << 1 << int(Qt::Key_Return) << false << true;
        QTest::addRow("Enter on a later box") << 37 << int(Qt::Key_Enter) << false << true;
        QTest::addRow("Enter on a box that would tick") << 5 << int(Qt::Key_Return) << true << true;
        QTest::addRow("Escape") << 1 << int(Qt::Key_Escape) << false << false;
    }

    void keys()
    {
        QFETCH(int, focusedOption);
        QFETCH(int, key);
        QFETCH(bool, enterTicks);
        QFETCH(bool, closes);
        std::optional<EnterTicksStyleInUse> style;
        if (enterTicks)
            style.emplace();
        const auto window = open(2);
        const bool ticked = box(window.get(), focusedOption)->isChecked();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(box(window.get(), 1)));
        box(window.get(), focusedOption)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(window->isVisible(), !closes);
        QCOMPARE(box(window.get(), focusedOption)->isChecked(), ticked);
    }

    // The device is full: the heading already fails, so nothing is coloured, but every tick
    // is restored and the window closes as usual.
    void reportOnFullDevice()
    {
        m_state->DetailReportFile.close();
        const QString link = m_dir->filePath(QStringLiteral("full.txt"));
        QVERIFY(QFile::link(QStringLiteral("/dev/full"), link));
        QCOMPARE(m_state->DetailReportFile.open(link), 0);
        RecordFixtures::tickAll(m_state->record, 1, true);

        DialogScript::acknowledgeNext();
        const auto window = open(1);
        QCOMPARE(DialogScript::shownTexts(), QStringList{QStringLiteral("error: E/A-Fehler %1").arg(ENOSPC)});
        for (int option = 1; option <= 40; ++option) {
            QVERIFY(box(window.get(), option)->isChecked());
            QCOMPARE(captionColour(window.get(), option), QColor(Qt::red));
        }
        closeWithButton(window.get());
    }

    // The file may grow no further while question 3's line is written: the review stops
    // there, with the questions before it coloured and the rest left red.
    void writeFailsDuringReview()
    {
        RecordFixtures::tickAnswerKey(m_state->record, 1);
        RecordFixtures::answerWrong(m_state->record, 1, 1);
        const QStringList lines = chapterReportLines(1, m_state->record);
        const int question3 = int(lines.indexOf(QuestionCatalogue::reviewCaption(1, 3)));
        QVERIFY(question3 > 0);
        const QByteArray written = TestBytes::ofReportLines(lines.mid(0, question3));
        std::unique_ptr<ChapterReview> window;
        {
            const TestFiles::FileSizeLimit limit(written.size() + 5);
            DialogScript::acknowledgeNext();
            window = open(1);
        }
        QCOMPARE(DialogScript::shownTexts(), QStringList{QStringLiteral("error: E/A-Fehler %1").arg(EFBIG)});
        QCOMPARE(TestFiles::readBytes(reportPath()),
                 TestBytes::ofReportLines(lines).left(written.size() + 5));
        for (int option = 1; option <= 40; ++option) {
            QCOMPARE(box(window.get(), option)->isChecked(), m_state->record.isTicked(slot(1, option)));
            const bool reached = option <= 8;
            const bool black = reached && QuestionCatalogue::isAnsweredRight(1, option, m_state->record);
            QCOMPARE(captionColour(window.get(), option), black ? QColor(Qt::black) : QColor(Qt::red));
        }
        closeWithButton(window.get());
    }
};

QTEST_MAIN(TestChapterReview)
#include "test_chapter_review.moc"
