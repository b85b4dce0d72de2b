#pragma once

#include "EvaluationState.h"
#include "QuizState.h"

#include <QList>
#include <QMetaType>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

// Every window of the three programs, made as its program makes it but without the quiz's
// start question or the evaluation's open dialog.
namespace ProgramWindows {

// The state the windows of the quiz and of the evaluation share.
struct Programs {
    QuizState quiz;
    EvaluationState evaluation;
};

using Maker = std::function<std::unique_ptr<QWidget>(Programs &)>;

struct Window {
    QString name;
    Maker make;
    QSize designed; // client size
};

QList<Window> all();

} // namespace ProgramWindows

Q_DECLARE_METATYPE(ProgramWindows::Maker)
