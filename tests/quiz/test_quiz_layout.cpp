#include "ChapterLayout.h"
#include "ChapterQuestionnaire.h"
#include "GuiTestSetup.h"
#include "QuestionCatalogue.h"
#include "QuizState.h"
#include "Tquorvelfrm.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QtTest>

#include <memory>

namespace {

// The controls a participant sees, on the widget that holds them.
QList<QWidget *> controlsOf(QWidget *content)
{
    QList<QWidget *> controls;
    for (QWidget *child : content->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (qobject_cast<QLabel *>(child) || qobject_cast<QAbstractButton *>(child))
            controls.append(child);
    return controls;
}

QWidget *contentOf(QWidget *window)
{
    auto *area = window->findChild<QScrollArea *>();
    return area ? area->widget() : window;
}

// Why the text does not fit its control, or an empty string.
QString textDoesNotFit(QWidget *control)
{
    const QFontMetrics metrics(control->font());
    if (auto *label = qobject_cast<QLabel *>(control)) {
        if (!label->pixmap().isNull())
            return label->pixmap().deviceIndependentSize().toSize().boundedTo(label->size()) ==
                           label->pixmap().deviceIndependentSize().toSize()
                       ? QString()
                       : QStringLiteral("picture larger than its label");
        const QRect needed =
            label->wordWrap()
                ? metrics.boundingRect(QRect(0, 0, label->width(), 10000), Qt::TextWordWrap, label->text())
                : metrics.boundingRect(QRect(0, 0, 10000, 10000), 0, label->text());
        if (needed.width() > label->width() || needed.height() > label->height())
            return QStringLiteral("text needs %1 x %2").arg(needed.width()).arg(needed.height());
        return {};
    }
    auto *button = qobject_cast<QAbstractButton *>(control);
    const QSize hint = button->sizeHint();
    if (hint.width() > button->width() || metrics.height() > button->height())
        return QStringLiteral("needs %1 wide, text %2 high").arg(hint.width()).arg(metrics.height());
    return {};
}

} // namespace

class TestQuizLayout : public QObject
{
    Q_OBJECT

    QuizState m_state;

    void checkLayout(QWidget *window)
    {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QWidget *content = contentOf(window);
        const QList<QWidget *> controls = controlsOf(content);
        QVERIFY(controls.size() > 5);
        for (int i = 0; i < controls.size(); ++i) {
            QWidget *control = controls[i];
            const QString name = control->objectName();
            QVERIFY2(content->rect().contains(control->geometry()), qPrintable(name + " sticks out"));
            const QString fault = textDoesNotFit(control);
            QVERIFY2(fault.isEmpty(), qPrintable(name + ": " + fault));
            for (int j = i + 1; j < controls.size(); ++j)
                QVERIFY2(!control->geometry().intersects(controls[j]->geometry()),
                         qPrintable(name + " overlaps " + controls[j]->objectName()));
        }
    }

private Q_SLOTS:
    void initTestCase() { GuiTestSetup::configure(); }

    void theInstalledFontsAreUsed()
    {
        QLabel label;
        label.setFont(QFont(QStringLiteral("MS Sans Serif")));
        QCOMPARE(QFontInfo(label.font()).family(), QStringLiteral("Liberation Sans"));
        label.setFont(QFont(QStringLiteral("Arial")));
        QCOMPARE(QFontInfo(label.font()).family(), QStringLiteral("Liberation Sans"));
    }

    void chapterWindow_data()
    {
        QTest::addColumn<int>("chapter");
        for (int chapter = 1; chapter <= QuestionCatalogue::ChapterCount; ++chapter)
            QTest::addRow("chapter %d", chapter) << chapter;
    }
    void chapterWindow()
    {
        QFETCH(int, chapter);
        ChapterQuestionnaire window(chapter, m_state);
        checkLayout(&window);
        QCOMPARE(controlsOf(contentOf(&window)).size(),
                 QuestionCatalogue::questionCount(chapter) + QuestionCatalogue::optionCount(chapter) + 4);
    }

    // With every chapter ticked, so the tick pictures are part of the fit.
    void mainWindow()
    {
        for (int chapter = 1; chapter <= QuestionCatalogue::ChapterCount; ++chapter)
            m_state.record.setCompleted(chapter, true);
        auto window = std::make_unique<Tquorvelfrm>(m_state);
        window->RefreshChapterButtons();
        m_state.FirstActivation = false; // the start question is not part of the look
        checkLayout(window.get());
        window->hide();
    }
};

QTEST_MAIN(TestQuizLayout)
#include "test_quiz_layout.moc"
