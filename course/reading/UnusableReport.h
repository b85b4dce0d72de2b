#pragma once

#include "ClassReading.h"

// The line that names an unusable file on standard error: "Datei: Grund".
inline QString unusableLine(const UnusableFile &file)
{
    return QStringLiteral("QuorvelKurs: %1: %2").arg(file.file, file.reason);
}
