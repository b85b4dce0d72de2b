#include "ClassReport.h"

#include "FileSaving.h"
#include "Branding.h"
#include "ChapterChart.h"
#include "ClassColumns.h"
#include "ClassResults.h"
#include "FileNameOrder.h"
#include "ItemRanking.h"
#include "QuestionCatalogue.h"

#include <QBuffer>
#include <QDir>
#include <QGraphicsScene>
#include <QPainter>
#include <QPdfWriter>

namespace {

constexpr int Resolution = 150; // dots per inch of the page's coordinates

// A table that runs over as many pages as it needs, its header repeated on each.
struct TableSection {
    QString heading;
    QStringList header;
    QList<QStringList> rows;
    QList<int> widths;        // relative column widths
    QList<bool> leftAligned;  // names to the left, figures to the right
};

template <typename Row>
TableSection sectionOf(const QString &heading, const ExportColumns<Row> &columns)
{
    TableSection section;
    section.heading = heading;
    section.header = columnTitles(columns);
    for (const ExportColumn<Row> &column : columns) {
        section.widths.append(column.width);
        section.leftAligned.append(column.kind == ColumnKind::Text);
    }
    return section;
}

// A row as the window shows it, "–" in the cells that hold nothing.
template <typename Row>
void addRow(TableSection &section, const ExportColumns<Row> &columns, const Row &row)
{
    QStringList cells;
    for (const ExportColumn<Row> &column : columns) {
        const QString shown = column.shown(row);
        cells.append(shown.isEmpty() ? QStringLiteral("–") : shown);
    }
    section.rows.append(cells);
}

class ReportPainter
{
public:
    ReportPainter(QPdfWriter &writer, int pageCount)
        : m_writer(writer), m_painter(&writer), m_pageCount(pageCount)
    {
        m_area = QRect(QPoint(0, 0), writer.pageLayout().paintRectPixels(Resolution).size());
    }

    bool isActive() const { return m_painter.isActive(); }
    bool finish() { return m_painter.end(); }

    static int rowsPerPage() { return 52; }

    void table(const TableSection &section)
    {
        const qsizetype pages = qMax<qsizetype>(1, (section.rows.size() + rowsPerPage() - 1) / rowsPerPage());
        for (qsizetype page = 0; page < pages; ++page) {
            int y = startPage(section.heading);
            y = tableRow(y, section, section.header, true);
            const qsizetype first = page * rowsPerPage();
            for (qsizetype row = first; row < qMin(section.rows.size(), first + rowsPerPage()); ++row)
                y = tableRow(y, section, section.rows.at(row), false);
        }
    }

    void chart(const QString &heading, const ClassResults &results)
    {
        const int top = startPage(heading);
        ChapterChart view;
        view.setSpread(results.spread());
        // Drawn from the view's scene at a fixed size, without showing the view.
        const QSizeF size(1000, 650);
        view.chart()->resize(size);
        view.scene()->setSceneRect(QRectF(QPointF(0, 0), size));
        const QRectF target(0, top, m_area.width(), m_area.width() * size.height() / size.width());
        view.scene()->render(&m_painter, target, QRectF(QPointF(0, 0), size));
    }

private:
    int startPage(const QString &heading)
    {
        if (m_page > 0)
            m_writer.newPage();
        ++m_page;
        m_painter.setPen(Qt::black);
        m_painter.setFont(QFont(QStringLiteral("Arial"), 8));
        m_painter.drawText(m_area, Qt::AlignHCenter | Qt::AlignBottom,
                           QStringLiteral("Seite %1 von %2").arg(m_page).arg(m_pageCount));
        m_painter.drawText(m_area, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Quorvel Kursauswertung"));

        m_painter.setFont(QFont(QStringLiteral("Arial"), 14, QFont::Bold));
        const int top = lineHeight() * 2;
        const QRect headingRect(0, top, m_area.width(), lineHeight() * 3);
        m_painter.drawText(headingRect, Qt::AlignLeft | Qt::AlignVCenter, heading);
        return headingRect.bottom() + lineHeight();
    }

    int lineHeight() const { return Resolution / 5; } // 5 lines an inch

    int tableRow(int y, const TableSection &section, const QStringList &fields, bool bold)
    {
        QFont font(QStringLiteral("Arial"), 8, bold ? QFont::Bold : QFont::Normal);
        m_painter.setFont(font);
        int units = 0;
        for (int width : section.widths)
            units += width;
        int x = 0;
        for (qsizetype column = 0; column < fields.size(); ++column) {
            const int width = m_area.width() * section.widths.at(column) / units;
            const QRect cell(x, y, width - 8, lineHeight());
            const Qt::Alignment alignment = section.leftAligned.at(column) ? Qt::AlignLeft : Qt::AlignRight;
            const QString text =
                m_painter.fontMetrics().elidedText(fields.at(column), Qt::ElideMiddle, cell.width());
            m_painter.drawText(cell, alignment | Qt::AlignVCenter, text);
            x += width;
        }
        if (bold)
            m_painter.drawLine(0, y + lineHeight(), m_area.width(), y + lineHeight());
        return y + lineHeight();
    }

    QPdfWriter &m_writer;
    QPainter m_painter;
    int m_pageCount;
    int m_page = 0;
    QRect m_area;
};

TableSection participantSection(const ClassResults &results, const QString &folder)
{
    const auto &columns = ClassColumns::participants();
    TableSection section =
        sectionOf(QStringLiteral("Teilnehmer in %1").arg(QDir::toNativeSeparators(folder)), columns);
    for (const ParticipantResult *result : participantsByFile(results))
        addRow(section, columns, *result);
    return section;
}

TableSection itemSection(const ClassResults &results)
{
    const auto &columns = ClassColumns::questions();
    TableSection section = sectionOf(QStringLiteral("Fragenanalyse (schwerste Fragen zuerst)"), columns);
    for (const QuestionStatistics &question : questionsHardestFirst(results))
        addRow(section, columns, question);
    return section;
}

TableSection unusableSection(const ClassResults &results)
{
    const auto &columns = ClassColumns::unusable();
    TableSection section = sectionOf(QStringLiteral("Nicht auswertbare Dateien"), columns);
    QStringList files = results.unusable().keys();
    std::sort(files.begin(), files.end(), fileNameLess);
    for (const QString &file : files)
        addRow(section, columns, UnusableFile{file, results.unusable().value(file)});
    return section;
}

int pagesOf(const TableSection &section)
{
    return int(qMax<qsizetype>(1, (section.rows.size() + ReportPainter::rowsPerPage() - 1) /
                                      ReportPainter::rowsPerPage()));
}

} // namespace

bool writeClassReport(const QString &path, const ClassResults &results, const QString &folder)
{
    const TableSection participants = participantSection(results, folder);
    const TableSection items = itemSection(results);
    const TableSection unusable = unusableSection(results);
    const bool withUnusable = !unusable.rows.isEmpty();
    const int pageCount = pagesOf(participants) + 1 + pagesOf(items) + (withUnusable ? pagesOf(unusable) : 0);

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(QStringLiteral("Quorvel Kursauswertung"));
        writer.setCreator(Branding::applicationTitle());
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        writer.setResolution(Resolution);

        ReportPainter report(writer, pageCount);
        if (!report.isActive())
            return false;
        report.table(participants);
        report.chart(QStringLiteral("Kapitel im Überblick"), results);
        report.table(items);
        if (withUnusable)
            report.table(unusable);
        if (!report.finish())
            return false;
    }
    return FileSaving::save(path, buffer.data());
}
