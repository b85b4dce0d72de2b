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

QString questionReportLine(int chapter, int question)
{
    return CollapseSpaces(QuestionCatalogue::reviewCaption(chapter, question));
}

QString wrongAnswerLine(int option)
{
    return QStringLiteral("Antwort ") + QuestionCatalogue::optionLetter(option);
}

QStringList chapterReportLines(int chapter, const TAnswerRecord &record)
{
    QStringList lines{QuestionCatalogue::reportHeading(chapter)};
    for (int question = 1; question <= QuestionCatalogue::questionCount(chapter); ++question) {
        lines.append(questionReportLine(chapter, question));
        for (int letter = 0; letter < QuestionCatalogue::OptionsPerQuestion; ++letter) {
            const int option = QuestionCatalogue::optionNumber(question, letter);
            if (!QuestionCatalogue::isAnsweredRight(chapter, option, record))
                lines.append(wrongAnswerLine(option));
        }
        lines.append(QString());
    }
    return lines;
}

QByteArray reportLineBytes(const QString &line)
{
    return toWindows1252(line) + "\r\n";
}
