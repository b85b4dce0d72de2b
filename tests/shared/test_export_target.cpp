#include "ExportTarget.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Exports follow links as writing does: a link that ends in an answer file is refused, with
// the name as typed and the file it would replace.
class TestExportTarget : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString path(const QString &name) const { return QDir(m_dir.path()).filePath(name); }
    // The folder as the system resolves it, so the expectations hold where the temporary
    // folder itself lies behind a link.
    QString resolved(const QString &name) const
    {
        return QDir(QDir(m_dir.path()).canonicalPath()).filePath(name);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("klasse/gruppe a")));
        QFile anna(path(QStringLiteral("klasse/anna.dat")));
        QVERIFY(anna.open(QIODevice::WriteOnly));
        QFile answers(path(QStringLiteral("antworten.bin")));
        QVERIFY(answers.open(QIODevice::WriteOnly));
        const QList<std::pair<const char *, const char *>> links{
            {"bericht.csv", "klasse/anna.dat"},     // a link to an answer file
            {"zweiter.csv", "bericht.csv"},         // a link to that link
            {"neu.pdf", "klasse/neu.DAT"},          // a link to an answer file not there yet
            {"auswertung", "klasse"},               // a link to the class folder
            {"kopie.pdf", "antworten.bin"},         // a link to the file a report is about
            {"tabelle.csv", "ergebnisse/liste.csv"} // a link to an ordinary file
        };
        for (const auto &[link, target] : links)
            QVERIFY(QFile::link(path(QString::fromLatin1(target)), path(QString::fromLatin1(link))));
    }

    void refusal_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("target"); // the answer file it lands in; empty: allowed
        QTest::addRow("a plain file") << "liste.csv" << "";
        QTest::addRow("a link to an ordinary file") << "tabelle.csv" << "";
        QTest::addRow("a link to an answer file") << "bericht.csv" << "klasse/anna.dat";
        QTest::addRow("a link to a link") << "zweiter.csv" << "klasse/anna.dat";
        QTest::addRow("a link to an answer file not there yet") << "neu.pdf" << "klasse/neu.DAT";
        QTest::addRow("through a linked folder") << "auswertung/anna.dat" << "klasse/anna.dat";
        QTest::addRow("a link to the file reported on") << "kopie.pdf" << "antworten.bin";
    }

    void refusal()
    {
        QFETCH(QString, name);
        QFETCH(QString, target);
        const QString refusal = answerFileRefusal(path(name), {path(QStringLiteral("antworten.bin"))});
        if (target.isEmpty()) {
            QCOMPARE(refusal, QString());
        } else if (name.endsWith(QLatin1StringView(".dat"))) {
            QCOMPARE(refusal, QStringLiteral("%1 ist eine Antwortdatei und wird nicht überschrieben.")
                                  .arg(QDir::toNativeSeparators(path(name))));
        } else {
            QCOMPARE(refusal, QStringLiteral("%1 verweist auf die Antwortdatei %2, die nicht überschrieben wird.")
                                  .arg(QDir::toNativeSeparators(path(name)), QDir::toNativeSeparators(resolved(target))));
        }
    }

    void theFileReportedOnIsAnAnswerFileUnderAnyName()
    {
        const QString answers = path(QStringLiteral("antworten.bin"));
        QCOMPARE(answerFileRefusal(answers, {answers}),
                 QStringLiteral("%1 ist eine Antwortdatei und wird nicht überschrieben.")
                     .arg(QDir::toNativeSeparators(answers)));
        QCOMPARE(answerFileRefusal(answers), QString());
    }
};

QTEST_GUILESS_MAIN(TestExportTarget)
#include "test_export_target.moc"
