#pragma once

#include "AnswerRecord.h"

#include <QChar>
#include <QString>

#include <array>

// The fixed content of the check and its answer key. Chapters are numbered 1-6,
// questions 1-Q within a chapter, options 1-N within a chapter (question q owns
// options 4q-3 to 4q, letters a to d). Slots are record offsets (41-388).
class QuestionCatalogue
{
public:
    static constexpr int ChapterCount = 6;
    static constexpr int OptionsPerQuestion = 4;

    static QString chapterTitle(int chapter);  // button captions: "PM-SW-Werkzeuge"
    static QString windowCaption(int chapter); // "Wiederholungsfragen zu Kapitel 1: ..."
    static QString chartLabel(int chapter);    // "Start", "Planung", ...
    static QString reportHeading(int chapter); // "Fragen zu Kapitel 1: ..."
    static int questionCount(int chapter);
    static int optionCount(int chapter);
    static int firstSlot(int chapter);

    static QString quizCaption(int chapter, int question);
    static QString reviewCaption(int chapter, int question);

    // Option numbers from their question and letter index (0 = a ... 3 = d), and back.
    static int optionNumber(int question, int letterIndex) { return 4 * (question - 1) + letterIndex + 1; }
    static int optionQuestion(int option) { return (option + 3) / 4; }
    static int optionLetterIndex(int option) { return (option - 1) % 4; }
    static QChar optionLetter(int option) { return QChar(u'a' + optionLetterIndex(option)); }

    static QString optionCaption(int chapter, int option);
    // Why the option is to be ticked or not, beginning with its verdict ("Trifft zu: ",
    // "Trifft nicht zu: "); empty while the catalogue file holds only the verdict.
    static QString optionExplanation(int chapter, int option);
    static int optionSlot(int chapter, int option) { return firstSlot(chapter) + option - 1; }
    static bool CorrectState(int chapter, int option);
    // Every option's CorrectState at once, by slot - 41, for loops over whole records.
    static const std::array<bool, TAnswerRecord::SlotCount> &correctStatesBySlot();

    // The scoring rule: an option is answered right when its tick state (slot non-zero)
    // equals its CorrectState. slot: a record offset (41-388). Loops over many slots hand
    // in correctStatesBySlot() fetched once.
    static bool isSlotAnsweredRight(std::size_t slot, const TAnswerRecord &record,
                                    const std::array<bool, TAnswerRecord::SlotCount> &correct =
                                        correctStatesBySlot())
    {
        return record.isTicked(slot) == correct[slot - TAnswerRecord::FirstSlot];
    }
    static bool isAnsweredRight(int chapter, int option, const TAnswerRecord &record)
    {
        return isSlotAnsweredRight(std::size_t(optionSlot(chapter, option)), record);
    }
};
