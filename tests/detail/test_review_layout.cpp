#include "ChapterReview.h"
#include "Fonts.h"
#include "GuiTestSetup.h"
#include "LayoutCheck.h"
#include "QuestionCatalogue.h"
#include "WindowGeometry.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QHash>
#include <QSet>
#include <QTest>

// The review windows at their designed sizes: the layout rule holds, every control lies
// inside the content and beside every other, and every text fits its control. Runs at
// whatever QT_SCALE_FACTOR the environment sets.
class TestReviewLayout : public QObject
{
    Q_OBJECT

    TAnswerRecord m_record;

private Q_SLOTS:
    void initTestCase() { GuiTestSetup::configure(); }

    void window_data()
    {
        QTest::addColumn<int>("chapter");
        QTest::addColumn<QSize>("outerSize");
        QTest::addColumn<bool>("scrolls"); // its blocks, a row apart, are taller than the window
        QTest::addRow("chapter 1") << 1 << QSize(778, 680) << false;
        QTest::addRow("chapter 2") << 2 << QSize(793, 830) << true;
        QTest::addRow("chapter 3") << 3 << QSize(768, 830) << true;
        QTest::addRow("chapter 4") << 4 << QSize(808, 840) << true;
        QTest::addRow("chapter 5") << 5 << QSize(685, 526) << true;
        QTest::addRow("chapter 6") << 6 << QSize(686, 330) << false;
    }

    void window()
    {
        QFETCH(int, chapter);
        QFETCH(QSize, outerSize);
        QFETCH(bool, scrolls);
        ChapterReview window(
            chapter, m_record, [](const QString &) { return 0; }, nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.objectName(), QStringLiteral("quorvel%1auswfrm").arg(chapter));
        QCOMPARE(window.windowTitle(), QuestionCatalogue::windowCaption(chapter));
        // The explanation strip below the questions adds its height, and no more than four lines'.
        auto *explanation = window.findChild<QLabel *>(QStringLiteral("Explanation"));
        QVERIFY(explanation);
        QCOMPARE(window.size(),
                 WindowGeometry::clientSizeForOuter(outerSize) + QSize(0, explanation->height()));
        QVERIFY(explanation->height() <= 4 * QFontMetrics(explanation->font()).lineSpacing() + 8);
        QCOMPARE(explanation->geometry().bottom(), window.height() - 1);

        auto *scrollArea = window.findChild<QScrollArea *>();
        QWidget *content = scrollArea->widget();
        QCOMPARE(scrollArea->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(scrollArea->verticalScrollBar()->maximum() > 0, scrolls);

        const int questions = QuestionCatalogue::questionCount(chapter);
        QList<QWidget *> controls;
        QSet<int> columns;
        QHash<int, int> blockEnd; // per column, where the last block's boxes end
        for (int question = 1; question <= questions; ++question) {
            auto *label = content->findChild<QLabel *>(QStringLiteral("Label%1").arg(question));
            QVERIFY(label);
            controls.append(label);
            columns.insert(label->x());
            // Blocks stand at least a row apart, so they read as separate questions.
            if (blockEnd.contains(label->x()))
                QVERIFY2(label->y() - blockEnd[label->x()] >= 16, qPrintable(label->objectName()));
            const QStringList lines = label->text().split(u'\n');
            const QFontMetrics labelMetrics(label->font());
            // Each caption line stays one line: the boxes below count on it.
            for (const QString &line : lines)
                QVERIFY2(labelMetrics.horizontalAdvance(line) <= label->width(), qPrintable(line));

            // The boxes start just below the caption's last line, 16 px apart, indented.
            int top = label->y() + 16 * int(lines.size());
            for (int letter = 0; letter < 4; ++letter) {
                const int option = QuestionCatalogue::optionNumber(question, letter);
                auto *box = content->findChild<QCheckBox *>(QStringLiteral("CheckBox%1").arg(option));
                QVERIFY(box);
                controls.append(box);
                QCOMPARE(box->y(), top);
                QVERIFY(box->x() - label->x() >= 8 && box->x() - label->x() <= 24);
                QVERIFY(box->width() >= 300);
                top += 16;
            }
            blockEnd[label->x()] = top;
        }
        QCOMPARE(columns.size(), chapter <= 4 ? 2 : 1);
        for (const QCheckBox *box : content->findChildren<QCheckBox *>())
            QCOMPARE(box->font(), Fonts::optionFont());

        auto *footer = content->findChild<QLabel *>(QStringLiteral("Label%1").arg(questions + 1));
        auto *closeButton = content->findChild<QPushButton *>(QStringLiteral("BitBtn1"));
        auto *picture = content->findChild<QLabel *>(QStringLiteral("Image1"));
        QVERIFY(footer && closeButton && picture);
        QCOMPARE(picture->size(), QSize(129, 129));
        QCOMPARE(closeButton->font(), Fonts::windowFont());
        controls << footer << closeButton << picture;
        QCOMPARE(LayoutCheck::controlsOf(content).size(), controls.size()); // nothing left unchecked

        const QStringList faults = LayoutCheck::faults(content, controls);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
};

QTEST_MAIN(TestReviewLayout)
#include "test_review_layout.moc"
