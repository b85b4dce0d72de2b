#pragma once

#include <QPoint>

class QLabel;
class QWidget;

// Looks every quiz window shares.
namespace WindowParts {

// White background, buttons in the window font.
void setWindowLook(QWidget *window);

// The publisher's notice along the bottom edge.
QLabel *addFooter(QWidget *parent, const QPoint &topLeft, const QString &objectName);

} // namespace WindowParts
