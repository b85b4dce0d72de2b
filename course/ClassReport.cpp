#include "ClassReport.h"

#include "FileSaving.h"
#include "Branding.h"
#include "ChapterChart.h"
#include "ClassCsv.h"
#include "ClassResults.h"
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
    QList<int> widths; // relative column widths
};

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
            y = tableRow(y, section.header, section.widths, true);
            const qsizetype first = page * rowsPerPage();
            for (qsizetype row = first; row < qMin(section.rows.size(), first + rowsPerPage()); ++row)
                y = tableRow(y, section.rows.at(row), section.widths, false);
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

    int tableRow(int y, const QStringList &fields, const QList<int> &widths, bool bold)
    {
        QFont font(QStringLiteral("Arial"), 8, bold ? QFont::Bold : QFont::Normal);
        m_painter.setFont(font);
        int units = 0;
        for (int width : widths)
            units += width;
        int x = 0;
        for (qsizetype column = 0; column < fields.size(); ++column) {
            const int width = m_area.width() * widths.at(column) / units;
            const QRect cell(x, y, width - 8, lineHeight());
            const Qt::Alignment alignment = column == 0 ? Qt::AlignLeft : Qt::AlignRight;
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
    QList<QStringList> lines = ClassCsv::tableLines(results);
    TableSection section;
    section.heading = QStringLiteral("Teilnehmer in %1").arg(QDir::toNativeSeparators(folder));
    section.header = lines.takeFirst();
    for (QStringList &line : lines)
        for (qsizetype column = 1; column < line.size(); ++column)
            if (line[column].isEmpty())
                line[column] = QStringLiteral("–");
    section.rows = lines;
    section.widths = {8, 2, 2, 2, 2, 2, 2, 3, 2};
    return section;
}

TableSection itemSection(const ClassResults &results)
{
    TableSection section;
    section.heading = QStringLiteral("Fragenanalyse (schwerste Fragen zuerst)");
    section.header = {QStringLiteral("Frage"),
                      QStringLiteral("Teilnehmer"),
                      QStringLiteral("Lösungsquote"),
                      QStringLiteral("Trennschärfe"),
                      QStringLiteral("a"),
                      QStringLiteral("b"),
                      QStringLiteral("c"),
                      QStringLiteral("d")};
    for (const QuestionStatistics &question : questionsHardestFirst(results)) {
        QStringList row{QStringLiteral("Kapitel %1, Frage %2").arg(question.chapter).arg(question.question),
                        QString::number(question.participants), facilityText(question),
                        discriminationText(question)};
        for (int letter = 0; letter < 4; ++letter)
            row.append(shareText(question, letter));
        section.rows.append(row);
    }
    section.widths = {5, 3, 3, 3, 2, 2, 2, 2};
    return section;
}

TableSection unusableSection(const ClassResults &results)
{
    TableSection section;
    section.heading = QStringLiteral("Nicht auswertbare Dateien");
    section.header = {QStringLiteral("Datei"), QStringLiteral("Grund")};
    for (auto it = results.unusable().cbegin(); it != results.unusable().cend(); ++it)
        section.rows.append({it.key(), it.value()});
    section.widths = {3, 1};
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
