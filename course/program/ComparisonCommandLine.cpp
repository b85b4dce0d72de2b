/*
 * Adds the comparison with an earlier folder to a command line that another object parses. The
 * options are registered first and checked for misuse after parsing; readEarlier() then loads the
 * earlier class into m_input, which both reportInput() and write() compare with the later class.
 * While m_input is null, those two have nothing to compare and return an empty result.
 */
#include "ComparisonCommandLine.h"

#include "ClassComparison.h"
#include "ClassCoverage.h"
#include "ClassCsv.h"
#include "ClassResults.h"
#include "ComparisonCsv.h"
#include "ComparisonReport.h"

#include <QCommandLineParser>
#include <QDir>

ComparisonCommandLine::ComparisonCommandLine()
    : m_earlier(
          QStringLiteral("vorher"),
          QStringLiteral("Mit der früheren Auswertung in diesem Ordner vergleichen (etwa vom Kursbeginn); "
                         "der Ordner ohne Option ist die spätere."),
          QStringLiteral("Ordner")),
      m_participants(QStringLiteral("vergleich"),
                     QStringLiteral("Den Vergleich je Teilnehmer als CSV-Datei speichern (mit --vorher)."),
                     QStringLiteral("Datei")),
      m_chapters(QStringLiteral("vergleich-kapitel"),
                 QStringLiteral("Den Vergleich je Kapitel als CSV-Datei speichern (mit --vorher)."),
                 QStringLiteral("Datei"))
{
}

void ComparisonCommandLine::addOptions(QCommandLineParser &parser) const
{
    parser.addOptions({m_earlier, m_participants, m_chapters});
}

QString ComparisonCommandLine::misuse(const QCommandLineParser &parser) const
{
    // Only the CSV options depend on --vorher. The reverse is allowed: --vorher without them still
    // feeds the report.
    if (isExporting(parser) && !parser.isSet(m_earlier))
        return QStringLiteral("--vergleich und --vergleich-kapitel brauchen mit --vorher den Ordner der "
                              "früheren Auswertung.");
    return {};
}

bool ComparisonCommandLine::isExporting(const QCommandLineParser &parser) const
{
    return parser.isSet(m_participants) || parser.isSet(m_chapters);
}

QStringList ComparisonCommandLine::exportPaths(const QCommandLineParser &parser) const
{
    QStringList paths;
    for (const QCommandLineOption *option : {&m_participants, &m_chapters})
        if (parser.isSet(*option))
            paths.append(parser.value(*option));
    return paths;
}

QString ComparisonCommandLine::readEarlier(const QCommandLineParser &parser, const ClassResults &later,
                                           const std::function<void(const QString &)> &print)
{
    if (!parser.isSet(m_earlier))
        return {};
    const QString folder = parser.value(m_earlier);
    auto input = std::make_shared<ComparisonReportInput>();
    input->earlierFolder = folder;
    // The filter has to be set before the folder is read, and is the later class's own, so that
    // both sides are narrowed alike.
    input->earlier.setFilter(later.filter());
    if (!input->earlier.readFolder(folder))
        return QStringLiteral("Der Ordner %1 lässt sich nicht lesen.").arg(QDir::toNativeSeparators(folder));
    // A folder with nothing but unusable files passes this check; those files are then named one
    // by one below.
    if (input->earlier.results().empty() && input->earlier.unusable().isEmpty())
        return noAnswerFilesText(folder);
    for (auto it = input->earlier.unusable().cbegin(); it != input->earlier.unusable().cend(); ++it)
        print(QStringLiteral("Vorher: %1: %2").arg(it.key(), it.value()));
    const ClassComparison comparison(input->earlier, later);
    for (const QString &clash : comparison.caseClashes())
        print(clash);
    // Stored only after every check has passed, so a failed first reading leaves m_input null and
    // no comparison is exported.
    m_input = std::move(input);
    return {};
}

std::shared_ptr<const ComparisonReportInput>
ComparisonCommandLine::reportInput(const ClassResults &later) const
{
    // The pointer is const here but what it points to is not, so this const method can fill in the
    // chart. Each call draws it anew against the class passed in.
    if (m_input)
        m_input->chart = comparisonChartPicture(ClassComparison(m_input->earlier, later));
    return m_input;
}

QString ComparisonCommandLine::write(const QCommandLineParser &parser, const ClassResults &later) const
{
    if (!m_input)
        return {};
    const ClassComparison comparison(m_input->earlier, later);
    // The option is recognised by its address, so it must be passed on by reference: a copy would
    // never equal m_participants and would get the chapter lines.
    const auto lines = [&](const QCommandLineOption &option) {
        return &option == &m_participants ? ComparisonCsv::participantLines(comparison, later.filter())
                                          : ComparisonCsv::chapterLines(comparison, later.filter());
    };
    // Stops at the first file that fails and returns its path; a participant file written before a
    // failing chapter file stays on disk.
    for (const QCommandLineOption *option : {&m_participants, &m_chapters})
        if (parser.isSet(*option) && !ClassCsv::write(parser.value(*option), lines(*option)))
            return parser.value(*option);
    return {};
}
