#include "Branding.h"
#include "Dialogs.h"
#include "GuiTestSetup.h"
#include "JpegCodec.h"
#include "ModalDialogs.h"
#include "QuestionCatalogue.h"
#include "ResultChart.h"
#include "ResultWindowRun.h"
#include "TestBytes.h"
#include "TestFiles.h"
#include "TextRules.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QFileDialog>
#include <QGraphicsRectItem>
#include <QGraphicsTextItem>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QValueAxis>
#include <QTest>

#include <memory>

using Dialogs::Answer;

namespace {

const QString CannotOpen = QStringLiteral("Datei lässt sich nicht öffnen");
const QString PictureQuestion = QStringLiteral("Soll die Grafik abgespeichert werden?");
const QStringList ChapterLabels{
    QStringLiteral("Über- und Einblick"), QStringLiteral("Start"),     QStringLiteral("Planung"),
    QStringLiteral("Steuerung"),          QStringLiteral("Abschluss"), QStringLiteral("PM-SW-Werkzeuge")};

QStringList sceneTexts(const ResultChart *chart)
{
    QStringList texts;
    for (const QGraphicsItem *item : chart->scene()->items()) {
        if (const auto *text = qgraphicsitem_cast<const QGraphicsTextItem *>(item); text && text->isVisible())
            texts.append(text->toPlainText());
    }
    return texts;
}

// The bars as the chart draws them, left to right.
QList<QRectF> barRects(const ResultChart *chart)
{
    QList<QRectF> bars;
    for (const QGraphicsItem *item : chart->scene()->items()) {
        const auto *rect = qgraphicsitem_cast<const QGraphicsRectItem *>(item);
        if (rect && rect->isVisible() && rect->brush().color() == QColor(0, 0, 128))
            bars.append(rect->sceneBoundingRect());
    }
    std::sort(bars.begin(), bars.end(), [](const QRectF &a, const QRectF &b) { return a.x() < b.x(); });
    return bars;
}

QRectF titleRect(const ResultChart *chart)
{
    for (const QGraphicsItem *item : chart->scene()->items()) {
        const auto *text = qgraphicsitem_cast<const QGraphicsTextItem *>(item);
        if (text && text->toPlainText() == QStringLiteral("Quorvel-Auswertung"))
            return text->sceneBoundingRect();
    }
    return {};
}

} // namespace

class TestResultWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { GuiTestSetup::configure(); }

    void init()
    {
        DialogScript::reset();
        DialogScript::setStrict(true);
        QVERIFY(m_dir.isValid());
    }

    void firstActivation_data()
    {
        QTest::addColumn<QString>("file"); // "-" = cancel, "missing", or a fixture name
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<int>("pictureAnswer");   // -1: the question must not come
        QTest::addColumn<QList<qreal>>("values"); // empty: the window closes

        const QByteArray sample = TestBytes::ofRecord(ResultWindowRun::sampleRecord());
        const QList<qreal> none;
        QTest::newRow("open dialog cancelled") << "-" << QByteArray() << false << -1 << none;
        QTest::newRow("file missing") << "missing" << QByteArray() << false << -1 << none;
        QTest::newRow("empty file") << "a.dat" << QByteArray() << false << -1 << none;
        QTest::newRow("394 bytes") << "a.dat" << sample.left(394) << false << -1 << none;
        QTest::newRow("read-only file") << "a.dat" << sample << true << -1 << none;
        QTest::newRow("395 zero bytes, Nein")
            << "a.dat" << QByteArray(395, '\0') << false << int(Answer::No) << QList<qreal>(6, 0.0);
        QTest::newRow("395 bytes, Ja")
            << "a.dat" << sample << false << int(Answer::Yes) << ResultWindowRun::SampleValues;
        QTest::newRow("790 bytes: the first record counts")
            << "b.data" << sample + QByteArray(395, '\xff') << false << int(Answer::Yes)
            << ResultWindowRun::SampleValues;
    }

    void firstActivation()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, readOnly);
        QFETCH(int, pictureAnswer);
        QFETCH(QList<qreal>, values);

        QString path = file == QStringLiteral("-") ? QString() : m_dir.filePath(file);
        if (file != QStringLiteral("-") && file != QStringLiteral("missing"))
            TestFiles::writeBytes(path, bytes);
        std::unique_ptr<TestFiles::ReadOnlyGuard> guard;
        if (readOnly) {
            guard = std::make_unique<TestFiles::ReadOnlyGuard>(path);
            if (!guard->valid())
                QSKIP(qPrintable(guard->reason()));
        }
        const bool reads = pictureAnswer >= 0;

        ResultWindowRun run;
        run.start(path, reads ? std::optional(Answer(pictureAnswer)) : std::nullopt);

        QStringList expectedTexts;
        if (!path.isEmpty())
            expectedTexts << (reads ? PictureQuestion : CannotOpen);
        QCOMPARE(DialogScript::shownTexts(), expectedTexts);
        QCOMPARE(run.state.SavePicture, pictureAnswer == int(Answer::Yes));
        QCOMPARE(run.chart()->values(), values);
        if (values.isEmpty()) {
            QTRY_VERIFY(!run.window.isVisible());
        } else {
            QVERIFY(run.window.isVisible());
            QCOMPARE(run.state.AnswerFileName, path);
        }
    }

    void fileNamedOnTheCommandLine_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::newRow("opened at once") << true;
        QTest::newRow("missing: said, and closed") << false;
    }

    void fileNamedOnTheCommandLine()
    {
        QFETCH(bool, exists);
        const QString path = m_dir.filePath(exists ? QStringLiteral("Kurs anna.dat") : QStringLiteral("fehlt.dat"));
        if (exists)
            ResultWindowRun::writeRecord(path, ResultWindowRun::sampleRecord());
        ResultWindowRun run;
        run.state.fileToOpen = path;
        // Strict script: an open dialog would fail the test.
        run.start(path, exists ? std::optional(Answer::No) : std::nullopt);
        QCOMPARE(DialogScript::shownTexts(), QStringList{exists ? PictureQuestion : CannotOpen});
        if (exists) {
            QCOMPARE(run.state.AnswerFileName, path);
            QCOMPARE(run.chart()->values(), ResultWindowRun::SampleValues);
        } else {
            QTRY_VERIFY(!run.window.isVisible());
        }
    }

    void chartShowsTheChapters()
    {
        const QString path = m_dir.filePath(QStringLiteral("Quorvel.dat"));
        ResultWindowRun::writeRecord(path, ResultWindowRun::sampleRecord());
        ResultWindowRun run;
        run.start(path, Answer::No);
        const ResultChart *chart = run.chart();

        QCOMPARE(chart->values(), ResultWindowRun::SampleValues);
        QCOMPARE(chart->labels(), ChapterLabels);
        // Chapter 4 was not confirmed: its bar of 0 must not read as a result.
        QCOMPARE(chart->markTexts(),
                 (QStringList{QStringLiteral("Über- und Einblick 100 %"), QStringLiteral("Start 46 %"),
                              QStringLiteral("Planung 42 %"), QStringLiteral("Steuerung nicht bearbeitet"),
                              QStringLiteral("Abschluss 95 %"), QStringLiteral("PM-SW-Werkzeuge 87 %")}));
        QCOMPARE(chart->series()->objectName(), QStringLiteral("Series1"));
        QCOMPARE(chart->series()->barSets().constFirst()->color(), QColor(0, 0, 128));
        QVERIFY(!chart->chart()->legend()->isVisible());
        QCOMPARE(chart->chart()->animationOptions(), QChart::NoAnimation);
        QCOMPARE(chart->valueAxis()->min(), 0.0);
        QCOMPARE(chart->valueAxis()->max(), 100.0);
        QCOMPARE(chart->footText(), Branding::publisherNotice());

        // What is drawn: the title, value labels with a per-cent sign and every label whole.
        const QStringList texts = sceneTexts(chart);
        for (const QString &text : QStringList{QStringLiteral("Quorvel-Auswertung"), QStringLiteral("0 %"),
                                               QStringLiteral("20 %"), QStringLiteral("100 %")})
            QVERIFY2(texts.contains(text), qPrintable(text));
        for (const QString &label : ChapterLabels)
            QVERIFY2(texts.contains(label), qPrintable(label));
        QVERIFY(!chart->chart()->axes(Qt::Horizontal).constFirst()->labelsTruncated());
    }

    void marksStandOnTheirBars()
    {
        TAnswerRecord record = ResultWindowRun::sampleRecord();
        record.setCompleted(4, true); // six bars, two of them full
        const QString path = m_dir.filePath(QStringLiteral("Quorvel.dat"));
        ResultWindowRun::writeRecord(path, record);
        ResultWindowRun run;
        run.start(path, Answer::No);
        ResultChart *chart = run.chart();
        QCOMPARE(chart->values(), (QList<qreal>{100, 46, 42, 100, 95, 87}));

        const auto check = [chart] {
            const QList<QRectF> bars = barRects(chart);
            const QList<QRectF> boxes = chart->markBoxes();
            const QRectF title = titleRect(chart);
            QCOMPARE(bars.size(), 6);
            QVERIFY(!title.isEmpty());
            for (int i = 0; i < 6; ++i) {
                // The joining line is 20 px long and ends at the top centre of the bar.
                QVERIFY2(qAbs(boxes[i].center().x() - bars[i].center().x()) <= 1,
                         qPrintable(QString::number(i)));
                QVERIFY2(qAbs(boxes[i].bottom() + 20 - bars[i].top()) <= 1, qPrintable(QString::number(i)));
                QVERIFY(!boxes[i].intersects(title));
                QVERIFY(chart->chart()->rect().contains(boxes[i]));
                if (i > 0)
                    QVERIFY(!boxes[i].intersects(boxes[i - 1]));
            }
        };
        check();
        if (QTest::currentTestFailed())
            return;
        chart->resize(700, 420); // a new plot area moves the bars; the marks follow
        QCoreApplication::processEvents();
        check();
    }

    void windowAndKeyboard()
    {
        const QString path = m_dir.filePath(QStringLiteral("Quorvel.dat"));
        ResultWindowRun::writeRecord(path, ResultWindowRun::sampleRecord());
        ResultWindowRun run;
        run.start(path, Answer::No);
        QWidget &window = run.window;

        QCOMPARE(window.windowTitle(), QStringLiteral("Quorvel Tarnik: Auswertung"));
        QCOMPARE(window.objectName(), QStringLiteral("quorvelauswfrm"));
        QCOMPARE(window.size(), QSize(800, 592));
        auto *close = window.findChild<QPushButton *>(QStringLiteral("button_ende"));
        QCOMPARE(close->text(), QStringLiteral("S&chließen"));
        QVERIFY(!close->icon().isNull());
        QCOMPARE(window.findChild<QPushButton *>(QStringLiteral("detail"))->text(),
                 QStringLiteral("&Einzelauswertung"));
        QVERIFY(!window.findChild<QWidget *>(QStringLiteral("Image1"))->isVisible());

        QTRY_COMPARE(QApplication::focusWidget(), close);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window.findChild<QWidget *>(QStringLiteral("Chart1")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window.findChild<QWidget *>(QStringLiteral("detail")));
    }

    void laterActivationsRepeatNothing()
    {
        const QString path = m_dir.filePath(QStringLiteral("Quorvel.dat"));
        ResultWindowRun::writeRecord(path, ResultWindowRun::sampleRecord());
        ResultWindowRun run;
        run.start(path, Answer::Yes);

        // Strict dialogs: a second open dialog or question would abort the test.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        other.close();
        run.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&run.window));
        QCoreApplication::processEvents();
        QCOMPARE(DialogScript::shownTexts(), QStringList{PictureQuestion});
        QCOMPARE(run.chart()->values(), ResultWindowRun::SampleValues);
        QVERIFY(run.state.SavePicture);
    }

    // The offscreen platform puts a frame around the window: the picture takes it in.
    void pictureTakesInTheFrame()
    {
        const QString path = m_dir.filePath(QStringLiteral("Quorvel.dat"));
        ResultWindowRun::writeRecord(path, ResultWindowRun::sampleRecord());
        ResultWindowRun run;
        run.start(path, Answer::Yes);
        const QRect frame = run.window.frameGeometry();

        QTest::mouseClick(run.window.findChild<QPushButton *>(QStringLiteral("button_ende")), Qt::LeftButton);
        QTRY_VERIFY(!run.window.isVisible());
        const QImage picture = JpegCodec::decode(TestFiles::readBytes(pictureFileName(path)));
        QCOMPARE(picture.size(), QSize(frame.width(), frame.height() - 100));
        // The chart's cream panel shows where the window has it.
        const QPoint panel = run.window.geometry().topLeft() - frame.topLeft() + QPoint(14, 14);
        const QColor cream = picture.pixelColor(panel);
        QVERIFY2(qAbs(cream.red() - 255) + qAbs(cream.green() - 251) + qAbs(cream.blue() - 240) < 12,
                 qPrintable(cream.name()));
    }

    // Qt's own dialogs, with their German texts.
    void realDialogs()
    {
        DialogScript::setStrict(false);
        const QString path = m_dir.filePath(QStringLiteral("Quorvel.dat"));
        ResultWindowRun::writeRecord(path, ResultWindowRun::sampleRecord());

        QString proposed;
        ModalDialogs::whenShown<QFileDialog>([&](QFileDialog *dialog) {
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            proposed = name->text();
            name->setText(path);
            QTest::keyClick(name, Qt::Key_Return);
        });
        QString title, text, defaultButton;
        QStringList buttons;
        ModalDialogs::whenShown<QMessageBox>([&](QMessageBox *box) {
            title = box->windowTitle();
            text = box->text();
            for (const QAbstractButton *button : box->buttons())
                buttons.append(button->text());
            defaultButton = box->defaultButton()->text();
            QTest::keyClick(box, Qt::Key_Escape);
        });

        EvaluationState state;
        Tquorvelauswfrm window(state);
        window.show();
        window.activateWindow();
        QTRY_COMPARE(window.findChild<ResultChart *>()->values(), ResultWindowRun::SampleValues);

        QCOMPARE(proposed, QStringLiteral("Quorvel.dat"));
        QCOMPARE(state.AnswerFileName, path);
        QCOMPARE(title, QStringLiteral("Bestätigung"));
        QCOMPARE(text, PictureQuestion);
        buttons.sort();
        QCOMPARE(buttons, (QStringList{QStringLiteral("&Ja"), QStringLiteral("&Nein")}));
        QCOMPARE(defaultButton, QStringLiteral("&Ja"));
        QVERIFY(!state.SavePicture); // Esc means "&Nein"
    }

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestResultWindow)
#include "test_result_window.moc"
