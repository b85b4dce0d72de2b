/*
 * Fills an answer record chapter by chapter and writes it to a file in a temporary folder, ending
 * the process if the folder or the file cannot be made.
 */
#include "BenchFixture.h"

#include "AnswerFile.h"
#include "QuestionCatalogue.h"

BenchFixture::BenchFixture()
{
    if (!m_folder.isValid())
        qFatal("BenchFixture: no scratch folder");
    // Chapters and options count from 1. Options 7 and 14 get the opposite of their correct state.
    for (int chapter = 1; chapter <= QuestionCatalogue::ChapterCount; ++chapter) {
        m_record.setCompleted(chapter, true);
        // Right for most options, wrong for every seventh.
        for (int option = 1; option <= QuestionCatalogue::optionCount(chapter); ++option)
            m_record.setTicked(std::size_t(QuestionCatalogue::optionSlot(chapter, option)),
                               QuestionCatalogue::CorrectState(chapter, option) != (option % 7 == 0));
    }
    if (writeAnswerFile(answerFile(), m_record) != AnswerFileResult::Ok)
        qFatal("BenchFixture: cannot write the answer file");
}
