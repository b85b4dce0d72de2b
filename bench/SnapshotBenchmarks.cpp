#include "Benchmarks.h"

#include "BareJpeg.h"
#include "BenchFixture.h"
#include "JpegCodec.h"
#include "MonotonicClock.h"
#include "Samples.h"
#include "Snapshot.h"
#include "TableRow.h"

#include <QWidget>

#include <cstdio>

namespace {

// As the result window takes it: the bottom 100 rows (buttons and footer) left off, quality 90.
constexpr quint16 RowsLeftOff = 100;
constexpr int Quality = 90;

} // namespace

void runSnapshotBenchmarks(QWidget *resultWindow, const BenchFixture &fixture, int runs)
{
    QImage bitmap;
    const auto capture = [&] { CaptureForegroundWindow(bitmap, RowsLeftOff, resultWindow); };
    const auto encode = [&] {
        if (JpegCodec::encode(bitmap, Quality).isEmpty())
            qFatal("the snapshot cannot be encoded");
    };
    const Samples captured = Samples::collect(runs, [&] { return timedNs(capture); });
    const Samples encoded = Samples::collect(runs, [&] { return timedNs(encode); });
    const Samples snapshot = Samples::collect(runs, [&] {
        return timedNs([&] {
            capture();
            encode();
        });
    });
    const QImage pixels = bitmap.convertToFormat(QImage::Format_RGB888);
    const Samples floor =
        Samples::collect(runs, [&] { return timedNs([&] { BareJpeg::encode(pixels, Quality); }); });
    const QString pictureName = fixture.path(QStringLiteral("Quorvel.jpg"));
    const Samples saved = Samples::collect(runs, [&] {
        return timedNs([&] {
            capture();
            if (!writeSnapshotPicture(bitmap, pictureName))
                qFatal("the snapshot cannot be written");
        });
    });

    const std::string size = std::to_string(bitmap.width()) + " × " + std::to_string(bitmap.height());
    const auto ofFloor = [&](const Samples &part) {
        char ratio[32];
        std::snprintf(ratio, sizeof ratio, "part; %.2f × libjpeg alone", part.medianMs() / floor.medianMs());
        return std::string(ratio);
    };
    TableRow::againstBaseline("Evaluation: snapshot " + size + ", capture and encode", snapshot.medianMs(),
                              floor.medianMs(), 1.3, "libjpeg alone")
        .print();
    TableRow::forInformation("— of which: read the window from the screen", captured.medianMs(),
                             ofFloor(captured))
        .print();
    TableRow::forInformation("— of which: encode (JpegCodec)", encoded.medianMs(), ofFloor(encoded)).print();
    TableRow::forInformation("libjpeg alone: encode the same pixels (quality 90, float DCT)",
                             floor.medianMs(), "floor")
        .print();
    TableRow::withinFrame("Evaluation: save the snapshot (capture, encode, write Quorvel.jpg)",
                          saved.medianMs())
        .print();
}
