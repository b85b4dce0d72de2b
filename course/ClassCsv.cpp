#include "ClassCsv.h"

#include "FileSaving.h"
#include "ClassResults.h"
#include "CsvText.h"
#include "QuestionCatalogue.h"

#include <algorithm>

namespace ClassCsv {

namespace {

QString percentText(int percent)
{
    return percent == ParticipantResult::NotConfirmed ? QString() : QString::number(percent);
}

} // namespace

QList<QStringList> tableLines(const ClassResults &results)
{
    QList<QStringList> lines;
    lines.reserve(qsizetype(results.results().size()) + 1);
    QStringList header{QStringLiteral("Datei")};
    for (int chapter = 1; chapter <= QuestionCatalogue::ChapterCount; ++chapter)
        header.append(QStringLiteral("Kapitel %1").arg(chapter));
    header << QStringLiteral("Bearbeitet") << QStringLiteral("Gesamt");
    lines.append(header);

    std::vector<const ParticipantResult *> sorted;
    sorted.reserve(results.results().size());
    for (const ParticipantResult &result : results.results())
        sorted.push_back(&result);
    std::sort(sorted.begin(), sorted.end(),
              [](const ParticipantResult *a, const ParticipantResult *b) { return a->file < b->file; });

    for (const ParticipantResult *result : sorted) {
        QStringList fields{result->file};
        for (int chapter = 1; chapter <= QuestionCatalogue::ChapterCount; ++chapter)
            fields.append(percentText(result->chapterPercent(chapter)));
        fields << QString::number(result->confirmedCount) << percentText(result->total);
        lines.append(fields);
    }
    return lines;
}

QList<QStringList> itemLines(const ClassResults &results)
{
    QList<QStringList> lines;
    lines.append({QStringLiteral("Kapitel"), QStringLiteral("Frage"), QStringLiteral("Antwort"),
                  QStringLiteral("Ankreuzen"), QStringLiteral("Teilnehmer"), QStringLiteral("Richtig"),
                  QStringLiteral("Anteil")});
    for (int chapter = 1; chapter <= QuestionCatalogue::ChapterCount; ++chapter) {
        for (int question = 1; question <= QuestionCatalogue::questionCount(chapter); ++question) {
            const QuestionStatistics statistics = results.items().question(chapter, question);
            for (int letter = 0; letter < QuestionCatalogue::OptionsPerQuestion; ++letter) {
                const int option = QuestionCatalogue::optionNumber(question, letter);
                const std::optional<int> share = statistics.share(letter);
                lines.append({QString::number(chapter), QString::number(question),
                              QString(QuestionCatalogue::optionLetter(option)),
                              QuestionCatalogue::CorrectState(chapter, option) ? QStringLiteral("ja")
                                                                               : QStringLiteral("nein"),
                              QString::number(statistics.participants),
                              QString::number(statistics.right[std::size_t(letter)]),
                              share ? QString::number(*share) : QString()});
            }
        }
    }
    return lines;
}

bool write(const QString &path, const QList<QStringList> &lines)
{
    return FileSaving::save(path, CsvText::document(lines));
}

} // namespace ClassCsv
