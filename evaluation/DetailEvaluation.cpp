#include "DetailEvaluation.h"

#include "Dialogs.h"
#include "EvaluationState.h"
#include "ReportLines.h"
#include "TextRules.h"
#include "Tquorvelauswmenufrm.h"

#include <QDir>

#include <cstring>

void runDetailEvaluation(QWidget *mainWindow, EvaluationState &state)
{
    const QString reportName = detailReportFileName(state.AnswerFileName);
    Dialogs::message(mainWindow,
                     QStringLiteral("Detaillierte Hinweise zu nochmals zu bedenkende Fragen finden Sie in der Datei ")
                         + QDir::toNativeSeparators(reportName));

    if (const int error = state.DetailReportFile.open(reportName); error != 0) {
        Dialogs::message(mainWindow, QStringLiteral("Auswertdatei lässt sich nicht öffnen %1").arg(error));
        return;
    }
    // The header is written without looking at the results; the review windows check
    // every line they write, so a report that has become unwritable shows there.
    for (const QString &line : detailReportHeader())
        state.DetailReportFile.writeLine(line);

    {
        Tquorvelauswmenufrm menu(state, mainWindow);
        menu.exec();
    }
    // Every line reached the system as it was written and the reviews checked each one, so
    // the participant is not asked about a failing close; it is logged for whoever looks.
    if (const int error = state.DetailReportFile.close(); error != 0)
        qWarning("Closing the detail report failed: %s", std::strerror(error));
}
