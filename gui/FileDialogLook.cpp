#include "FileDialogLook.h"

#include "WindowGeometry.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QScreen>
#include <QTreeView>

namespace {

enum Column { Name, Size, Type, Date };

// Room for a long file name beside size, type and date, and for the folder list.
constexpr QSize DialogSize(820, 500);

// The file model writes sizes and dates in the system's locale, which may not be German;
// this writes them in the program's own.
class GermanSizesAndDates : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (role != Qt::DisplayRole || !files || (index.column() != Size && index.column() != Date))
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        const QLocale locale;
        if (index.column() == Date)
            return locale.toString(files->lastModified(source), QLocale::ShortFormat);
        if (files->isDir(source))
            return QString();
        // Qt's German texts leave the plain byte count in English.
        const qint64 bytes = files->size(source);
        return bytes < 1024 ? QStringLiteral("%1 Bytes").arg(locale.toString(bytes))
                            : locale.formattedDataSize(bytes);
    }
};

} // namespace

namespace FileDialogLook {

void apply(QFileDialog &dialog)
{
    dialog.setProxyModel(new GermanSizesAndDates(&dialog));

    QSize size = DialogSize;
    if (const QScreen *screen = dialog.screen() ? dialog.screen() : QGuiApplication::primaryScreen())
        size =
            WindowGeometry::fittedClientSize(size, WindowGeometry::ClassicFrame, screen->availableGeometry());
    dialog.resize(size);

    // The name takes the room the other columns leave; they are always as wide as their texts.
    if (auto *view = dialog.findChild<QTreeView *>(QStringLiteral("treeView"))) {
        QHeaderView *header = view->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(Name, QHeaderView::Stretch);
        for (const int column : {Size, Type, Date})
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
}

} // namespace FileDialogLook
