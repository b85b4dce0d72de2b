#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>

// One chapter file of the catalogue (resources/catalogue/kapitel-N.txt), read and checked.
// The format is described in each file's header; a trainer corrects texts there.
struct OptionSource {
    QString text;
    bool toTick = false;
    QString explanation; // with its verdict; empty while only the verdict stands
};

struct QuestionSource {
    QString quizCaption;
    QString reviewCaption; // empty where it equals the quiz caption
    std::array<OptionSource, 4> options;
};

struct CatalogueProblem {
    int line = 0;
    QString message; // German: the person correcting the file reads it
};

struct ChapterSource {
    QList<QuestionSource> questions;
    QList<CatalogueProblem> problems; // empty when the file can be compiled
};

inline constexpr QStringView VerdictToTick = u"Trifft zu:";
inline constexpr QStringView VerdictNotToTick = u"Trifft nicht zu:";

// Reads UTF-8 text (a leading byte order mark and CR line ends are accepted) and reports
// every problem with its line; expectedQuestions is what the answer file has room for.
ChapterSource parseChapterSource(const QByteArray &bytes, int expectedQuestions);
