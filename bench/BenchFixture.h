#pragma once

#include "AnswerRecord.h"

#include <QString>
#include <QTemporaryDir>

// A scratch folder holding an answer file in which every chapter is confirmed, with a
// mix of right and wrong ticks, so every window is built, ticked and judged in full and
// the detail report names wrong answers in every chapter.
class BenchFixture
{
public:
    BenchFixture();

    const TAnswerRecord &record() const { return m_record; }
    QString answerFile() const { return path(QStringLiteral("Quorvel.dat")); }
    QString path(const QString &fileName) const { return m_folder.filePath(fileName); }

private:
    QTemporaryDir m_folder;
    TAnswerRecord m_record;
};
