#include "ProgramWindows.h"

#include "ChapterLayout.h"
#include "ChapterQuestionnaire.h"
#include "ChapterReview.h"
#include "CourseWindow.h"
#include "QuestionCatalogue.h"
#include "Tquorvelauswfrm.h"
#include "Tquorvelauswmenufrm.h"
#include "Tquorvelfrm.h"
#include "WindowGeometry.h"

namespace ProgramWindows {

namespace {

template <typename Window, typename... Arguments> Maker maker(Arguments... arguments)
{
    return [arguments...](Programs &programs) -> std::unique_ptr<QWidget> {
        if constexpr (std::is_same_v<Window, Tquorvelfrm>) {
            auto window = std::make_unique<Tquorvelfrm>(programs.quiz);
            programs.quiz.FirstActivation = false; // no start question
            return window;
        } else if constexpr (std::is_same_v<Window, ChapterQuestionnaire>) {
            return std::make_unique<ChapterQuestionnaire>(arguments..., programs.quiz, nullptr);
        } else if constexpr (std::is_same_v<Window, Tquorvelauswfrm>) {
            auto window = std::make_unique<Tquorvelauswfrm>(programs.evaluation);
            programs.evaluation.FirstActivation = false; // no open dialog
            return window;
        } else if constexpr (std::is_same_v<Window, ChapterReview>) {
            return std::make_unique<ChapterReview>(
                arguments..., programs.evaluation.record, [](const QString &) { return 0; }, nullptr);
        } else if constexpr (std::is_same_v<Window, CourseWindow>) {
            return std::make_unique<CourseWindow>();
        } else {
            return std::make_unique<Window>(programs.evaluation, nullptr);
        }
    };
}

} // namespace

QList<Window> all()
{
    QList<Window> windows;
    windows.append({QStringLiteral("quiz main window"), maker<Tquorvelfrm>(),
                    WindowGeometry::clientSizeForOuter({776, 448})});
    for (int chapter = 1; chapter <= QuestionCatalogue::ChapterCount; ++chapter)
        windows.append({QStringLiteral("chapter %1").arg(chapter), maker<ChapterQuestionnaire>(chapter),
                        ChapterLayout::forChapter(chapter).clientSize});
    windows.append({QStringLiteral("evaluation main window"), maker<Tquorvelauswfrm>(),
                    WindowGeometry::clientSizeForOuter({808, 619})});
    windows.append({QStringLiteral("review menu"), maker<Tquorvelauswmenufrm>(),
                    WindowGeometry::clientSizeForOuter({474, 347})});
    for (int chapter = 1; chapter <= QuestionCatalogue::ChapterCount; ++chapter)
        windows.append({QStringLiteral("review of chapter %1").arg(chapter), maker<ChapterReview>(chapter),
                        ChapterReview::designedClientSize(chapter)});
    windows.append({QStringLiteral("course overview"), maker<CourseWindow>(),
                    WindowGeometry::clientSizeForOuter({1040, 720})});
    return windows;
}

} // namespace ProgramWindows
