#include "ClassColumns.h"

#include "ItemRanking.h"
#include "ChapterFigures.h"
#include "ClassResults.h"
#include "FigureColumn.h"
#include "Glossary.h"
#include "QuestionCatalogue.h"
#include "TextRules.h"

namespace ClassColumns {

namespace {

// Text that the window, the PDF and the CSV show alike, sorted as text.
template <typename Row>
ExportColumn<Row> plainColumn(const QString &title, int width, ColumnKind kind,
                              const std::function<QString(const Row &)> &text)
{
    return {title, width, kind, text, text, [text](const Row &row) { return QVariant(text(row)); }};
}

ExportColumn<ParticipantResult> percentColumn(const QString &title, const QString &toolTip,
                                              const std::function<int(const ParticipantResult &)> &value)
{
    const auto isEmpty = [](int percent) { return percent == ParticipantResult::NotConfirmed; };
    return {title,
            2,
            ColumnKind::Percent,
            [=](const ParticipantResult &row) {
                return isEmpty(value(row)) ? QString() : QString::number(value(row));
            },
            [=](const ParticipantResult &row) {
                return isEmpty(value(row)) ? QString() : QStringLiteral("%1 %").arg(value(row));
            },
            // An open chapter sorts below every percentage.
            [=](const ParticipantResult &row) { return QVariant(value(row)); },
            toolTip};
}

// A question's figure that may be undefined: "–" on screen, empty in the CSV, last in order.
ExportColumn<QuestionStatistics>
questionFigure(const QString &title, int width, const std::function<std::optional<double>(const QuestionStatistics &)> &value, int decimals,
               const QString &unit)
{
    return figureColumn<QuestionStatistics>(title, width, value, decimals, unit);
}

// The glossary's words as the tool tip of every column it explains that has none of its own.
template <typename Row>
ExportColumns<Row> explained(ExportColumns<Row> columns)
{
    for (ExportColumn<Row> &column : columns)
        if (column.toolTip.isEmpty())
            column.toolTip = Glossary::meaning(column.title);
    return columns;
}

QString wholeText(std::optional<int> value)
{
    return value ? QString::number(*value) : QString();
}

QString yesNo(bool yes)
{
    return yes ? QStringLiteral("ja") : QStringLiteral("nein");
}

} // namespace

const ExportColumns<ParticipantResult> &participants()
{
    static const ExportColumns<ParticipantResult> columns = [] {
        ExportColumns<ParticipantResult> made{plainColumn<ParticipantResult>(
            QStringLiteral("Datei"), 8, ColumnKind::Text, [](const ParticipantResult &row) { return row.file; })};
        for (int chapter = 1; chapter <= QuestionCatalogue::ChapterCount; ++chapter)
            made.push_back(percentColumn(QStringLiteral("Kapitel %1").arg(chapter),
                                         QuestionCatalogue::chapterTitle(chapter),
                                         [chapter](const ParticipantResult &row) { return row.chapterPercent(chapter); }));
        made.push_back(plainColumn<ParticipantResult>(
            QStringLiteral("Bearbeitet"), 3, ColumnKind::Figure,
            [](const ParticipantResult &row) { return QString::number(row.confirmedCount); }));
        made.back().sortKey = [](const ParticipantResult &row) { return QVariant(int(row.confirmedCount)); };
        made.push_back(percentColumn(QStringLiteral("Gesamt"), QStringLiteral("Alle bestätigten Kapitel zusammen"),
                                     [](const ParticipantResult &row) { return int(row.total); }));
        return made;
    }();
    return columns;
}

const ExportColumns<QuestionStatistics> &questions()
{
    static const ExportColumns<QuestionStatistics> columns = [] {
        ExportColumns<QuestionStatistics> made{plainColumn<QuestionStatistics>(
            QStringLiteral("Frage"), 5, ColumnKind::Text, [](const QuestionStatistics &row) {
                return QStringLiteral("Kapitel %1, Frage %2").arg(row.chapter).arg(row.question);
            })};
        made.back().sortKey = [](const QuestionStatistics &row) { return QVariant(row.chapter * 1000 + row.question); };
        made.push_back(plainColumn<QuestionStatistics>(
            QStringLiteral("Teilnehmer"), 3, ColumnKind::Figure,
            [](const QuestionStatistics &row) { return QString::number(row.participants); }));
        made.back().sortKey = [](const QuestionStatistics &row) { return QVariant(row.participants); };
        made.push_back(questionFigure(QStringLiteral("Lösungsquote"), 3,
                                      [](const QuestionStatistics &row) { return row.facility(); }, 1,
                                      QStringLiteral(" %")));
        made.push_back(questionFigure(QStringLiteral("Ganz richtig"), 3,
                                      [](const QuestionStatistics &row) { return asFigure(row.fullyRightShare()); },
                                      0, QStringLiteral(" %")));
        made.push_back(questionFigure(QStringLiteral("Trennschärfe"), 3,
                                      [](const QuestionStatistics &row) { return row.discrimination; }, 2, {}));
        made.push_back(plainColumn<QuestionStatistics>(QStringLiteral("Hinweis"), 5, ColumnKind::Text,
                                                       [](const QuestionStatistics &row) { return row.hint(); }));
        // Empty hints sort last, so a click on the header puts the flagged questions first.
        made.back().sortKey = [](const QuestionStatistics &row) {
            return row.hint().isEmpty() ? QVariant() : QVariant(row.hint());
        };
        for (int letter = 0; letter < QuestionCatalogue::OptionsPerQuestion; ++letter) {
            const QString name(QChar(u'a' + letter));
            ExportColumn<QuestionStatistics> column = questionFigure(
                name, 2, [letter](const QuestionStatistics &row) { return asFigure(row.tickedShare(letter)); },
                0, QStringLiteral(" %"));
            column.toolTip = Glossary::meaning(QStringLiteral("Angekreuzt"));
            // The options to tick are marked, so a wrong option ticked often stands out.
            column.shown = [letter, plain = column.shown](const QuestionStatistics &row) {
                const int option = QuestionCatalogue::optionNumber(row.question, letter);
                return row.chapter > 0 && QuestionCatalogue::CorrectState(row.chapter, option)
                           ? QStringLiteral("✓ ") + plain(row)
                           : plain(row);
            };
            made.push_back(column);
        }
        return explained(made);
    }();
    return columns;
}

const ExportColumns<OptionKey> &key()
{
    static const ExportColumns<OptionKey> columns = [] {
        const auto option = [](const OptionKey &row) {
            return QuestionCatalogue::optionNumber(row.question, row.letterIndex);
        };
        const auto number = [](const QString &title, int OptionKey::*value) {
            return plainColumn<OptionKey>(title, 2, ColumnKind::Figure,
                                          [value](const OptionKey &row) { return QString::number(row.*value); });
        };
        const auto text = [](const QString &title, int width, const std::function<QString(const OptionKey &)> &value) {
            return plainColumn<OptionKey>(title, width, ColumnKind::Text, value);
        };
        ExportColumns<OptionKey> made(KeyExplanation + 1);
        made[KeyChapter] = number(QStringLiteral("Kapitel"), &OptionKey::chapter);
        made[KeyQuestion] = number(QStringLiteral("Frage"), &OptionKey::question);
        made[KeyLetter] = text(QStringLiteral("Antwort"), 2, [option](const OptionKey &row) {
            return QString(QuestionCatalogue::optionLetter(option(row)));
        });
        made[KeyQuestionText] = text(QStringLiteral("Fragetext"), 8, [](const OptionKey &row) {
            return CollapseSpaces(QuestionCatalogue::quizCaption(row.chapter, row.question));
        });
        made[KeyOptionText] = text(QStringLiteral("Antworttext"), 8, [option](const OptionKey &row) {
            return CollapseSpaces(QuestionCatalogue::optionCaption(row.chapter, option(row)));
        });
        made[KeyTick] = text(QStringLiteral("Ankreuzen"), 2, [option](const OptionKey &row) {
            return yesNo(QuestionCatalogue::CorrectState(row.chapter, option(row)));
        });
        made[KeyExplanation] = text(QStringLiteral("Erklärung"), 10, [option](const OptionKey &row) {
            return CollapseSpaces(QuestionCatalogue::optionExplanation(row.chapter, option(row)));
        });
        return made;
    }();
    return columns;
}

const ExportColumns<OptionRow> &options()
{
    static const ExportColumns<OptionRow> columns = [] {
        // What names the option is the key's column, read for the row's option.
        const auto fromKey = [](KeyColumn which) {
            const ExportColumn<OptionKey> &column = key()[std::size_t(which)];
            const auto keyOf = [](const OptionRow &row) {
                return OptionKey{row.question.chapter, row.question.question, row.letterIndex};
            };
            return ExportColumn<OptionRow>{column.title,
                                           column.width,
                                           column.kind,
                                           [=](const OptionRow &row) { return column.text(keyOf(row)); },
                                           [=](const OptionRow &row) { return column.shown(keyOf(row)); },
                                           [=](const OptionRow &row) { return column.sortKey(keyOf(row)); },
                                           column.toolTip};
        };
        const auto number = [](const QString &title, const std::function<int(const OptionRow &)> &value) {
            return plainColumn<OptionRow>(title, 2, ColumnKind::Figure,
                                          [value](const OptionRow &row) { return QString::number(value(row)); });
        };
        return ExportColumns<OptionRow>{
            fromKey(KeyChapter),
            fromKey(KeyQuestion),
            fromKey(KeyLetter),
            fromKey(KeyTick),
            number(QStringLiteral("Teilnehmer"), [](const OptionRow &row) { return row.question.participants; }),
            number(QStringLiteral("Richtig"),
                   [](const OptionRow &row) { return row.question.right[std::size_t(row.letterIndex)]; }),
            plainColumn<OptionRow>(QStringLiteral("Anteil"), 2, ColumnKind::Figure,
                                   [](const OptionRow &row) {
                                       const std::optional<int> share = row.question.share(row.letterIndex);
                                       return share ? QString::number(*share) : QString();
                                   }),
            plainColumn<OptionRow>(QStringLiteral("Angekreuzt"), 2, ColumnKind::Figure,
                                   [](const OptionRow &row) { return wholeText(row.question.tickedShare(row.letterIndex)); }),
            plainColumn<OptionRow>(QStringLiteral("Angekreuzt oben"), 2, ColumnKind::Figure,
                                   [](const OptionRow &row) {
                                       return wholeText(row.question.tickedAboveShare(row.letterIndex));
                                   }),
            plainColumn<OptionRow>(QStringLiteral("Angekreuzt unten"), 2, ColumnKind::Figure,
                                   [](const OptionRow &row) {
                                       return wholeText(row.question.tickedBelowShare(row.letterIndex));
                                   }),
            plainColumn<OptionRow>(QStringLiteral("Lösungsquote"), 2, ColumnKind::Figure,
                                   [](const OptionRow &row) { return germanDecimal(row.question.facility(), 1); }),
            plainColumn<OptionRow>(QStringLiteral("Ganz richtig"), 2, ColumnKind::Figure,
                                   [](const OptionRow &row) { return wholeText(row.question.fullyRightShare()); }),
            plainColumn<OptionRow>(QStringLiteral("Trennschärfe"), 2, ColumnKind::Figure,
                                   [](const OptionRow &row) { return germanDecimal(row.question.discrimination, 2); }),
            plainColumn<OptionRow>(QStringLiteral("Hinweis"), 4, ColumnKind::Text,
                                   [](const OptionRow &row) { return row.question.hint(); }),
            fromKey(KeyQuestionText),
            fromKey(KeyOptionText),
        };
    }();
    return columns;
}

const ExportColumns<ChapterFigures> &chapters()
{
    static const ExportColumns<ChapterFigures> columns = [] {
        ExportColumns<ChapterFigures> made{plainColumn<ChapterFigures>(
            QStringLiteral("Kapitel"), 5, ColumnKind::Text, [](const ChapterFigures &row) {
                return row.chapter == AllChapters ? QStringLiteral("Gesamt") : QString::number(row.chapter);
            })};
        // On screen and paper a chapter is named by its title too; the CSV keeps the number.
        made.back().shown = [](const ChapterFigures &row) {
            return row.chapter == AllChapters
                       ? QStringLiteral("Gesamt")
                       : QStringLiteral("%1 %2").arg(row.chapter).arg(QuestionCatalogue::chapterTitle(row.chapter));
        };
        made.push_back(plainColumn<ChapterFigures>(QStringLiteral("Teilnehmer"), 3, ColumnKind::Figure,
                                                   [](const ChapterFigures &row) { return QString::number(row.participants); }));
        const auto figure = [](const QString &title, std::optional<double> ChapterFigures::*value, int decimals,
                               const QString &unit = {}) {
            ExportColumn<ChapterFigures> column{title,
                                                3,
                                                ColumnKind::Figure,
                                                [=](const ChapterFigures &row) { return germanDecimal(row.*value, decimals); },
                                                [=](const ChapterFigures &row) { return figureText(row.*value, decimals, unit); },
                                                [=](const ChapterFigures &row) {
                                                    return row.*value ? QVariant(*(row.*value)) : QVariant();
                                                }};
            return column;
        };
        // Mean and median are percentages; the spread and the error are points of them.
        made.push_back(figure(QStringLiteral("Mittelwert"), &ChapterFigures::mean, 1, QStringLiteral(" %")));
        made.push_back(figure(QStringLiteral("Median"), &ChapterFigures::median, 1, QStringLiteral(" %")));
        made.push_back(figure(QStringLiteral("Standardabweichung"), &ChapterFigures::standardDeviation, 1));
        made.back().width = 5; // its title is the longest
        made.push_back(figure(QStringLiteral("Alpha"), &ChapterFigures::alpha, 2));
        made.push_back(figure(QStringLiteral("Messfehler"), &ChapterFigures::measurementError, 1));
        return explained(made);
    }();
    return columns;
}

std::vector<ChapterFigures> chapterRows(const ClassResults &results)
{
    std::vector<ChapterFigures> rows;
    for (const int chapter : chapterRowOrder())
        rows.push_back(chapterFigures(results, chapter));
    return rows;
}

const ExportColumns<UnusableFile> &unusable()
{
    static const ExportColumns<UnusableFile> columns{
        plainColumn<UnusableFile>(QStringLiteral("Datei"), 3, ColumnKind::Text,
                                  [](const UnusableFile &row) { return row.file; }),
        plainColumn<UnusableFile>(QStringLiteral("Grund"), 1, ColumnKind::Text,
                                  [](const UnusableFile &row) { return row.reason; }),
    };
    return columns;
}

} // namespace ClassColumns
