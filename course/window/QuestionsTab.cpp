/*
 * Shows the question table on the left and the details of its current row on the right. Figures
 * enter through showQuestions(), go into m_items and reach the table through the sorting proxy
 * m_itemProxy. A change of the current row leads to showQuestion(), which maps the proxy's row
 * back to m_items and rewrites caption, option table and explanations. showQuestions() calls it as
 * well, so the right side follows new figures while the same row stays current.
 */
#include "QuestionsTab.h"

#include "ClassColumns.h"
#include "ColumnModel.h"
#include "Fonts.h"
#include "Glossary.h"
#include "ItemRanking.h"
#include "ItemTableModel.h"
#include "QuestionCatalogue.h"
#include "TableViews.h"
#include "TextRules.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QStyle>
#include <QTableView>
#include <QTableWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

// The option table gets its rows and six columns once, here; showQuestion() only replaces the
// cells.
QuestionsTab::QuestionsTab(QWidget *parent)
    : QWidget(parent), m_items(new ItemTableModel(this)), m_itemProxy(new ColumnSortProxy(m_items, this)),
      m_itemTable(newTableView("ItemTable", QStringLiteral("Fragenanalyse"))),
      m_questionCaption(new QLabel(QStringLiteral("Wählen Sie links eine Frage."))),
      m_optionTable(new QTableWidget(QuestionCatalogue::OptionsPerQuestion, 6)),
      m_explanations(new QTextBrowser)
{
    auto *splitter = new QSplitter(Qt::Horizontal);
    // Set before the header and selection calls below: the sections come from the model, and
    // setModel() gives the view a new selection model.
    m_itemTable->setModel(m_itemProxy);
    m_itemTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_itemTable->horizontalHeader()->setStretchLastSection(true);
    // The hint column is as wide as its longest hint, whether or not a question has it yet.
    m_itemTable->horizontalHeader()->setSectionResizeMode(ClassColumns::Hint, QHeaderView::Fixed);
    // The text's width plus the style's margin on both sides and 8 pixels to spare.
    m_itemTable->horizontalHeader()->resizeSection(
        ClassColumns::Hint,
        m_itemTable->fontMetrics().horizontalAdvance(QStringLiteral("negative Trennschärfe")) +
            2 * m_itemTable->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 8);
    m_itemTable->sortByColumn(ClassColumns::Facility, Qt::AscendingOrder); // hardest first
    splitter->addWidget(m_itemTable);

    auto *detail = new QWidget;
    auto *detailLayout = new QVBoxLayout(detail);
    m_questionCaption->setObjectName(QStringLiteral("QuestionCaption"));
    m_questionCaption->setAccessibleName(QStringLiteral("Frage"));
    m_questionCaption->setWordWrap(true);
    m_questionCaption->setFont(Fonts::questionFont());
    detailLayout->addWidget(m_questionCaption);
    m_optionTable->setObjectName(QStringLiteral("OptionTable"));
    m_optionTable->setAccessibleName(QStringLiteral("Antworten der gewählten Frage"));
    m_optionTable->setHorizontalHeaderLabels({QStringLiteral("Antwort"), QStringLiteral("Text"),
                                              QStringLiteral("Ankreuzen"), QStringLiteral("Angekreuzt"),
                                              QStringLiteral("oben"), QStringLiteral("unten")});
    // One entry per column, in the order of the header labels. The tooltips set from them are also
    // the source for those of the cells in showQuestion().
    const QStringList optionTerms{{},
                                  {},
                                  {},
                                  QStringLiteral("Angekreuzt"),
                                  QStringLiteral("Angekreuzt oben"),
                                  QStringLiteral("Angekreuzt unten")};
    for (int column = 0; column < optionTerms.size(); ++column)
        m_optionTable->horizontalHeaderItem(column)->setToolTip(Glossary::meaning(optionTerms.at(column)));
    m_optionTable->verticalHeader()->hide();
    m_optionTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_optionTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // After the call for all sections, which would otherwise overwrite this column's mode.
    m_optionTable->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    detailLayout->addWidget(m_optionTable, 1);
    m_explanations->setObjectName(QStringLiteral("OptionExplanations"));
    m_explanations->setAccessibleName(QStringLiteral("Erklärungen der Antworten"));
    // A click on a link must not make the browser leave the explanations.
    m_explanations->setOpenLinks(false);
    detailLayout->addWidget(m_explanations, 1);
    splitter->addWidget(detail);
    // Extra width is shared about 3 to 2 between table and details.
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);

    // Tied to the selection model that exists now; setting another model on the table later would
    // leave this connection behind on the old one.
    connect(m_itemTable->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { showQuestion(current); });
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);
    setFocusProxy(m_itemTable);
}

void QuestionsTab::showQuestions(std::vector<QuestionStatistics> questions)
{
    m_items->setQuestions(std::move(questions));
    m_itemProxy->invalidate(); // new figures may change which question is hardest
    // The current row need not change when only its figures do, so no signal can be relied on
    // here. The index is read after the sorting, which may have moved the row.
    showQuestion(m_itemTable->currentIndex());
}

void QuestionsTab::showQuestion(const QModelIndex &proxyIndex)
{
    // Nothing is current, for instance before the first choice: what the right side shows stays.
    // An invalid index has row -1, which is no question's place.
    if (!proxyIndex.isValid())
        return;
    // The proxy's rows are in sorted order: the question at the top of the table, row 0, may be
    // row 17 in m_items.
    const QuestionStatistics &question = m_items->question(m_itemProxy->mapToSource(proxyIndex).row());
    // The two texts go in through a single arg() call, so a percent sign with a digit in the title
    // is not taken for a placeholder.
    m_questionCaption->setText(
        QStringLiteral("Kapitel %1: %2\n%3")
            .arg(question.chapter)
            .arg(QuestionCatalogue::chapterTitle(question.chapter),
                 CollapseSpaces(QuestionCatalogue::reviewCaption(question.chapter, question.question))));
    QString explanations;
    // letter is the place within the question, from 0, and picks the table row and the shares;
    // option is the number the catalogue's calls take together with the chapter.
    for (int letter = 0; letter < QuestionCatalogue::OptionsPerQuestion; ++letter) {
        const int option = QuestionCatalogue::optionNumber(question.question, letter);
        // Escaped, so that a character such as "<" in an explanation appears as text and is not
        // read as markup.
        explanations +=
            QStringLiteral("<p><b>%1)</b> %2</p>")
                .arg(QString(QuestionCatalogue::optionLetter(option)),
                     QuestionCatalogue::optionExplanation(question.chapter, option).toHtmlEscaped());
        // In the order of the header labels set in the constructor; a new column needs an entry in
        // both places and in the table's column count.
        const QStringList cells{
            QString(QuestionCatalogue::optionLetter(option)),
            QuestionCatalogue::optionCaption(question.chapter, option),
            QuestionCatalogue::CorrectState(question.chapter, option) ? QStringLiteral("✓ ja")
                                                                      : QStringLiteral("nein"),
            figureText(asFigure(question.tickedShare(letter)), 0, QStringLiteral(" %")),
            figureText(asFigure(question.tickedAboveShare(letter)), 0, QStringLiteral(" %")),
            figureText(asFigure(question.tickedBelowShare(letter)), 0, QStringLiteral(" %"))};
        for (int column = 0; column < cells.size(); ++column) {
            auto *item = new QTableWidgetItem(cells.at(column));
            item->setToolTip(m_optionTable->horizontalHeaderItem(column)->toolTip());
            // The table takes ownership of the item and deletes the one it replaces, so going
            // through many questions piles nothing up.
            m_optionTable->setItem(letter, column, item);
        }
    }
    // Set once after the loop, as setHtml() replaces the whole text each time.
    m_explanations->setHtml(explanations);
}
