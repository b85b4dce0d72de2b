#include "ResultWindowRun.h"

#include "RecordFixtures.h"
#include "ResultChart.h"
#include "TestBytes.h"
#include "TestFiles.h"

#include <QTest>

const QList<qreal> ResultWindowRun::SampleValues{100, 46, 42, 0, 95, 87};

TAnswerRecord ResultWindowRun::sampleRecord()
{
    TAnswerRecord record;
    RecordFixtures::tickAnswerKey(record, 1);
    RecordFixtures::tickAll(record, 2, true);
    RecordFixtures::tickAll(record, 3, false);
    RecordFixtures::tickAnswerKey(record, 4); // right, but not completed: shows 0
    RecordFixtures::tickAnswerKey(record, 5);
    RecordFixtures::answerWrong(record, 5, 3);
    RecordFixtures::tickAll(record, 6, true);
    for (const int chapter : {1, 2, 3, 5, 6})
        record.setCompleted(chapter, true);
    return record;
}

void ResultWindowRun::writeRecord(const QString &path, const TAnswerRecord &record)
{
    TestFiles::writeBytes(path, TestBytes::ofRecord(record));
}

void ResultWindowRun::start(const QString &answerFile, std::optional<Dialogs::Answer> pictureAnswer)
{
    // A file named on the command line is opened without the dialog.
    if (state.fileToOpen.isEmpty())
        DialogScript::chooseNextFile(answerFile);
    if (pictureAnswer)
        DialogScript::answerNext(*pictureAnswer);
    else if (!answerFile.isEmpty())
        DialogScript::acknowledgeNext();
    window.show();
    window.activateWindow();
    QTRY_VERIFY(!state.FirstActivation && DialogScript::isEmpty());
}

ResultChart *ResultWindowRun::chart() const
{
    return window.findChild<ResultChart *>(QStringLiteral("Chart1"));
}
