#pragma once

#include <QCommandLineOption>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class ClassResults;
class QCommandLineParser;
struct ComparisonReportInput;

// The command line's comparison with an earlier reading of the class: --vorher names its
// folder, --vergleich and --vergleich-kapitel the CSV files, and --pdf gains a section.
class ComparisonCommandLine
{
public:
    ComparisonCommandLine();

    void addOptions(QCommandLineParser &parser) const;
    // Why the options are given wrongly, as one German line; empty where they are not.
    QString misuse(const QCommandLineParser &parser) const;
    bool isExporting(const QCommandLineParser &parser) const;
    QStringList exportPaths(const QCommandLineParser &parser) const;

    // Reads the earlier folder, where one is named, through the later reading's filter;
    // names its unusable files and the files left unpaired through `print`. Why it cannot
    // be compared, as one German sentence, or empty.
    QString readEarlier(const QCommandLineParser &parser, const ClassResults &later,
                        const std::function<void(const QString &)> &print);
    // What the report compares with; null without an earlier reading. Draws the chart, so
    // it needs the widget set-up.
    std::shared_ptr<const ComparisonReportInput> reportInput(const ClassResults &later) const;
    // Writes the CSV files asked for; the path that could not be written, or empty.
    QString write(const QCommandLineParser &parser, const ClassResults &later) const;

private:
    QCommandLineOption m_earlier;
    QCommandLineOption m_participants;
    QCommandLineOption m_chapters;
    std::shared_ptr<ComparisonReportInput> m_input;
};
