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
    using Column = ChapterLayout::Column;
    std::array<ChapterLayout, 6> layouts;

    layouts[0] = {.clientSize = QSize(800, 639),
                  .fixedSize = true,
                  .confirmCaption = QStringLiteral("Alle &Fragen beantwortet"),
                  .buttonSize = WideButton,
                  .picture = {616, 32},
                  .confirmButton = {400, 520},
                  .cancelButton = {592, 520},
                  .footer = {16, 617},
                  .columns = {Column{16, 416, 1, {8, 88, 168, 248, 328, 423, 503}, {}},
                              Column{432, 792, 8, {191, 287, 367}, {{10, 424}}}}};

    layouts[1] = {
        .clientSize = clientSizeForOuter({828, 807}),
        .scrolledHeight = 1744,
        .scrolledWidth = 800,
        .confirmCaption = ConfirmCaption,
        .buttonSize = WideButton,
        .picture = {640, 16},
        .confirmButton = {440, 1664},
        .cancelButton = {632, 1663},
        .footer = {16, 1729},
        .columns = {Column{16,
                           416,
                           1,
                           {8,   96,  184,  272,  352,  439,  519,  599,  677,  757,
                            839, 925, 1021, 1101, 1200, 1285, 1365, 1463, 1551, 1631},
                           {{10, 8}, {11, 8}, {12, 8}, {13, 8}, {14, 8}, {15, 8}, {16, 8}, {17, 8}, {20, 8}}},
                    Column{424,
                           792,
                           21,
                           {160, 240, 320, 416, 512, 592, 672, 752, 832, 928, 1008, 1088, 1184, 1264, 1344,
                            1423, 1519},
                           {}}}};

    layouts[2] = {
        .clientSize = clientSizeForOuter({815, 820}),
        .confirmCaption = ConfirmCaption,
        .buttonSize = WideButton,
        .picture = {616, 32},
        .confirmButton = {376, 718},
        .cancelButton = {576, 718},
        .footer = {16, 768},
        .columns = {Column{16, 408, 1, {7, 95, 198, 286, 374, 478, 563, 646}, {}},
                    Column{424, 799, 9, {214, 294, 390, 494, 606}, {{10, 416}, {11, 416}, {12, 416}}}}};

    layouts[3] = {
        .clientSize = clientSizeForOuter({804, 818}),
        .scrolledHeight = 1071,
        .scrolledWidth = 780,
        .confirmCaption = ConfirmCaption,
        .buttonSize = WideButton,
        .picture = {600, 16},
        .confirmButton = {384, 998},
        .cancelButton = {592, 998},
        .footer = {8, 1056},
        .columns = {
            Column{16, 384, 1, {7, 95, 198, 302, 406, 510, 606, 686, 766, 846, 942}, {{10, 8}, {11, 8}}},
            Column{400, 772, 12, {198, 294, 374, 470, 566, 646, 726, 806, 886}, {{12, 392}, {13, 392}}}}};

    layouts[4] = {.clientSize = clientSizeForOuter({680, 557}),
                  .confirmCaption = ConfirmCaption,
                  .buttonSize = WideButton,
                  .picture = {472, 24},
                  .confirmButton = {448, 312},
                  .cancelButton = {448, 360},
                  .footer = {12, 498},
                  .columns = {Column{8, 440, 1, {10, 90, 186, 282, 378}, {}}}};

    layouts[5] = {.clientSize = clientSizeForOuter({690, 353}),
                  .confirmCaption = ConfirmCaption,
                  .buttonSize = QSize(150, 33),
                  .picture = {480, 24},
                  .confirmButton = {216, 232},
                  .cancelButton = {464, 232},
                  .footer = {20, 295},
                  .columns = {Column{16, 464, 1, {16, 128}, {}}}};

    return layouts;
}

} // namespace

const ChapterLayout &ChapterLayout::forChapter(int chapter)
{
    static const std::array<ChapterLayout, 6> layouts = buildLayouts();
    Q_ASSERT(chapter >= 1 && chapter <= int(layouts.size()));
    return layouts[std::size_t(chapter - 1)];
}
