/*
 * Builds the column lists by which a comparison of two readings is shown and exported: per
 * participant, per chapter and per question. Each list is made by a lambda on the first call and
 * kept in a function-local static, so callers share it by reference and it must not change
 * afterwards. The participants' percent columns wrap those of the class table, while the other
 * figures come from small helpers that take a title, a width and a way to read the value. The
 * cells are lambdas that outlive the building of the list, so they hold copies of what they need,
 * never references to locals.
 */
#include "ComparisonColumns.h"

#include "ClassColumns.h"
#include "FigureColumn.h"
#include "Glossary.h"
#include "QuestionCatalogue.h"
#include "TextRules.h"

namespace ComparisonColumns {

namespace {

// A column of the class table, read from one of the two readings; empty where the
// participant is absent from it.
ExportColumn<ComparedParticipant> fromReading(const ExportColumn<ParticipantResult> &column,
                                              std::optional<ParticipantResult> ComparedParticipant::*reading,
                                              const QString &when)
{
    // Gives a pointer into the row itself, or null where that reading lacks the participant. It is
    // good only as long as the row, so each cell asks for it anew and keeps nothing.
    const auto of = [reading](const ComparedParticipant &row) {
        return (row.*reading) ? &*(row.*reading) : nullptr;
    };
    // The title gains the reading, as "Gesamt" and "vorher" make "Gesamt vorher"; width, kind and
    // tool tip stay those of the class table. [=] copies the whole source column into each lambda,
    // though `column` came in as a reference.
    return {QStringLiteral("%1 %2").arg(column.title, when),
            column.width,
            column.kind,
            [=](const ComparedParticipant &row) { return of(row) ? column.text(*of(row)) : QString(); },
            [=](const ComparedParticipant &row) { return of(row) ? column.shown(*of(row)) : QString(); },
            [=](const ComparedParticipant &row) { return of(row) ? column.sortKey(*of(row)) : QVariant(); },
            column.toolTip};
}

// A count is always defined, so the CSV and the window share one text. The sort key is the number
// itself, which puts 9 before 10, where text would not. The title is also the key into the
// glossary, so renaming a column changes which explanation is looked up.
template <typename Row>
ExportColumn<Row> countColumn(const QString &title, const std::function<int(const Row &)> &value)
{
    const auto text = [value](const Row &row) { return QString::number(value(row)); };
    return {title,
            2,
            ColumnKind::Figure,
            text,
            text,
            [value](const Row &row) { return QVariant(value(row)); },
            Glossary::meaning(title)};
}

// figureColumn() leaves the tool tip empty; this adds the glossary's entry for the title. Where
// that entry would not fit, the questions below call figureColumn() directly.
template <typename Row>
ExportColumn<Row> explainedFigure(const QString &title, int width,
                                  const std::function<std::optional<double>(const Row &)> &value,
                                  int decimals, const QString &unit = {})
{
    ExportColumn<Row> column = figureColumn<Row>(title, width, value, decimals, unit);
    column.toolTip = Glossary::meaning(title);
    return column;
}

} // namespace

// The name comes first, then a before and after pair for each Percent column of the class table,
// then the difference. With seven Percent columns, six chapters and Gesamt, that makes 1 + 2 × 7 +
// 1 = 16 columns.
const ExportColumns<ComparedParticipant> &participants()
{
    static const ExportColumns<ComparedParticipant> columns = [] {
        const auto &table = ClassColumns::participants();
        // Title and width come from the class table's first column, which therefore has to exist
        // and be the one with the file name. The cells read the compared row's own name, since
        // either reading may lack the participant.
        ExportColumns<ComparedParticipant> made{ExportColumn<ComparedParticipant>{
            table.front().title, table.front().width, ColumnKind::Text,
            [](const ComparedParticipant &row) { return row.name; },
            [](const ComparedParticipant &row) { return row.name; },
            [](const ComparedParticipant &row) { return QVariant(row.name); }}};
        // Each chapter's columns and Gesamt's, skipping Datei and Bearbeitet.
        for (const ExportColumn<ParticipantResult> &column : table) {
            // Chosen by kind, not by title: a Percent column added to the class table turns up
            // here too, twice.
            if (column.kind != ColumnKind::Percent)
                continue;
            // Pushed as a pair, so that the two values of one chapter stand side by side.
            made.push_back(fromReading(column, &ComparedParticipant::before, QStringLiteral("vorher")));
            made.push_back(fromReading(column, &ComparedParticipant::after, QStringLiteral("nachher")));
        }
        // The test is on the optional, not on its value: a difference of 0 is written as "0", and
        // only a missing one leaves the cell empty. A fall reads "-5", a rise plain "12" without a
        // plus sign.
        const auto difference = [](const ComparedParticipant &row) {
            const std::optional<int> value = row.difference();
            return value ? QString::number(*value) : QString();
        };
        made.push_back({QStringLiteral("Differenz"), 3, ColumnKind::Figure, difference, difference,
                        [](const ComparedParticipant &row) {
                            // A null value instead of 0 keeps rows without a difference from
                            // sorting among those that did not change.
                            const std::optional<int> value = row.difference();
                            return value ? QVariant(*value) : QVariant();
                        },
                        QStringLiteral("Gesamt nachher − Gesamt vorher, in Prozentpunkten; nur wo beide "
                                       "Auswertungen alle sechs Kapitel bestätigt haben")});
        return made;
    }();
    return columns;
}

const ExportColumns<ChapterComparison> &chapters()
{
    // The report asks for this list and may be drawn on another thread than the window's. C++
    // initialises a local static once and lets other threads wait for it, so no lock is needed
    // here.
    static const ExportColumns<ChapterComparison> columns = [] {
        const auto chapterName = [](const ChapterComparison &row) {
            return row.chapter == AllChapters ? QStringLiteral("Gesamt") : QString::number(row.chapter);
        };
        ExportColumns<ChapterComparison> made{{QStringLiteral("Kapitel"), 3, ColumnKind::Text, chapterName,
                                               chapterName, [](const ChapterComparison &row) {
                                                   // AllChapters is a marker, not a position, so Gesamt
                                                   // sorts by one more than the last chapter: 7 after
                                                   // chapters 1 to 6.
                                                   return QVariant(row.chapter == AllChapters
                                                                       ? QuestionCatalogue::ChapterCount + 1
                                                                       : row.chapter);
                                               }}};
        made.push_back(countColumn<ChapterComparison>(
            QStringLiteral("Paare"), [](const ChapterComparison &row) { return row.pairs; }));
        made.push_back(explainedFigure<ChapterComparison>(
            QStringLiteral("Vorher"), 3, [](const ChapterComparison &row) { return row.before(); }, 1));
        made.push_back(explainedFigure<ChapterComparison>(
            QStringLiteral("Nachher"), 3, [](const ChapterComparison &row) { return row.after(); }, 1));
        made.push_back(explainedFigure<ChapterComparison>(
            QStringLiteral("Differenz"), 3, [](const ChapterComparison &row) { return row.difference(); },
            1));
        // Two decimals keep values such as 0.27 and 0.34 apart, which would both read 0,3 with
        // one.
        made.push_back(explainedFigure<ChapterComparison>(
            QStringLiteral("Lernzuwachs"), 3, [](const ChapterComparison &row) { return row.learningGain(); },
            2));
        made.push_back(countColumn<ChapterComparison>(
            QStringLiteral("Besser"), [](const ChapterComparison &row) { return row.better; }));
        made.push_back(countColumn<ChapterComparison>(
            QStringLiteral("Schlechter"), [](const ChapterComparison &row) { return row.worse; }));
        return made;
    }();
    return columns;
}

const ExportColumns<QuestionComparison> &questions()
{
    static const ExportColumns<QuestionComparison> columns = [] {
        const auto name = [](const QuestionComparison &row) {
            return QStringLiteral("Kapitel %1, Frage %2").arg(row.chapter).arg(row.question);
        };
        const auto text = [](const QuestionComparison &row) {
            return CollapseSpaces(QuestionCatalogue::quizCaption(row.chapter, row.question));
        };
        // Vorher and Nachher mean the Lösungsquote in this table, not a chapter's mean as in
        // chapters(). Their tool tips are therefore put together here instead of being looked up
        // by title.
        const QString facility = Glossary::meaning(QStringLiteral("Lösungsquote"));
        // The sort key orders by chapter, then question: chapter 2, question 10 gives 2010, after
        // 2009 for question 9, where the text would put 10 first. This holds while question
        // numbers stay below 1000.
        ExportColumns<QuestionComparison> made{
            {QStringLiteral("Frage"), 4, ColumnKind::Text, name, name,
             [](const QuestionComparison &row) { return QVariant(row.chapter * 1000 + row.question); }}};
        made.push_back(countColumn<QuestionComparison>(
            QStringLiteral("Paare"), [](const QuestionComparison &row) { return row.pairs; }));
        made.push_back(figureColumn<QuestionComparison>(
            QStringLiteral("Vorher"), 3, [](const QuestionComparison &row) { return row.before(); }, 1,
            QStringLiteral(" %")));
        // back() is the column just pushed, so no other push may come between the two statements.
        made.back().toolTip = QStringLiteral("Lösungsquote der Paare vorher. ") + facility;
        made.push_back(figureColumn<QuestionComparison>(
            QStringLiteral("Nachher"), 3, [](const QuestionComparison &row) { return row.after(); }, 1,
            QStringLiteral(" %")));
        made.back().toolTip = QStringLiteral("Lösungsquote der Paare nachher. ") + facility;
        made.push_back(explainedFigure<QuestionComparison>(
            QStringLiteral("Differenz"), 3, [](const QuestionComparison &row) { return row.difference(); },
            1));
        // The shares of this table add up to 4 + 2 + 3 + 3 + 3 + 12 = 27, so the question's text
        // gets 12/27, about 44 %, of the page's width unless another column needs its least width.
        made.push_back({QStringLiteral("Fragetext"), 12, ColumnKind::Text, text, text,
                        [text](const QuestionComparison &row) { return QVariant(text(row)); }});
        return made;
    }();
    return columns;
}

} // namespace ComparisonColumns
