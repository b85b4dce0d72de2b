#include "CatalogueSource.h"

#include "Windows1252.h"

#include <QStringDecoder>

#include <optional>

namespace {

constexpr QStringView QuestionTag = u"Frage: ";
constexpr QStringView ReviewTag = u"Auswertung: ";
constexpr QStringView TickedTag = u"[x] ";
constexpr QStringView UntickedTag = u"[ ] ";
constexpr int OptionsPerQuestion = 4;

class ChapterParser
{
public:
    explicit ChapterParser(int expectedQuestions) : m_expectedQuestions(expectedQuestions) {}

    void readLine(int line, QStringView text)
    {
        m_line = line;
        if (!checkCharacters(text))
            return;
        if (text.trimmed().isEmpty() || text.startsWith(u'#'))
            return;
        if (text.startsWith(QuestionTag))
            startQuestion(text.mid(QuestionTag.size()));
        else if (text.startsWith(ReviewTag))
            readReviewCaption(text.mid(ReviewTag.size()));
        else if (text.startsWith(TickedTag) || text.startsWith(UntickedTag))
            readOption(text.mid(TickedTag.size()), text.startsWith(TickedTag));
        else if (text.front().isSpace())
            readExplanation(text.trimmed());
        else
            problem(QStringLiteral("unbekannte Zeile: erwartet wird „Frage:“, „Auswertung:“, „[x]“, „[ ]“, "
                                   "eine eingerückte Erklärung oder eine Anmerkung mit „#“"));
    }

    ChapterSource finish(int lastLine)
    {
        m_line = lastLine;
        finishQuestion();
        if (m_result.questions.size() != m_expectedQuestions)
            problem(QStringLiteral("das Kapitel hat %1 Fragen, die Antwortdatei hat Platz für genau %2")
                        .arg(m_result.questions.size())
                        .arg(m_expectedQuestions));
        return m_result;
    }

    void problem(const QString &message, std::optional<int> line = std::nullopt)
    {
        m_result.problems.append({line.value_or(m_line), message});
    }

private:
    bool checkCharacters(QStringView text)
    {
        for (const QChar c : text) {
            if (!fitsWindows1252(c) || (c.category() == QChar::Other_Control && c != u'\t')) {
                problem(QStringLiteral("das Zeichen U+%1 gibt es in Windows-1252 nicht oder ist ein Steuerzeichen; "
                                       "die Exporte könnten es nicht schreiben")
                            .arg(QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0')));
                return false;
            }
        }
        return true;
    }

    void startQuestion(QStringView caption)
    {
        finishQuestion();
        m_open = true;
        m_questionLine = m_line;
        m_question = QuestionSource{};
        m_optionCount = 0;
        m_lastExplained = false;
        m_question.quizCaption = caption.toString();
        checkNumber(caption);
    }

    void checkNumber(QStringView caption)
    {
        const QString expected = QStringLiteral("%1. ").arg(m_result.questions.size() + 1);
        if (!caption.startsWith(expected))
            problem(QStringLiteral("die Überschrift muss mit der Nummer der Frage beginnen: „%1“").arg(expected));
    }

    void readReviewCaption(QStringView caption)
    {
        if (!m_open || m_optionCount > 0 || !m_question.reviewCaption.isEmpty()) {
            problem(QStringLiteral("„Auswertung:“ gehört direkt unter die Zeile „Frage:“"));
            return;
        }
        m_question.reviewCaption = caption.toString();
        checkNumber(caption);
    }

    void readOption(QStringView text, bool toTick)
    {
        if (!m_open) {
            problem(QStringLiteral("Antwort vor der ersten „Frage:“"));
            return;
        }
        if (m_optionCount == OptionsPerQuestion) {
            problem(QStringLiteral("mehr als vier Antworten zu einer Frage"));
            return;
        }
        reportMissingExplanation();
        if (text.trimmed().isEmpty())
            problem(QStringLiteral("Antwort ohne Text"));
        m_optionLines[std::size_t(m_optionCount)] = m_line;
        OptionSource &option = m_question.options[std::size_t(m_optionCount++)];
        option.text = text.toString();
        option.toTick = toTick;
        m_lastExplained = false;
    }

    void readExplanation(QStringView text)
    {
        if (m_optionCount == 0 || m_lastExplained) {
            problem(QStringLiteral("eingerückte Zeile ohne Antwort darüber"));
            return;
        }
        OptionSource &option = m_question.options[std::size_t(m_optionCount - 1)];
        m_lastExplained = true;
        const QStringView verdict = option.toTick ? VerdictToTick : VerdictNotToTick;
        const QStringView contrary = option.toTick ? VerdictNotToTick : VerdictToTick;
        if (text.startsWith(contrary)) {
            problem(QStringLiteral("die Erklärung beginnt mit „%1“, die Antwort darüber ist aber mit „%2“ markiert")
                        .arg(contrary, option.toTick ? TickedTag.trimmed() : UntickedTag.trimmed()));
            return;
        }
        if (!text.startsWith(verdict)) {
            problem(QStringLiteral("die Erklärung muss mit „%1 “ beginnen").arg(verdict));
            return;
        }
        const QStringView reason = text.mid(verdict.size());
        if (reason.isEmpty())
            return; // not written yet
        if (!reason.startsWith(u' '))
            problem(QStringLiteral("nach „%1“ gehört ein Leerzeichen").arg(verdict));
        else
            option.explanation = text.toString();
    }

    // Each option's explanation follows it directly; the problem names the option's line.
    void reportMissingExplanation()
    {
        if (m_optionCount > 0 && !m_lastExplained)
            problem(QStringLiteral("unter der Antwort fehlt die eingerückte Erklärung mit ihrem Urteil"),
                    m_optionLines[std::size_t(m_optionCount - 1)]);
    }

    void finishQuestion()
    {
        if (!m_open)
            return;
        m_open = false;
        reportMissingExplanation();
        if (m_optionCount < OptionsPerQuestion)
            problem(QStringLiteral("die Frage hat %1 statt vier Antworten").arg(m_optionCount), m_questionLine);
        bool anyToTick = false;
        for (int i = 0; i < m_optionCount; ++i) {
            const OptionSource &option = m_question.options[std::size_t(i)];
            anyToTick = anyToTick || option.toTick;
            for (int j = 0; j < i; ++j) {
                if (m_question.options[std::size_t(j)].text == option.text)
                    problem(QStringLiteral("dieselbe Antwort steht zweimal in der Frage"),
                            m_optionLines[std::size_t(i)]);
            }
        }
        if (m_optionCount == OptionsPerQuestion && !anyToTick)
            problem(QStringLiteral("keine Antwort ist mit „[x]“ als anzukreuzen markiert"), m_questionLine);
        m_result.questions.append(m_question);
    }

    int m_expectedQuestions;
    int m_line = 0;
    ChapterSource m_result;
    bool m_open = false;
    QuestionSource m_question;
    int m_questionLine = 0;
    int m_optionCount = 0;
    bool m_lastExplained = false;
    std::array<int, OptionsPerQuestion> m_optionLines{};
};

} // namespace

ChapterSource parseChapterSource(const QByteArray &bytes, int expectedQuestions)
{
    ChapterParser parser(expectedQuestions);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    const QList<QByteArray> lines = bytes.split('\n');
    int number = 0;
    for (QByteArray line : lines) {
        ++number;
        if (number == 1 && line.startsWith("\xEF\xBB\xBF"))
            line.remove(0, 3);
        if (line.endsWith('\r'))
            line.chop(1);
        const QString text = decoder.decode(line);
        if (decoder.hasError()) {
            parser.problem(QStringLiteral("kein gültiger UTF-8-Text: die Datei muss als UTF-8 gespeichert werden"),
                           number);
            decoder.resetState();
            continue;
        }
        parser.readLine(number, text);
    }
    return parser.finish(bytes.endsWith('\n') ? number - 1 : number);
}
