#pragma once

#include "AnswerRecord.h"

#include <QString>

// The verdict on the participant's answer to one option, in words, so that right and wrong
// never depend on telling red from black: "Richtig beantwortet." or "Falsch beantwortet:
// Diese Antwort war anzukreuzen." / "… war nicht anzukreuzen."
QString answerVerdict(int chapter, int option, const TAnswerRecord &record);

// What the participant did with the option: "angekreuzt" or "nicht angekreuzt".
QString answerChoice(int chapter, int option, const TAnswerRecord &record);
