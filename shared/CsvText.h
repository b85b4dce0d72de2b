#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// CSV as German spreadsheets open it without an import dialog: UTF-8 with a byte-order
// mark, fields separated by ';', every line ended by CR LF. A field that holds ';', '"',
// CR or LF is put in double quotes, with each '"' inside doubled.
namespace CsvText {

QString field(const QString &text);
// A name that a spreadsheet would run as a formula (it begins with '=', '+', '-', '@', or a
// tab or carriage return that an import may trim off before one) gets a leading apostrophe,
// so it is shown as text. The apostrophe stays visible, which tells the reader the cell was
// changed, and unlike a leading tab no import trims it away.
QString asText(const QString &text);
QByteArray line(const QStringList &fields);           // one line with its CR LF, UTF-8
QByteArray document(const QList<QStringList> &lines); // the byte-order mark, then the lines

} // namespace CsvText
