#pragma once

#include <QObject>
#include <QString>

// The named widget of a window; a window that lacks it ends the run with its name.
template <typename T> T *requireChild(const QObject *parent, const QString &name)
{
    T *child = parent->findChild<T *>(name);
    if (!child)
        qFatal("%s has no %s", qPrintable(parent->objectName()), qPrintable(name));
    return child;
}
