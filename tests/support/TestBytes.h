#pragma once

#include "AnswerRecord.h"

#include <QByteArray>
#include <QStringList>

// The bytes tests expect on disk.
namespace TestBytes {

// The record as the answer file holds it.
QByteArray ofRecord(const TAnswerRecord &record);

// The lines as the detail report holds them: Windows-1252, each ended by CR LF.
QByteArray ofReportLines(const QStringList &lines);

} // namespace TestBytes
