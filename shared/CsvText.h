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
QByteArray line(const QStringList &fields);           // one line with its CR LF, UTF-8
QByteArray document(const QList<QStringList> &lines); // the byte-order mark, then the lines

} // namespace CsvText
