#include "Dialogs.h"

#include "Branding.h"
#include "FileDialogLook.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include <deque>
#include <optional>
#include <variant>

namespace {

struct Acknowledge {};
struct FileChoice {
    QString fileName;
};
struct FolderChoice {
    QString folder;
};
using ScriptedStep = std::variant<Dialogs::Answer, Acknowledge, FileChoice, FolderChoice>;

std::deque<ScriptedStep> &script()
{
    static std::deque<ScriptedStep> steps;
    return steps;
}

QStringList &log()
{
    static QStringList texts;
    return texts;
}

bool &strict()
{
    static bool value = false;
    return value;
}

template <typename Step>
std::optional<Step> takeScripted()
{
    if (script().empty()) {
        if (strict())
            qFatal("DialogScript: a dialog was shown that the test did not expect (last text: %s)",
                   qPrintable(log().isEmpty() ? QString() : log().constLast()));
        return std::nullopt;
    }
    const auto *step = std::get_if<Step>(&script().front());
    // Showing the real dialog instead would leave an unattended test waiting for a click.
    if (!step)
        qFatal("DialogScript: the queued answer does not fit the dialog shown (last text: %s)",
               qPrintable(log().isEmpty() ? QString() : log().constLast()));
    Step taken = *step;
    script().pop_front();
    return taken;
}

void showPlainBox(QWidget *parent, QMessageBox::Icon icon, const QString &text)
{
    if (takeScripted<Acknowledge>())
        return;
    QMessageBox box(icon, Branding::applicationTitle(), text, QMessageBox::Ok, parent);
    box.exec();
}

QFileDialog::Options dialogOptions()
{
    // Qt's own dialog reads German on every desktop and is the same everywhere.
    return QFileDialog::DontUseNativeDialog;
}

} // namespace

namespace Dialogs {

Answer confirm(QWidget *parent, const QString &text, bool withCancel)
{
    log().append(text);
    if (const auto answer = takeScripted<Answer>())
        return *answer;

    QMessageBox box(QMessageBox::Question, QStringLiteral("Bestätigung"), text,
                    withCancel ? QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel
                               : QMessageBox::Yes | QMessageBox::No,
                    parent);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(withCancel ? QMessageBox::Cancel : QMessageBox::No);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return withCancel ? Answer::Cancel : Answer::No;
    }
}

void message(QWidget *parent, const QString &text)
{
    log().append(text);
    showPlainBox(parent, QMessageBox::NoIcon, text);
}

void error(QWidget *parent, const QString &text)
{
    log().append(QStringLiteral("error: ") + text);
    showPlainBox(parent, QMessageBox::Critical, text);
}

QString openFileName(QWidget *parent, const QString &proposedName)
{
    if (const auto choice = takeScripted<FileChoice>())
        return choice->fileName;

    QFileDialog dialog(parent);
    dialog.setOptions(dialogOptions());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.selectFile(proposedName);
    FileDialogLook::apply(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString saveFileName(QWidget *parent, const QString &proposedName, const QString &defaultSuffix)
{
    if (const auto choice = takeScripted<FileChoice>())
        return choice->fileName;

    QFileDialog dialog(parent);
    dialog.setOptions(dialogOptions());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(defaultSuffix);
    dialog.selectFile(proposedName);
    FileDialogLook::apply(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString existingDirectory(QWidget *parent, const QString &startFolder)
{
    if (const auto choice = takeScripted<FolderChoice>())
        return choice->folder;

    QFileDialog dialog(parent);
    dialog.setOptions(dialogOptions() | QFileDialog::ShowDirsOnly);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setDirectory(startFolder);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace Dialogs

namespace DialogScript {

void answerNext(Dialogs::Answer answer)
{
    script().push_back(answer);
}

void acknowledgeNext()
{
    script().push_back(Acknowledge{});
}

void chooseNextFile(const QString &fileName)
{
    script().push_back(FileChoice{fileName});
}

void chooseNextFolder(const QString &folder)
{
    script().push_back(FolderChoice{folder});
}

bool isEmpty()
{
    return script().empty();
}

void reset()
{
    script().clear();
    log().clear();
}

void setStrict(bool enabled)
{
    strict() = enabled;
}

QStringList shownTexts()
{
    return log();
}

} // namespace DialogScript
