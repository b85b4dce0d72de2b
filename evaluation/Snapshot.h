#pragma once

#include <QImage>
#include <QString>

class QWidget;

// Fills the bitmap with what the screen shows of the foreground window, frame and title
// bar included: as wide as the window and rowsLeftOff rows less high (at least one row),
// in device pixels. The foreground window is the application's active window, or
// `fallbackWindow` when none is active. Where the platform cannot read the screen, the
// window renders itself into the same rectangle instead, so there is always a picture.
void CaptureForegroundWindow(QImage &bitmap, quint16 rowsLeftOff, QWidget *fallbackWindow);

// Writes the bitmap as the JPEG file, replacing an existing file's content the way
// FileSaving::save does, so a failure leaves no half-written picture. Returns false if the
// picture cannot be encoded or the file cannot be written.
bool writeSnapshotPicture(const QImage &bitmap, const QString &fileName);
