#include "ClassFixtures.h"
#include "ClassLoader.h"
#include "ColourContrast.h"
#include "CourseWindow.h"
#include "GuiTestSetup.h"
#include "ProgramWindows.h"
#include "QuestionCatalogue.h"
#include "TestBytes.h"
#include "TestFiles.h"

#include <QAbstractButton>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Adwaita's dark style as Qt's GTK platform theme hands it to the application.
QPalette darkPalette()
{
    QPalette palette(QColor(0xf0f0f0), QColor(0x323232), QColor(0x4b4b4b), QColor(0x212121),
                     QColor(0x262626), QColor(0xf0f0f0), QColor(0x4b4b4b), QColor(0x242424),
                     QColor(0x323232));
    palette.setColor(QPalette::Midlight, QColor(0x2a2a2a));
    palette.setColor(QPalette::Shadow, QColor(0x191919));
    palette.setColor(QPalette::Highlight, QColor(0x308cc6));
    palette.setColor(QPalette::HighlightedText, QColor(0xf0f0f0));
    palette.setColor(QPalette::AlternateBase, QColor(0x2b2b2b));
    palette.setColor(QPalette::PlaceholderText, QColor(0xf0, 0xf0, 0xf0, 0x80));
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(0x828282));
    return palette;
}

// A high-contrast desktop: white on black, the selection yellow with black text.
QPalette highContrastPalette()
{
    QPalette palette(Qt::white, Qt::black, Qt::white, Qt::white, Qt::white, Qt::white, Qt::yellow,
                     Qt::black, Qt::black);
    palette.setColor(QPalette::Highlight, Qt::yellow);
    palette.setColor(QPalette::HighlightedText, Qt::black);
    palette.setColor(QPalette::AlternateBase, Qt::black);
    palette.setColor(QPalette::ToolTipBase, Qt::black);
    palette.setColor(QPalette::ToolTipText, Qt::white);
    palette.setColor(QPalette::PlaceholderText, Qt::lightGray);
    palette.setColor(QPalette::Link, Qt::cyan);
    return palette;
}

// One text as the style paints it, or the focus frame: its colour and what lies behind it.
struct Painted {
    QString what;
    QColor ink;
    QColor ground;
};

QString nameOf(const QObject *object)
{
    return QStringLiteral("%1 %2").arg(QLatin1StringView(object->metaObject()->className()), object->objectName());
}

// A half-transparent colour as it shows on its ground.
QColor onGround(const QColor &ink, const QColor &ground)
{
    const qreal alpha = ink.alphaF();
    return QColor::fromRgbF(float(ink.redF() * alpha + ground.redF() * (1 - alpha)),
                            float(ink.greenF() * alpha + ground.greenF() * (1 - alpha)),
                            float(ink.blueF() * alpha + ground.blueF() * (1 - alpha)));
}

// What a widget without a ground of its own shows through: the nearest ancestor that fills
// its background (a window always does).
QColor groundOf(const QWidget *widget)
{
    for (const QWidget *holder = widget; holder; holder = holder->parentWidget())
        if (holder->isWindow() || holder->autoFillBackground())
            return holder->palette().color(holder->backgroundRole());
    return {};
}

QColor colourOf(const QVariant &value)
{
    return value.typeId() == QMetaType::QColor ? value.value<QColor>() : value.value<QBrush>().color();
}

void addCells(QList<Painted> &painted, const QAbstractItemView *view)
{
    const QPalette &palette = view->palette();
    if (qobject_cast<const QHeaderView *>(view)) {
        painted.append({nameOf(view), palette.color(QPalette::ButtonText), palette.color(QPalette::Button)});
        return;
    }
    const QAbstractItemModel *model = view->model();
    for (int row = 0; model && row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            if (index.data().toString().isEmpty())
                continue;
            const QString what = QStringLiteral("%1 cell %2, %3").arg(nameOf(view)).arg(row).arg(column);
            if (view->selectionModel()->isSelected(index)) {
                painted.append({what, palette.color(QPalette::HighlightedText), palette.color(QPalette::Highlight)});
                continue;
            }
            const QVariant ink = index.data(Qt::ForegroundRole);
            const QVariant shade = index.data(Qt::BackgroundRole);
            const QPalette::ColorRole base =
                view->alternatingRowColors() && row % 2 == 1 ? QPalette::AlternateBase : QPalette::Base;
            painted.append({what, ink.isValid() ? colourOf(ink) : palette.color(QPalette::Text),
                            shade.isValid() ? colourOf(shade) : palette.color(base)});
        }
    }
}

void addChart(QList<Painted> &painted, const QChartView *view)
{
    const QChart *chart = view->chart();
    // A chart's ground may run from one colour to another; the text must read on each.
    QList<QColor> grounds{chart->backgroundBrush().color()};
    if (const QGradient *gradient = chart->backgroundBrush().gradient()) {
        grounds.clear();
        for (const QGradientStop &stop : gradient->stops())
            grounds.append(stop.second);
    }
    for (const QColor &ground : grounds) {
        if (!chart->title().isEmpty())
            painted.append({nameOf(view) + QStringLiteral(" title"), chart->titleBrush().color(), ground});
        for (const QAbstractAxis *axis : chart->axes())
            if (axis->labelsVisible())
                painted.append({nameOf(view) + QStringLiteral(" axis labels"), axis->labelsBrush().color(), ground});
    }
}

// Every text the user can read in the window as it stands, with the colours the style
// paints it in. Disabled controls are left out, as the guidelines leave them out.
QList<Painted> textsOf(QWidget *window)
{
    QList<Painted> painted;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(window) || !widget->isEnabled())
            continue;
        const QPalette palette = widget->palette();
        const QString what = nameOf(widget);
        if (const auto *button = qobject_cast<QPushButton *>(widget)) {
            if (!button->text().isEmpty())
                painted.append({what, palette.color(QPalette::ButtonText), palette.color(QPalette::Button)});
        } else if (qobject_cast<QComboBox *>(widget)) {
            painted.append({what, palette.color(QPalette::ButtonText), palette.color(QPalette::Button)});
        } else if (const auto *box = qobject_cast<QAbstractButton *>(widget)) {
            if (!box->text().isEmpty())
                painted.append({what, palette.color(box->foregroundRole()), groundOf(box)});
        } else if (const auto *label = qobject_cast<QLabel *>(widget)) {
            if (!label->text().isEmpty())
                painted.append({what, palette.color(label->foregroundRole()), groundOf(label)});
        } else if (const auto *edit = qobject_cast<QLineEdit *>(widget)) {
            const QColor base = palette.color(QPalette::Base);
            painted.append({what, palette.color(QPalette::Text), base});
            if (!edit->placeholderText().isEmpty())
                painted.append({what + QStringLiteral(" placeholder"),
                                onGround(palette.color(QPalette::PlaceholderText), base), base});
        } else if (const auto *bar = qobject_cast<QProgressBar *>(widget)) {
            if (bar->isTextVisible()) {
                painted.append({what, palette.color(QPalette::Text), palette.color(QPalette::Base)});
                painted.append({what + QStringLiteral(" filled part"), palette.color(QPalette::HighlightedText),
                                palette.color(QPalette::Highlight)});
            }
        } else if (const auto *tabs = qobject_cast<QTabBar *>(widget)) {
            for (int tab = 0; tab < tabs->count(); ++tab)
                painted.append({what + QStringLiteral(" tab ") + tabs->tabText(tab),
                                palette.color(QPalette::WindowText), groundOf(tabs)});
        } else if (const auto *view = qobject_cast<QAbstractItemView *>(widget)) {
            addCells(painted, view);
        } else if (const auto *chart = qobject_cast<QChartView *>(widget)) {
            addChart(painted, chart);
        }
    }
    return painted;
}

// Texts below 4.5 : 1 and a focus frame below the 3 : 1 the guidelines ask of controls,
// one line each. The one exception is the review's wrong options in the design's red on
// white, which reaches 4.0 : 1.
QStringList contrastFaults(QWidget *window)
{
    QList<Painted> painted;
    painted.append({QStringLiteral("focus frame"), window->palette().color(QPalette::Highlight), groundOf(window)});
    const QList<QTabWidget *> tabWidgets = window->findChildren<QTabWidget *>();
    if (tabWidgets.isEmpty())
        painted += textsOf(window);
    for (QTabWidget *tabs : tabWidgets) {
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            painted += textsOf(window);
        }
    }

    QStringList faults;
    for (const Painted &text : painted) {
        const bool designedRed = text.ink == QColor(Qt::red) && text.ground == QColor(Qt::white);
        const double least = text.what == QStringLiteral("focus frame") ? 3.0 : designedRed ? 3.99 : 4.5;
        const double ratio = ColourContrast::ratio(text.ink, text.ground);
        if (ratio < least)
            faults.append(QStringLiteral("%1: %2 on %3 is %4 : 1")
                              .arg(text.what, text.ink.name(), text.ground.name())
                              .arg(ratio, 0, 'f', 2));
    }
    return faults;
}

// A window made and shown under a desktop palette: how it looks and where it reads badly.
struct Shown {
    QImage picture;
    QStringList faults;
};

Shown showUnder(const QPalette &desktop, const ProgramWindows::Maker &make)
{
    QApplication::setPalette(desktop);
    ProgramWindows::Programs programs;
    const std::unique_ptr<QWidget> window = make(programs);
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        return {{}, {QStringLiteral("the window did not become active")}};
    return {window->grab().toImage(), contrastFaults(window.get())};
}

} // namespace

// The windows of the three programs under the palettes a desktop hands to them: the
// default light one, a dark one and a high-contrast one, set on the application before the
// windows are made, as a platform theme sets them.
class TestThemes : public QObject
{
    Q_OBJECT

    QPalette m_light;

    void addThemeRows(const QString &window, const ProgramWindows::Maker &make = {})
    {
        const std::pair<const char *, QPalette> themes[] = {
            {"light", m_light}, {"dark", darkPalette()}, {"high contrast", highContrastPalette()}};
        for (const auto &[theme, palette] : themes)
            QTest::addRow("%s, %s", qPrintable(window), theme) << make << palette;
    }

private Q_SLOTS:
    void initTestCase()
    {
        GuiTestSetup::configure();
        m_light = QApplication::palette();
    }

    void cleanup() { QApplication::setPalette(m_light); }

    void contrastRatios_data()
    {
        QTest::addColumn<QColor>("first");
        QTest::addColumn<QColor>("second");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("the same colour") << QColor(0x308cc6) << QColor(0x308cc6) << 1.0;
        QTest::newRow("either order") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("the design's red on white") << QColor(Qt::red) << QColor(Qt::white) << 3.998;
        QTest::newRow("the guidelines' lightest grey on white") << QColor(0x767676) << QColor(Qt::white) << 4.54;
    }
    void contrastRatios()
    {
        QFETCH(QColor, first);
        QFETCH(QColor, second);
        QFETCH(double, ratio);
        QCOMPARE(std::round(ColourContrast::ratio(first, second) * 100) / 100, std::round(ratio * 100) / 100);
    }

    // The course overview's shades run from light red to light green: dark text on each.
    void shadedCellsTakeTheTextThatReads()
    {
        QCOMPARE(ColourContrast::textColourOn(QColor(0xffdcb4)), QColor(Qt::black));
        QCOMPARE(ColourContrast::textColourOn(QColor(0x2d2d2d)), QColor(Qt::white));
        QCOMPARE(ColourContrast::textColourOn(QColor(0x308cc6)), QColor(Qt::black));
    }

    void everyWindow_data()
    {
        QTest::addColumn<ProgramWindows::Maker>("make");
        QTest::addColumn<QPalette>("desktop");
        for (const ProgramWindows::Window &window : ProgramWindows::all())
            addThemeRows(window.name, window.make);
    }

    // Every text reads, and the window looks as it does under the default light palette,
    // pixel for pixel: no colour of the desktop mixes into the design.
    void everyWindow()
    {
        QFETCH(ProgramWindows::Maker, make);
        QFETCH(QPalette, desktop);

        const Shown themed = showUnder(desktop, make);
        QVERIFY2(themed.faults.isEmpty(), qPrintable(themed.faults.join(u'\n')));
        QVERIFY(themed.picture == showUnder(m_light, make).picture);
    }

    void courseOverviewWithAClass_data()
    {
        QTest::addColumn<ProgramWindows::Maker>("make");
        QTest::addColumn<QPalette>("desktop");
        addThemeRows(QStringLiteral("course overview"));
    }

    // Shaded cells from 0 % to 100 % in chapter 6, one row selected.
    void courseOverviewWithAClass()
    {
        QFETCH(QPalette, desktop);
        QTemporaryDir folder;
        const std::initializer_list<int> ticks[] = {{8}, {}, {1, 2}, {1, 2, 3, 4}, {1, 2, 3, 4, 5, 6, 7, 8},
                                                   {1, 2, 3, 4, 5, 6, 7}};
        int number = 0;
        for (const std::initializer_list<int> &ticked : ticks)
            TestFiles::writeBytes(folder.filePath(QStringLiteral("teilnehmer-%1.dat").arg(++number)),
                                  TestBytes::ofRecord(ClassFixtures::chapter6With(ticked)));

        QApplication::setPalette(desktop);
        CourseWindow window(folder.path());
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *table = window.findChild<QTableView *>(QStringLiteral("ClassTable"));
        QVERIFY(table);
        QTRY_COMPARE(table->model()->rowCount(), number);
        QTRY_VERIFY(!window.loader()->isRunning());
        table->selectRow(0);

        const QStringList faults = contrastFaults(&window);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
};

QTEST_MAIN(TestThemes)
#include "test_themes.moc"
