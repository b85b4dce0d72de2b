#pragma once

#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QPixmap>
#include <QRect>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QDialog;
class QWidget;

// What Qt itself needs to open a window: the same controls as a real window, with the same
// texts, fonts, colours, pictures, ticks, sizes, scroll area and focus, in a bare QDialog, so nothing of the
// program's own code runs when it is built and shown.
class WindowFloor
{
public:
    // Copies the controls of a shown window.
    explicit WindowFloor(const QWidget *window);

    // A new bare dialog with those controls, owned by the caller.
    std::unique_ptr<QDialog> build(QWidget *parent, const QString &objectName) const;

private:
    enum class Kind { Container, ScrollArea, Label, CheckBox, Button };

    struct Control {
        Kind kind = Kind::Container;
        int parent = -1; // index of the control it lies in; -1: the dialog
        QRect geometry;
        QString text;
        bool wordWrap = false;
        Qt::TextFormat textFormat = Qt::AutoText;
        Qt::Alignment alignment;
        Qt::ScrollBarPolicy verticalBar = Qt::ScrollBarAsNeeded;
        bool checked = false;
        // Only what the real control sets itself; the rest it inherits, as there.
        std::optional<QFont> font;
        std::optional<QPalette> palette;
        bool fillsBackground = false;
        QPixmap pixmap;
        QIcon icon;
        QSize iconSize;
    };

    void copyChildren(const QWidget *widget, int index);

    QString m_title;
    QSize m_size;
    bool m_fixedSize = false;
    bool m_scrollAreaInLayout = false;
    Control m_window;                       // the dialog's own font, palette and background
    int m_focus = -1;                       // index of the control with the keyboard focus
    const QWidget *m_focusSource = nullptr; // only while copying
    std::vector<Control> m_controls;
};
