#include "ClassColumns.h"

#include "ItemRanking.h"
#include "QuestionCatalogue.h"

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
questionFigure(const QString &title, int width, const QString &toolTip,
               const std::function<std::optional<double>(const QuestionStatistics &)> &value, int decimals,
               const QString &unit)
{
    return {title,
            width,
            ColumnKind::Figure,
            [=](const QuestionStatistics &row) { return germanDecimal(value(row), decimals); },
            [=](const QuestionStatistics &row) { return figureText(value(row), decimals, unit); },
            [=](const QuestionStatistics &row) {
                const std::optional<double> figure = value(row);
                return figure ? QVariant(*figure) : QVariant();
            },
            toolTip};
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
        made.push_back(questionFigure(QStringLiteral("Lösungsquote"), 3, {},
                                      [](const QuestionStatistics &row) { return row.facility(); }, 1,
                                      QStringLiteral(" %")));
        made.push_back(questionFigure(QStringLiteral("Trennschärfe"), 3, {},
                                      [](const QuestionStatistics &row) { return row.discrimination; }, 2, {}));
        for (int letter = 0; letter < QuestionCatalogue::OptionsPerQuestion; ++letter) {
            const QString name(QChar(u'a' + letter));
            made.push_back(questionFigure(
                name, 2,
                QStringLiteral("Anteil der Teilnehmer, die Antwort %1 richtig beantwortet haben").arg(name),
                [letter](const QuestionStatistics &row) -> std::optional<double> {
                    const std::optional<int> share = row.share(letter);
                    return share ? std::optional<double>(*share) : std::nullopt;
                },
                0, QStringLiteral(" %")));
        }
        return made;
    }();
    return columns;
}

const ExportColumns<OptionRow> &options()
{
    static const ExportColumns<OptionRow> columns = [] {
        const auto option = [](const OptionRow &row) {
            return QuestionCatalogue::optionNumber(row.question.question, row.letterIndex);
        };
        const auto number = [](const QString &title, const std::function<int(const OptionRow &)> &value) {
            return plainColumn<OptionRow>(title, 2, ColumnKind::Figure,
                                          [value](const OptionRow &row) { return QString::number(value(row)); });
        };
        return ExportColumns<OptionRow>{
            number(QStringLiteral("Kapitel"), [](const OptionRow &row) { return row.question.chapter; }),
            number(QStringLiteral("Frage"), [](const OptionRow &row) { return row.question.question; }),
            plainColumn<OptionRow>(QStringLiteral("Antwort"), 2, ColumnKind::Text,
                                   [option](const OptionRow &row) {
                                       return QString(QuestionCatalogue::optionLetter(option(row)));
                                   }),
            plainColumn<OptionRow>(QStringLiteral("Ankreuzen"), 2, ColumnKind::Text,
                                   [option](const OptionRow &row) {
                                       return yesNo(QuestionCatalogue::CorrectState(row.question.chapter, option(row)));
                                   }),
            number(QStringLiteral("Teilnehmer"), [](const OptionRow &row) { return row.question.participants; }),
            number(QStringLiteral("Richtig"),
                   [](const OptionRow &row) { return row.question.right[std::size_t(row.letterIndex)]; }),
            plainColumn<OptionRow>(QStringLiteral("Anteil"), 2, ColumnKind::Figure,
                                   [](const OptionRow &row) {
                                       const std::optional<int> share = row.question.share(row.letterIndex);
                                       return share ? QString::number(*share) : QString();
                                   }),
        };
    }();
    return columns;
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
