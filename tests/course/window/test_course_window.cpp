/*
 * Drives the course window over a small class folder and checks what a trainer sees and gets:
 * tables, charts, filters, item analysis, exports, keyboard access and the copies handed to the
 * evaluation program. Before each test init() rebuilds the folder and waits until loading and
 * figures are done, so most checks can read the widgets directly; waiting checks remain where work
 * goes on after the triggering call. Dialogs and program starts are replaced by scripted ones,
 * which have to be set up before the click or key that needs them. The expected percentages all
 * follow from the few answers written in writeClass().
 */
#include "ChapterChart.h"
#include "ClassColumns.h"
#include "ClassFixtures.h"
#include "ClassLoader.h"
#include "ClassResults.h"
#include "CourseWindow.h"
#include "Dialogs.h"
#include "Glossary.h"
#include "GuiTestSetup.h"
#include "ParticipantCopies.h"
#include "ProgramStart.h"
#include "QuestionCatalogue.h"
#include "TestBytes.h"
#include "TestFiles.h"
#include "WindowTestHelpers.h"
#include "TotalHistogram.h"

#include <QBarSet>
#include <QBoxPlotSeries>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsTextItem>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolTip>
#include <QTreeWidget>
#include <QValueAxis>
#include <QTest>

#include <memory>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#include <sys/stat.h>

using ClassFixtures::chapter6With;
using WindowTestHelpers::column;
using WindowTestHelpers::saveAnswerFile;

namespace {

// Gives the names in the order the series were added to the chart. A chart of the whole class has
// one series without a name, so the result is then a list holding one empty string, not an empty
// list.
QStringList seriesNames(const ChapterChart *chart)
{
    QStringList names;
    for (const QAbstractSeries *series : chart->chart()->series())
        names.append(series->name());
    return names;
}

// A file whose name is not valid UTF-8, which Qt cannot name.
void writeNamedAsTheSystemSpellsIt(const QByteArray &path, const QByteArray &bytes)
{
    // The system call takes the bytes of the name as they are; a QString could not carry them
    // unchanged. QVERIFY and QCOMPARE return from the function they stand in, so a failure here
    // ends this helper and marks the test as failed, but the caller runs on.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    QVERIFY(fd >= 0);
    const ssize_t written = ::write(fd, bytes.constData(), std::size_t(bytes.size()));
    ::close(fd);
    QCOMPARE(qsizetype(written), bytes.size());
}

// Every entry below the folder, and the folder, with its modification and change times as
// the system names them, whatever their encoding.
QStringList folderState(const QString &folder)
{
    // Walks the tree with a list of paths still to visit instead of recursion. Paths stay raw
    // bytes throughout, so that names which are not UTF-8 are found again by the next system call.
    // Two calls give equal lists only if the same entries exist with the same times.
    QStringList state;
    QList<QByteArray> toList{QFile::encodeName(folder)};
    while (!toList.isEmpty()) {
        const QByteArray path = toList.takeLast();
        struct stat status {
        };
        // lstat looks at a symbolic link itself, so a link is recorded as an entry and not
        // followed, and the walk cannot run in circles. An entry that cannot be examined ends the
        // walk with an empty list.
        if (::lstat(path.constData(), &status) != 0)
            return {};
        // The change time is kept beside the modification time because it also moves when only
        // permissions change or when a program sets the modification time back. Access times are
        // left out, as merely reading a file may move them. Hex makes any byte in a path
        // printable.
        state.append(QStringLiteral("%1 %2.%3 %4.%5")
                         .arg(QString::fromLatin1(path.toHex()))
                         .arg(status.st_mtim.tv_sec)
                         .arg(status.st_mtim.tv_nsec)
                         .arg(status.st_ctim.tv_sec)
                         .arg(status.st_ctim.tv_nsec));
        if (!S_ISDIR(status.st_mode))
            continue;
        DIR *listing = ::opendir(path.constData());
        while (const dirent *entry = listing ? ::readdir(listing) : nullptr)
            if (qstrcmp(entry->d_name, ".") != 0 && qstrcmp(entry->d_name, "..") != 0)
                toList.append(path + '/' + entry->d_name);
        if (listing)
            ::closedir(listing);
    }
    // readdir promises no order, so the entries are sorted before two states can be compared.
    state.sort();
    return state;
}

} // namespace

class TestCourseWindow : public QObject
{
    Q_OBJECT

private:
    // Holds the class folder and, beside it, the exported files, so that an export does not turn
    // up among the answer files. It lives as long as the test object; init() empties it.
    QTemporaryDir m_dir;
    std::unique_ptr<CourseWindow> m_window;
    // Belongs to the window. It is valid from init() until the window is destroyed, so nothing may
    // use it after m_window.reset().
    QTableView *m_table = nullptr;

    QString folder() const { return m_dir.filePath(QStringLiteral("class")); }

    // anna 87 %, bernd 12 % in chapter 6 and 35 % in chapter 5, gruppe/carla 100 %, and a
    // file one byte short.
    void writeClass()
    {
        QVERIFY(QDir().mkpath(folder() + QStringLiteral("/gruppe")));
        saveAnswerFile(folder() + QStringLiteral("/anna.dat"), chapter6With({1, 2, 3, 4, 5, 6, 7, 8}));
        // Chapter 6 is confirmed with nothing ticked, which still gives 1 of its 8 options right,
        // since one is not to be ticked: 12 %. Confirming chapter 5 in the same way gives 7 of 20,
        // which is 35 %.
        TAnswerRecord bernd = chapter6With({});
        bernd.setCompleted(5, true);
        saveAnswerFile(folder() + QStringLiteral("/bernd.dat"), bernd);
        saveAnswerFile(folder() + QStringLiteral("/gruppe/carla.dat"), chapter6With({1, 2, 3, 4, 5, 6, 7}));
        // A complete file has 395 bytes. This one is meant to be refused for its length alone, so
        // it appears in the list of unusable files and not in the table.
        TestFiles::writeBytes(folder() + QStringLiteral("/kurz.dat"), QByteArray(394, '\0'));
    }

private Q_SLOTS:
    void initTestCase()
    {
        GuiTestSetup::configure();
        DialogScript::setStrict(true);
    }

    // Every test gets the class as writeClass() leaves it, nothing exported yet, and a
    // window of its own.
    void init()
    {
        QVERIFY(QDir(m_dir.path()).removeRecursively() && QDir().mkpath(m_dir.path()));
        writeClass();
        m_window = std::make_unique<CourseWindow>(folder());
        m_window->show();
        m_window->activateWindow();
        // The access keys and focus checks below send keys to this window, and Qt gives the
        // keyboard focus only within the active window, so being shown is not enough.
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        m_table = m_window->findChild<QTableView *>(QStringLiteral("ClassTable"));
        QVERIFY(m_table);
        // Three rows from four files, as kurz.dat is not usable. The rows can be there before the
        // loader has ended, and the figures are worked out after that, so each stage has its own
        // wait; without them a test could read half-filled tables.
        QTRY_COMPARE(m_table->model()->rowCount(), 3);
        QTRY_VERIFY(!m_window->loader()->isRunning());
        QTRY_VERIFY(!m_window->isWorkingOutFigures());
    }

    void cleanup()
    {
        // The window goes first, so that anything it asks while closing still meets the script. An
        // answer left over afterwards means that a dialog the test expected never came.
        m_window.reset();
        QVERIFY(DialogScript::isEmpty());
        DialogScript::reset();
    }

    void showsEveryFileWithItsFigures()
    {
        const QAbstractItemModel *model = m_table->model();
        QCOMPARE(column(model, 0), (QStringList{"anna.dat", "bernd.dat", "gruppe/carla.dat"}));
        QCOMPARE(column(model, 5), (QStringList{"", "35 %", ""}));
        // Percentages are cut off, not rounded: anna ticked all 8 options of chapter 6, one of
        // them wrongly, so 7 of 8 or 87.5 % shows as 87 %, and bernd's 1 of 8 or 12.5 % as 12 %.
        QCOMPARE(column(model, 6), (QStringList{"87 %", "12 %", "100 %"}));
        QCOMPARE(column(model, 7), (QStringList{"1", "2", "1"}));
        // bernd: (7 + 1) right of 20 + 8 options.
        QCOMPARE(column(model, 8), (QStringList{"87 %", "28 %", "100 %"}));
        QVERIFY(model->index(0, 6).data(Qt::BackgroundRole).canConvert<QColor>());
        QVERIFY(!model->index(0, 1).data(Qt::BackgroundRole).isValid()); // not confirmed: no shade
    }

    void sortsByAClickOnAColumnHeader()
    {
        QHeaderView *header = m_table->horizontalHeader();
        const auto clickHeader = [header](int section) {
            // The section's position is taken in the viewport, so the point is right even if the
            // table is scrolled sideways. The middle of the section keeps clear of its edges,
            // where a press would resize the column instead of sorting.
            const QPoint centre(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                                header->height() / 2);
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, centre);
        };
        clickHeader(8); // Gesamt, ascending
        QCOMPARE(column(m_table->model(), 0), (QStringList{"bernd.dat", "anna.dat", "gruppe/carla.dat"}));
        clickHeader(8); // descending
        QCOMPARE(column(m_table->model(), 0), (QStringList{"gruppe/carla.dat", "anna.dat", "bernd.dat"}));
        // Another column starts ascending; an empty cell sorts below every percentage.
        clickHeader(5);
        QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
        QCOMPARE(column(m_table->model(), 5), (QStringList{"", "", "35 %"}));
    }

    void filtersByName()
    {
        auto *filter = m_window->findChild<QLineEdit *>(QStringLiteral("Filter"));
        QVERIFY(filter);
        filter->setFocus();
        // Typed in capitals and found only in the folder part of gruppe/carla.dat, so the filter
        // has to ignore case and look at the whole relative path. The table is compared at once,
        // while the chart may follow a little later.
        QTest::keyClicks(filter, QStringLiteral("GRUPPE"));
        QCOMPARE(column(m_table->model(), 0), QStringList{"gruppe/carla.dat"});
        // The figures follow the filter too.
        auto *chart = m_window->findChild<ChapterChart *>(QStringLiteral("ChapterChart"));
        QTRY_COMPARE(chart->categories().at(5), QStringLiteral("PM-SW-<br>Werkzeuge<br>n = 1"));
        filter->clear();
        QCOMPARE(m_table->model()->rowCount(), 3);
        QTRY_COMPARE(chart->categories().at(5), QStringLiteral("PM-SW-<br>Werkzeuge<br>n = 3"));

        // The subfolder is a group of its own, the files beside it the last, "(ohne Gruppe)".
        auto *group = m_window->findChild<QComboBox *>(QStringLiteral("Group"));
        QVERIFY(group->isVisible());
        // The first entry stands for the whole class, as the step back to index 0 shows; the
        // subfolder and the files without one make up the other two.
        QCOMPARE(group->count(), 3);
        QCOMPARE(group->itemText(2), QStringLiteral("(ohne Gruppe)"));
        group->setCurrentIndex(group->findText(QStringLiteral("gruppe")));
        QCOMPARE(column(m_table->model(), 0), QStringList{"gruppe/carla.dat"});
        group->setCurrentIndex(2);
        QCOMPARE(column(m_table->model(), 0), (QStringList{"anna.dat", "bernd.dat"}));
        group->setCurrentIndex(0);
        QCOMPARE(m_table->model()->rowCount(), 3);
    }

    // The evaluation opens its file for writing and saves its reports beside it, so it is
    // handed a private copy: in a temporary folder, under the participant's name (a name
    // that is not UTF-8 read as Latin-1), even of a file that may only be read, gone with
    // the window; the class folder stays as it was.
    void aRowOpensACopyInTheEvaluation()
    {
        // The byte \xfc is ü in Latin-1 but cannot stand alone in UTF-8. The escape ends there
        // only because the next letter, l, is not a hex digit; a name going on with a to f would
        // need a split literal.
        const QByteArray latin1Path = QFile::encodeName(folder()) + "/gruppe/m\xfcller.dat";
        const QByteArray latin1Bytes = TestBytes::ofRecord(chapter6With({1, 5}));
        writeNamedAsTheSystemSpellsIt(latin1Path, latin1Bytes);
        // Qt names the file with a replacement character and could not remove it by that name.
        const auto removeLatin1 = qScopeGuard([&latin1Path] { ::unlink(latin1Path.constData()); });
        QVERIFY(::chmod(latin1Path.constData(), 0444) == 0);
        const QString carla = folder() + QStringLiteral("/gruppe/carla.dat");
        QVERIFY(QFile::setPermissions(carla, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        // The fourth row shows that the window has noticed the new file. The state is taken only
        // now, after both permission changes, because each of them moves a file's change time and
        // would make the later comparison fail.
        QTRY_COMPARE(m_table->model()->rowCount(), 4);
        const QStringList before = folderState(folder());

        QList<QStringList> started;
        // Records the program and its arguments and reports success without starting anything. It
        // refers to the local list, so it must be replaced before this function ends.
        ProgramStart::setStarter([&started](const QString &program, const QStringList &arguments) {
            started.append(QStringList{program} + arguments);
            return true;
        });
        const auto cellCentre = [this](int row) {
            return m_table->visualRect(m_table->model()->index(row, 0)).center();
        };
        // A double-click is a press and release, then the second press as a double-click.
        QTest::mouseClick(m_table->viewport(), Qt::LeftButton, {}, cellCentre(2));
        QTest::mouseDClick(m_table->viewport(), Qt::LeftButton, {}, cellCentre(2));
        m_table->setFocus();
        m_table->setCurrentIndex(m_table->model()->index(3, 0));
        QTest::keyClick(m_table, Qt::Key_Return);
        QCOMPARE(started.size(), 2);
        const QString program = QStringLiteral("QuorvelAuswertung");
        // The second name is the Latin-1 byte turned into a real ü, not the replacement character
        // that Qt shows for the file in the class folder. The contents must be the original bytes
        // in both cases.
        const struct {
            QString name;
            QByteArray bytes;
        } expected[] = {{QStringLiteral("carla.dat"), TestFiles::readBytes(carla)},
                        {QStringLiteral("müller.dat"), latin1Bytes}};
        QStringList copies;
        for (int index = 0; index < 2; ++index) {
            QCOMPARE(started.at(index).size(), 2);
            QCOMPARE(started.at(index).first(), program);
            const QFileInfo copy(started.at(index).at(1));
            copies.append(copy.absoluteFilePath());
            QCOMPARE(copy.fileName(), expected[index].name);
            QVERIFY2(!copy.absoluteFilePath().startsWith(m_dir.path()), qPrintable(copy.absoluteFilePath()));
            // Both sources were made read-only above, so this shows that a copy does not take over
            // their permissions.
            QVERIFY(copy.isWritable());
            QCOMPARE(TestFiles::readBytes(copy.absoluteFilePath()), expected[index].bytes);
        }
        // Separate folders let a copy keep the participant's plain file name even when two groups
        // hold a file of the same name.
        QVERIFY(QFileInfo(copies.at(0)).absolutePath() != QFileInfo(copies.at(1)).absolutePath());
        QCOMPARE(folderState(folder()), before);

        // A program that does not start is said so.
        ProgramStart::setStarter([](const QString &, const QStringList &) { return false; });
        // Queued before the key, because the message appears while the key is still being handled.
        // Key_Enter is the key on the number pad, so both Enter keys are covered.
        DialogScript::acknowledgeNext();
        QTest::keyClick(m_table, Qt::Key_Enter);
        QCOMPARE(DialogScript::shownTexts().constLast(),
                 QStringLiteral("error: Die Auswertung QuorvelAuswertung lässt sich nicht starten."));
        ProgramStart::setStarter({});

        // The copies belong to the window and their folders disappear with it. The reset in
        // cleanup() then finds nothing left to destroy, and m_table must not be touched any more.
        m_window.reset();
        for (const QString &copy : copies)
            QVERIFY2(!QFileInfo::exists(QFileInfo(copy).absolutePath()), qPrintable(copy));
        QCOMPARE(folderState(folder()), before);
    }

    // No copy where the file cannot be read, or where two names that are not UTF-8 show alike
    // and either might be meant; the window then says which file it could not read.
    void noCopyOfWhatCannotBeTold()
    {
        ParticipantCopies copies;
        QVERIFY(copies.copyOf(folder(), QStringLiteral("fehlt.dat")).isEmpty());
        // This file exists and can be opened, but it is a byte too short to be an answer file, and
        // that gets no copy either.
        QVERIFY(copies.copyOf(folder(), QStringLiteral("kurz.dat")).isEmpty());
        const QByteArray raw = QFile::encodeName(folder());
        const QByteArray bytes = TestBytes::ofRecord(chapter6With({1}));
        for (const QByteArray &name : {QByteArray("/x\xfc.dat"), QByteArray("/x\xe4.dat")})
            writeNamedAsTheSystemSpellsIt(raw + name, bytes);
        const auto remove = qScopeGuard([&raw] {
            ::unlink((raw + "/x\xfc.dat").constData());
            ::unlink((raw + "/x\xe4.dat").constData());
        });
        QVERIFY(copies.copyOf(folder(), QStringLiteral("x\uFFFD.dat")).isEmpty());
        // The same object still copies an ordinary file after the refusals, so an empty result has
        // to come from the file asked for.
        QCOMPARE(TestFiles::readBytes(copies.copyOf(folder(), QStringLiteral("gruppe/carla.dat"))),
                 TestFiles::readBytes(folder() + QStringLiteral("/gruppe/carla.dat")));

        QTRY_COMPARE(m_table->model()->rowCount(), 5);
        // This starter would report success, so the error expected below can only come from the
        // copy that could not be made.
        ProgramStart::setStarter([](const QString &, const QStringList &) { return true; });
        m_table->setFocus();
        m_table->setCurrentIndex(m_table->model()->index(4, 0)); // the two x?.dat sort last
        DialogScript::acknowledgeNext();
        QTest::keyClick(m_table, Qt::Key_Return);
        QCOMPARE(DialogScript::shownTexts().constLast(),
                 QStringLiteral("error: Die Antwortdatei x\uFFFD.dat lässt sich nicht lesen."));
        ProgramStart::setStarter({});
    }

    void listsUnusableFilesWithTheirReason()
    {
        auto *list = m_window->findChild<QTreeWidget *>(QStringLiteral("UnusableList"));
        QVERIFY(list);
        QCOMPARE(list->topLevelItemCount(), 1);
        QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("kurz.dat"));
        QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("zu kurz: 394 Bytes"));
        auto *tabs = m_window->findChild<QTabWidget *>(QStringLiteral("Tabs"));
        // The ampersand marks N as the tab's access key, and the number follows the list. Adding
        // or moving a tab changes the indices 1 to 3 used throughout these tests.
        QCOMPARE(tabs->tabText(3), QStringLiteral("&Nicht auswertbar (1)"));
    }

    void chartCountsThoseWhoConfirmed()
    {
        auto *chart = m_window->findChild<ChapterChart *>(QStringLiteral("ChapterChart"));
        QVERIFY(chart);
        // The list counts from 0, so index 4 is chapter 5, which only bernd confirmed, and index 5
        // is chapter 6. The <br> are the label's own line breaks.
        QCOMPARE(chart->categories().at(4), QStringLiteral("Abschluss<br>n = 1"));
        QCOMPARE(chart->categories().at(5), QStringLiteral("PM-SW-<br>Werkzeuge<br>n = 3"));

        // Beside it the figures per chapter: 87, 12 and 100 % in chapter 6; nobody has all six.
        auto *chapters = m_window->findChild<QTableView *>(QStringLiteral("ChapterTable"));
        QVERIFY(chapters);
        const QAbstractItemModel *model = chapters->model();
        QCOMPARE(model->rowCount(), 7);
        QCOMPARE(model->index(5, 1).data().toString(), QStringLiteral("3"));
        QCOMPARE(model->index(5, 0).data().toString(), QStringLiteral("6 PM-SW-Werkzeuge"));
        // The median of 12, 87 and 100 is 87; the mean would be 66,3. The last of the seven rows
        // is the total, which needs someone with all six chapters and therefore shows a dash here.
        QCOMPARE(model->index(5, 3).data().toString(), QStringLiteral("87,0 %"));
        QCOMPARE(model->index(6, 0).data().toString(), QStringLiteral("Gesamt"));
        QCOMPARE(model->index(6, 2).data().toString(), QStringLiteral("–"));
        QVERIFY(model->headerData(5, Qt::Horizontal, Qt::ToolTipRole)
                    .toString()
                    .contains(QStringLiteral("Cronbach")));
    }

    void histogramCountsTheTotalsInTenPointBins_data()
    {
        QTest::addColumn<QList<int>>("totals");
        QTest::addColumn<QList<qreal>>("bars");
        QTest::addColumn<qreal>("axisTop");
        // The round brackets matter: QList<qreal>(10, 0) is ten zeros, while braces would make a
        // list of the two numbers 10 and 0. With nobody to count the axis still reaches 1, so it
        // keeps a height.
        QTest::addRow("nobody") << QList<int>{} << QList<qreal>(10, 0) << 1.0;
        // 0 and 9 fall into the first bin and 10 opens the second. 100 divided by 10 would point
        // to an eleventh bin, so it is counted with 99 in the tenth.
        QTest::addRow("the bins' borders, 100 in the last")
            << QList<int>{0, 9, 10, 99, 100} << QList<qreal>{2, 1, 0, 0, 0, 0, 0, 0, 0, 2} << 2.0;
        // 37 participants with 55 % each, all in the bin from 50 to 59. The axis goes up to the
        // next multiple of ten, 40.
        QTest::addRow("many alike: steps of ten")
            << QList<int>(37, 55) << QList<qreal>{0, 0, 0, 0, 0, 37, 0, 0, 0, 0} << 40.0;
    }

    void histogramCountsTheTotalsInTenPointBins()
    {
        QFETCH(QList<int>, totals);
        QFETCH(QList<qreal>, bars);
        QFETCH(qreal, axisTop);
        // The results are filled in by hand instead of being scored from answers, so that the
        // totals can be any value wanted. All six chapters are set as confirmed because a total
        // counts only for those who completed them all.
        ChapterSpread spread;
        for (const int total : totals) {
            ParticipantResult result;
            result.percent.fill(std::int8_t(total));
            result.total = std::int8_t(total);
            result.confirmedCount = TAnswerRecord::ChapterCount;
            spread.add(result);
        }
        TotalHistogram histogram;
        histogram.setSpread(spread);
        QList<qreal> shown;
        for (int bin = 0; bin < histogram.bars()->count(); ++bin)
            shown.append(histogram.bars()->at(bin));
        QCOMPARE(shown, bars);
        QCOMPARE(qobject_cast<QValueAxis *>(histogram.chart()->axes(Qt::Vertical).constFirst())->max(),
                 axisTop);
        QCOMPARE(histogram.chart()->axes(Qt::Horizontal).constFirst()->titleText(),
                 QStringLiteral("Gesamt in Prozent, n = %1").arg(totals.size()));
    }

    void groupsStandSideBySide()
    {
        auto *sideBySide = m_window->findChild<QCheckBox *>(QStringLiteral("GroupsSideBySide"));
        auto *chart = m_window->findChild<ChapterChart *>(QStringLiteral("ChapterChart"));
        auto *filter = m_window->findChild<QLineEdit *>(QStringLiteral("Filter"));
        // Alt+K brings the chapter tab to the front first, as the box sits there and an access key
        // reaches only a control that is visible.
        QTest::keyClick(m_window.get(), Qt::Key_K, Qt::AltModifier);
        QVERIFY(sideBySide->isVisible());
        QTest::keyClick(m_window.get(), Qt::Key_U, Qt::AltModifier);
        QTRY_VERIFY(sideBySide->isChecked()); // an access key clicks with a short delay
        // The one subfolder is a group, the files beside it are "(ohne Gruppe)".
        const QStringList both{"gruppe", "(ohne Gruppe)"};
        QCOMPARE(seriesNames(chart), both);
        QVERIFY(chart->chart()->legend()->isVisible());
        // The counts stand in the order of the series: one in gruppe, two without a group. With
        // the filter "anna" this becomes 0 / 1; the group left empty keeps its place, so colours
        // and order do not shift while someone types.
        QCOMPARE(chart->categories().at(5), QStringLiteral("PM-SW-<br>Werkzeuge<br>n = 1 / 2"));
        // The filter applies to the groups as well.
        filter->setText(QStringLiteral("anna"));
        QTRY_COMPARE(chart->categories().at(5), QStringLiteral("PM-SW-<br>Werkzeuge<br>n = 0 / 1"));
        QCOMPARE(seriesNames(chart), both);
        filter->clear();
        QTRY_COMPARE(chart->categories().at(5), QStringLiteral("PM-SW-<br>Werkzeuge<br>n = 1 / 2"));
        sideBySide->click();
        QCOMPARE(seriesNames(chart), QStringList{QString()});
        QVERIFY(!chart->chart()->legend()->isVisible());
        QCOMPARE(chart->categories().at(5), QStringLiteral("PM-SW-<br>Werkzeuge<br>n = 3"));

        // Several groups: a box each, its own colour, the counts under the label in their order.
        ChapterChart groups;
        ClassResults results;
        for (const char *file : {"A/anna.dat", "A/bert.dat", "B/carla.dat", "dora.dat"})
            results.append(scoreParticipant(QString::fromUtf8(file), chapter6With({1})));
        groups.setGroups(results.groupSpreads());
        QCOMPARE(seriesNames(&groups), (QStringList{"A", "B", "(ohne Gruppe)"}));
        QCOMPARE(groups.categories().at(5), QStringLiteral("PM-SW-<br>Werkzeuge<br>n = 2 / 1<br>1"));
        const QList<QAbstractSeries *> series = groups.chart()->series();
        QVERIFY(qobject_cast<QBoxPlotSeries *>(series.at(0))->brush() !=
                qobject_cast<QBoxPlotSeries *>(series.at(1))->brush());
    }

    // Every figure's column says in its header's and its cells' tool tip what the glossary
    // says of it; the option columns a to d are the shares that ticked them.
    void figuresExplainThemselves_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("tab");
        QTest::addRow("Kapitel") << QStringLiteral("ChapterTable") << 1;
        QTest::addRow("Fragen") << QStringLiteral("ItemTable") << 2;
    }

    void figuresExplainThemselves()
    {
        QFETCH(QString, table);
        QFETCH(int, tab);
        auto *view = m_window->findChild<QTableView *>(table);
        const QAbstractItemModel *model = view->model();
        // Column 0 names the row and is left out. A title of one letter is an option column and
        // looks up "Angekreuzt"; any other title must be a glossary entry itself, so a new column
        // without an entry fails here.
        for (int column = 1; column < model->columnCount(); ++column) {
            const QString title = model->headerData(column, Qt::Horizontal).toString();
            const QString meaning =
                Glossary::meaning(title.size() == 1 ? QStringLiteral("Angekreuzt") : title);
            QVERIFY2(!meaning.isEmpty(), qPrintable(title));
            QCOMPARE(model->headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString(), meaning);
            QCOMPARE(model->index(0, column).data(Qt::ToolTipRole).toString(), meaning);
        }

        // As the view shows it under the mouse.
        m_window->findChild<QTabWidget *>(QStringLiteral("Tabs"))->setCurrentIndex(tab);
        QTRY_VERIFY(view->isVisible());
        const QRect cell = view->visualRect(model->index(0, 1));
        // The event is sent straight to the viewport instead of resting the mouse there and
        // waiting for the delay. The first position is relative to the viewport and selects the
        // cell, the second is on the screen and places the tip. That needs a laid-out cell, hence
        // the wait for the view to be visible.
        QHelpEvent help(QEvent::ToolTip, cell.center(), view->viewport()->mapToGlobal(cell.center()));
        QApplication::sendEvent(view->viewport(), &help);
        QTRY_COMPARE(QToolTip::text(), model->index(0, 1).data(Qt::ToolTipRole).toString());
        QToolTip::hideText();
    }

    // Side by side, the table beside the chart gives each group's figures, in the legend's
    // order; otherwise the class's (or the chosen group's).
    void groupsSideBySideGiveTheirFigures()
    {
        auto *sideBySide = m_window->findChild<QCheckBox *>(QStringLiteral("GroupsSideBySide"));
        auto *chapters = m_window->findChild<QTableView *>(QStringLiteral("ChapterTable"));
        m_window->findChild<QTabWidget *>(QStringLiteral("Tabs"))->setCurrentIndex(1);
        QTRY_VERIFY(sideBySide->isVisible());
        sideBySide->click();
        QTRY_VERIFY(
            !m_window->isWorkingOutFigures()); // the groups' figures come from beside the window's thread
        const QAbstractItemModel *model = chapters->model();
        // Seven rows per group, six chapters and the total: rows 0 to 6 are gruppe and 7 to 13 the
        // files without a group. Chapter 6 is therefore row 5 and row 12. The added first column
        // moves every figure one to the right, so the count is in column 2.
        QCOMPARE(model->rowCount(), 2 * 7);
        QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Gruppe"));
        QCOMPARE(model->index(5, 0).data().toString(), QStringLiteral("gruppe"));
        QCOMPARE(model->index(5, 2).data().toString(), QStringLiteral("1")); // carla
        QCOMPARE(model->index(5, 3).data().toString(), QStringLiteral("100,0 %"));
        QCOMPARE(model->index(12, 0).data().toString(), QStringLiteral("(ohne Gruppe)"));
        QCOMPARE(model->index(12, 2).data().toString(), QStringLiteral("2"));      // anna and bernd
        QCOMPARE(model->index(12, 4).data().toString(), QStringLiteral("49,5 %")); // median of 87 and 12
        sideBySide->click();
        QCOMPARE(chapters->model()->rowCount(), 7);
    }

    // A filter that takes no file says so where the class's standing is said, and leaves the
    // exports off until it takes files again.
    void aFilterThatTakesNothingSaysSo()
    {
        auto *filter = m_window->findChild<QLineEdit *>(QStringLiteral("Filter"));
        auto *status = m_window->findChild<QLabel *>(QStringLiteral("Status"));
        auto *csv = m_window->findChild<QPushButton *>(QStringLiteral("SaveCsv"));
        auto *pdf = m_window->findChild<QPushButton *>(QStringLiteral("SavePdf"));
        QVERIFY(csv->isEnabled());
        // The table, the message and the buttons answer to the text at once, so nothing is waited
        // for. A disabled button gives the reason as its tool tip.
        filter->setText(QStringLiteral("zzz"));
        QCOMPARE(status->text(), QStringLiteral("Keine Antwortdatei passt zum Filter „zzz“."));
        QVERIFY(!csv->isEnabled() && !pdf->isEnabled());
        QCOMPARE(csv->toolTip(), status->text());
        filter->setText(QStringLiteral("ann"));
        QVERIFY(csv->isEnabled() && pdf->isEnabled());
        // The status speaks of the whole folder again, 3 files, although the filter "ann" leaves
        // one row in the table.
        QCOMPARE(status->text(), QStringLiteral("3 Dateien ausgewertet, 1 nicht auswertbar."));
    }

    // Every chapter's label with its n under the boxes, and every bin's range under the bars,
    // whole, at the smallest window the overview is made for and at a common laptop's.
    void chartLabelsStayWhole_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("sideBySide");
        for (const QSize size : {QSize(1024, 600), QSize(1366, 768)})
            for (const bool sideBySide : {false, true})
                QTest::addRow("%dx%d%s", size.width(), size.height(), sideBySide ? " groups" : "")
                    << size << sideBySide;
    }

    void chartLabelsStayWhole()
    {
        QFETCH(QSize, size);
        QFETCH(bool, sideBySide);
        m_window->resize(size);
        m_window->findChild<QTabWidget *>(QStringLiteral("Tabs"))->setCurrentIndex(1);
        if (sideBySide)
            m_window->findChild<QCheckBox *>(QStringLiteral("GroupsSideBySide"))->click();
        auto *chart = m_window->findChild<ChapterChart *>(QStringLiteral("ChapterChart"));
        auto *histogram = m_window->findChild<TotalHistogram *>(QStringLiteral("TotalHistogram"));
        QTRY_VERIFY(chart->isVisible() && histogram->isVisible());
        // Chart labels are text items in the view's scene. A QGraphicsItem is not a QObject, so
        // qobject_cast cannot be used and dynamic_cast picks them out. Hidden items are skipped,
        // so a label dropped for lack of room lowers the count just as a missing one would.
        const auto labels = [](QChartView *view, const QString &pattern) {
            QStringList texts;
            const QRegularExpression expression(pattern);
            for (QGraphicsItem *item : view->scene()->items())
                if (auto *text = dynamic_cast<QGraphicsTextItem *>(item);
                    text && text->isVisible() && expression.match(text->toPlainText()).hasMatch())
                    texts.append(text->toPlainText());
            return texts;
        };
        QTRY_COMPARE(labels(chart, QStringLiteral("n = ")).size(), 6);
        for (const QString &label : labels(chart, QStringLiteral("n = ")))
            QVERIFY2(!label.contains(u'…'), qPrintable(label));
        // Ten bins, each labelled with two numbers joined by an en dash; a label cut short no
        // longer matches the pattern, so the count falls below ten.
        QTRY_COMPARE(labels(histogram, QStringLiteral("^\\d+–\\d+$")).size(), 10);
        QVERIFY(labels(histogram, QStringLiteral("…")).isEmpty());

        // Five large groups side by side in a chart of that size: two counts a line.
        ClassResults results;
        // 600 results in five groups. Five counts of 120 at two a line make three lines, which
        // together with the two lines of the chapter's name is the tallest label checked here.
        for (const char *group : {"A", "B", "C", "D", "E"})
            for (int number = 0; number < 120; ++number)
                results.append(
                    scoreParticipant(QStringLiteral("%1/%2.dat").arg(QLatin1StringView(group)).arg(number),
                                     chapter6With({1})));
        ChapterChart groups;
        groups.setGroups(results.groupSpreads());
        QCOMPARE(groups.categories().at(5),
                 QStringLiteral("PM-SW-<br>Werkzeuge<br>n = 120 / 120<br>120 / 120<br>120"));
        // The chart gets the size of the one in the window, so that its labels have to manage with
        // the same room.
        groups.resize(chart->size());
        groups.show();
        QVERIFY(QTest::qWaitForWindowExposed(&groups));
        QTRY_COMPARE(labels(&groups, QStringLiteral("n = ")).size(), 6);
    }

    // The item table's hint column holds its longest hint; the unusable files' names take the
    // room they need beside their reasons.
    void columnsHoldTheirTexts()
    {
        auto *items = m_window->findChild<QTableView *>(QStringLiteral("ItemTable"));
        QVERIFY(items->columnWidth(ClassColumns::Hint) >=
                items->fontMetrics().horizontalAdvance(QStringLiteral("negative Trennschärfe")));
        auto *unusable = m_window->findChild<QTreeWidget *>(QStringLiteral("UnusableList"));
        m_window->findChild<QTabWidget *>(QStringLiteral("Tabs"))->setCurrentIndex(3);
        QTRY_VERIFY(unusable->isVisible());
        QVERIFY(unusable->columnWidth(0) >=
                unusable->fontMetrics().horizontalAdvance(QStringLiteral("kurz.dat")));
        // The column must hold the name but leave more than half of the width to the reason beside
        // it.
        QVERIFY(unusable->columnWidth(0) < unusable->viewport()->width() / 2);
    }

    void itemAnalysisPutsTheHardestFirstAndShowsTheSelectedQuestion()
    {
        auto *items = m_window->findChild<QTableView *>(QStringLiteral("ItemTable"));
        QVERIFY(items);
        // Chapter 6 comes to 8 of 12 (66.7 %) in both questions. In chapter 5 only bernd
        // answered, ticking nothing: question 1 (a, b, c to tick) is 1 of 4 right, 25 %,
        // as are questions 3 and 5; ties stay in chapter and question order.
        const QModelIndex first = items->model()->index(0, 0);
        QCOMPARE(first.data().toString(), QStringLiteral("Kapitel 5, Frage 1"));
        QCOMPARE(items->model()->index(0, 2).data().toString(), QStringLiteral("25,0 %"));
        QCOMPARE(items->model()->index(1, 0).data().toString(), QStringLiteral("Kapitel 5, Frage 3"));
        // Questions nobody answered come last.
        QCOMPARE(items->model()->index(items->model()->rowCount() - 1, 1).data().toString(),
                 QStringLiteral("0"));

        items->setFocus();
        // Home makes the first row the current one from the keyboard, and the caption, options and
        // explanations beside the table follow the current row.
        QTest::keyClick(items, Qt::Key_Home);
        auto *caption = m_window->findChild<QLabel *>(QStringLiteral("QuestionCaption"));
        auto *options = m_window->findChild<QTableWidget *>(QStringLiteral("OptionTable"));
        QCOMPARE(caption->text(),
                 QStringLiteral("Kapitel 5: Projektabschluss\n1. Was geschieht bei der Abnahme im Projekt?"));
        // bernd ticked nothing; one participant makes no groups.
        const QStringList expectedKey{"✓ ja", "✓ ja", "✓ ja", "nein"};
        for (int letter = 0; letter < 4; ++letter) {
            QCOMPARE(options->item(letter, 0)->text(), QString(QChar(u'a' + letter)));
            QCOMPARE(options->item(letter, 2)->text(), expectedKey.at(letter));
            QCOMPARE(options->item(letter, 3)->text(), QStringLiteral("0 %"));
            QCOMPARE(options->item(letter, 4)->text(), QStringLiteral("–"));
        }
        QVERIFY(options->item(0, 4)->toolTip().contains(QStringLiteral("oberen Gruppe")));

        // Beside the options, why each is to be ticked or not, following the selection.
        auto *explanations = m_window->findChild<QTextBrowser *>(QStringLiteral("OptionExplanations"));
        QVERIFY(explanations);
        // Options are numbered through the whole chapter, four to a question and starting at 1.
        // For question 3, letter c, that is 4 * 2 + 2 + 1 = 11. The answer is true only if all
        // four explanations are shown, each behind its own letter.
        const auto shownFor = [explanations](int chapter, int question) {
            const QString shown = explanations->toPlainText();
            for (int letter = 0; letter < 4; ++letter) {
                const int option = 4 * (question - 1) + letter + 1;
                const QString line = QStringLiteral("%1) %2")
                                         .arg(QChar(u'a' + letter))
                                         .arg(QuestionCatalogue::optionExplanation(chapter, option));
                if (!shown.contains(line))
                    return false;
            }
            return true;
        };
        QVERIFY2(shownFor(5, 1), qPrintable(explanations->toPlainText()));
        QVERIFY(explanations->toPlainText().startsWith(QStringLiteral("a) Trifft zu: ")));
        QTest::keyClick(items, Qt::Key_Down); // Kapitel 5, Frage 3
        QVERIFY2(shownFor(5, 3), qPrintable(explanations->toPlainText()));
    }

    void newAndReplacedFilesAppearWithoutARestart()
    {
        // The window watches the folder, subfolders included, so nothing is triggered here; the
        // waits allow ten seconds for a change to be noticed and read.
        saveAnswerFile(folder() + QStringLiteral("/gruppe/dora.dat"), chapter6With({}));
        QTRY_COMPARE_WITH_TIMEOUT(m_table->model()->rowCount(), 4, 10000);
        QCOMPARE(column(m_table->model(), 0).at(3), QStringLiteral("gruppe/dora.dat"));

        // The short file saved again in full leaves the list of unusable files.
        saveAnswerFile(folder() + QStringLiteral("/kurz.dat"), chapter6With({1, 2, 3, 4, 5, 6, 7}));
        QTRY_COMPARE_WITH_TIMEOUT(m_table->model()->rowCount(), 5, 10000);
        auto *list = m_window->findChild<QTreeWidget *>(QStringLiteral("UnusableList"));
        QCOMPARE(list->topLevelItemCount(), 0);

        // anna saves again, now with every answer right.
        saveAnswerFile(folder() + QStringLiteral("/anna.dat"), chapter6With({1, 2, 3, 4, 5, 6, 7}));
        QTRY_COMPARE_WITH_TIMEOUT(m_table->model()->index(0, 6).data().toString(), QStringLiteral("100 %"),
                                  10000);
        // Still five rows: the file saved again replaced anna's result and did not add a second
        // one.
        QCOMPARE(m_table->model()->rowCount(), 5);

        QVERIFY(QFile::remove(folder() + QStringLiteral("/gruppe/dora.dat")));
        QTRY_COMPARE_WITH_TIMEOUT(m_table->model()->rowCount(), 4, 10000);
    }

    void exportsBothCsvFiles()
    {
        const QString table = m_dir.filePath(QStringLiteral("Kurs.csv"));
        DialogScript::chooseNextFile(table);
        // One name is chosen, and the names of the question and chapter tables are made from it by
        // adding -Fragen and -Kapitel before the ending.
        m_window->findChild<QPushButton *>(QStringLiteral("SaveCsv"))->click();
        QTRY_VERIFY(!m_window->isExporting()); // written beside the window's thread
        QCOMPARE(m_window->findChild<QLabel *>(QStringLiteral("Status"))->text(),
                 QStringLiteral("Gespeichert: %1, %2 und %3")
                     .arg(QDir::toNativeSeparators(table),
                          QDir::toNativeSeparators(m_dir.filePath(QStringLiteral("Kurs-Fragen.csv"))),
                          QDir::toNativeSeparators(m_dir.filePath(QStringLiteral("Kurs-Kapitel.csv")))));
        const QByteArray bytes = TestFiles::readBytes(table);
        QVERIFY(bytes.startsWith(
            "\xEF\xBB\xBF"
            "Datei;Kapitel 1;Kapitel 2;Kapitel 3;Kapitel 4;Kapitel 5;Kapitel 6;Bearbeitet;Gesamt\r\n"));
        // Five empty fields for the chapters not confirmed, then chapter 6 with 87, one chapter
        // completed and a total of 87.
        QVERIFY(bytes.contains("\r\nanna.dat;;;;;;87;1;87\r\n"));
        // Option a of the first question in chapter 6 is to be ticked. Three participants
        // answered, anna and carla ticked it, and 2 of 3 is written as 66, cut off again.
        QVERIFY(TestFiles::readBytes(m_dir.filePath(QStringLiteral("Kurs-Fragen.csv")))
                    .contains("\r\n6;1;a;ja;3;2;66;"));
    }

    // The key needs no class: it is saved from a window without a folder too, through the
    // same save dialog and checks as the other exports.
    void savesTheKeyWithoutAFolder()
    {
        // The class window is the active one again afterwards, for the tests after this one.
        const auto giveBack = qScopeGuard([this] {
            m_window->activateWindow();
            if (!QTest::qWaitForWindowActive(m_window.get()))
                qWarning("The class window did not become active again");
        });
        // Declared after the guard and therefore destroyed before it runs, so this window is
        // already gone when the class window is made active again.
        CourseWindow empty;
        empty.show();
        QVERIFY(QTest::qWaitForWindowExposed(&empty));
        auto *keyButton = empty.findChild<QPushButton *>(QStringLiteral("SaveKey"));
        QVERIFY(keyButton->isEnabled());
        QVERIFY(!empty.findChild<QPushButton *>(QStringLiteral("SaveCsv"))->isEnabled());

        const QString path = m_dir.filePath(QStringLiteral("Lösungen.csv"));
        DialogScript::chooseNextFile(path);
        keyButton->click();
        const QByteArray bytes = TestFiles::readBytes(path);
        QVERIFY(
            bytes.startsWith("\xEF\xBB\xBF"
                             "Kapitel;Frage;Antwort;Fragetext;Antworttext;Ankreuzen;Erkl\xC3\xA4rung\r\n"));
        // One header line and one line for each of the 348 options, four to a question. The count
        // would also change if a text in the catalogue contained such a line break.
        QCOMPARE(bytes.count("\r\n"), 1 + 348);
        QVERIFY(bytes.contains("\r\n6;2;d;"));
        QCOMPARE(empty.findChild<QLabel *>(QStringLiteral("Status"))->text(),
                 QStringLiteral("Gespeichert: %1").arg(QDir::toNativeSeparators(path)));

        // Cancelled: nothing written, nothing said.
        QVERIFY(QFile::remove(path));
        // An empty file name is what a cancelled dialog gives. The file was removed just before,
        // so a write in spite of that would show.
        DialogScript::chooseNextFile({});
        keyButton->click();
        QVERIFY(!QFile::exists(path));
    }

    void aFailedOrRefusedExportIsReported_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("error");
        QTest::addRow("PDF into a missing folder") << "SavePdf"
                                                   << "missing/Kurs.pdf"
                                                   << "error: Die Datei ";
        // Saving over an answer file would lose a participant's answers.
        QTest::addRow("CSV over an answer file") << "SaveCsv"
                                                 << "class/anna.dat"
                                                 << "error: ";
        // Written with its ending in capitals. Where file names are case-sensitive this names no
        // existing file, yet the export must be refused all the same.
        QTest::addRow("PDF over an answer file") << "SavePdf"
                                                 << "class/gruppe/carla.DAT"
                                                 << "error: ";
        QTest::addRow("key over an answer file") << "SaveKey"
                                                 << "class/bernd.dat"
                                                 << "error: ";
        QTest::addRow("key into a missing folder") << "SaveKey"
                                                   << "missing/Lösungen.csv"
                                                   << "error: Die Datei ";
    }

    void aFailedOrRefusedExportIsReported()
    {
        QFETCH(QString, button);
        QFETCH(QString, fileName);
        QFETCH(QString, error);
        const QString path = m_dir.filePath(fileName);
        // Read before the attempt, so the last check can tell that a refused or failed export left
        // the target exactly as it was.
        const QByteArray before = TestFiles::readBytes(path);
        // Two answers in the order they are needed: the file name for the save dialog, then the
        // confirmation of the error message.
        DialogScript::chooseNextFile(path);
        DialogScript::acknowledgeNext();
        m_window->findChild<QPushButton *>(button)->click();
        QVERIFY(DialogScript::shownTexts().constLast().startsWith(error));
        QCOMPARE(TestFiles::readBytes(path), before);
    }

    void choosingAnotherFolderStartsAfresh()
    {
        QTemporaryDir other;
        saveAnswerFile(other.filePath(QStringLiteral("eva.dat")), chapter6With({}));
        DialogScript::chooseNextFolder(other.path());
        // Alt+O opens the folder dialog, which takes the scripted path. The old folder's rows have
        // to go, and so does its unusable file: the list must be empty once the new folder is
        // loaded.
        QTest::keyClick(m_window.get(), Qt::Key_O, Qt::AltModifier);
        QTRY_COMPARE(column(m_table->model(), 0), QStringList{"eva.dat"});
        QTRY_VERIFY(!m_window->loader()->isRunning());
        QCOMPARE(m_window->findChild<QTreeWidget *>(QStringLiteral("UnusableList"))->topLevelItemCount(), 0);
    }

    void aTabChosenByItsAccessKeyTakesTheKeyboard_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("focused");
        QTest::newRow("Fragen") << Qt::Key_R << QStringLiteral("ItemTable");
        QTest::newRow("Nicht auswertbar") << Qt::Key_N << QStringLiteral("UnusableList");
        QTest::newRow("Kapitel") << Qt::Key_K << QStringLiteral("ChapterChart");
        QTest::newRow("Teilnehmer") << Qt::Key_T << QStringLiteral("ClassTable");
    }

    void aTabChosenByItsAccessKeyTakesTheKeyboard()
    {
        QFETCH(Qt::Key, key);
        QFETCH(QString, focused);
        const auto focusedName = [] {
            const QWidget *widget = QApplication::focusWidget();
            return widget ? widget->objectName() : QString();
        };
        // The key chooses its tab from another one.
        auto *tabs = m_window->findChild<QTabWidget *>(QStringLiteral("Tabs"));
        const QWidget *target = m_window->findChild<QWidget *>(focused);
        // Makes sure that the wanted tab is not already in front, or the key would prove nothing.
        // The target may be the tab's page itself or lie somewhere inside it, hence both tests.
        // The remainder wraps from the last tab to the first.
        if (tabs->currentWidget() == target || tabs->currentWidget()->isAncestorOf(target))
            tabs->setCurrentIndex((tabs->currentIndex() + 1) % tabs->count());
        QTest::keyClick(m_window.get(), key, Qt::AltModifier);
        QTRY_COMPARE(focusedName(), focused);
    }

    void everyControlHasAnAccessibleName()
    {
        for (QWidget *widget : m_window->findChildren<QWidget *>()) {
            const bool isControl = qobject_cast<QAbstractButton *>(widget) ||
                                   qobject_cast<QLineEdit *>(widget) ||
                                   qobject_cast<QAbstractItemView *>(widget);
            // Controls without an object name are passed over, so a new one has to be given a name
            // to be held to this rule. The message then tells which control lacks its accessible
            // name.
            if (isControl && widget->isVisibleTo(m_window.get()) && !widget->objectName().isEmpty())
                QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
        }
    }
};

// Provides main() and runs the private slots of the class. Since the Q_OBJECT class stands in a
// .cpp file, the generated moc code has to be included after it, or the program would not link.
QTEST_MAIN(TestCourseWindow)
#include "test_course_window.moc"
