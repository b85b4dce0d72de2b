#include "ChapterLayout.h"

#include "WindowGeometry.h"

#include <QtGlobal>

#include <array>

int ChapterLayout::Column::captionXOf(int question) const
{
    for (const auto &[shifted, x] : shiftedCaptions)
        if (shifted == question)
            return x;
    return captionX;
}

namespace {

using WindowGeometry::clientSizeForOuter;

const QString ConfirmCaption = QStringLiteral("Alle Fragen beantwortet");
constexpr QSize WideButton{153, 33};

std::array<ChapterLayout, 6> buildLayouts()
{
    std::array<ChapterLayout, 6> layouts;

    layouts[0] = {QSize(800, 639), true, 0, 0, QStringLiteral("Alle &Fragen beantwortet"),
                  WideButton, {616, 32}, {400, 520}, {592, 520}, {16, 617},
                  {{16, 416, 1, {8, 88, 168, 248, 328, 423, 503}, {}},
                   {432, 792, 8, {191, 287, 367}, {{10, 424}}}}};

    layouts[1] = {clientSizeForOuter({828, 807}), false, 1744, 800, ConfirmCaption,
                  WideButton, {640, 16}, {440, 1664}, {632, 1663}, {16, 1729},
                  {{16, 416, 1,
                    {8, 96, 184, 272, 352, 439, 519, 599, 677, 757, 839, 925, 1021, 1101, 1200,
                     1285, 1365, 1463, 1551, 1631},
                    {{10, 8}, {11, 8}, {12, 8}, {13, 8}, {14, 8}, {15, 8}, {16, 8}, {17, 8}, {20, 8}}},
                   {424, 792, 21,
                    {160, 240, 320, 416, 512, 592, 672, 752, 832, 928, 1008, 1088, 1184, 1264,
                     1344, 1423, 1519},
                    {}}}};

    layouts[2] = {clientSizeForOuter({815, 820}), false, 0, 0, ConfirmCaption,
                  WideButton, {616, 32}, {376, 718}, {576, 718}, {16, 768},
                  {{16, 408, 1, {7, 95, 198, 286, 374, 478, 563, 646}, {}},
                   {424, 799, 9, {214, 294, 390, 494, 606}, {{10, 416}, {11, 416}, {12, 416}}}}};

    layouts[3] = {clientSizeForOuter({804, 818}), false, 1071, 780, ConfirmCaption,
                  WideButton, {600, 16}, {384, 998}, {592, 998}, {8, 1056},
                  {{16, 384, 1, {7, 95, 198, 302, 406, 510, 606, 686, 766, 846, 942},
                    {{10, 8}, {11, 8}}},
                   {400, 772, 12, {198, 294, 374, 470, 566, 646, 726, 806, 886},
                    {{12, 392}, {13, 392}}}}};

    layouts[4] = {clientSizeForOuter({680, 557}), false, 0, 0, ConfirmCaption,
                  WideButton, {472, 24}, {448, 312}, {448, 360}, {12, 498},
                  {{8, 440, 1, {10, 90, 186, 282, 378}, {}}}};

    layouts[5] = {clientSizeForOuter({690, 353}), false, 0, 0, ConfirmCaption,
                  QSize(150, 33), {480, 24}, {216, 232}, {464, 232}, {20, 295},
                  {{16, 464, 1, {16, 128}, {}}}};

    return layouts;
}

} // namespace

const ChapterLayout &ChapterLayout::forChapter(int chapter)
{
    static const std::array<ChapterLayout, 6> layouts = buildLayouts();
    Q_ASSERT(chapter >= 1 && chapter <= int(layouts.size()));
    return layouts[std::size_t(chapter - 1)];
}
