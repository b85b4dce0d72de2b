#include "ChapterQuestionnaire.h"
#include "Dialogs.h"
#include "GuiTestSetup.h"
#include "ModalDialogs.h"
#include "QuestionCatalogue.h"
#include "QuizState.h"
#include "RecoveryCopy.h"
#include "RecoveryKeeper.h"
#include "TerminationSignal.h"
#include "TestFiles.h"
#include "Tquorvelfrm.h"

#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>
#include <optional>

using Dialogs::Answer;

namespace {

const QString StartQuestion = QStringLiteral("Neuer Quorvel?");
const QString DamagedCopy = QStringLiteral(
    "Eine Sicherung nicht gespeicherter Antworten ist beschädigt und kann nicht wiederhergestellt werden.");

QString restoreQuestion(const QDateTime &keptAt)
{
    const QDateTime local = keptAt.toLocalTime();
    return QStringLiteral(
               "Der Quorvel vom %1 um %2 Uhr wurde nicht gespeichert. Soll er wiederhergestellt werden?")
        .arg(local.toString("dd.MM.yyyy"), local.toString("HH:mm"));
}

// Every byte different from its neighbours, so a byte out of place shows.
TAnswerRecord patternedRecord()
{
    TAnswerRecord record;
    for (std::size_t offset = 0; offset < TAnswerRecord::Size; ++offset)
        record.at(offset) = std::uint8_t(offset % 250 + 2);
    return record;
}

QByteArray bytesOf(const TAnswerRecord &record)
{
    return QByteArray(reinterpret_cast<const char *>(record.data()), TAnswerRecord::Size);
}

std::size_t slot(int chapter, int option)
{
    return std::size_t(QuestionCatalogue::optionSlot(chapter, option));
}

RecoveryCopy sampleCopy()
{
    return RecoveryCopy{patternedRecord(), QStringLiteral("/Kurs/Prüfung.dat"),
                        QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53), Qt::UTC)};
}

std::optional<RecoveryCopy> readCopy(const QString &path)
{
    return RecoveryCopy::decode(TestFiles::readBytes(path));
}

// Short enough that no test waits long, long enough that a change is seen first.
constexpr RecoveryDelays ShortDelays{50, 50};

} // namespace

class TestRecovery : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

    QString folder() const { return m_dir->filePath(QStringLiteral("recovery")); }
    QString path(const QString &name) const { return m_dir->filePath(name); }
    QStringList copies() const { return QDir(folder()).entryList({QStringLiteral("*.copy")}, QDir::Files); }

    // A copy as a quiz leaves it when it is killed: its lock no longer held by anyone.
    void leaveCopy(const RecoveryCopy &copy, const QString &name = QStringLiteral("4242-1.copy"))
    {
        QDir().mkpath(folder());
        TestFiles::writeBytes(QDir(folder()).filePath(name), copy.encode());
    }

    struct Run {
        QuizState state;
        Tquorvelfrm window{state};
    };

    // A quiz window keeping copies in the test's folder; shown once the answers for its
    // first questions are queued.
    std::unique_ptr<Run> startQuiz()
    {
        auto run = std::make_unique<Run>();
        run->state.recoveryDelays = ShortDelays;
        run->window.keepRecoveryCopies(folder());
        run->window.show();
        run->window.activateWindow();
        [] { QTRY_VERIFY(!DialogScript::shownTexts().isEmpty()); }();
        return run;
    }

    static QPushButton *button(Run &run, const QString &name)
    {
        return run.window.findChild<QPushButton *>(name);
    }

private Q_SLOTS:
    void initTestCase() { GuiTestSetup::configure(); }

    void init()
    {
        DialogScript::reset();
        DialogScript::setStrict(true);
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    void cleanup() { QVERIFY2(DialogScript::isEmpty(), "a queued dialog answer was not used"); }

    void copyReadsBackAsWritten()
    {
        const RecoveryCopy copy = sampleCopy();
        const auto read = RecoveryCopy::decode(copy.encode());
        QVERIFY(read);
        QCOMPARE(bytesOf(read->record), bytesOf(copy.record));
        QCOMPARE(read->answerFile, copy.answerFile);
        QCOMPARE(read->keptAt, copy.keptAt);
    }

    void damagedCopyIsRecognised_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = sampleCopy().encode();
        QTest::addRow("empty") << QByteArray();
        QTest::addRow("cut short by one byte") << good.chopped(1);
        QTest::addRow("cut after the record") << good.chopped(32);
        QTest::addRow("one byte longer") << good + '\0';
        QByteArray flipped = good;
        flipped[good.size() / 2] = char(flipped[good.size() / 2] ^ 0x01);
        QTest::addRow("one bit changed") << flipped;
        QTest::addRow("an answer file") << bytesOf(patternedRecord());
    }

    void damagedCopyIsRecognised()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!RecoveryCopy::decode(bytes));
    }

    // The copy changes only when the answers do, follows them in the background, and a
    // normal end removes it.
    void keeperFollowsTheAnswers()
    {
        {
            RecoveryKeeper keeper;
            QVERIFY(keeper.start(folder()));
            keeper.keep(TAnswerRecord{}, QStringLiteral("Quorvel.dat"));
            const TAnswerRecord record = patternedRecord();
            keeper.keep(record, QStringLiteral("Quorvel.dat"));
            QTRY_VERIFY(readCopy(keeper.copyPath()));
            QCOMPARE(bytesOf(readCopy(keeper.copyPath())->record), bytesOf(record));
            QCOMPARE(copies().size(), 1);

            keeper.discard();
            QVERIFY(copies().isEmpty());
            keeper.keep(TAnswerRecord{}, QString()); // the end stays the end
        } // going, the keeper waits for any copy still being written
        QVERIFY(copies().isEmpty());
    }

    // A copy that cannot be written (a full disk, a quota, a folder that refuses) is written
    // once it can be, without a word to the participant: tried again after the retry delay
    // with no further change, or at once when the same answers are kept again.
    void failedCopyIsWrittenLater_data()
    {
        QTest::addColumn<bool>("folderRefuses"); // else every file is limited in size
        QTest::addColumn<bool>("keptAgain");     // else nothing but the delay tries again
        QTest::addRow("file too large, after the delay") << false << false;
        QTest::addRow("file too large, kept again") << false << true;
        QTest::addRow("folder refuses, after the delay") << true << false;
    }

    void failedCopyIsWrittenLater()
    {
        QFETCH(bool, folderRefuses);
        QFETCH(bool, keptAgain);
        RecoveryKeeper keeper;
        // Where keeping again is to write the copy, the delay must not do it first.
        QVERIFY(keeper.start(folder(), RecoveryDelays{50, keptAgain ? 3600 * 1000 : 50}));
        QSignalSpy finished(&keeper, &RecoveryKeeper::copyFinished);
        const TAnswerRecord record = patternedRecord();
        const auto lastWritten = [&finished] { return finished.last().first().toBool(); };
        {
            std::optional<TestFiles::ReadOnlyGuard> refusingFolder;
            std::optional<TestFiles::FileSizeLimit> fullDisk;
            if (folderRefuses) {
                refusingFolder.emplace(folder());
                if (!refusingFolder->valid())
                    QSKIP(qPrintable(refusingFolder->reason()));
            } else {
                fullDisk.emplace(100); // the copy is longer than the record's 395 bytes
            }
            keeper.keep(record, QStringLiteral("Quorvel.dat"));
            QTRY_VERIFY(!finished.isEmpty());
            QVERIFY(!lastWritten());
            if (!keptAgain) {
                QTRY_VERIFY(finished.size() >= 2);
                QVERIFY(!lastWritten()); // tried again, and failed again
            }
        }
        QVERIFY(!readCopy(keeper.copyPath()));

        if (keptAgain)
            keeper.keep(record, QStringLiteral("Quorvel.dat"));
        QTRY_VERIFY(lastWritten());
        QCOMPARE(bytesOf(readCopy(keeper.copyPath())->record), bytesOf(record));
    }

    // A quiz that never had anything to keep leaves no trace, not even a lock.
    void unchangedNewCheckLeavesNothing()
    {
        {
            RecoveryKeeper keeper;
            QVERIFY(keeper.start(folder()));
            keeper.keep(TAnswerRecord{}, QStringLiteral("Quorvel.dat"));
            keeper.discard();
        }
        QVERIFY(QDir(folder()).isEmpty());
    }

    // Once the session ends the copy holds the answers at once and nothing removes it.
    void endOfSessionKeepsTheCopy()
    {
        const TAnswerRecord record = patternedRecord();
        QString kept;
        {
            RecoveryKeeper keeper;
            QVERIFY(keeper.start(folder()));
            keeper.endOfSession(record, QStringLiteral("a.dat"));
            kept = keeper.copyPath();
            QCOMPARE(bytesOf(readCopy(kept)->record), bytesOf(record));
            keeper.keep(TAnswerRecord{}, QStringLiteral("a.dat"));
            keeper.discard();
        } // going, the keeper waits for any copy still being written
        QCOMPARE(bytesOf(readCopy(kept)->record), bytesOf(record));

        RecoveryKeeper keeper;
        QVERIFY(keeper.start(folder()));
        keeper.endOfSession(record, QStringLiteral("a.dat"));
        QVERIFY(readCopy(keeper.copyPath()));
        keeper.resume(); // the participant went on working after all
        keeper.discard();
        QVERIFY(!QFile::exists(keeper.copyPath()));
    }

    // Two quizzes at once never offer or take each other's copy.
    void copyOfARunningQuizIsNotOffered()
    {
        RecoveryKeeper running;
        QVERIFY(running.start(folder()));
        running.endOfSession(patternedRecord(), QString());

        RecoveryKeeper starting;
        QVERIFY(starting.start(folder()));
        QVERIFY(!starting.offerLeftCopies(nullptr)); // strict: a question would abort
        QVERIFY(QFile::exists(running.copyPath()));
    }

    void leftCopiesAreOfferedNewestFirst_data()
    {
        QTest::addColumn<QList<int>>("answers"); // Answer values, one per question asked
        QTest::addColumn<int>("taken");          // -1 none, 0 the newer, 1 the older
        QTest::addRow("Ja") << QList<int>{int(Answer::Yes)} << 0;
        QTest::addRow("Nein, then Ja") << QList<int>{int(Answer::No), int(Answer::Yes)} << 1;
        QTest::addRow("Nein to both") << QList<int>{int(Answer::No), int(Answer::No)} << -1;
    }

    void leftCopiesAreOfferedNewestFirst()
    {
        QFETCH(QList<int>, answers);
        QFETCH(int, taken);
        RecoveryCopy older = sampleCopy();
        RecoveryCopy newer = sampleCopy();
        newer.keptAt = older.keptAt.addDays(1);
        newer.record.setCompleted(1, false);
        leaveCopy(older, QStringLiteral("100-1.copy"));
        leaveCopy(newer, QStringLiteral("200-2.copy"));

        RecoveryKeeper keeper;
        QVERIFY(keeper.start(folder()));
        for (int answer : answers)
            DialogScript::answerNext(Answer(answer));
        const auto copy = keeper.offerLeftCopies(nullptr);

        QCOMPARE(DialogScript::shownTexts(),
                 (QStringList{restoreQuestion(newer.keptAt), restoreQuestion(older.keptAt)}.mid(
                     0, answers.size())));
        QCOMPARE(bool(copy), taken >= 0);
        if (!copy) {
            QVERIFY(copies().isEmpty());
            return;
        }
        const RecoveryCopy &expected = taken == 0 ? newer : older;
        QCOMPARE(bytesOf(copy->record), bytesOf(expected.record));
        QCOMPARE(copy->answerFile, expected.answerFile);
        // The copy taken is this quiz's own now; one not asked about waits for a later start.
        QCOMPARE(bytesOf(readCopy(keeper.copyPath())->record), bytesOf(expected.record));
        QCOMPARE(copies().size(), taken == 0 ? 2 : 1);
    }

    void damagedLeftCopyIsReportedAndRemoved_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addRow("empty") << QByteArray();
        QTest::addRow("short") << sampleCopy().encode().left(100);
        QTest::addRow("garbage") << QByteArray(2000, '\xff');
    }

    void damagedLeftCopyIsReportedAndRemoved()
    {
        QFETCH(QByteArray, bytes);
        QDir().mkpath(folder());
        TestFiles::writeBytes(QDir(folder()).filePath(QStringLiteral("4242-1.copy")), bytes);

        DialogScript::acknowledgeNext();
        DialogScript::answerNext(Answer::Yes);
        const std::unique_ptr<Run> run = startQuiz();
        QCOMPARE(DialogScript::shownTexts(), (QStringList{DamagedCopy, StartQuestion}));
        QVERIFY(run->window.isVisible());
        QVERIFY(copies().isEmpty());
    }

    // The participant confirms two chapters; the quiz ends without a normal end (as a crash
    // would); the next quiz restores the answers and saves exactly them.
    void confirmedChaptersAreRestoredAndSaved()
    {
        TAnswerRecord expected;
        {
            DialogScript::answerNext(Answer::Yes);
            const std::unique_ptr<Run> run = startQuiz();
            for (const std::pair<int, int> &step : {std::pair{1, 2}, std::pair{6, 8}}) {
                const int chapter = step.first;
                const int option = step.second;
                ModalDialogs::whenShown<ChapterQuestionnaire>([option](ChapterQuestionnaire *window) {
                    window->findChild<QCheckBox *>(QStringLiteral("CheckBox%1").arg(option))
                        ->setChecked(true);
                    window->findChild<QPushButton *>(QStringLiteral("BitBtn1"))->click();
                });
                QTest::mouseClick(button(*run, QStringLiteral("button%1").arg(chapter)), Qt::LeftButton);
            }
            expected = run->state.record;
            QTRY_COMPARE(copies().size(), 1);
            QTRY_COMPARE(bytesOf(readCopy(QDir(folder()).filePath(copies().first()))->record),
                         bytesOf(expected));
        }
        QCOMPARE(expected.at(slot(1, 2)), 1);
        QCOMPARE(expected.at(slot(6, 8)), 1);
        DialogScript::reset();

        DialogScript::answerNext(Answer::Yes);
        const std::unique_ptr<Run> run = startQuiz();
        QCOMPARE(DialogScript::shownTexts().size(), 1); // restored: no start question
        QVERIFY(DialogScript::shownTexts().first().startsWith(QStringLiteral("Der Quorvel vom ")));
        QCOMPARE(bytesOf(run->state.record), bytesOf(expected));
        QVERIFY(!button(*run, QStringLiteral("button1"))->icon().isNull());
        QVERIFY(!button(*run, QStringLiteral("button6"))->icon().isNull());

        DialogScript::chooseNextFile(path(QStringLiteral("Quorvel.dat")));
        QTest::mouseClick(button(*run, QStringLiteral("BitBtn1")), Qt::LeftButton);
        QVERIFY(!run->window.isVisible());
        QCOMPARE(TestFiles::readBytes(path(QStringLiteral("Quorvel.dat"))), bytesOf(expected));
        QVERIFY(copies().isEmpty()); // saved: a normal end
    }

    // Ticks in an open chapter reach the copy a few seconds after they change, and a
    // session that ends while the chapter is open keeps them, without the close query.
    void openChapterTicksAreCopied()
    {
        DialogScript::answerNext(Answer::Yes);
        const std::unique_ptr<Run> run = startQuiz();
        bool copied = false;
        ModalDialogs::whenShown<ChapterQuestionnaire>([&](ChapterQuestionnaire *window) {
            window->findChild<QCheckBox *>(QStringLiteral("CheckBox1"))->setChecked(true);
            QTRY_COMPARE(copies().size(), 1);
            const auto copy = readCopy(QDir(folder()).filePath(copies().first()));
            copied = copy && copy->record.at(slot(2, 1)) == 1 && !copy->record.isCompleted(2);

            window->findChild<QCheckBox *>(QStringLiteral("CheckBox148"))->setChecked(true);
            run->window.sessionEnds();
            window->reject(); // as the ending session closes it
        });
        QTest::mouseClick(button(*run, QStringLiteral("button2")), Qt::LeftButton);
        QVERIFY(copied);

        run->window.close(); // strict script: a close query would abort
        QVERIFY(!run->window.isVisible());
        const auto kept = readCopy(QDir(folder()).filePath(copies().first()));
        QCOMPARE(kept->record.at(slot(2, 1)), 1);
        QCOMPARE(kept->record.at(slot(2, 148)), 1);
        QCOMPARE(run->state.record.at(slot(2, 148)), 0); // the window itself was not confirmed
    }

    // SIGTERM arrives as a signal of the event loop and no longer ends the process.
    void terminationArrivesThroughTheEventLoop()
    {
        TerminationSignal termination;
        QSignalSpy received(&termination, &TerminationSignal::received);
        QCOMPARE(std::raise(SIGTERM), 0);
        QCOMPARE(received.size(), 0); // nothing runs inside the handler
        QTRY_COMPARE(received.size(), 1);
    }

    // A restored check goes on like one read from a file: its ticks show in the chapters.
    void restoredTicksShowInTheirChapter()
    {
        RecoveryCopy copy;
        copy.record.at(slot(2, 1)) = 1; // ticked, not confirmed
        copy.answerFile = path(QStringLiteral("a.dat"));
        copy.keptAt = QDateTime::currentDateTimeUtc();
        leaveCopy(copy);

        DialogScript::answerNext(Answer::Yes);
        const std::unique_ptr<Run> run = startQuiz();
        QVERIFY(!run->state.NewCheck);
        bool shown = false;
        ModalDialogs::whenShown<ChapterQuestionnaire>([&](ChapterQuestionnaire *window) {
            shown = window->findChild<QCheckBox *>(QStringLiteral("CheckBox1"))->isChecked();
            window->findChild<QPushButton *>(QStringLiteral("BitBtn1"))->click();
        });
        QTest::mouseClick(button(*run, QStringLiteral("button2")), Qt::LeftButton);
        QVERIFY(shown);

        DialogScript::chooseNextFile(copy.answerFile);
        QTest::mouseClick(button(*run, QStringLiteral("BitBtn1")), Qt::LeftButton);
        QCOMPARE(TestFiles::readBytes(copy.answerFile).at(int(slot(2, 1))), 1);
        QVERIFY(copies().isEmpty());
    }
};

QTEST_MAIN(TestRecovery)
#include "test_recovery.moc"
