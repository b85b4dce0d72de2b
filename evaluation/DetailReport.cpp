#include "DetailReport.h"

#include "ReportLines.h"

#include <QFile>

#include <cerrno>

namespace {

int lastError()
{
    return errno != 0 ? errno : EIO;
}

} // namespace

DetailReport::~DetailReport()
{
    close();
}

int DetailReport::open(const QString &fileName)
{
    close();
    errno = 0;
    m_file = std::fopen(QFile::encodeName(fileName).constData(), "wb");
    if (!m_file)
        return lastError();
    std::setvbuf(m_file, nullptr, _IONBF, 0);
    return 0;
}

int DetailReport::writeLine(const QString &line)
{
    if (!m_file)
        return EBADF;
    const QByteArray bytes = reportLineBytes(line);
    errno = 0;
    if (std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), m_file) != std::size_t(bytes.size())) {
        const int error = lastError();
        std::clearerr(m_file);
        return error;
    }
    return 0;
}

int DetailReport::close()
{
    if (!m_file)
        return 0;
    errno = 0;
    const int result = std::fclose(m_file);
    m_file = nullptr;
    return result == 0 ? 0 : lastError();
}
