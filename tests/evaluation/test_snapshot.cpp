#include "BareJpeg.h"
#include "Dialogs.h"
#include "GuiTestSetup.h"
#include "JpegCodec.h"
#include "ResultWindowRun.h"
#include "TestFiles.h"
#include "TextRules.h"
#include "WindowGeometry.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <csetjmp>
#include <cstdio>
#include <memory>

#include <jpeglib.h>

using Dialogs::Answer;

namespace {

// The example tables of the JPEG standard, in natural order, which libjpeg scales by
// quality: at 90 every entry becomes (entry * 20 + 50) / 100, at least 1.
constexpr int Luminance[64] = {16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
                               14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
                               18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
                               49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
constexpr int Chrominance[64] = {17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99,
                                 24, 26, 56, 99, 99, 99, 99, 99, 47, 66, 99, 99, 99, 99, 99, 99,
                                 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
                                 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};

int atQuality90(int entry)
{
    return qMax(1, (entry * 20 + 50) / 100);
}

// What libjpeg reads from the header of a JPEG file.
struct JpegHeader {
    bool valid = false;
    bool jfif = false;
    bool progressive = false;
    int components = 0;
    J_COLOR_SPACE colourSpace = JCS_UNKNOWN;
    QList<int> tables[2];
};

struct ErrorJump {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

JpegHeader readHeader(const QByteArray &bytes)
{
    JpegHeader header;
    jpeg_decompress_struct info{};
    ErrorJump errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = [](j_common_ptr common) {
        std::longjmp(reinterpret_cast<ErrorJump *>(common->err)->jump, 1);
    };
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return JpegHeader{};
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    header.valid = true;
    header.jfif = info.saw_JFIF_marker;
    header.progressive = info.progressive_mode;
    header.components = info.num_components;
    header.colourSpace = info.jpeg_color_space;
    for (int table = 0; table < 2; ++table) {
        if (const JQUANT_TBL *quant = info.quant_tbl_ptrs[table]) {
            for (const UINT16 value : quant->quantval)
                header.tables[table].append(int(value));
        }
    }
    jpeg_destroy_decompress(&info);
    return header;
}

// Mean difference per colour channel where both pictures overlap.
double meanDifference(const QImage &a, const QImage &b)
{
    const QImage left = a.convertToFormat(QImage::Format_RGB888);
    const QImage right = b.convertToFormat(QImage::Format_RGB888);
    const int width = qMin(left.width(), right.width());
    const int height = qMin(left.height(), right.height());
    qint64 sum = 0;
    for (int y = 0; y < height; ++y) {
        const uchar *p = left.constScanLine(y);
        const uchar *q = right.constScanLine(y);
        for (int x = 0; x < 3 * width; ++x)
            sum += qAbs(int(p[x]) - int(q[x]));
    }
    return double(sum) / (3.0 * width * height);
}

} // namespace

// Runs twice: on the offscreen platform without its made-up frame margins, which hands out
// the window's pixels from its screen, and on the minimal platform, which cannot read its
// screen. On both a window's frame rectangle is the window's own.
class TestSnapshot : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { GuiTestSetup::configure(); }

    void init()
    {
        DialogScript::reset();
        DialogScript::setStrict(true);
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_answerFile = m_dir->filePath(QStringLiteral("Quorvel.dat"));
        m_picture = m_dir->filePath(QStringLiteral("Quorvel.jpg"));
        ResultWindowRun::writeRecord(m_answerFile, ResultWindowRun::sampleRecord());
    }

    void pictureOfTheWindow_data()
    {
        QTest::addColumn<QSize>("windowSize");
        QTest::addColumn<QSize>("pictureSize");
        QTest::newRow("designed size") << QSize() << QSize(); // as large as the screen lets it be
        QTest::newRow("enlarged") << QSize(1000, 800) << QSize(1000, 700);
        QTest::newRow("no more than 100 rows high") << QSize(400, 100) << QSize(400, 1);
    }

    void pictureOfTheWindow()
    {
        QFETCH(QSize, windowSize);
        QFETCH(QSize, pictureSize);
        TestFiles::writeBytes(m_picture, "an older picture");

        ResultWindowRun run;
        run.start(m_answerFile, Answer::Yes);
        if (windowSize.isValid()) {
            run.window.resize(windowSize);
        } else {
            // The minimal platform's screen of 800 x 600 is too small for the designed size.
            windowSize = WindowGeometry::fittedClientSize(QSize(800, 592), WindowGeometry::ClassicFrame,
                                                          run.window.screen()->availableGeometry());
            pictureSize = windowSize - QSize(0, 100);
        }
        QTRY_COMPARE(run.window.frameGeometry().size(), windowSize);
        const QImage shown = run.window.grab().toImage();

        clickClose(run);
        QTRY_VERIFY(!run.window.isVisible());
        const QImage picture = JpegCodec::decode(TestFiles::readBytes(m_picture));
        QCOMPARE(picture.size(), pictureSize);
        QVERIFY2(meanDifference(picture, shown) < 3.0, "the picture shows what the window shows");
        QCOMPARE(run.window.findChild<QLabel *>(QStringLiteral("Image1"))->pixmap().size(), pictureSize);
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files),
                 (QStringList{QStringLiteral("Quorvel.dat"), QStringLiteral("Quorvel.jpg")}));
    }

    void pictureIsBaselineJfifAtQuality90()
    {
        ResultWindowRun run;
        run.start(m_answerFile, Answer::Yes);
        clickClose(run);
        const QByteArray bytes = TestFiles::readBytes(m_picture);

        const JpegHeader header = readHeader(bytes);
        QVERIFY(header.valid);
        QVERIFY(header.jfif);
        QVERIFY(!header.progressive);
        QCOMPARE(header.components, 3);
        QCOMPARE(header.colourSpace, JCS_YCbCr);
        QVERIFY(bytes.contains(QByteArray("\xff\xc0", 2))); // baseline frame marker
        QList<int> luminance, chrominance;
        for (int i = 0; i < 64; ++i) {
            luminance.append(atQuality90(Luminance[i]));
            chrominance.append(atQuality90(Chrominance[i]));
        }
        QCOMPARE(header.tables[0], luminance);
        QCOMPARE(header.tables[1], chrominance);
    }

    // Header and tables look the same whichever DCT made the picture; only the bytes tell.
    void pictureIsEncodedWithTheFloatingPointDct()
    {
        ResultWindowRun run;
        run.start(m_answerFile, Answer::Yes);
        clickClose(run);
        const QByteArray written = TestFiles::readBytes(m_picture);
        const QImage pixels = run.window.findChild<QLabel *>(QStringLiteral("Image1"))
                                  ->pixmap()
                                  .toImage()
                                  .convertToFormat(QImage::Format_RGB888);

        // libjpeg's own encoding of the same pixels at the picture's quality, with each DCT.
        QVERIFY2(written == BareJpeg::encode(pixels, 90, JDCT_FLOAT),
                 "the picture is libjpeg's floating-point encoding");
        QVERIFY2(written != BareJpeg::encode(pixels, 90, JDCT_ISLOW),
                 "the default integer DCT would give other bytes");
        QVERIFY2(written != BareJpeg::encode(pixels, 90, JDCT_IFAST), "so would the fast integer DCT");
    }

    // Where the folder takes no new file, a picture that may be written is rewritten in place.
    void existingPictureInReadOnlyFolderIsReplaced()
    {
        TestFiles::writeBytes(m_picture, "an older picture");
        ResultWindowRun run;
        run.start(m_answerFile, Answer::Yes);
        TestFiles::ReadOnlyGuard guard(m_dir->path());
        if (!guard.valid())
            QSKIP(qPrintable(guard.reason()));

        clickClose(run);
        QTRY_VERIFY(!run.window.isVisible());
        QVERIFY(!JpegCodec::decode(TestFiles::readBytes(m_picture)).isNull());
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files),
                 (QStringList{QStringLiteral("Quorvel.dat"), QStringLiteral("Quorvel.jpg")}));
    }

    void noPicture_data()
    {
        QTest::addColumn<bool>("askedFor");
        QTest::addColumn<bool>("closedByFrame");
        QTest::newRow("answered Nein, S&chließen") << false << false;
        QTest::newRow("answered Ja, closed by the frame") << true << true;
    }

    void noPicture()
    {
        QFETCH(bool, askedFor);
        QFETCH(bool, closedByFrame);
        ResultWindowRun run;
        run.start(m_answerFile, askedFor ? Answer::Yes : Answer::No);
        if (closedByFrame)
            run.window.close();
        else
            clickClose(run);
        QTRY_VERIFY(!run.window.isVisible());
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{QStringLiteral("Quorvel.dat")});
    }

    void pictureCannotBeCreated_data()
    {
        QTest::addColumn<QString>("answerName");
        QTest::addColumn<QString>("protect"); // made read-only until the retry
        QTest::newRow("folder write-protected") << "Quorvel.dat"
                                                << "folder";
        QTest::newRow("picture file locked") << "Quorvel.dat"
                                             << "Quorvel.jpg";
    }

    void pictureCannotBeCreated()
    {
        QFETCH(QString, answerName);
        QFETCH(QString, protect);
        const QString answerFile = m_dir->filePath(answerName);
        QFile::rename(m_answerFile, answerFile);
        const QByteArray answers = TestFiles::readBytes(answerFile);
        const QString picture = pictureFileName(answerFile);
        if (protect == QStringLiteral("Quorvel.jpg"))
            TestFiles::writeBytes(picture, "an older picture");
        const QStringList filesBefore = QDir(m_dir->path()).entryList(QDir::Files);

        ResultWindowRun run;
        run.start(answerFile, Answer::Yes);
        std::unique_ptr<TestFiles::ReadOnlyGuard> guard;
        if (!protect.isEmpty()) {
            guard = std::make_unique<TestFiles::ReadOnlyGuard>(
                protect == QStringLiteral("folder") ? m_dir->path() : picture);
            if (!guard->valid())
                QSKIP(qPrintable(guard->reason()));
        }

        DialogScript::acknowledgeNext();
        clickClose(run);
        QCOMPARE(DialogScript::shownTexts().last(),
                 QStringLiteral("error: Datei %1 kann nicht erstellt werden.").arg(picture));
        QVERIFY(run.window.isVisible());
        QVERIFY(run.state.SavePicture);
        QCOMPARE(TestFiles::readBytes(answerFile), answers);
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), filesBefore);
        if (!guard)
            return;

        // Once the obstacle is gone, S&chließen tries again and succeeds.
        guard.reset();
        clickClose(run);
        QTRY_VERIFY(!run.window.isVisible());
        QVERIFY(!JpegCodec::decode(TestFiles::readBytes(picture)).isNull());
    }

    // Its picture would have the answer file's own name and replace the answers: no retry
    // can help, so the window says so and closes as asked.
    void answerFileNamedLikeItsPicture()
    {
        const QString answerFile = m_dir->filePath(QStringLiteral("Antworten.jpg"));
        QFile::rename(m_answerFile, answerFile);
        const QByteArray answers = TestFiles::readBytes(answerFile);

        ResultWindowRun run;
        run.start(answerFile, Answer::Yes);
        DialogScript::acknowledgeNext();
        clickClose(run);
        QCOMPARE(
            DialogScript::shownTexts().last(),
            QStringLiteral("Das Bild würde die Antwortdatei %1 überschreiben und wird nicht gespeichert.")
                .arg(QDir::toNativeSeparators(answerFile)));
        QVERIFY(DialogScript::isEmpty());
        QTRY_VERIFY(!run.window.isVisible());
        QCOMPARE(TestFiles::readBytes(answerFile), answers);
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{QStringLiteral("Antworten.jpg")});
    }

private:
    static void clickClose(ResultWindowRun &run)
    {
        QTest::mouseClick(run.window.findChild<QPushButton *>(QStringLiteral("button_ende")), Qt::LeftButton);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_answerFile;
    QString m_picture;
};

QTEST_MAIN(TestSnapshot)
#include "test_snapshot.moc"
