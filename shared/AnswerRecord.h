#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

// The one record both programs share: 395 bytes, the same in memory and on disk.
// Offsets 0-40 are reserved, 41-388 hold one slot per answer option, 389-394 one
// completion flag per chapter. Every non-zero byte reads as "ticked" / "completed".
struct TAnswerRecord {
    static constexpr std::size_t Size = 395;
    static constexpr std::size_t FirstSlot = 41;
    static constexpr std::size_t SlotCount = 348;
    static constexpr std::size_t FirstCompletionFlag = FirstSlot + SlotCount;
    static constexpr int ChapterCount = 6;

    std::array<std::uint8_t, FirstSlot> reserved{};
    std::array<std::uint8_t, SlotCount> slots{};
    std::array<std::uint8_t, ChapterCount> completionFlags{};

    // Byte at a record offset (0-394), the way the catalogue names slots.
    std::uint8_t &at(std::size_t offset) { return data()[offset]; }
    std::uint8_t at(std::size_t offset) const { return data()[offset]; }

    bool isTicked(std::size_t slotOffset) const { return at(slotOffset) != 0; }
    void setTicked(std::size_t slotOffset, bool ticked) { at(slotOffset) = ticked ? 1 : 0; }

    // chapter: 1-6
    bool isCompleted(int chapter) const { return completionFlags[std::size_t(chapter - 1)] != 0; }
    void setCompleted(int chapter, bool completed)
    {
        completionFlags[std::size_t(chapter - 1)] = completed ? 1 : 0;
    }

    std::uint8_t *data() { return reinterpret_cast<std::uint8_t *>(this); }
    const std::uint8_t *data() const { return reinterpret_cast<const std::uint8_t *>(this); }

    friend bool operator==(const TAnswerRecord &, const TAnswerRecord &) = default;
};

static_assert(sizeof(TAnswerRecord) == TAnswerRecord::Size, "the record is 395 bytes on disk");
static_assert(std::is_standard_layout_v<TAnswerRecord> && std::is_trivially_copyable_v<TAnswerRecord>);
static_assert(TAnswerRecord::FirstCompletionFlag == 389);
