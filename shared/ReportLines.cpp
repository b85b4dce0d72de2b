#include "ReportLines.h"

#include "QuestionCatalogue.h"
#include "TextRules.h"
#include "Windows1252.h"

QStringList detailReportHeader()
{
    return {
        QStringLiteral("Folgende Fragen sind bitte nochmals zu bedenken."),
        QStringLiteral("Gehen Sie bitte den Quorvel anhand dieser Auflistung"),
        QStringLiteral("nochmal durch."),
        QString(),
    };
}

namespace {

// A question's line: its review caption with every blank run collapsed.
QString questionReportLine(int chapter, int question)
{
    return CollapseSpaces(QuestionCatalogue::reviewCaption(chapter, question));
}

// The line that names an option answered wrong: "Antwort a" to "Antwort d".
QString wrongAnswerLine(int option)
{
    return QStringLiteral("Antwort ") + QuestionCatalogue::optionLetter(option);
}

} // namespace

bool walkChapterReport(int chapter, const TAnswerRecord &record, const ReportLineSink &take,
                       const OptionJudgement &judged)
{
    if (!take(QuestionCatalogue::reportHeading(chapter)))
        return false;
    for (int question = 1; question <= QuestionCatalogue::questionCount(chapter); ++question) {
        if (!take(questionReportLine(chapter, question)))
            return false;
        for (int letter = 0; letter < QuestionCatalogue::OptionsPerQuestion; ++letter) {
            const int option = QuestionCatalogue::optionNumber(question, letter);
            const bool right = QuestionCatalogue::isAnsweredRight(chapter, option, record);
            if (judged)
                judged(option, right);
            if (!right && !take(wrongAnswerLine(option)))
                return false;
        }
        if (!take(QString()))
            return false;
    }
    return true;
}

QStringList chapterReportLines(int chapter, const TAnswerRecord &record)
{
    QStringList lines;
    walkChapterReport(chapter, record, [&lines](const QString &line) {
        lines.append(line);
        return true;
    });
    return lines;
}

QByteArray reportLineBytes(const QString &line)
{
    return toWindows1252(line) + "\r\n";
}
