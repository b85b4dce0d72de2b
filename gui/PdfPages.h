#pragma once

#include <QString>

#include <functional>

class QPdfWriter;

// The programs' PDF reports: A4 pages with 15 mm margins.
namespace PdfPages {

inline constexpr int Resolution = 150; // dots per inch of the page's coordinates

// Lets `draw` paint the document in memory, then saves it with FileSaving::save, so a
// failure leaves no cut-off file. False when `draw` fails or the file cannot be written.
bool save(const QString &path, const QString &title, const std::function<bool(QPdfWriter &writer)> &draw);

} // namespace PdfPages
