#include "Verdicts.h"

#include "QuestionCatalogue.h"

QString answerVerdict(int chapter, int option, const TAnswerRecord &record)
{
    if (QuestionCatalogue::isAnsweredRight(chapter, option, record))
        return QStringLiteral("Richtig beantwortet.");
    return QuestionCatalogue::CorrectState(chapter, option)
               ? QStringLiteral("Falsch beantwortet: Diese Antwort war anzukreuzen.")
               : QStringLiteral("Falsch beantwortet: Diese Antwort war nicht anzukreuzen.");
}

QString answerChoice(int chapter, int option, const TAnswerRecord &record)
{
    return record.isTicked(std::size_t(QuestionCatalogue::optionSlot(chapter, option)))
               ? QStringLiteral("angekreuzt")
               : QStringLiteral("nicht angekreuzt");
}
