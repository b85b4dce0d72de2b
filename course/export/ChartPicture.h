#pragma once

#include <QPicture>
#include <QSizeF>

class QChartView;

// The charts' own coordinates in the report: the box plots', the histogram's.
inline constexpr QSizeF ReportChartSize{1000.0, 650.0};
inline constexpr QSizeF ReportHistogramSize{1000.0, 400.0};

// The view's chart drawn at `size` from its scene, without showing the view.
// Charts are widgets, so this runs on the window's thread; the picture may be drawn on any.
QPicture reportChartPicture(QChartView &view, QSizeF size = ReportChartSize);
