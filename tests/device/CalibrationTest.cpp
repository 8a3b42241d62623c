/*
 * Checks how calibration entries are put into the two slots that a caller gets, and when the
 * entries mean that the device has been calibrated. The kind chooses which index belongs to which
 * slot, and an entry that has no place in that kind leaves both slots alone.
 */
#include "device/Calibration.h"

#include "support/TestText.h"

namespace velmo {

TEST_CASE("A calibration slot takes what fits of each toner's last item") {
    const Bytes ones(35, std::byte{1});
    // Shorter than the run of ones given for black before it, so that leftovers of the earlier
    // item would show.
    const Bytes twos(3, std::byte{2});
    using enum CalibrationItemCode;
    const CalibrationEntry entry{.time = {.wYear = 2024},
                                 .first = {7, {{{Magenta, ones}, {Black, ones}, {Black, twos}}}},
                                 .second = {2, {{{Cyan, {}}, {Yellow, twos}, {Black, ones}}}}};

    CalibrationSlots slots{};
    FillCalibrationSlot(slots, entry, CalibrationIndex::Subtype3, CalibrationKind::WithSubtype4);
    // The years are unsigned, so a sum of zero means that neither slot was written.
    CHECK(slots.slot[0].time.wYear + slots.slot[1].time.wYear == 0);

    FillCalibrationSlot(slots, entry, CalibrationIndex::Subtype4, CalibrationKind::WithSubtype4);
    const CalibrationSlot& slot = slots.slot[1];
    CHECK(slot.time.wYear == 2024);
    CHECK(slot.firstValues[1][19] == std::byte{1});
    CHECK(slot.firstValues[2][0] == std::byte{0});
    CHECK(slot.firstValues[3][2] == std::byte{2});
    // The later item replaces the earlier one as a whole: behind its three bytes there are zeros,
    // not the ones of the first.
    CHECK(slot.firstValues[3][3] == std::byte{0});
    // One byte for each toner, the lowest first. Yellow, the third, has its 2, and the others are
    // zero: cyan came without data, magenta was not named and black lay past the count.
    CHECK(LoadAt<uint32_t>(slot.secondValues) == 0x0002'0000);
}

TEST_CASE("Each kind puts the main entry first and its own companion second") {
    using enum CalibrationIndex;
    using enum CalibrationKind;
    const struct {
        CalibrationIndex index;
        CalibrationKind kind;
        // For a kind outside the named ones, as in the last row, the entry goes to the first slot.
        int slot;  // -1 for none
    } cases[] = {
        {Main, WithSubtype3, 0},           {Subtype3, WithSubtype3, 1}, {Subtype4, WithSubtype3, -1},
        {Main, WithSubtype4, 0},           {Subtype4, WithSubtype4, 1}, {Subtype3, WithSubtype4, -1},
        {Subtype4, CalibrationKind{4}, 0},
    };
    for (const auto& c : cases) {
        CAPTURE(&c - cases);
        CalibrationSlots slots{};
        FillCalibrationSlot(slots, {.time = {.wYear = 2024}}, c.index, c.kind);
        CHECK(slots.slot[0].time.wYear == (c.slot == 0 ? 2024 : 0));
        CHECK(slots.slot[1].time.wYear == (c.slot == 1 ? 2024 : 0));
    }
}

TEST_CASE("Only a dated main state entry means that the device has calibrated itself") {
    CalibrationEntry entries[] = {{.type = 2, .time = {.wDay = 1}, .subtype = 1}, {.type = 3, .subtype = 1}};
    CHECK_FALSE(IsCalibrationEntryChanged(entries));
    // A single millisecond is enough: the time counts as set as soon as one of its fields is not
    // zero. The dated entry of type 2 did not count.
    entries[1].time.wMilliseconds = 1;
    CHECK(IsCalibrationEntryChanged(entries));
}

}  // namespace velmo
