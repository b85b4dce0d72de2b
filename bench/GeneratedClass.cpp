#include "GeneratedClass.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

#include <random>

namespace GeneratedClass {

QString file(const QString &folder, int i)
{
    return QStringLiteral("%1/gruppe-%2/teilnehmer-%3.dat")
        .arg(folder)
        .arg(i / 100, 4, 10, QLatin1Char('0'))
        .arg(i, 6, 10, QLatin1Char('0'));
}

std::vector<std::string> paths(const QString &folder, int files)
{
    std::vector<std::string> paths;
    paths.reserve(std::size_t(files));
    for (int i = 0; i < files; ++i)
        paths.push_back(QFile::encodeName(file(folder, i)).toStdString());
    return paths;
}

std::vector<std::string> write(const QString &folder, int files, unsigned seed)
{
    std::mt19937 random(seed); // NOLINT(bugprone-random-generator-seed): the same class every run
    char record[395];
    for (int i = 0; i < files; ++i) {
        const QString path = file(folder, i);
        if (i % 100 == 0 && !QDir().mkpath(QFileInfo(path).path()))
            qFatal("cannot create %s", qPrintable(QFileInfo(path).path()));
        for (char &byte : record)
            byte = char(random() % 2);
        for (int flag = 389; flag < 395; ++flag)
            record[flag] = char(random() % 4 != 0);
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(record, sizeof record) != qint64(sizeof record))
            qFatal("cannot write %s", qPrintable(path));
    }
    return paths(folder, files);
}

void bareLoop(const std::vector<std::string> &paths)
{
    char buffer[395];
    for (const std::string &path : paths) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0 || ::read(fd, buffer, sizeof buffer) != ssize_t(sizeof buffer))
            qFatal("cannot read %s", path.c_str());
        ::close(fd);
    }
}

} // namespace GeneratedClass
