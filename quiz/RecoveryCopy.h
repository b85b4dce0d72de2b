#pragma once

#include "AnswerRecord.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

// What the quiz keeps on disk while a check runs, so a crash or a killed session loses no
// answers: the record as the participant last saw it, the file name saving proposes, and
// when it was kept.
struct RecoveryCopy {
    TAnswerRecord record;
    QString answerFile;
    QDateTime keptAt;

    // A marker, the fields and a checksum over them, so that a copy cut short or damaged is
    // recognised instead of read as answers.
    QByteArray encode() const;
    static std::optional<RecoveryCopy> decode(const QByteArray &bytes);
};
