#pragma once

#include <QChartView>

class ChapterSpread;
class QBarSet;
class QValueAxis;

// How many participants reached which Gesamt percentage, in bars of ten points (the last
// with 100 in it), over those who confirmed all six chapters.
class TotalHistogram : public QChartView
{
    Q_OBJECT

public:
    explicit TotalHistogram(QWidget *parent = nullptr);

    void setSpread(const ChapterSpread &spread);

    QBarSet *bars() const { return m_bars; }

private:
    QBarSet *m_bars;
    QValueAxis *m_counts;
};
