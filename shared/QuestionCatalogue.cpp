#include "QuestionCatalogue.h"

#include "CompiledCatalogue.h"

#include <QtGlobal>

#include <array>

namespace {

struct ChapterTexts {
    const char16_t *title;
    const char16_t *longTitle; // used in window captions and report headings
    const char16_t *chartLabel;
};

constexpr std::array<ChapterTexts, QuestionCatalogue::ChapterCount> Chapters{{
    {u"Über- und Einblick", u"Über- und Einblick", u"Über- und Einblick"},
    {u"Projektstart", u"Projektstart", u"Start"},
    {u"Projektplanung", u"Projektplanung", u"Planung"},
    {u"Projektsteuerung", u"Projektsteuerung", u"Steuerung"},
    {u"Projektabschluss", u"Projektabschluss", u"Abschluss"},
    {u"PM-SW-Werkzeuge", u"PM-Software-Werkzeuge", u"PM-SW-Werkzeuge"},
}};
static_assert(ChapterQuestionCounts.size() == Chapters.size());
static_assert(TotalQuestionCount * QuestionCatalogue::OptionsPerQuestion == TAnswerRecord::SlotCount,
              "every option has its slot in the answer record");

const ChapterTexts &chapterTexts(int chapter)
{
    Q_ASSERT(chapter >= 1 && chapter <= QuestionCatalogue::ChapterCount);
    return Chapters[std::size_t(chapter - 1)];
}

// Questions of the chapters before this one: chapters follow each other in the catalogue
// and in the answer record alike.
int questionsBefore(int chapter)
{
    int count = 0;
    for (int c = 1; c < chapter; ++c)
        count += ChapterQuestionCounts[std::size_t(c - 1)];
    return count;
}

const QuestionText &question(int chapter, int question)
{
    Q_ASSERT(question >= 1 && question <= QuestionCatalogue::questionCount(chapter));
    return CatalogueQuestions[std::size_t(questionsBefore(chapter) + question - 1)];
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
    Q_ASSERT(chapter >= 1 && chapter <= ChapterCount);
    return ChapterQuestionCounts[std::size_t(chapter - 1)];
}

int QuestionCatalogue::optionCount(int chapter)
{
    return OptionsPerQuestion * questionCount(chapter);
}

int QuestionCatalogue::firstSlot(int chapter)
{
    Q_ASSERT(chapter >= 1 && chapter <= ChapterCount);
    return int(TAnswerRecord::FirstSlot) + OptionsPerQuestion * questionsBefore(chapter);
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

QString QuestionCatalogue::optionExplanation(int chapter, int option)
{
    return QString::fromUtf8(
        question(chapter, optionQuestion(option)).explanations[std::size_t(optionLetterIndex(option))]);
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
