#include "Benchmarks.h"

#include "BareJpeg.h"
#include "BenchFixture.h"
#include "JpegCodec.h"
#include "MonotonicClock.h"
#include "Samples.h"
#include "Snapshot.h"
#include "TableRow.h"

#include <QWidget>

namespace {

// As the result window takes it: the bottom 100 rows (buttons and footer) left off, quality 90.
constexpr quint16 RowsLeftOff = 100;
constexpr int Quality = 90;

} // namespace

void runSnapshotBenchmarks(QWidget *resultWindow, const BenchFixture &fixture, int runs)
{
    QImage bitmap;
    const Samples capture = Samples::collect(
        runs, [&] { return timedNs([&] { CaptureForegroundWindow(bitmap, RowsLeftOff, resultWindow); }); });
    const Samples encode = Samples::collect(runs, [&] {
        return timedNs([&] {
            if (JpegCodec::encode(bitmap, Quality).isEmpty())
                qFatal("the snapshot cannot be encoded");
        });
    });
    const QImage pixels = bitmap.convertToFormat(QImage::Format_RGB888);
    const Samples floor = Samples::collect(runs, [&] { return timedNs([&] { BareJpeg::encode(pixels, Quality); }); });
    const QString pictureName = fixture.path(QStringLiteral("Quorvel.jpg"));
    const Samples whole = Samples::collect(runs, [&] {
        return timedNs([&] {
            CaptureForegroundWindow(bitmap, RowsLeftOff, resultWindow);
            if (!writeSnapshotPicture(bitmap, pictureName))
                qFatal("the snapshot cannot be written");
        });
    });

    const std::string size = std::to_string(bitmap.width()) + " × " + std::to_string(bitmap.height());
    TableRow::againstBaseline("Evaluation: snapshot (" + size + ": capture, encode, write the file)",
                              whole.medianMs(), floor.medianMs(), 1.3, "libjpeg alone")
        .print();
    TableRow::forInformation("— of which: capture the window from the screen", capture.medianMs(), "part").print();
    TableRow::forInformation("— of which: encode (24-bit conversion and libjpeg)", encode.medianMs(), "part")
        .print();
    TableRow::forInformation("libjpeg alone: encode the same pixels (quality 90, float DCT)", floor.medianMs(),
                             "floor")
        .print();
}
