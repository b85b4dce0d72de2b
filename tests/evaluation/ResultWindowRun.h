#pragma once

#include "AnswerRecord.h"
#include "Dialogs.h"
#include "EvaluationState.h"
#include "Tquorvelauswfrm.h"

#include <QList>
#include <QString>

#include <optional>

class ResultChart;

// One run of the evaluation's main window with scripted dialogs.
class ResultWindowRun
{
public:
    // Completed chapters 1, 2, 3, 5, 6 scoring 100, 46, 42, 95, 87; chapter 4 left open.
    static TAnswerRecord sampleRecord();
    static const QList<qreal> SampleValues;

    static void writeRecord(const QString &path, const TAnswerRecord &record);

    // Queues the file choice (none where state.fileToOpen names the file), then the answer to the picture question or, without one, the
    // acknowledgement of the failure message (none after a cancelled dialog); then shows
    // and activates the window and waits until its first activation has run.
    void start(const QString &answerFile, std::optional<Dialogs::Answer> pictureAnswer);

    ResultChart *chart() const;

    EvaluationState state;
    Tquorvelauswfrm window{state};
};
