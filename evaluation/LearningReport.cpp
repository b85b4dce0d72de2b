#include "LearningReport.h"

#include "ChapterScores.h"
#include "ExportTarget.h"
#include "PdfPages.h"
#include "QuestionCatalogue.h"
#include "ResultChart.h"
#include "TextRules.h"
#include "Verdicts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QTextOption>

#include <algorithm>
#include <functional>

namespace {

constexpr qreal RowPadding = 4;      // above and below a row's text
constexpr qreal CellGap = 12;        // between a cell's text and the next column
constexpr QSize ChartSize{761, 497}; // the result window's chart

// A text of a row, in a column given as shares of the page width.
struct Cell {
    QString text;
    QFont font;
    qreal left = 0; // share of the width
    qreal right = 1;
};

// One row of the report: texts side by side, or the chart. Measured once, then placed.
struct Row {
    QList<Cell> cells;
    qreal gapAbove = 0;
    bool keepWithNext = false; // a heading, a caption or a question's row never ends a page
    bool underline = false;    // a table's header
    bool chart = false;
    int chapter = 0;           // the chapter whose questions the row belongs to, if any
    bool opensChapter = false; // the chapter's heading
    qreal height = 0;
    int page = 0;
    qreal y = 0;
};

// The rows that open a page on which a chapter goes on.
using ContinuationRows = std::function<QList<Row>(int chapter)>;

QFont arial(int points, bool bold = false)
{
    QFont font(QStringLiteral("Arial"), points);
    font.setBold(bold);
    return font;
}

QString percentText(const ChapterScores &scores, int chapter, const TAnswerRecord &record)
{
    return record.isCompleted(chapter) ? QStringLiteral("%1 %").arg(scores.ChapterPercent(chapter))
                                       : QStringLiteral("nicht bearbeitet");
}

// The chart as the result window shows it, drawn by its own widget.
QPicture chartPicture(const ChapterScores &scores, const TAnswerRecord &record)
{
    ResultChart view;
    // Shown without reaching the screen, so the view lays its chart out at this size.
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.resize(ChartSize);
    view.show();
    view.showChapters(scores, record);
    // The chart lays out its axes on requests it has posted to itself.
    QCoreApplication::sendPostedEvents();
    QPicture picture;
    QPainter painter(&picture);
    view.scene()->render(&painter, QRectF(QPointF(0, 0), ChartSize), view.sceneRect());
    painter.end();
    return picture;
}

// The header of a chapter's table of questions.
Row tableHeader()
{
    Row row;
    row.cells = {{QStringLiteral("Antwort"), arial(9, true), 0.03, 0.35},
                 {QStringLiteral("Ihre Wahl"), arial(9, true), 0.35, 0.52},
                 {QStringLiteral("Bewertung und Erklärung"), arial(9, true), 0.52, 1}};
    row.gapAbove = 4;
    row.keepWithNext = true;
    row.underline = true;
    return row;
}

// A page on which a chapter goes on names it again, with its table's header.
QList<Row> continuationRows(int chapter)
{
    Row heading;
    heading.cells = {
        {QuestionCatalogue::reportHeading(chapter) + QStringLiteral(" (Fortsetzung)"), arial(12, true)}};
    heading.keepWithNext = true;
    return {heading, tableHeader()};
}

class ReportBuilder
{
public:
    explicit ReportBuilder(const LearningReportInput &input) : m_input(input)
    {
        m_scores.scoreCompletedChapters(input.record);
    }

    QList<Row> rows()
    {
        front();
        for (int chapter = 1; chapter <= QuestionCatalogue::ChapterCount; ++chapter)
            chapterSection(chapter);
        return m_rows;
    }

    const ChapterScores &scores() const { return m_scores; }

private:
    void add(QList<Cell> cells, qreal gapAbove = 0, bool keepWithNext = false, bool underline = false)
    {
        Row row;
        row.cells = std::move(cells);
        row.gapAbove = gapAbove;
        row.keepWithNext = keepWithNext;
        row.underline = underline;
        m_rows.append(row);
    }

    void front()
    {
        const QLocale german(QLocale::German, QLocale::Germany);
        add({{QStringLiteral("Lernbericht"), arial(16, true)}});
        add({{QStringLiteral("Antwortdatei: ") + QDir::toNativeSeparators(m_input.answerFileName),
              arial(10)}},
            6);
        if (m_input.saved.isValid()) // the file may have gone since it was read
            add({{QStringLiteral("Gespeichert am %1 um %2 Uhr")
                      .arg(german.toString(m_input.saved.date(), QStringLiteral("dd.MM.yyyy")),
                           german.toString(m_input.saved.time(), QStringLiteral("HH:mm"))),
                  arial(10)}});

        add({{QStringLiteral("Kapitel"), arial(9, true), 0, 0.22},
             {QStringLiteral("Ergebnis"), arial(9, true), 0.22, 0.33},
             {QStringLiteral("Fragen"), arial(9, true), 0.33, 0.6},
             {QStringLiteral("Antworten"), arial(9, true), 0.6, 0.85},
             {QStringLiteral("Alles angekreuzt"), arial(9, true), 0.85, 1}},
            18, true, true);
        for (int chapter = 1; chapter <= QuestionCatalogue::ChapterCount; ++chapter) {
            const bool completed = m_input.record.isCompleted(chapter);
            const QString none = QStringLiteral("–");
            add({{QStringLiteral("%1. %2").arg(chapter).arg(QuestionCatalogue::chapterTitle(chapter)),
                  arial(9), 0, 0.22},
                 {percentText(m_scores, chapter, m_input.record), arial(9), 0.22, 0.33},
                 {completed ? QStringLiteral("%1 von %2 Fragen ganz richtig")
                                  .arg(ChapterScores::questionsAllRight(chapter, m_input.record))
                                  .arg(QuestionCatalogue::questionCount(chapter))
                            : none,
                  arial(9), 0.33, 0.6},
                 {completed ? QStringLiteral("%1 von %2 Antworten richtig")
                                  .arg(m_scores.ChapterScore(chapter))
                                  .arg(QuestionCatalogue::optionCount(chapter))
                            : none,
                  arial(9), 0.6, 0.85},
                 {QStringLiteral("%1 %").arg(ChapterScores::tickEverythingPercent(chapter)), arial(9), 0.85, 1}});
        }
        add({{QStringLiteral(
                  "Ganz richtig ist eine Frage, deren vier Antworten alle richtig beantwortet sind. "
                  "„Alles angekreuzt“ nennt das Ergebnis, das erreicht, wer in einem Kapitel jede "
                  "Antwort ankreuzt: Erst ein Ergebnis darüber zeigt mehr Wissen als ein Kreuz überall."),
              arial(9)}},
            6);
        Row chart;
        chart.chart = true;
        chart.gapAbove = 12;
        m_rows.append(chart);
        add({{QStringLiteral(
                  "Auf den folgenden Seiten steht je Kapitel jede Frage, bei der mindestens eine Antwort "
                  "falsch beantwortet ist, mit allen vier Antworten: ob Sie sie angekreuzt haben, ob sie "
                  "damit richtig oder falsch beantwortet ist, und bei jeder falsch beantworteten die "
                  "Erklärung. Richtig beantwortet ist eine Antwort, die ein Kreuz hat, wo sie zutrifft, "
                  "und keines, wo sie nicht zutrifft."),
              arial(9)}},
            12);
    }

    void chapterSection(int chapter)
    {
        add({{QuestionCatalogue::reportHeading(chapter), arial(12, true)}}, 18, true);
        m_rows.last().opensChapter = true;
        const qsizetype first = m_rows.size() - 1;
        if (!m_input.record.isCompleted(chapter)) {
            add({{QStringLiteral("Nicht bearbeitet."), arial(9)}});
        } else if (m_scores.ChapterScore(chapter) == QuestionCatalogue::optionCount(chapter)) {
            add({{QStringLiteral("Alle Antworten richtig beantwortet."), arial(9)}});
        } else {
            m_rows.append(tableHeader());
            for (int question = 1; question <= QuestionCatalogue::questionCount(chapter); ++question)
                questionRows(chapter, question);
        }
        for (qsizetype index = first; index < m_rows.size(); ++index)
            m_rows[index].chapter = chapter;
    }

    // A question with an option answered wrong, whole: its caption, then each option with
    // the participant's choice and the verdict in words, a wrong one in bold and with its
    // explanation below. Its rows keep together, so the question stays on one page.
    void questionRows(int chapter, int question)
    {
        bool anyWrong = false;
        for (int letter = 0; letter < QuestionCatalogue::OptionsPerQuestion; ++letter)
            anyWrong = anyWrong || !QuestionCatalogue::isAnsweredRight(
                                       chapter, QuestionCatalogue::optionNumber(question, letter), m_input.record);
        if (!anyWrong)
            return;
        add({{CollapseSpaces(QuestionCatalogue::reviewCaption(chapter, question)), arial(9, true)}}, 8, true);
        for (int letter = 0; letter < QuestionCatalogue::OptionsPerQuestion; ++letter) {
            const int option = QuestionCatalogue::optionNumber(question, letter);
            const bool right = QuestionCatalogue::isAnsweredRight(chapter, option, m_input.record);
            add({{QStringLiteral("%1) %2").arg(QuestionCatalogue::optionLetter(option))
                      .arg(QuestionCatalogue::optionCaption(chapter, option)),
                  arial(9), 0.03, 0.35},
                 {answerChoice(chapter, option, m_input.record), arial(9), 0.35, 0.52},
                 {answerVerdict(chapter, option, m_input.record), arial(9, !right), 0.52, 1}},
                0, true);
            if (!right)
                add({{QuestionCatalogue::optionExplanation(chapter, option), arial(9), 0.52, 1}}, 0, true);
        }
        m_rows.last().keepWithNext = false;
    }

    const LearningReportInput &m_input;
    ChapterScores m_scores;
    QList<Row> m_rows;
};

// Measures every row, places the rows on pages and draws them. The page count is known
// before the first page is drawn, since every page says it.
class ReportPainter
{
public:
    ReportPainter(QPdfWriter &writer, QString fileName)
        : m_writer(writer), m_painter(&writer), m_fileName(std::move(fileName)),
          m_area(QPoint(0, 0), writer.pageLayout().paintRectPixels(PdfPages::Resolution).size()),
          m_smallFont(arial(8))
    {
        m_wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    }

    bool isActive() const { return m_painter.isActive(); }

    bool draw(const QList<Row> &rows, const ContinuationRows &continuation, const QPicture &chart)
    {
        int page = -1;
        for (const Row &row : layOut(rows, continuation)) {
            if (row.page != page) {
                page = row.page;
                startPage(page);
            }
            drawRow(row, chart);
        }
        return m_painter.end();
    }

private:
    qreal width(const Cell &cell) const { return (cell.right - cell.left) * m_area.width() - CellGap; }

    qreal textHeight(const Cell &cell)
    {
        m_painter.setFont(cell.font);
        return m_painter.boundingRect(QRectF(0, 0, width(cell), 1e6), cell.text, m_wrap).height();
    }

    qreal lineHeight() { return QFontMetricsF(m_smallFont, &m_writer).height(); }
    qreal top() { return 2 * lineHeight(); }
    qreal bottom() { return m_area.height() - 2 * lineHeight(); }

    Row measured(Row row)
    {
        if (row.chart) {
            row.height = m_area.width() * 0.8 * ChartSize.height() / ChartSize.width();
            return row;
        }
        qreal height = 0;
        for (const Cell &cell : row.cells)
            height = std::max(height, textHeight(cell));
        row.height = height + 2 * RowPadding;
        return row;
    }

    // The rows with their pages and places. A row goes to the next page together with the
    // rows it keeps with; where a chapter goes on there, its continuation rows come first.
    QList<Row> layOut(const QList<Row> &rows, const ContinuationRows &continuation)
    {
        QList<Row> measuredRows;
        for (const Row &row : rows)
            measuredRows.append(measured(row));
        QList<Row> placed;
        int page = 0;
        qreal y = top();
        const auto place = [&](Row row) {
            row.page = page;
            row.y = y;
            y += row.height;
            placed.append(row);
        };
        for (qsizetype index = 0; index < measuredRows.size(); ++index) {
            const Row &row = measuredRows[index];
            // What must stand on one page: the row and, while rows keep with the next, those.
            qreal together = row.gapAbove + row.height;
            for (qsizetype next = index; next + 1 < measuredRows.size() && measuredRows[next].keepWithNext; ++next)
                together += measuredRows[next + 1].gapAbove + measuredRows[next + 1].height;
            // A row goes to the next page unless it is the page's first: one taller than a
            // page is cut rather than never placed.
            if (y + together > bottom() && y > top()) {
                ++page;
                y = top();
                if (row.chapter != 0 && !row.opensChapter)
                    for (const Row &heading : continuation(row.chapter))
                        place(measured(heading));
            }
            if (y > top())
                y += row.gapAbove;
            place(row);
        }
        m_pageCount = placed.isEmpty() ? 1 : placed.constLast().page + 1;
        return placed;
    }

    void startPage(int page)
    {
        if (page > 0)
            m_writer.newPage();
        m_painter.setPen(Qt::black);
        m_painter.setFont(m_smallFont);
        m_painter.drawText(m_area, Qt::AlignHCenter | Qt::AlignBottom,
                           QStringLiteral("Seite %1 von %2").arg(page + 1).arg(m_pageCount));
        m_painter.drawText(m_area, Qt::AlignLeft | Qt::AlignTop,
                           QStringLiteral("Quorvel Lernbericht – ") + QFileInfo(m_fileName).fileName());
    }

    void drawRow(const Row &row, const QPicture &chart)
    {
        if (row.chart) {
            // The picture keeps the chart's own coordinates; it is scaled to its row.
            const qreal scale = row.height / ChartSize.height();
            m_painter.save();
            m_painter.translate(0, row.y);
            m_painter.scale(scale * chart.logicalDpiX() / m_writer.logicalDpiX(),
                            scale * chart.logicalDpiY() / m_writer.logicalDpiY());
            m_painter.drawPicture(0, 0, chart);
            m_painter.restore();
            return;
        }
        for (const Cell &cell : row.cells) {
            m_painter.setFont(cell.font);
            m_painter.drawText(QRectF(cell.left * m_area.width(), row.y + RowPadding, width(cell),
                                      row.height - 2 * RowPadding),
                               cell.text, m_wrap);
        }
        if (row.underline)
            m_painter.drawLine(QPointF(0, row.y + row.height), QPointF(m_area.width(), row.y + row.height));
    }

    QPdfWriter &m_writer;
    QPainter m_painter;
    QString m_fileName;
    QRect m_area;
    QFont m_smallFont;
    QTextOption m_wrap;
    int m_pageCount = 1;
};

} // namespace

bool writeLearningReport(const QString &path, const LearningReportInput &input)
{
    ReportBuilder builder(input);
    const QList<Row> rows = builder.rows();
    const QPicture chart = chartPicture(builder.scores(), input.record);

    return PdfPages::save(path, QStringLiteral("Quorvel Lernbericht"), [&](QPdfWriter &writer) {
        ReportPainter report(writer, input.answerFileName);
        return report.isActive() && report.draw(rows, continuationRows, chart);
    });
}

LearningReportInput learningReportInput(const QString &answerFileName, const TAnswerRecord &record)
{
    return {answerFileName, QFileInfo(answerFileName).lastModified(), record};
}

QString learningReportRefusal(const QString &reportPath, const QString &answerFileName)
{
    return answerFileRefusal(reportPath, {answerFileName});
}

QString unwritableReportText(const QString &path)
{
    return QStringLiteral("Die Datei %1 lässt sich nicht schreiben.").arg(QDir::toNativeSeparators(path));
}

QString proposedLearningReportName(const QString &answerFileName)
{
    const QFileInfo info(answerFileName);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral("-Lernbericht.pdf"));
}
