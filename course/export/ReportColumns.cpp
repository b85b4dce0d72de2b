/*
 * Builds the columns in which the report prints the item analysis. The question's figures are
 * taken unchanged from the window's item table, while the name and the options' shares get columns
 * of their own. Those cells hold several lines, separated by line breaks, which saves a column per
 * option.
 */
#include "ReportColumns.h"

#include "ClassColumns.h"
#include "Glossary.h"
#include "ItemRanking.h"
#include "QuestionCatalogue.h"
#include "TextRules.h"

#include <QRegularExpression>

namespace ReportColumns {

namespace {

// Four lines, one per option a to d, each the option's share as `share` gives it.
ExportColumn<QuestionStatistics> optionLines(const QString &title, bool marked,
                                             std::optional<int> (QuestionStatistics::*share)(int) const)
{
    // `share` points to a member function, so one helper serves all three columns. Every option
    // adds one line, so a given line means the same option in each of them, and the letters are
    // needed in the marked column alone.
    const auto text = [=](const QuestionStatistics &row) {
        QStringList lines;
        for (int letter = 0; letter < QuestionCatalogue::OptionsPerQuestion; ++letter) {
            // Two numberings meet here: the share is asked by letter, 0 for a, but the letter's
            // text and the key by the option's number.
            const int option = QuestionCatalogue::optionNumber(row.question, letter);
            const QString figure = figureText(asFigure((row.*share)(letter)), 0, QStringLiteral(" %"));
            // A marked line reads like "a ✓ 75 %" for an option to tick and "b 10 %" for another;
            // an unmarked one is just "75 %".
            lines.append(!marked ? figure
                                 : QStringLiteral("%1 %2%3")
                                       .arg(QuestionCatalogue::optionLetter(option))
                                       .arg(QuestionCatalogue::CorrectState(row.chapter, option)
                                                ? QStringLiteral("✓ ")
                                                : QString())
                                       .arg(figure));
        }
        return lines.join(u'\n');
    };
    // Four shares in one cell have no single order, so the sort key stays null.
    return {title,
            3,
            ColumnKind::Figure,
            text,
            text,
            [](const QuestionStatistics &) { return QVariant(); },
            Glossary::meaning(title)};
}

} // namespace

const ExportColumns<QuestionStatistics> &questions()
{
    static const ExportColumns<QuestionStatistics> columns = [] {
        const auto name = [](const QuestionStatistics &row) {
            // The caption's own number repeats the question's.
            static const QRegularExpression number(QStringLiteral("^\\d+\\.\\s*"));
            // A caption "3. Text" loses its "3. ", as the line above it already names the
            // question. Digits without a dot after them stay.
            return QStringLiteral("Kapitel %1, Frage %2\n%3")
                .arg(row.chapter)
                .arg(row.question)
                .arg(
                    CollapseSpaces(QuestionCatalogue::quizCaption(row.chapter, row.question)).remove(number));
        };
        const ExportColumns<QuestionStatistics> &window = ClassColumns::questions();
        ExportColumns<QuestionStatistics> made{{QStringLiteral("Frage"), 9, ColumnKind::Text, name, name,
                                                window[ClassColumns::QuestionName].sortKey}};
        // Takes the window's columns from the participants up to, but not including, the first
        // share; the three columns below stand in for the shares. The positions must match the
        // order of ClassColumns::questions().
        for (int column = ClassColumns::QuestionParticipants; column < ClassColumns::FirstShare; ++column)
            made.push_back(window[std::size_t(column)]);
        made.push_back(optionLines(QStringLiteral("Angekreuzt"), true, &QuestionStatistics::tickedShare));
        made.push_back(
            optionLines(QStringLiteral("Angekreuzt oben"), false, &QuestionStatistics::tickedAboveShare));
        made.push_back(
            optionLines(QStringLiteral("Angekreuzt unten"), false, &QuestionStatistics::tickedBelowShare));
        return made;
    }();
    return columns;
}

} // namespace ReportColumns
