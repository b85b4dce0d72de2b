#pragma once

class QApplication;
class QCoreApplication;

namespace ApplicationSetup {

// Before QApplication exists: on a desktop platform without a display, prints one
// clear line and returns false instead of letting Qt abort.
bool displayAvailable(const char *programName);

// German everywhere, whatever the system locale: Qt's own German texts for standard
// buttons and dialogs, German number formats, and the fonts the windows are laid out for;
// a visible keyboard focus and Enter on buttons in every window.
void configure(QApplication &app);

// The part of it that a program without windows needs: German locale and Qt's German texts.
void configureLanguage(QCoreApplication &app);

} // namespace ApplicationSetup
