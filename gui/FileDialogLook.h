#pragma once

class QFileDialog;

// Qt's own file dialog as the programs show it: large enough that the detail view shows
// name, size, type and date whole, with sizes and dates written the German way whatever
// the system's language.
namespace FileDialogLook {

// Call once the dialog's options are set and before it is shown.
void apply(QFileDialog &dialog);

} // namespace FileDialogLook
