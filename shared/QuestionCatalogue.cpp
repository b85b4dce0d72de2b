#include "QuestionCatalogue.h"

#include "CatalogueData.h"

#include <QtGlobal>

#include <array>

namespace {

struct ChapterTexts {
    const char16_t *title;
    const char16_t *longTitle; // used in window captions and report headings
    const char16_t *chartLabel;
    int questionCount;
    int firstQuestion; // index into CatalogueQuestions
    int firstSlot;
};

constexpr std::array<ChapterTexts, QuestionCatalogue::ChapterCount> Chapters{{
    {u"Über- und Einblick", u"Über- und Einblick", u"Über- und Einblick", 10, 0, 41},
    {u"Projektstart", u"Projektstart", u"Start", 37, 10, 81},
    {u"Projektplanung", u"Projektplanung", u"Planung", 13, 47, 229},
    {u"Projektsteuerung", u"Projektsteuerung", u"Steuerung", 20, 60, 281},
    {u"Projektabschluss", u"Projektabschluss", u"Abschluss", 5, 80, 361},
    {u"PM-SW-Werkzeuge", u"PM-Software-Werkzeuge", u"PM-SW-Werkzeuge", 2, 85, 381},
}};

const ChapterTexts &chapterTexts(int chapter)
{
    Q_ASSERT(chapter >= 1 && chapter <= QuestionCatalogue::ChapterCount);
    return Chapters[std::size_t(chapter - 1)];
}

const QuestionText &question(int chapter, int question)
{
    Q_ASSERT(question >= 1 && question <= chapterTexts(chapter).questionCount);
    return CatalogueQuestions[std::size_t(chapterTexts(chapter).firstQuestion + question - 1)];
}

} // namespace

QString QuestionCatalogue::chapterTitle(int chapter)
{
    return QString::fromUtf16(chapterTexts(chapter).title);
}

QString QuestionCatalogue::windowCaption(int chapter)
{
    return QStringLiteral("Wiederholungsfragen zu Kapitel %1: %2")
        .arg(chapter)
        .arg(QString::fromUtf16(chapterTexts(chapter).longTitle));
}

QString QuestionCatalogue::chartLabel(int chapter)
{
    return QString::fromUtf16(chapterTexts(chapter).chartLabel);
}

QString QuestionCatalogue::reportHeading(int chapter)
{
    return QStringLiteral("Fragen zu Kapitel %1: %2")
        .arg(chapter)
        .arg(QString::fromUtf16(chapterTexts(chapter).longTitle));
}

int QuestionCatalogue::questionCount(int chapter)
{
    return chapterTexts(chapter).questionCount;
}

int QuestionCatalogue::optionCount(int chapter)
{
    return OptionsPerQuestion * questionCount(chapter);
}

int QuestionCatalogue::firstSlot(int chapter)
{
    return chapterTexts(chapter).firstSlot;
}

QString QuestionCatalogue::quizCaption(int chapter, int q)
{
    return QString::fromUtf8(question(chapter, q).quizCaption);
}

QString QuestionCatalogue::reviewCaption(int chapter, int q)
{
    const QuestionText &text = question(chapter, q);
    return QString::fromUtf8(text.reviewCaption ? text.reviewCaption : text.quizCaption);
}

QString QuestionCatalogue::optionCaption(int chapter, int option)
{
    return QString::fromUtf8(
        question(chapter, optionQuestion(option)).options[std::size_t(optionLetterIndex(option))]);
}

const std::array<bool, TAnswerRecord::SlotCount> &QuestionCatalogue::correctStatesBySlot()
{
    // Built once from the key letters, so scoring a whole class never searches them.
    static const std::array<bool, TAnswerRecord::SlotCount> flags = [] {
        std::array<bool, TAnswerRecord::SlotCount> byslot{};
        for (int c = 1; c <= ChapterCount; ++c) {
            for (int o = 1; o <= optionCount(c); ++o) {
                const QLatin1StringView key(question(c, optionQuestion(o)).key);
                byslot[std::size_t(optionSlot(c, o)) - TAnswerRecord::FirstSlot] =
                    key.contains(QLatin1Char(char('a' + optionLetterIndex(o))));
            }
        }
        return byslot;
    }();
    return flags;
}

bool QuestionCatalogue::CorrectState(int chapter, int option)
{
    return correctStatesBySlot()[std::size_t(optionSlot(chapter, option)) - TAnswerRecord::FirstSlot];
}

bool QuestionCatalogue::isAnsweredRight(int chapter, int option, const TAnswerRecord &record)
{
    return record.isTicked(std::size_t(optionSlot(chapter, option))) == CorrectState(chapter, option);
}
