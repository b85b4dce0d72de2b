#include "ClassReport.h"

#include "ChapterChart.h"
#include "ChartPicture.h"
#include "ClassColumns.h"
#include "ClassCoverage.h"
#include "ComparisonReport.h"
#include "FileNameOrder.h"
#include "Glossary.h"
#include "ItemRanking.h"
#include "GroupColumns.h"
#include "PdfPages.h"
#include "ReportColumns.h"
#include "ReportTable.h"
#include "TotalHistogram.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextOption>

#include <algorithm>
#include <optional>

namespace {

constexpr int CellGap = 8;                 // between a cell's text and the next column
constexpr int RowPadding = 4;              // above and below a row's text

// The class folder by its name, as a trainer calls the class; its path where it has none.
QString folderName(const QString &folder)
{
    const QString name = QFileInfo(QDir::cleanPath(QDir(folder).absolutePath())).fileName();
    return name.isEmpty() ? QDir::toNativeSeparators(folder) : name;
}

TableSection participantSection(const ClassResults &results, const QString &folder)
{
    const auto &columns = ClassColumns::participants();
    TableSection section = sectionOf(QStringLiteral("Teilnehmer in %1").arg(folderName(folder)), columns);
    section.wholeCellWords = false;
    for (const ParticipantResult *result : participantsByFile(results))
        addRow(section, columns, *result);
    return section;
}

TableSection itemSection(const ClassResults &results)
{
    const auto &columns = ReportColumns::questions();
    TableSection section = sectionOf(QStringLiteral("Fragenanalyse (schwerste Fragen zuerst)"), columns);
    for (const QuestionStatistics &question : questionsHardestFirst(results))
        addRow(section, columns, question);
    return section;
}

TableSection chapterSection(const ClassResults &results)
{
    const auto &columns = ClassColumns::chapters();
    TableSection section = sectionOf(QStringLiteral("Kapitel"), columns);
    for (const ChapterFigures &row : ClassColumns::chapterRows(results))
        addRow(section, columns, row);
    return section;
}

// The questions with a hint, as the item table shows them.
TableSection flaggedSection(const ClassResults &results)
{
    const auto &columns = ReportColumns::questions();
    TableSection section = sectionOf(QStringLiteral("Fragen mit Hinweis"), columns);
    for (const QuestionStatistics &question : questionsHardestFirst(results))
        if (!question.hint().isEmpty())
            addRow(section, columns, question);
    return section;
}

TableSection groupSection(const ClassResults &results)
{
    const auto &columns = GroupColumns::columns();
    TableSection section = sectionOf(QStringLiteral("Kennzahlen je Gruppe"), columns);
    for (const GroupColumns::Row &row : GroupColumns::rows(results))
        addRow(section, columns, row);
    return section;
}

TableSection glossarySection(bool comparing)
{
    TableSection section;
    section.heading = QStringLiteral("Was die Kennzahlen bedeuten");
    section.header = {QStringLiteral("Kennzahl"), QStringLiteral("Bedeutung")};
    section.widths = {2, 7};
    section.leftAligned = {true, true};
    for (const Glossary::Entry &entry : Glossary::entries())
        section.rows.append({entry.term, entry.meaning});
    if (comparing)
        for (const Glossary::Entry &entry : Glossary::comparisonEntries())
            section.rows.append({entry.term, entry.meaning});
    return section;
}

TableSection unusableSection(const ClassResults &results)
{
    const auto &columns = ClassColumns::unusable();
    TableSection section = sectionOf(QStringLiteral("Nicht auswertbare Dateien"), columns);
    section.wholeCellWords = false;
    QStringList files = results.unusable().keys();
    std::sort(files.begin(), files.end(), fileNameLess);
    for (const QString &file : files)
        addRow(section, columns, UnusableFile{file, results.unusable().value(file)});
    return section;
}

// The rows of a table that one page holds.
struct PageRows {
    qsizetype first = 0;
    qsizetype end = 0;
};

// Lays the report out on pages by the measured height of every text, then draws it. The
// page count is known before the first page is drawn, since every page says it.
class ReportPainter
{
public:
    ReportPainter(QPdfWriter &writer, QString coverage, const ReportProgress &progress)
        : m_writer(writer), m_painter(&writer), m_coverage(std::move(coverage)), m_progress(progress),
          m_area(QPoint(0, 0), writer.pageLayout().paintRectPixels(PdfPages::Resolution).size()),
          m_smallFont(QStringLiteral("Arial"), 8), m_headingFont(QStringLiteral("Arial"), 14, QFont::Bold),
          m_noteFont(QStringLiteral("Arial"), 9), m_cellFont(QStringLiteral("Arial"), 8),
          m_headerFont(QStringLiteral("Arial"), 8, QFont::Bold)
    {
        m_wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    }

    bool isActive() const { return m_painter.isActive(); }
    bool finish() { return m_painter.end(); }

    // Measures the tables and counts the pages; false when stopped.
    bool layOut(const std::vector<const TableSection *> &tables, int otherPages)
    {
        m_totalWork = 0;
        for (const TableSection *table : tables)
            m_totalWork += 2 * int(table->rows.size()); // measured, then drawn
        m_pageCount = otherPages;
        for (const TableSection *table : tables) {
            std::vector<PageRows> pages;
            if (!paginate(*table, pages))
                return false;
            m_pageCount += int(pages.size());
            m_pages.push_back(std::move(pages));
        }
        return true;
    }

    // Draws the n-th table given to layOut(); false when stopped.
    bool table(std::size_t index, const TableSection &section)
    {
        const std::vector<qreal> &heights = m_rowHeights[index];
        for (const PageRows &rows : m_pages[index]) {
            qreal y = startPage(section.heading);
            const qreal headerHeight = rowHeight(section, section.header, m_headerFont);
            drawRow(y, headerHeight, section, section.header, true);
            y += headerHeight;
            for (qsizetype row = rows.first; row < rows.end; ++row) {
                drawRow(y, heights[std::size_t(row)], section, section.rows.at(row), false);
                y += heights[std::size_t(row)];
                if (!advance())
                    return false;
            }
        }
        return true;
    }

    // The first page: the heading, the chapter figures, the box plot and the histogram of the
    // totals below them, and as many of the flagged questions as the page holds.
    void summary(const QString &heading, const TableSection &chapters, const QPicture &chart,
                 const QPicture &histogram, const TableSection &flagged)
    {
        qreal y = startPage(heading);
        y = drawWholeTable(y, chapters);
        const qreal room = bodyBottom() - y;
        y += drawPicture(y, chart, ReportChartSize, room * 0.4);
        y += drawPicture(y, histogram, ReportHistogramSize, room * 0.25);
        y += drawText(y, flagged.rows.isEmpty() ? QStringLiteral("Keine Frage mit Hinweis.") : flagged.heading,
                      m_headerFont);
        if (!flagged.rows.isEmpty())
            drawWholeTable(y, flagged);
    }

    // The comparison's page: its chapter table, the chart below it and its notes.
    void comparison(const ComparisonPages &pages, const QPicture &picture)
    {
        qreal y = startPage(pages.heading);
        y = drawWholeTable(y, pages.chapters);
        y += drawPicture(y, picture, ReportChartSize, (bodyBottom() - y) * 0.8);
        for (const QString &note : pages.notes)
            y += drawText(y, note, m_noteFont);
    }

private:
    bool advance()
    {
        ++m_workDone;
        return !m_progress || (m_workDone % 64 != 0 && m_workDone != m_totalWork) ||
               m_progress(m_workDone, m_totalWork);
    }

    // A picture drawn at `size` in its own coordinates, as wide as the page unless that makes
    // it higher than `most`; returns the height taken, a line's gap below it included.
    qreal drawPicture(qreal y, const QPicture &picture, QSizeF size, qreal most)
    {
        const qreal height = std::min(m_area.width() * size.height() / size.width(), most);
        const qreal fit = height / size.height() * picture.logicalDpiX() / m_writer.logicalDpiX();
        m_painter.save();
        m_painter.translate(0, y);
        m_painter.scale(fit, fit);
        m_painter.drawPicture(0, 0, picture);
        m_painter.restore();
        return height + lineHeight(m_smallFont);
    }

    qreal lineHeight(const QFont &font) { return QFontMetricsF(font, &m_writer).height(); }

    qreal bodyBottom() { return m_area.height() - 2 * lineHeight(m_smallFont); }

    // Where the body of a page under this heading begins.
    qreal bodyTop(const QString &heading)
    {
        const qreal top = 2 * lineHeight(m_smallFont);
        return top + textHeight(heading, m_headingFont, m_area.width()) +
               textHeight(m_coverage, m_noteFont, m_area.width()) + lineHeight(m_smallFont);
    }

    qreal textHeight(const QString &text, const QFont &font, qreal width)
    {
        const QFontMetricsF metrics(font, &m_writer);
        if (metrics.horizontalAdvance(text) <= width && !text.contains(u'\n'))
            return metrics.height();
        m_painter.setFont(font);
        return m_painter.boundingRect(QRectF(0, 0, width, 1e6), text, m_wrap).height();
    }

    // No word of a header (nor of a cell, where they count) breaks: each column is at least
    // as wide as its widest word, up to a third of the page. Worked out once per table.
    QList<qreal> columnWidths(const TableSection &section)
    {
        if (const auto known = m_widths.constFind(&section); known != m_widths.cend())
            return *known;
        QList<qreal> least(section.widths.size(), 0);
        const auto widen = [&](const QStringList &cells, const QFont &font) {
            const QFontMetricsF metrics(font, &m_writer);
            for (qsizetype column = 0; column < cells.size(); ++column)
                for (const QString &word : cells.at(column).split(QRegularExpression(QStringLiteral("\\s+"))))
                    least[column] = std::max(least.at(column), std::min(metrics.horizontalAdvance(word) + CellGap + 1,
                                                                        m_area.width() / 3.0));
        };
        widen(section.header, m_headerFont);
        if (section.wholeCellWords)
            for (const QStringList &row : section.rows)
                widen(row, m_cellFont);
        return *m_widths.insert(&section, fitWidths(section.widths, least, m_area.width()));
    }

    qreal rowHeight(const TableSection &section, const QStringList &cells, const QFont &font)
    {
        const QList<qreal> widths = columnWidths(section);
        qreal height = 0;
        for (qsizetype column = 0; column < cells.size(); ++column)
            height = std::max(height, textHeight(cells.at(column), font, widths.at(column) - CellGap));
        return height + 2 * RowPadding;
    }

    bool paginate(const TableSection &section, std::vector<PageRows> &pages)
    {
        std::vector<qreal> heights;
        heights.reserve(std::size_t(section.rows.size()));
        const qreal top = bodyTop(section.heading) + rowHeight(section, section.header, m_headerFont);
        const qreal bottom = bodyBottom();
        PageRows page;
        qreal y = top;
        for (qsizetype row = 0; row < section.rows.size(); ++row) {
            const qreal height = rowHeight(section, section.rows.at(row), m_cellFont);
            // A row goes to the next page unless it is the page's first: one taller than a
            // page is cut rather than never placed.
            if (y + height > bottom && row > page.first) {
                page.end = row;
                pages.push_back(page);
                page.first = row;
                y = top;
            }
            y += height;
            heights.push_back(height);
            if (!advance())
                return false;
        }
        page.end = section.rows.size();
        pages.push_back(page); // a table without rows still shows its header
        m_rowHeights.push_back(std::move(heights));
        return true;
    }

    qreal startPage(const QString &heading)
    {
        if (m_page > 0)
            m_writer.newPage();
        ++m_page;
        m_painter.setPen(Qt::black);
        m_painter.setFont(m_smallFont);
        m_painter.drawText(m_area, Qt::AlignHCenter | Qt::AlignBottom,
                           QStringLiteral("Seite %1 von %2").arg(m_page).arg(m_pageCount));
        m_painter.drawText(m_area, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Quorvel Kursauswertung"));

        qreal y = 2 * lineHeight(m_smallFont);
        y += drawText(y, heading, m_headingFont);
        y += drawText(y, m_coverage, m_noteFont);
        return y + lineHeight(m_smallFont);
    }

    qreal drawText(qreal y, const QString &text, const QFont &font)
    {
        const qreal height = textHeight(text, font, m_area.width());
        m_painter.setFont(font);
        m_painter.drawText(QRectF(0, y, m_area.width(), height), text, m_wrap);
        return height;
    }

    // A short table at y, as far as the page holds it, with a note where rows are left out.
    qreal drawWholeTable(qreal y, const TableSection &section)
    {
        const qreal headerHeight = rowHeight(section, section.header, m_headerFont);
        drawRow(y, headerHeight, section, section.header, true);
        y += headerHeight;
        const qreal noteHeight = lineHeight(m_noteFont);
        for (qsizetype row = 0; row < section.rows.size(); ++row) {
            const qreal height = rowHeight(section, section.rows.at(row), m_cellFont);
            if (y + height + noteHeight > bodyBottom()) {
                return y + drawText(y, QStringLiteral("… und %1 weitere (siehe Fragenanalyse)")
                                           .arg(section.rows.size() - row),
                                    m_noteFont);
            }
            drawRow(y, height, section, section.rows.at(row), false);
            y += height;
        }
        return y + lineHeight(m_smallFont);
    }

    // One row of the measured height at y; the header's underlined.
    void drawRow(qreal y, qreal height, const TableSection &section, const QStringList &cells, bool header)
    {
        const QList<qreal> widths = columnWidths(section);
        m_painter.setFont(header ? m_headerFont : m_cellFont);
        qreal x = 0;
        for (qsizetype column = 0; column < cells.size(); ++column) {
            QTextOption option = m_wrap;
            option.setAlignment((section.leftAligned.at(column) ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignTop);
            m_painter.drawText(QRectF(x, y + RowPadding, widths.at(column) - CellGap, height - 2 * RowPadding),
                               cells.at(column), option);
            x += widths.at(column);
        }
        if (header)
            m_painter.drawLine(QPointF(0, y + height), QPointF(m_area.width(), y + height));
    }

    QPdfWriter &m_writer;
    QPainter m_painter;
    QString m_coverage;
    const ReportProgress &m_progress;
    QRect m_area;
    QFont m_smallFont, m_headingFont, m_noteFont, m_cellFont, m_headerFont;
    QTextOption m_wrap;
    std::vector<std::vector<PageRows>> m_pages;
    std::vector<std::vector<qreal>> m_rowHeights;
    QHash<const TableSection *, QList<qreal>> m_widths;
    int m_pageCount = 0;
    int m_page = 0;
    int m_workDone = 0;
    int m_totalWork = 0;
};

} // namespace

QPicture chapterChartPicture(const ChapterSpread &spread)
{
    ChapterChart view;
    view.setSpread(spread);
    return reportChartPicture(view);
}

QPicture totalHistogramPicture(const ChapterSpread &spread)
{
    TotalHistogram view;
    view.setSpread(spread);
    return reportChartPicture(view, ReportHistogramSize);
}

bool writeClassReport(const QString &path, const ClassReportInput &input, const ReportProgress &progress)
{
    const TableSection participants = participantSection(input.results, input.folder);
    const TableSection items = itemSection(input.results);
    const TableSection unusable = unusableSection(input.results);
    const TableSection chapters = chapterSection(input.results);
    const TableSection flagged = flaggedSection(input.results);
    const TableSection glossary = glossarySection(input.comparison != nullptr);
    const TableSection groups = groupSection(input.results);
    std::vector<const TableSection *> tables{&participants, &items, &glossary};
    if (hasSubfolderGroups(input.results.groups()))
        tables.insert(tables.begin(), &groups);
    // The comparison's page follows the summary, its question lists that page.
    std::optional<ComparisonPages> comparison;
    if (input.comparison) {
        comparison = comparisonPages(input.results, *input.comparison);
        tables.insert(tables.begin(), {&comparison->risen, &comparison->fallen});
    }
    if (!unusable.rows.isEmpty())
        tables.push_back(&unusable);

    return PdfPages::save(path, QStringLiteral("Quorvel Kursauswertung"), [&](QPdfWriter &writer) {
        // Every page names the filter, where one selects the files.
        QString note = coverageText(input.results, input.state);
        if (!input.results.filter().isEmpty())
            note += QStringLiteral(" – ") + input.results.filter().description();
        ReportPainter report(writer, note, progress);
        if (!report.isActive() || !report.layOut(tables, comparison ? 2 : 1))
            return false;
        report.summary(QStringLiteral("Zusammenfassung: %1").arg(folderName(input.folder)), chapters, input.chart,
                       input.histogram, flagged);
        if (comparison)
            report.comparison(*comparison, input.comparison->chart);
        for (std::size_t index = 0; index < tables.size(); ++index)
            if (!report.table(index, *tables[index]))
                return false;
        return report.finish();
    });
}
