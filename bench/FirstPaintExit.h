#pragma once

class QWidget;

// For start-up measurements: once the window's first painting has reached the window
// system, prints the CLOCK_MONOTONIC time in nanoseconds as one line on stdout and ends
// the process at once. Call after the window is created, before it is shown.
void exitAtFirstPaint(QWidget *window);

// The same for the first dialog the program shows over its main window: the first window
// the participant can answer. Call before the main window is shown.
void exitAtFirstDialogPaint(QWidget *mainWindow);
