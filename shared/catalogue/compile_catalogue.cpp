// Build step: checks the six chapter files of the catalogue and writes them as C++ data, so
// the programs start without reading or parsing anything. A problem stops the build with
// "file:line: message" lines, the form editors and IDEs jump to.

#include "CatalogueSource.h"
#include "ChapterLayout.h"

#include <QFile>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>

namespace {

QByteArray literal(const QString &text)
{
    QByteArray out = "\"";
    for (const char c : text.toUtf8()) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + '"';
}

QByteArray questionEntry(const QuestionSource &question)
{
    QByteArray options;
    QByteArray explanations;
    QByteArray key;
    for (std::size_t i = 0; i < question.options.size(); ++i) {
        const OptionSource &option = question.options[i];
        const QByteArray separator = i == 0 ? "" : ", ";
        options += separator + literal(option.text);
        explanations += separator + literal(option.explanation);
        if (option.toTick)
            key += char('a' + i);
    }
    const QByteArray review = question.reviewCaption.isEmpty() ? "nullptr" : literal(question.reviewCaption);
    return "    {" + literal(question.quizCaption) + ",\n     " + review + ",\n     {" + options + "},\n     \"" + key
           + "\",\n     {" + explanations + "}},\n";
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2 + int(ChapterQuestionCounts.size())) {
        std::fprintf(stderr, "usage: compile_catalogue OUTPUT.cpp kapitel-1.txt ... kapitel-6.txt\n");
        return 2;
    }
    QByteArray data = "// Generated from resources/catalogue by compile_catalogue; edit the chapter files.\n"
                      "#include \"CompiledCatalogue.h\"\n\n"
                      "const std::array<QuestionText, TotalQuestionCount> CatalogueQuestions = {{\n";
    bool valid = true;
    for (std::size_t chapter = 0; chapter < ChapterQuestionCounts.size(); ++chapter) {
        const QString path = QString::fromLocal8Bit(argv[chapter + 2]);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "%s: Fehler: %s\n", qPrintable(path), qPrintable(file.errorString()));
            valid = false;
            continue;
        }
        const ChapterSource source = parseChapterSource(file.readAll(), ChapterQuestionCounts[chapter]);
        for (const CatalogueProblem &problem : source.problems)
            std::fprintf(stderr, "%s:%d: Fehler: %s\n", qPrintable(path), problem.line, qPrintable(problem.message));
        valid = valid && source.problems.isEmpty();
        data += "    // Chapter " + QByteArray::number(chapter + 1) + "\n";
        for (const QuestionSource &question : source.questions)
            data += questionEntry(question);
    }
    if (!valid)
        return 1;
    data += "}};\n";

    QSaveFile output(QString::fromLocal8Bit(argv[1]));
    if (!output.open(QIODevice::WriteOnly) || output.write(data) != data.size() || !output.commit()) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(output.errorString()));
        return 1;
    }
    return 0;
}
