#include "PdfPages.h"

#include "Branding.h"
#include "FileSaving.h"

#include <QBuffer>
#include <QPdfWriter>

namespace PdfPages {

bool save(const QString &path, const QString &title, const std::function<bool(QPdfWriter &writer)> &draw)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setCreator(Branding::applicationTitle());
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        writer.setResolution(Resolution);
        if (!draw(writer))
            return false;
    }
    return FileSaving::save(path, buffer.data());
}

} // namespace PdfPages
