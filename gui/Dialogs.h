#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Every modal question, message and file dialog of both programs goes through here.
// Tests queue answers with DialogScript; a call with a queued answer takes it instead
// of showing anything, a call without one shows the real dialog.
namespace Dialogs {

enum class Answer { Yes, No, Cancel };

// "Bestätigung" with a question icon and "&Ja" as default button. With cancel the
// buttons are "&Ja", "&Nein", "Abbrechen" and Escape means Abbrechen; without, "&Ja" and
// "&Nein" and Escape means Nein.
Answer confirm(QWidget *parent, const QString &text, bool withCancel);

// A plain message titled with the application title and one "OK" button.
void message(QWidget *parent, const QString &text);

// The same with an error icon, for failures the program reports as errors.
void error(QWidget *parent, const QString &text);

// Qt's own (non-native) dialogs; an empty result means the participant cancelled.
// The open dialog accepts only an existing file; the save dialog appends the default
// suffix to a name typed without one and asks before replacing a file.
QString openFileName(QWidget *parent, const QString &proposedName);
QString saveFileName(QWidget *parent, const QString &proposedName, const QString &defaultSuffix);

// Qt's own folder dialog, showing folders only; an empty result means cancelled.
QString existingDirectory(QWidget *parent, const QString &startFolder);

} // namespace Dialogs

// The scripting side of the seam, for tests.
namespace DialogScript {

void answerNext(Dialogs::Answer answer);
void acknowledgeNext();                        // the next message or error box
void chooseNextFile(const QString &fileName); // empty: the dialog is cancelled
void chooseNextFolder(const QString &folder);  // empty: the dialog is cancelled
bool isEmpty();                                // every queued answer was taken
void reset();

// While strict, a dialog without a queued answer aborts the test instead of showing.
void setStrict(bool enabled);

// Texts of every confirm, message and error box shown or answered, in order;
// error boxes are prefixed "error: ".
QStringList shownTexts();

} // namespace DialogScript
