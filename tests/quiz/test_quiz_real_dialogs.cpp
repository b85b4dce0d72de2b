#include "Dialogs.h"
#include "GuiTestSetup.h"
#include "ModalDialogs.h"
#include "QuizState.h"
#include "TestFiles.h"
#include "Tquorvelfrm.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QFileDialog>
#include <QTreeView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The boxes and file dialogs the participant really sees: German titles, texts and buttons.
namespace {

struct BoxSeen {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QString defaultButton;
};

BoxSeen look(QMessageBox *box)
{
    BoxSeen seen{box->windowTitle(), box->text(), box->icon(), {}, {}};
    for (QAbstractButton *button : box->buttons())
        seen.buttons << button->text();
    seen.buttons.sort();
    if (box->defaultButton())
        seen.defaultButton = box->defaultButton()->text();
    return seen;
}

QLineEdit *fileNameEdit(QFileDialog *dialog)
{
    return dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
}

} // namespace

class TestQuizRealDialogs : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<QuizState> m_state;
    std::unique_ptr<Tquorvelfrm> m_window;

    QString path(const QString &name) const { return m_dir.filePath(name); }

    void start()
    {
        m_state = std::make_unique<QuizState>();
        m_window = std::make_unique<Tquorvelfrm>(*m_state);
        m_window->show();
        m_window->activateWindow();
        QTRY_VERIFY(!DialogScript::shownTexts().isEmpty());
    }

    QAbstractButton *beenden() const { return m_window->findChild<QAbstractButton *>("BitBtn1"); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        GuiTestSetup::configure();
    }

    void init()
    {
        DialogScript::reset();
        DialogScript::setStrict(false);
    }

    void cleanup()
    {
        QVERIFY(DialogScript::isEmpty());
        m_window.reset();
    }

    void startQuestionEscapeEndsTheProgram()
    {
        BoxSeen seen;
        ModalDialogs::whenShown<QMessageBox>([&](QMessageBox *box) {
            seen = look(box);
            QTest::keyClick(box, Qt::Key_Escape);
        });
        start();
        QCOMPARE(seen.title, QStringLiteral("Bestätigung"));
        QCOMPARE(seen.text, QStringLiteral("Neuer Quorvel?"));
        QCOMPARE(seen.icon, QMessageBox::Question);
        QCOMPARE(seen.buttons, QStringList({"&Ja", "&Nein", "Abbrechen"}));
        QCOMPARE(seen.defaultButton, QStringLiteral("&Ja"));
        QTRY_VERIFY(!m_window->isVisible());
        QCOMPARE(DialogScript::shownTexts().size(), 1); // no close query
    }

    void closeQueryEscapeGoesOn()
    {
        DialogScript::answerNext(Dialogs::Answer::Yes);
        start();
        BoxSeen seen;
        ModalDialogs::whenShown<QMessageBox>([&](QMessageBox *box) {
            seen = look(box);
            QTest::keyClick(box, Qt::Key_Escape);
        });
        m_window->close();
        QCOMPARE(seen.title, QStringLiteral("Bestätigung"));
        QCOMPARE(seen.text, QStringLiteral("Programm beenden ohne zu speichern? Zum Speichern "
                                           "bitte Button \"Beenden\" benutzen"));
        QCOMPARE(seen.icon, QMessageBox::Question);
        QCOMPARE(seen.buttons, QStringList({"&Ja", "&Nein"}));
        QCOMPARE(seen.defaultButton, QStringLiteral("&Ja"));
        QVERIFY(m_window->isVisible());
    }

    void failedReadIsAPlainMessage()
    {
        TestFiles::writeBytes(path("short.dat"), QByteArray(TAnswerRecord::Size - 1, 0));
        DialogScript::answerNext(Dialogs::Answer::No);
        DialogScript::chooseNextFile(path("short.dat"));
        BoxSeen seen;
        ModalDialogs::whenShown<QMessageBox>([&](QMessageBox *box) {
            seen = look(box);
            box->buttons().constFirst()->click();
        });
        start();
        QCOMPARE(seen.title, QStringLiteral("Quorvel Tarnik"));
        QCOMPARE(seen.text, QStringLiteral("Datei lässt sich nicht öffnen"));
        QCOMPARE(seen.buttons, QStringList({"OK"}));
        QVERIFY(!m_window->isVisible());
    }

    // A new check proposes "Quorvel.dat"; a name typed without extension gets ".dat", and
    // an existing file is replaced only after asking.
    void saveDialogProposesTheDefaultNameAndAsksBeforeReplacing()
    {
        TestFiles::writeBytes(path("antworten.dat"), "earlier");
        DialogScript::answerNext(Dialogs::Answer::Yes);
        start();

        QString title, proposed, question;
        QStringList questionButtons;
        ModalDialogs::whenShown<QFileDialog>([&](QFileDialog *dialog) {
            title = dialog->windowTitle();
            proposed = fileNameEdit(dialog)->text();
            ModalDialogs::whenShown<QMessageBox>([&](QMessageBox *box) {
                question = box->text();
                questionButtons = look(box).buttons;
                box->button(QMessageBox::Yes)->click();
            });
            fileNameEdit(dialog)->setText(path("antworten"));
            QTest::keyClick(fileNameEdit(dialog), Qt::Key_Return);
        });
        QTest::mouseClick(beenden(), Qt::LeftButton);

        QCOMPARE(title, QStringLiteral("Speichern unter"));
        QCOMPARE(proposed, QStringLiteral("Quorvel.dat"));
        QVERIFY2(question.contains("antworten.dat") && question.contains("existiert bereits"),
                 qPrintable(question));
        QCOMPARE(questionButtons, QStringList({"&Ja", "&Nein"}));
        QVERIFY(!m_window->isVisible());
        QCOMPARE(TestFiles::readBytes(path("antworten.dat")), QByteArray(TAnswerRecord::Size, 0));
    }

    // The file opened at the start is what saving proposes, with its full path.
    void openedFileIsProposedForSaving()
    {
        QByteArray content(TAnswerRecord::Size, 0);
        content[0] = 42;
        content[394] = 1;
        TestFiles::writeBytes(path("mein.dat"), content);
        DialogScript::answerNext(Dialogs::Answer::No);

        QString openTitle, openProposed;
        ModalDialogs::whenShown<QFileDialog>([&](QFileDialog *dialog) {
            openTitle = dialog->windowTitle();
            openProposed = fileNameEdit(dialog)->text();
            fileNameEdit(dialog)->setText(path("mein.dat"));
            QTest::keyClick(fileNameEdit(dialog), Qt::Key_Return);
        });
        start();
        QCOMPARE(openTitle, QStringLiteral("Öffnen"));
        QCOMPARE(openProposed, QStringLiteral("Quorvel.dat"));
        QTRY_VERIFY(m_state->record.isCompleted(6));

        QString folder, proposed;
        ModalDialogs::whenShown<QFileDialog>([&](QFileDialog *dialog) {
            folder = dialog->directory().absolutePath();
            proposed = fileNameEdit(dialog)->text();
            ModalDialogs::whenShown<QMessageBox>(
                [](QMessageBox *box) { box->button(QMessageBox::Yes)->click(); });
            QTest::keyClick(fileNameEdit(dialog), Qt::Key_Return);
        });
        QTest::mouseClick(beenden(), Qt::LeftButton);
        QCOMPARE(folder, QDir(m_dir.path()).absolutePath());
        QCOMPARE(proposed, QStringLiteral("mein.dat"));
        QVERIFY(!m_window->isVisible());
        QCOMPARE(TestFiles::readBytes(path("mein.dat")), content);
    }

    // The test runs in the C locale: sizes and dates still read German, and no column of
    // the detail view is cut.
    void fileDialogShowsEveryColumnWhole()
    {
        QDir(m_dir.path()).mkdir(QStringLiteral("spalten"));
        const QString answers = path("spalten/Quorvel.dat");
        TestFiles::writeBytes(answers, QByteArray(TAnswerRecord::Size, 0));
        QFile file(answers);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(
            file.setFileTime(QDateTime(QDate(2026, 3, 5), QTime(14, 7)), QFileDevice::FileModificationTime));
        file.close();

        QStringList shown;
        QStringList cut;
        bool whole = false;
        ModalDialogs::whenShown<QFileDialog>([&](QFileDialog *dialog) {
            auto *view = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
            QTRY_COMPARE(view->model()->rowCount(view->rootIndex()), 1);
            const auto look = [&] {
                shown.clear();
                cut.clear();
                for (int column = 0; column < 4; ++column) {
                    const QModelIndex index = view->model()->index(0, column, view->rootIndex());
                    const QString text = index.data().toString();
                    shown << text;
                    const int needed = view->fontMetrics().horizontalAdvance(text);
                    const QRect cell = view->visualRect(index);
                    if (needed > cell.width() || cell.right() > view->viewport()->width())
                        cut << text;
                }
                return cut.isEmpty();
            };
            // The header fits the columns once the row is laid out; what is still cut then
            // stays cut.
            whole = QTest::qWaitFor(look);
            dialog->reject();
        });
        QVERIFY(Dialogs::openFileName(nullptr, answers).isEmpty());
        QCOMPARE(shown.value(0), QStringLiteral("Quorvel.dat"));
        QCOMPARE(shown.value(1), QStringLiteral("395 Bytes"));
        QCOMPARE(shown.value(3), QStringLiteral("05.03.26 14:07"));
        QVERIFY2(whole, qPrintable(cut.join(u'|')));
    }
};

QTEST_MAIN(TestQuizRealDialogs)
#include "test_quiz_real_dialogs.moc"
