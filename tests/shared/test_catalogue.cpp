/*
 * Checks the question catalogue of six chapters through the functions of QuestionCatalogue, from
 * the slot numbers of the answers to the wording of captions, options and explanations. Some tests
 * compare with values written out here; the others walk all 87 questions or 348 options and hold
 * them to rules, so a reworded question has to pass them too. The helpers at the top turn one
 * question into its key or its option texts, or one text into word stems, and the tests build on
 * those. No test leaves state behind for another, so each can run alone.
 */
#include "QuestionCatalogue.h"
#include "TextRules.h"
#include "Windows1252.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>

namespace {

// Looks for two plain spaces next to each other; a longer run counts as well, a tab or a no-break
// space does not. In captions such runs are allowed and counted, in options and explanations they
// fail the test.
bool hasBlankRun(const QString &text)
{
    return text.contains(QStringLiteral("  "));
}

// Spells the right options of one question as letters in the order a to d. With the options 1, 3
// and 4 to tick, question 1 gives "acd"; with nothing to tick the string is empty. Its size is
// therefore the number of right options, which several tests use.
QString keyOf(int chapter, int question)
{
    QString key;
    for (int letter = 0; letter < 4; ++letter) {
        // CorrectState() takes the option's number within the chapter, not the letter: question 2
        // has the options 5 to 8, so its letter 0 becomes option 5.
        const int option = QuestionCatalogue::optionNumber(question, letter);
        if (QuestionCatalogue::CorrectState(chapter, option))
            key += QuestionCatalogue::optionLetter(option);
    }
    return key;
}

// The four option texts in letter order, so that two questions can be compared as whole lists.
QStringList optionsOf(int chapter, int question)
{
    QStringList options;
    for (int letter = 0; letter < 4; ++letter)
        options << QuestionCatalogue::optionCaption(chapter, QuestionCatalogue::optionNumber(question, letter));
    return options;
}

// Reduces a text to lower-case stems of at most six letters, in text order and with repeats kept.
// "Meilensteintermine" becomes "meilen"; "Projektplanung" becomes "projek" and is dropped as
// common. Captions and options have to go through the same reduction, since their stems are
// compared for equality.
QStringList contentWords(const QString &text)
{
    // Words of five letters or more carry the content; a six-letter stem joins
    // "Meilensteintermine" and "Meilensteintrendanalyse".
    static const QRegularExpression word(QStringLiteral("\\p{L}{5,}"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    // Compared with the finished stem, so an entry needs six letters or fewer to match: "welchen",
    // "welcher" and "welches" all arrive here as "welche".
    static const QSet<QString> common{QStringLiteral("welch"), QStringLiteral("welche"), QStringLiteral("sollt"),
                                      QStringLiteral("werde"), QStringLiteral("beschr"), QStringLiteral("projek")};
    QStringList stems;
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QString stem = it.next().captured().toLower().left(6);
        if (!common.contains(stem))
            stems << stem;
    }
    return stems;
}

} // namespace

// Qt Test runs the private slots in the order of declaration; one whose name ends in _data
// supplies the rows for its namesake and is no test itself. A failing QCOMPARE or QVERIFY returns
// from its function at once, so the rest of a loop goes unchecked until the first failure is
// mended.
class TestCatalogue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Pins down where each chapter's answers lie. The slots run on without gaps through the
    // chapters: chapter 1 has 10 questions, so its 40 options take the slots 41 to 80, and chapter
    // 2 begins at 81.
    void chapterTable()
    {
        const int questions[] = {10, 37, 13, 20, 5, 2};
        const int firstSlots[] = {41, 81, 229, 281, 361, 381};
        int nextSlot = 41;
        for (int c = 1; c <= 6; ++c) {
            QCOMPARE(QuestionCatalogue::questionCount(c), questions[c - 1]);
            QCOMPARE(QuestionCatalogue::optionCount(c), 4 * questions[c - 1]);
            QCOMPARE(QuestionCatalogue::firstSlot(c), firstSlots[c - 1]);
            // Counting on across the chapters proves that no slot is skipped or used twice, which
            // the first slots alone would not show.
            for (int k = 1; k <= QuestionCatalogue::optionCount(c); ++k)
                QCOMPARE(QuestionCatalogue::optionSlot(c, k), nextSlot++);
        }
        // 41 plus 4 times 87 questions: the first slot behind the last option.
        QCOMPARE(nextSlot, 389);

        // Chapter 6 goes by two names: title and chart label have the short "PM-SW-Werkzeuge",
        // window caption and report heading the long "PM-Software-Werkzeuge".
        QCOMPARE(QuestionCatalogue::chapterTitle(6), QStringLiteral("PM-SW-Werkzeuge"));
        QCOMPARE(QuestionCatalogue::windowCaption(1),
                 QStringLiteral("Wiederholungsfragen zu Kapitel 1: Über- und Einblick"));
        QCOMPARE(QuestionCatalogue::windowCaption(6),
                 QStringLiteral("Wiederholungsfragen zu Kapitel 6: PM-Software-Werkzeuge"));
        QCOMPARE(QuestionCatalogue::reportHeading(6), QStringLiteral("Fragen zu Kapitel 6: PM-Software-Werkzeuge"));
        // The chart labels are shorter than the titles in chapters 2 to 5 ("Planung" for
        // "Projektplanung") and equal to them in 1 and 6, so the two functions cannot stand in for
        // each other.
        const QStringList labels{QStringLiteral("Über- und Einblick"), QStringLiteral("Start"),
                                 QStringLiteral("Planung"), QStringLiteral("Steuerung"),
                                 QStringLiteral("Abschluss"), QStringLiteral("PM-SW-Werkzeuge")};
        const QStringList titles{QStringLiteral("Über- und Einblick"), QStringLiteral("Projektstart"),
                                 QStringLiteral("Projektplanung"), QStringLiteral("Projektsteuerung"),
                                 QStringLiteral("Projektabschluss"), QStringLiteral("PM-SW-Werkzeuge")};
        for (int c = 1; c <= 6; ++c) {
            QCOMPARE(QuestionCatalogue::chartLabel(c), labels[c - 1]);
            QCOMPARE(QuestionCatalogue::chapterTitle(c), titles[c - 1]);
        }
    }

    // Options count from 1 through the whole chapter, four to a question, while letters count from
    // 0. Option 7 is the third of question 2, hence "c"; question 37 with letter 3 gives 4 * 36 +
    // 3 + 1 = 148. Options 4 and 5 test the step from one question to the next.
    void optionNumbering()
    {
        QCOMPARE(QuestionCatalogue::optionQuestion(1), 1);
        QCOMPARE(QuestionCatalogue::optionQuestion(4), 1);
        QCOMPARE(QuestionCatalogue::optionQuestion(5), 2);
        QCOMPARE(QuestionCatalogue::optionQuestion(148), 37);
        QCOMPARE(QuestionCatalogue::optionLetter(7), QChar(u'c'));
        QCOMPARE(QuestionCatalogue::optionNumber(37, 3), 148);
    }

    // Compares each question's key with a copy kept here. A changed key in the catalogue needs the
    // same change here, and the totals below follow if the number of right options changes.
    void answerKey()
    {
        // One string per chapter, one word per question, so the split list is indexed with q - 1.
        // A missing or an extra blank would shift every key behind it.
        const QStringList keys[] = {
            QStringLiteral("acd bc c bcd abcd abcd acd abcd bc abcd").split(u' '),
            QStringLiteral("ac b bcd bcd b c a d b abd ac a bc bcd a b d a a abcd bc ab abcd abd ab "
                           "a c c b b ac abcd abc c ad a abcd").split(u' '),
            QStringLiteral("ac ab ad b abcd acd a ab cd c abcd abcd bd").split(u' '),
            QStringLiteral("c a abcd b a c a a c abcd abcd ab abcd abcd acd cd abcd bc bd bcd").split(u' '),
            QStringLiteral("abc cd acd bc abc").split(u' '),
            QStringLiteral("abcd abc").split(u' '),
        };
        const int trueCounts[] = {30, 69, 30, 46, 13, 7};
        // Indexed by the number of right options, 0 to 4, hence five entries.
        int perSize[5] = {};
        for (int c = 1; c <= 6; ++c) {
            int trues = 0;
            for (int q = 1; q <= QuestionCatalogue::questionCount(c); ++q) {
                const QString key = keyOf(c, q);
                QCOMPARE(key, keys[c - 1][q - 1]);
                trues += int(key.size());
                ++perSize[key.size()];
            }
            QCOMPARE(trues, trueCounts[c - 1]);
        }
        // Every question has something to tick. The other counts add up to the 87 questions, and
        // 31 * 1 + 22 * 2 + 16 * 3 + 18 * 4 = 195 equals the sum of trueCounts.
        QCOMPARE(perSize[0], 0);
        QCOMPARE(perSize[1], 31);
        QCOMPARE(perSize[2], 22);
        QCOMPARE(perSize[3], 16);
        QCOMPARE(perSize[4], 18);
    }

    // Compares the first question of each chapter and some longer captions character by character,
    // with their runs of blanks.
    void quotedTexts()
    {
        // Caption first, then the options a to d. As question 1 owns the options 1 to 4, the
        // option number doubles as the column.
        const QString firstQuestions[][6] = {
            {QStringLiteral("1. Was haben Projekte gemeinsam?"), QStringLiteral("Interdisziplinäres Arbeiten"),
             QStringLiteral("Lange Durchlaufzeiten, z.B. über 6 Monate"),
             QStringLiteral("Personifizierte Verantwortung"),
             QStringLiteral("Gewisse Komplexität und Neuigkeitscharakter")},
            {QStringLiteral("1. Was ist ein Lastenheft?"), QStringLiteral("Anforderungssammlung"),
             QStringLiteral("Lösungsvorschläge"), QStringLiteral("Kundenwünsche"),
             QStringLiteral("Machbarkeitsstudie")},
            {QStringLiteral("1. Welchen Zweck verfolgt eine Projektplanung?"), QStringLiteral("Überblick schaffen"),
             QStringLiteral("Management beruhigen"), QStringLiteral("Basis der Kontrolle"),
             QStringLiteral("Arbeit zu erzeugen")},
            {QStringLiteral("1. Was ist eine Abweichung?"), QStringLiteral("Eine Zielmodifikation"),
             QStringLiteral("Ein Problem"), QStringLiteral("Die Differenz zwischen SOLL und IST"),
             QStringLiteral("Eine Beschwerde")},
            {QStringLiteral("1. Was geschieht bei der Abnahme im Projekt?"),
             QStringLiteral("Technische Funktionserfüllung"), QStringLiteral("Gefahrenübergang"),
             QStringLiteral("Dokumentationsübergabe"), QStringLiteral("Rechnungsstellung")},
            {QStringLiteral("1. Beschreiben Sie einen modernen DV-Arbeitsplatz       einer Projektleitung"),
             QStringLiteral("Büro-Software"), QStringLiteral("Kommunikations-Software"),
             QStringLiteral("Zeitplan-Software"), QStringLiteral("PM-Software")},
        };
        for (int c = 1; c <= 6; ++c) {
            QCOMPARE(QuestionCatalogue::quizCaption(c, 1), firstQuestions[c - 1][0]);
            QCOMPARE(QuestionCatalogue::reviewCaption(c, 1), firstQuestions[c - 1][0]);
            for (int letter = 0; letter < 4; ++letter)
                QCOMPARE(QuestionCatalogue::optionCaption(c, letter + 1), firstQuestions[c - 1][letter + 1]);
        }
        QCOMPARE(QuestionCatalogue::quizCaption(1, 5),
                 QStringLiteral("5. Was sind die Erfolgsfaktoren für Projektarbeit      aus der Praxis?"));
        QCOMPARE(QuestionCatalogue::quizCaption(6, 2),
                 QStringLiteral("2. Wie sollte die Ablage des Projektes gegliedert sein?"));
        // The two captions of this question have their runs of blanks at different places, and the
        // review caption splits "Projektergebnisstruktur" with a hyphen. Collapsing the blanks
        // therefore does not make them equal, which is why captionRules() exempts this question.
        QCOMPARE(QuestionCatalogue::quizCaption(2, 36),
                 QStringLiteral("36. Wie zeigen Sie den Zusammenhang zwischen") + QString(16, u' ')
                     + QStringLiteral("Pflichtenheft und Projektergebnisstruktur auf?"));
        QCOMPARE(QuestionCatalogue::reviewCaption(2, 36),
                 QStringLiteral("36. Wie zeigen Sie den Zusammenhang") + QString(20, u' ')
                     + QStringLiteral("zwischen Pflichtenheft und Projekt-") + QString(22, u' ')
                     + QStringLiteral("ergebnisstruktur auf?"));
    }

    // Questions 5 to 8 of chapter 2 offer the same four models, each time with a different right
    // one. Equal options in several questions are thus allowed; captionRules() asks for distinct
    // options within one question only.
    void sharedOptionSets()
    {
        const QStringList models{QStringLiteral("Frustrationsmodell"), QStringLiteral("Unternehmermodell"),
                                 QStringLiteral("Burghofmodell"),
                                 QStringLiteral("Fruchtbares oder furchtbares Modell")};
        const QString modelKeys[] = {QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("a"),
                                     QStringLiteral("d")};
        for (int q = 5; q <= 8; ++q) {
            QCOMPARE(optionsOf(2, q), models);
            QCOMPARE(keyOf(2, q), modelKeys[q - 5]);
        }
        // The first two questions of chapter 4 share their options as well, under the keys "c" and
        // "a".
        QCOMPARE(optionsOf(4, 2), optionsOf(4, 1));
    }

    // Holds both captions of every question to one format: number, point, blank, text, and no
    // blank at either end.
    void captionRules()
    {
        // The questions whose two captions differ, as chapter and question. The comparison below
        // works both ways: a pair listed here has to differ, and any other has to be equal.
        const QSet<QPair<int, int>> differing{{2, 21}, {2, 30}, {2, 34}, {2, 36}, {3, 7},
                                              {4, 20}, {5, 2},  {5, 3},  {5, 4},  {5, 5}};
        int quizRuns = 0;
        int reviewRuns = 0;
        QSet<QString> questionTexts;
        for (int c = 1; c <= 6; ++c) {
            for (int q = 1; q <= QuestionCatalogue::questionCount(c); ++q) {
                const QString quiz = QuestionCatalogue::quizCaption(c, q);
                const QString review = QuestionCatalogue::reviewCaption(c, q);
                const QString number = QString::number(q) + QStringLiteral(". ");
                QVERIFY2(quiz.startsWith(number) && review.startsWith(number), qPrintable(quiz));
                QVERIFY2(quiz.trimmed() == quiz && review.trimmed() == review, qPrintable(quiz));
                // A bool adds 0 or 1, so a caption counts once however many runs it has.
                quizRuns += hasBlankRun(quiz);
                reviewRuns += hasBlankRun(review);
                QCOMPARE(quiz != review, differing.contains({c, q}));
                // Apart from the width of their blanks, differing captions have to read the same.
                if (quiz != review && !(c == 2 && q == 36))
                    QCOMPARE(CollapseSpaces(quiz), CollapseSpaces(review));

                // Drops the number, which would make any two captions of a chapter differ, so that
                // the same wording is caught under another number or in another chapter.
                // Collapsing first keeps the blanks from hiding a repeat.
                const QString text = CollapseSpaces(quiz).section(u' ', 1);
                QVERIFY2(!questionTexts.contains(text), qPrintable(quiz));
                questionTexts.insert(text);

                const QStringList options = optionsOf(c, q);
                // A set drops duplicates, so four entries mean four different options.
                QCOMPARE(QSet<QString>(options.begin(), options.end()).size(), 4);
                for (const QString &option : options)
                    QVERIFY2(!option.isEmpty() && !hasBlankRun(option) && option.trimmed() == option,
                             qPrintable(option));
            }
        }
        // These totals change when a caption gains its first run of blanks or loses its last one.
        QCOMPARE(quizRuns, 33);
        QCOMPARE(reviewRuns, 35);
    }

    // A test-wise participant must not score by spotting cue words: options that claim
    // "always", "never", "all", a superlative or "once" and the like are to be ticked about
    // as often as any option.
    void cueWordsGiveNoKeyAway_data()
    {
        // Each row is judged on its own, so one family of cue words cannot offset the other.
        QTest::addColumn<QRegularExpression>("cue");
        // The word boundaries keep "nie" from matching inside "Linien", and the Unicode option
        // makes them treat umlauts as letters.
        QTest::addRow("sweeping words") << QRegularExpression(
            QStringLiteral("\\b(nie|niemals|immer|stets|nur|ausschließlich|alle[mnrs]?|jede[mnrs]?|genau|"
                           "dauerhaft|möglichst|ganz|kein(e[mnrs]?)?|nichts|mindestens)\\b"),
            QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
        // "am größten", "den meisten", "die fachlich schwierigsten"; not the ordinals
        // "erste", "nächste" nor "fest", nor nouns such as "Kosten".
        QTest::addRow("superlatives and einmal") << QRegularExpression(
            QStringLiteral("\\b(?:[Aa]m|[Dd](?:er|ie|as|en|em|es))\\s+(?:\\p{Ll}+\\s+)?"
                           "(?!erst|nächst|\\p{Ll}*fest)\\p{Ll}+[sß]t(?:e|en|er|es|em)\\b|\\b[Ee]inmal\\b"),
            QRegularExpression::UseUnicodePropertiesOption);
    }

    void cueWordsGiveNoKeyAway()
    {
        QFETCH(QRegularExpression, cue);
        QVERIFY(cue.isValid());
        int options = 0;
        int right = 0;
        int cueOptions = 0;
        int cueRight = 0;
        for (int c = 1; c <= 6; ++c) {
            for (int k = 1; k <= QuestionCatalogue::optionCount(c); ++k) {
                const bool correct = QuestionCatalogue::CorrectState(c, k);
                ++options;
                right += correct;
                if (cue.match(QuestionCatalogue::optionCaption(c, k)).hasMatch()) {
                    ++cueOptions;
                    cueRight += correct;
                }
            }
        }
        // Asks for at least one right and one wrong option with a cue word, and so also keeps a
        // zero count out of the division below.
        QVERIFY(cueOptions > 0 && cueRight > 0 && cueRight < cueOptions);
        const double share = double(right) / options;
        const double cueShare = double(cueRight) / cueOptions;
        // With 195 right options of 348 the average share is about 0.56, so roughly 0.36 to 0.76
        // of the options with a cue word have to be right.
        QVERIFY2(qAbs(cueShare - share) <= 0.2,
                 qPrintable(
                     QStringLiteral("%1 of %2 such options are to be ticked").arg(cueRight).arg(cueOptions)));
    }
    // A question asked in the singular ("Wer …?", "Was ist …?") must not tell a participant to
    // tick one box: such captions stand over single-answer questions no more often than not.
    void singularCaptionsGiveNoCountAway()
    {
        // The closing \b separates singular from plural: "Welche Aufgabe" matches, "Welche
        // Aufgaben" does not.
        static const QRegularExpression singular(
            QStringLiteral("^\\d+\\. (?:Wer|Wo|Wann|Was ist|Was bedeutet|Welche Aufgabe|Welchen Zweck|"
                           "Welcher|Welches|In welcher)\\b"));
        int singularCaptions = 0;
        int singleAnswers = 0;
        for (int c = 1; c <= 6; ++c) {
            for (int q = 1; q <= QuestionCatalogue::questionCount(c); ++q) {
                if (!singular.match(QuestionCatalogue::quizCaption(c, q)).hasMatch())
                    continue;
                // Chapter 2 opens with "Was ist ein Lastenheft?" and the key "ac", which adds to
                // this count only; "Was ist eine Abweichung?" in chapter 4 has the key "c" and
                // adds to both.
                ++singularCaptions;
                singleAnswers += keyOf(c, q).size() == 1;
            }
        }
        QVERIFY(singularCaptions > 0);
        // Doubling keeps the comparison in whole numbers: 5 of 10 passes, 6 of 11 fails.
        QVERIFY2(2 * singleAnswers <= singularCaptions,
                 qPrintable(QStringLiteral("%1 of %2 singular questions have one right option")
                                .arg(singleAnswers)
                                .arg(singularCaptions)));
    }

    // A participant must not find the only right option as the only one that repeats a word
    // of the question.
    void captionWordsGiveNoKeyAway()
    {
        for (int c = 1; c <= 6; ++c) {
            for (int q = 1; q <= QuestionCatalogue::questionCount(c); ++q) {
                const QStringList captionStems = contentWords(QuestionCatalogue::quizCaption(c, q));
                int echoing = 0;
                int rightEchoing = 0;
                for (int letter = 0; letter < 4; ++letter) {
                    const int option = QuestionCatalogue::optionNumber(q, letter);
                    const QStringList stems = contentWords(QuestionCatalogue::optionCaption(c, option));
                    // One stem shared with the caption is enough for an option to count as an
                    // echo.
                    const bool echoes = std::any_of(stems.begin(), stems.end(), [&](const QString &stem) {
                        return captionStems.contains(stem);
                    });
                    echoing += echoes;
                    rightEchoing += echoes && QuestionCatalogue::CorrectState(c, option);
                }
                // Fails only if a single option is right, a single option echoes the caption, and
                // both are the same one. A lone echo in a wrong option passes, as does one in a
                // question with several right options.
                QVERIFY2(!(keyOf(c, q).size() == 1 && echoing == 1 && rightEchoing == 1),
                         qPrintable(QuestionCatalogue::quizCaption(c, q)));
            }
        }
    }

    // Every option explains its verdict in a sentence or two that reads right whether the box
    // was ticked or not, and that every export's character set holds.
    void explanations()
    {
        // Finds "Antwort b", "(b)" and "b)", so an explanation has to do without pointing at an
        // option by its letter.
        static const QRegularExpression letterReference(
            QStringLiteral("\\b(?:Antwort|Option|Punkt)\\s+[a-d]\\b|\\([a-d]\\)|\\b[a-d]\\)"));
        QSet<QString> seen;
        for (int c = 1; c <= 6; ++c) {
            for (int k = 1; k <= QuestionCatalogue::optionCount(c); ++k) {
                const QString text = QuestionCatalogue::optionExplanation(c, k);
                const QString verdict = QuestionCatalogue::CorrectState(c, k) ? QStringLiteral("Trifft zu: ")
                                                                               : QStringLiteral("Trifft nicht zu: ");
                // The verdict has to agree with the key, and more than 20 characters must follow
                // it: with the 17 of "Trifft nicht zu: " the text needs at least 38.
                QVERIFY2(text.startsWith(verdict) && text.size() > verdict.size() + 20, qPrintable(text));
                QVERIFY2(text.size() <= 250, qPrintable(text));
                QVERIFY2(text.trimmed() == text && !text.contains(QStringLiteral("  ")), qPrintable(text));
                QVERIFY2(!text.contains(QStringLiteral("Sie haben")), qPrintable(text));
                QVERIFY2(!letterReference.match(text).hasMatch(), qPrintable(text));
                // No two options may share an explanation, not even those with equal texts as in
                // questions 5 to 8 of chapter 2.
                QVERIFY2(!seen.contains(text), qPrintable(text));
                seen.insert(text);
                for (const QChar ch : text)
                    QVERIFY2(fitsWindows1252(ch), qPrintable(text));
            }
        }
        // 87 questions with four options each: the loops have reached all of them.
        QCOMPARE(seen.size(), 348);
    }
};

// Needs no display, as only a core application is set up. The moc file has to be included below
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(TestCatalogue)
#include "test_catalogue.moc"
