#include "RecoveryCopy.h"

#include <QCryptographicHash>
#include <QtEndian>

#include <cstring>

namespace {

const QByteArray Marker = QByteArrayLiteral("QUORVEL-RECOVERY-1\n");
constexpr auto Checksum = QCryptographicHash::Sha256;

void appendNumber(QByteArray &bytes, qint64 value)
{
    char buffer[sizeof value];
    qToLittleEndian(value, buffer);
    bytes.append(buffer, sizeof buffer);
}

qint64 numberAt(const QByteArray &bytes, qsizetype offset)
{
    return qFromLittleEndian<qint64>(bytes.constData() + offset);
}

} // namespace

// Layout: marker, time kept (ms since the epoch, UTC), name length, name in UTF-8, the 395
// record bytes, and the SHA-256 of everything before it. All numbers 64-bit little-endian.
QByteArray RecoveryCopy::encode() const
{
    const QByteArray name = answerFile.toUtf8();
    QByteArray bytes = Marker;
    appendNumber(bytes, keptAt.toMSecsSinceEpoch());
    appendNumber(bytes, name.size());
    bytes.append(name);
    bytes.append(reinterpret_cast<const char *>(record.data()), TAnswerRecord::Size);
    bytes.append(QCryptographicHash::hash(bytes, Checksum));
    return bytes;
}

std::optional<RecoveryCopy> RecoveryCopy::decode(const QByteArray &bytes)
{
    const qsizetype checksumSize = QCryptographicHash::hashLength(Checksum);
    const qsizetype fixedSize = Marker.size() + 16 + qsizetype(TAnswerRecord::Size) + checksumSize;
    if (bytes.size() < fixedSize || !bytes.startsWith(Marker))
        return std::nullopt;
    const qsizetype body = bytes.size() - checksumSize;
    if (QCryptographicHash::hash(bytes.left(body), Checksum) != bytes.mid(body))
        return std::nullopt;
    const qint64 nameSize = numberAt(bytes, Marker.size() + 8);
    if (nameSize != bytes.size() - fixedSize)
        return std::nullopt;

    RecoveryCopy copy;
    copy.keptAt = QDateTime::fromMSecsSinceEpoch(numberAt(bytes, Marker.size()), Qt::UTC);
    const qsizetype nameAt = Marker.size() + 16;
    copy.answerFile = QString::fromUtf8(bytes.mid(nameAt, qsizetype(nameSize)));
    std::memcpy(copy.record.data(), bytes.constData() + nameAt + nameSize, TAnswerRecord::Size);
    return copy;
}
