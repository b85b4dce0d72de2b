#pragma once

#include "ChapterSpread.h"

#include <QChartView>
#include <QString>

#include <array>
#include <vector>

class QBarCategoryAxis;
class QValueAxis;

// The class per chapter as a box plot of the percentages of those who confirmed it, each
// chapter's label with the number of them underneath. The groups of a class (its
// subfolders) can stand side by side instead, a box each, named in the legend; of many
// groups only the largest, which the title says. Drawn anew only when what it shows
// changed. Also drawn into the PDF report.
class ChapterChart : public QChartView
{
    Q_OBJECT

public:
    explicit ChapterChart(QWidget *parent = nullptr);

    void setSpread(const ChapterSpread &spread); // the class as one
    void setGroups(const NamedSpreads &groups);  // side by side, in their order

    // The most groups drawn side by side; boxes narrower than this would say little.
    static constexpr int MostGroups = 12;

    QStringList categories() const; // the labels under the boxes

    // The fill of the index-th of count boxes side by side: the class's blue first, the
    // others spread around the colour wheel at its saturation and brightness.
    static QColor boxColour(int index, int count);

private:
    // A box's name and its figures per chapter.
    struct Drawn {
        QString name;
        std::array<BoxFigures, TAnswerRecord::ChapterCount> chapters;

        friend bool operator==(const Drawn &, const Drawn &) = default;
    };
    void draw(const std::vector<Drawn> &boxes, bool named, int groupCount);
    static Drawn drawn(const QString &name, const ChapterSpread &spread);
    void fitLabels(); // as large as the plot's width lets every label be drawn whole

    QBarCategoryAxis *m_categories;
    QValueAxis *m_values;
    std::vector<Drawn> m_drawn;
    bool m_named = true;
    int m_groupCount = -1;
};
