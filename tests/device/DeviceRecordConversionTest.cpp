/*
 * Builds byte images of stored device records and checks what ConvertDeviceRecord makes of them in
 * the current DeviceRecord. A table gives the offsets for seven layouts; Stored makes a buffer of
 * the layout's size, lets a case write fields at raw offsets and then converts it. The category
 * byte steers most cases: with 99 the stored tables are taken as they are, with a category such as
 * 4 the category's own values are merged with some of the stored ones. The stamp can be given
 * apart from the layout, so that the same bytes can be converted on both sides of a version limit.
 */
#include "device/conversion/DeviceRecordConversion.h"

#include <doctest/doctest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <span>

#include "device/media/PaperTypes.h"
#include "device/paper/PaperSizeFlags.h"
#include "device/paper/PaperSizeTable.h"

namespace velmo {
namespace {

/// Where one version kept the things that the tests look at.
struct OldLayout {
    uint32_t stamp;
    // Byte offsets from the start of the record, except size and slotSize, which are lengths. A
    // margins or typeNumber of 0 means that there is no offset to use, so cases that write these
    // fields leave such rows out; a write there would land on the first bytes of the record.
    size_t size, category, slots, slotSize, feed, enabled, margins, typeNumber;
};

// clang-format off
constexpr OldLayout kLayouts[] = {
    {0x2174, 10232, 2700, 4284, 24,  6516,  6268,    0,     0},
    {0x2175, 12564, 2716, 5452, 24,  8836,  8588, 4300,     0},
    {0x3020, 15400, 2716, 5452, 40, 10884, 10636, 4300, 15380},
    {0x3030, 16440, 2716, 5452, 40, 10884, 10636, 4300, 16420},
    {0x3250, 16444, 2716, 5452, 40, 10884, 10636, 4300, 16424},
    {0x3309, 16476, 2748, 5484, 40, 10916, 10668, 4332, 16456},
    {0x330A, 17180, 3452, 6188, 40, 11620, 11372, 5036, 17160},
};
// clang-format on

class Stored {
public:
    // The buffer starts as zeros, so a field that a case does not write is stored as 0.
    Stored(const OldLayout& layout, uint8_t category) : layout_(layout), bytes_(layout.size) {
        Put(layout.category, category);
        if (layout.size == sizeof(DeviceRecord)) Put(3520, uint32_t{5002});
    }

    // The type of the argument sets how many bytes are written, which is why callers spell out
    // uint8_t{1} or uint32_t{1}.
    template <class T>
    void Put(size_t offset, T value) {
        // Copying bytes works at offsets of any alignment. Only the first byte's position is
        // checked by at(), so the caller keeps the whole value inside the layout.
        std::memcpy(&bytes_.at(offset), &value, sizeof(value));
    }

    // A stamp of 0 stands for the layout's own stamp.
    std::unique_ptr<DeviceRecord> Convert(uint32_t stamp = 0) const {
        return ConvertOnto(std::make_unique<DeviceRecord>(), stamp);
    }

    // Passes the stamp on as given and starts from a fresh record, for corrections that depend on
    // the product class or on a stamp between two layouts.
    std::unique_ptr<DeviceRecord> ConvertFor(ProductClass productClass, uint32_t stamp) const {
        auto device = std::make_unique<DeviceRecord>();
        REQUIRE(ConvertDeviceRecord(productClass, stamp, bytes_, *device));
        return device;
    }

    /// Converts into a record that already holds something, as a record converted in place does.
    std::unique_ptr<DeviceRecord> ConvertOnto(std::unique_ptr<DeviceRecord> device, uint32_t stamp = 0) const {
        // A refused conversion ends the test here, so callers can use the returned record without
        // checking it.
        REQUIRE(ConvertDeviceRecord(ProductClass::Pcl6, stamp ? stamp : layout_.stamp, bytes_, *device));
        return device;
    }

    const Bytes& bytes() const { return bytes_; }

private:
    OldLayout layout_;
    Bytes bytes_;
};

TEST_CASE("A record of any layout keeps its units and media, and gets the abilities of its category") {
    for (const OldLayout& layout : kLayouts) {
        INFO("stamp ", layout.stamp);
        Stored stored(layout, 4);
        stored.Put(layout.feed + 12, uint32_t{0x1FF});  // two option cassettes
        stored.Put(layout.enabled, uint32_t{0x2});
        // Plain is slot 1, at 4284 + 24 = 4308 in the first layout. Inside a slot the shown status
        // is at 0, the on switch at 4, the abilities at 8 and the least weight at 12.
        const size_t plain = layout.slots + layout.slotSize;
        stored.Put(plain, uint32_t{1});
        stored.Put(plain + 4, uint32_t{1});
        stored.Put(plain + 12, uint16_t{71});

        const auto device = stored.Convert();
        // The result bears the current stamp whatever the stored one was, including 0x330A, whose
        // layout is the last in the table.
        CHECK(device->stamp == 0x330C);
        CHECK(device->productClass == ProductClass::Pcl6);
        CHECK(device->feed.optionCassette.option == FeedOption::Cassettes2);
        CHECK(device->feed.optionCassette.hideFlags == 0x7EFFC0FE);
        CHECK(device->enabled.has(FlagId::SecurePrint));
        CHECK(GetPaperTypeValue(*device, MediaId::Plain));
        CHECK(FindPaperTypeSlot(*device, MediaId::Plain)->minWeight == 71);
        // The abilities word in the buffer is 0, so this value is the category's and not the
        // stored one.
        CHECK(FindPaperTypeSlot(*device, MediaId::Plain)->abilities.word() == 0x004FEBDB);
        CHECK_FALSE(GetPaperTypeValue(*device, MediaId::Bond));
        // Bond's stored slot is all zeros, yet it has a weight: the category's value stands.
        CHECK(FindPaperTypeSlot(*device, MediaId::Bond)->minWeight == 60);
        CHECK(device->enabled.has(FlagId::UserNameMaxBytes) == (layout.stamp < 0x330A));
    }
}

TEST_CASE("An imported type is taken whole") {
    // The first layout is left out because it has no margins offset to write to.
    for (const OldLayout& layout : std::span(kLayouts).subspan(1)) {
        Stored stored(layout, 99);
        stored.Put(layout.margins, int16_t{33});
        // The abilities of Plain. Here 0x11 comes back unchanged, whereas under category 4 the
        // category's word is used.
        stored.Put(layout.slots + layout.slotSize + 8, uint32_t{0x11});
        const auto device = stored.Convert();
        CHECK(device->category == DeviceCategory::Imported);
        CHECK(device->margins[0].edges.left == 33);
        CHECK(FindPaperTypeSlot(*device, MediaId::Plain)->abilities.word() == 0x11);
    }
}

TEST_CASE("An imported type's paper sources are taken field by field, and the bytes between the fields are not") {
    // The wide entries of 44 bytes: their bytes 9 to 11 follow the source id and belong to no field.
    for (const auto& [layout, entries] :
         {std::pair{kLayouts[2], size_t{11004}}, std::pair{kLayouts[5], size_t{11036}}}) {
        INFO("stamp ", layout.stamp);
        Stored stored(layout, 99);
        // The last of 64 entries, so a wrong entry length or count would show. In the first layout
        // tested it begins at 11004 + 63 * 44 = 13776.
        const size_t last = entries + 63 * sizeof(PaperSourceEntry);
        stored.Put(last, uint32_t{1});
        stored.Put(last + 4, uint32_t{0x20});
        // Stored low byte first, so 05 lands at offset 8 and the three EE bytes at 9 to 11.
        stored.Put(last + 8, uint32_t{0xEEEEEE05});  // source 5, then three stray bytes
        // The size words begin at offset 12, so offset 16 is the second of them.
        stored.Put(last + 16, uint32_t{0x300});
        // The media bytes begin at offset 28, which makes offset 40 their byte 12.
        stored.Put(last + 40, uint32_t{0x81});
        const auto device = stored.Convert();
        const PaperSourceEntry& entry = device->paperSources[63];
        CHECK(entry.inUse == 1);
        CHECK(std::to_underlying(entry.unit) == 0x20);
        CHECK(std::to_underlying(entry.source) == 5);
        CHECK(entry.sizes.words[1] == 0x300);
        CHECK(entry.media.bytes[12] == 0x81);
        CHECK(std::ranges::all_of(entry.reserved, [](uint8_t b) { return b == 0; }));
    }
}

TEST_CASE("A slot of a layout without reference weights gets none, whatever the record held before") {
    // These two layouts have slots of 24 bytes, with no room for a reference weight; the later
    // ones have 40.
    for (const OldLayout& layout : std::span(kLayouts).first(2)) {
        for (const uint8_t category : {4, 99}) {
            INFO("stamp ", layout.stamp, ", category ", int{category});
            Stored stored(layout, category);
            const size_t plain = layout.slots + layout.slotSize;
            stored.Put(plain, uint32_t{1});
            stored.Put(plain + 4, uint32_t{1});
            stored.Put(plain + 20, uint32_t{0x78});  // the output trays, the last field of a short slot

            auto before = std::make_unique<DeviceRecord>();
            // Fills every slot with a weight that the buffer does not hold, so one that the
            // conversion failed to clear would be found.
            for (PaperTypeSlot& slot : before->paperTypes) slot.referenceWeight = 157;
            const auto device = stored.ConvertOnto(std::move(before));
            CHECK(std::ranges::all_of(device->paperTypes,
                                      [](const PaperTypeSlot& slot) { return slot.referenceWeight == 0; }));
            // Checked for the imported category only, where the stored trays are taken as they
            // are.
            if (category == 99) CHECK(FindPaperTypeSlot(*device, MediaId::Plain)->outputTrays.word() == 0x78);
        }
    }
}

TEST_CASE("A merged record takes each slot's switch and weights, and its status only where it names a model") {
    // Covers the layout with 80 slots, a longer table of short slots and one of long slots.
    for (const size_t at : {size_t{0}, size_t{1}, size_t{3}}) {
        const OldLayout& layout = kLayouts[at];
        INFO("stamp ", layout.stamp);
        Stored stored(layout, 4);
        // The first slot and, beyond the first layout's 80 slots, slot 100.
        for (const size_t slot : {size_t{0}, size_t{100}}) {
            // In the first layout slot 100 would be at 4284 + 100 * 24 = 6684, past the end of the
            // table at 6204 and beyond the start of the feed settings at 6516. These bytes belong
            // to other fields and must not be read as a slot.
            stored.Put(layout.slots + slot * layout.slotSize, uint32_t{1});
            stored.Put(layout.slots + slot * layout.slotSize + 4, uint32_t{1});
            stored.Put(layout.slots + slot * layout.slotSize + 12, uint16_t{61});
        }
        const auto device = stored.Convert();
        CHECK(device->paperTypes[0].on == 1);
        CHECK(device->paperTypes[0].minWeight == 61);
        CHECK(device->paperTypes[100].on == (at == 0 ? 0 : 1));
        // The test on "at" is part of the loop condition, so the loop runs for the first layout
        // only.
        for (size_t slot = 80; slot < std::size(device->paperTypes) && at == 0; ++slot) {
            CHECK(device->paperTypes[slot].on == 0);
        }
    }
    // Plain is shown by the category; a stored status of 0 counts only with a model number.
    const OldLayout& layout = kLayouts[3];
    const size_t plain = layout.slots + layout.slotSize;
    for (const uint32_t model : {0U, 14U}) {
        INFO("model ", model);
        Stored stored(layout, 4);
        stored.Put(layout.typeNumber, model);
        // Only the on switch is written. The shown status at offset 0 stays 0, and that is the
        // value the model number either lets through or not.
        stored.Put(plain + 4, uint32_t{1});
        CHECK(FindPaperTypeSlot(*stored.Convert(), MediaId::Plain)->shown == (model == 0 ? 1 : 0));
    }
}

TEST_CASE(
    "A merged record keeps the category's paper sources, size flags and tray abilities; an imported one its own") {
    const OldLayout& layout = kLayouts[3];
    // The sources begin 120 bytes after the feed settings, 10884 + 120 = 11004. Their 64 entries
    // of 44 bytes end at 13820, and the tray abilities follow 8 bytes later.
    constexpr size_t kSources = 11004, kTrays = 13828;
    for (const uint8_t category : {4, 99}) {
        INFO("category ", int{category});
        const bool imported = category == 99;
        Stored stored(layout, category);
        stored.Put(kSources, uint32_t{1});
        stored.Put(kSources + 4, uint32_t{0x1234});
        stored.Put(kSources + 8, uint8_t{0x77});
        stored.Put(3788, uint32_t{0x80000004});  // A4 on, with a flag that no category gives it
        stored.Put(kTrays + 20, uint8_t{1});     // past the abilities that the categories give
        const auto device = stored.Convert();
        // Looks through all entries for the stored pair of unit and source, so the answer does not
        // depend on where a category's own entries lie.
        const bool kept = std::ranges::any_of(device->paperSources, [](const PaperSourceEntry& entry) {
            return std::to_underlying(entry.unit) == 0x1234 && std::to_underlying(entry.source) == 0x77;
        });
        CHECK(kept == imported);
        CHECK(IsPaperSizeFlagSet(*device, PaperCode::A4, PaperSizeFlag::On));
        // The high bit survives only in the imported record; the on bit checked above is there in
        // both.
        CHECK((device->paperSizes[0].words[0] & 0x80000000) == (imported ? 0x80000000 : 0));
        CHECK(device->trayAbilities[0].offered[20] == (imported ? 1 : 0));
    }
}

TEST_CASE("A narrow imported paper-source entry gives its one size word to the first of the wide entry") {
    const OldLayout& layout = kLayouts[1];
    Stored stored(layout, 99);
    // Entries of this layout are 32 bytes long, so the last begins at 8956 + 2016 = 10972.
    constexpr size_t kLast = 8956 + 63 * 32;
    stored.Put(kLast, uint32_t{1});
    stored.Put(kLast + 4, uint32_t{0x40});
    stored.Put(kLast + 8, uint8_t{6});
    stored.Put(kLast + 12, uint32_t{0x5});
    const auto device = stored.Convert();
    const PaperSourceEntry& entry = device->paperSources[63];
    CHECK(std::to_underlying(entry.source) == 6);
    CHECK(entry.sizes.words[0] == 0x5);
    // The wide entry has more size words than the narrow one can fill, and the second comes out as
    // 0.
    CHECK(entry.sizes.words[1] == 0);
}

TEST_CASE("A converted record has no logon form, domain source or domain name, whatever it held") {
    // Leaves out the last layout, the current one.
    for (const OldLayout& layout : std::span(kLayouts).first(6)) {
        INFO("stamp ", layout.stamp);
        auto before = std::make_unique<DeviceRecord>();
        before->userDefaults.logonNameForm = LogonNameForm{1};
        before->userDefaults.domainSource = DomainNameSource{1};
        before->userDefaults.domainName[0] = L'd';
        Stored stored(layout, 4);
        auto device = std::make_unique<DeviceRecord>();
        *device = *before;
        // Called directly because the helpers do not fit: ConvertFor starts from an empty record,
        // and ConvertOnto converts for Pcl6 only.
        REQUIRE(ConvertDeviceRecord(ProductClass::KrvDl, layout.stamp, stored.bytes(), *device));
        CHECK(std::to_underlying(device->userDefaults.logonNameForm) == 0);
        CHECK(std::to_underlying(device->userDefaults.domainSource) == 0);
        CHECK(device->userDefaults.domainName[0] == L'\0');
    }
}

TEST_CASE("A current record keeps each size's on switch, each medium's on word and each tray's value") {
    const OldLayout& current = kLayouts[6];
    Stored stored(current, 4);
    // The position of Bond is looked up; value() throws if the table has no slot for it.
    const size_t bond = current.slots + current.slotSize * FindPaperTypeIndex(MediaId::Bond).value();
    stored.Put(bond + 4, uint32_t{1});  // on, though not shown
    stored.Put(4524, uint32_t{0});      // A4 switched off
    // Entries are 8 bytes long, so this is the third, A3, and 0x4 is its on bit.
    stored.Put(4524 + 8 * 2, uint32_t{0x4});
    stored.Put(current.feed + 12, uint32_t{0x1FF});
    // The word after the option is given a different value, yet the hide flags checked below are
    // the same as when it was 0: they are not taken from the stored record.
    stored.Put(current.feed + 12 + 4, uint32_t{0x12345678});

    const auto device = stored.Convert();
    CHECK(FindPaperTypeSlot(*device, MediaId::Bond)->on == 1);
    CHECK_FALSE(IsPaperSizeFlagSet(*device, PaperCode::A4, PaperSizeFlag::On));
    CHECK(IsPaperSizeFlagSet(*device, PaperCode::A3, PaperSizeFlag::On));
    CHECK(device->feed.optionCassette.option == FeedOption::Cassettes2);
    CHECK(device->feed.optionCassette.hideFlags == 0x7EFFC0FE);

    // The paper sources are the category's, field by field; the bytes that belong to no field stay as stored.
    const size_t last = 11740 + 63 * sizeof(PaperSourceEntry);
    // Marks the last entry as in use, while the check expects 0, because the category's entry
    // replaces the stored fields.
    stored.Put(last, uint32_t{1});
    stored.Put(last + 8, uint32_t{0xEEEEEE05});
    // Converting does not alter the buffer and starts from a new record, so a case can write more
    // fields and convert again.
    const auto refreshed = stored.Convert();
    const PaperSourceEntry& entry = refreshed->paperSources[63];
    CHECK(entry.inUse == 0);
    // The opposite of the older layouts, where stray bytes like these come out as 0.
    CHECK(std::ranges::all_of(entry.reserved, [](uint8_t b) { return b == 0xEE; }));

    // A tray's abilities are the category's where the categories give any, and the stored ones after those.
    constexpr size_t kFirstTray = 14564;
    constexpr size_t kSpareTray = kFirstTray + 31 * sizeof(OutputTrayAbility);
    // Taken before the stored byte is changed, so the later check shows that writing 0xAB has no
    // effect on the category's value.
    const uint8_t firstTrays = stored.Convert()->trayAbilities[0].offered[3];
    stored.Put(kFirstTray + 3, uint8_t{0xAB});
    stored.Put(kSpareTray + 3, uint8_t{1});
    // Position 40 lies beyond the abilities that the categories give, so the stored 1 is kept,
    // while the 1 at position 3 gives way to 0.
    stored.Put(kSpareTray + 40, uint8_t{1});
    const auto trays = stored.Convert();
    CHECK(trays->trayAbilities[0].offered[3] == firstTrays);
    CHECK(trays->trayAbilities[31].offered[3] == 0);
    CHECK(trays->trayAbilities[31].offered[40] == 1);

    // A size that the stored record has on stays on.
    stored.Put(4524, uint32_t{0x4});
    CHECK(IsPaperSizeFlagSet(*stored.Convert(), PaperCode::A4, PaperSizeFlag::On));
}

TEST_CASE("Type numbers are translated, withdrawn and completed") {
    // Needs a layout with a typeNumber offset, which means the third or a later one.
    const auto convert = [](const OldLayout& layout, uint8_t category, uint32_t number) {
        Stored stored(layout, category);
        stored.Put(layout.typeNumber, number);
        return stored.Convert();
    };
    CHECK(Stored(kLayouts[1], 4).Convert()->typeIndex == 0);  // a layout without type numbers
    for (const auto [code, index] : {std::pair{31U, 1U}, std::pair{32U, 2U}, std::pair{33U, 3U}, std::pair{0U, 0U}}) {
        CHECK(convert(kLayouts[2], 7, code)->typeIndex == index);  // the codes 31 to 33 are the third run's
    }
    // One past the run of 31 to 33, so no index is given.
    CHECK(convert(kLayouts[2], 7, 34)->typeIndex == 0);
    CHECK(convert(kLayouts[4], 4, 43)->typeIndex == 0);
    CHECK(convert(kLayouts[6], 4, 43)->typeIndex == 0);
    CHECK(convert(kLayouts[3], 4, 55)->enabled.has(FlagId::SimpleWizard));
    // The same number gives the flag at 0x3030 but not at 0x3250, so this correction ends
    // somewhere between the two.
    CHECK(convert(kLayouts[3], 4, 14)->enabled.has(FlagId::Hide2Or3Holes));
    CHECK_FALSE(convert(kLayouts[4], 4, 14)->enabled.has(FlagId::Hide2Or3Holes));

    // The wizards of the model lists are given to records stored before the current stamp only.
    Stored current(kLayouts[6], 4);
    current.Put(kLayouts[6].typeNumber, uint32_t{55});
    // The same bytes are converted under two neighbouring stamps, so the stamp alone decides.
    CHECK(current.Convert(0x330B)->enabled.has(FlagId::SimpleWizard));
    CHECK_FALSE(current.Convert(0x330C)->enabled.has(FlagId::SimpleWizard));
}

TEST_CASE("Records of a few old versions are corrected by their stamp") {
    SUBCASE("the KRV categories 11 to 13 of one version fall back to the first, counting a monochrome change") {
        const OldLayout& layout = kLayouts[3];
        // The two ends of the range; 14 below is the first category past it and stays as it is.
        for (const uint8_t category : {11, 13}) {
            CHECK(Stored(layout, category).ConvertFor(ProductClass::Krv, 0x321F)->category == DeviceCategory{1});
        }
        CHECK(Stored(layout, 14).ConvertFor(ProductClass::Krv, 0x321F)->category == DeviceCategory{14});
        Stored stored(layout, 12);
        stored.Put(layout.typeNumber, uint32_t{5});
        stored.Put(3751, uint8_t{1});    // monochrome
        // Falling back turns this count of 254 into 0, while the next stamp, 0x3220, leaves both
        // the count and category 12 alone.
        stored.Put(2710, uint8_t{254});  // changes of the colour class
        const auto fallen = stored.ConvertFor(ProductClass::Krv, 0x321F);
        CHECK(fallen->category == DeviceCategory{1});
        CHECK(fallen->typeIndex == 0);
        CHECK(fallen->changes.colorClass == 0);
        // The buffer holds no such length, so the conversion supplies it along with the fallback.
        CHECK(fallen->userPaper.maxLength == 4318);

        const auto kept = stored.ConvertFor(ProductClass::Krv, 0x3220);
        CHECK(kept->category == DeviceCategory{12});
        CHECK(kept->changes.colorClass == 254);
    }
    SUBCASE("a record stored before the subset staple limit gets it where the device staples subsets") {
        const auto convert = [](uint32_t stamp, uint32_t finishing) {
            // The layout has to match the stamp, since 0x3250 begins a layout of its own.
            const OldLayout& layout = stamp < 0x3250 ? kLayouts[3] : kLayouts[4];
            Stored stored(layout, 4);
            stored.Put(8, finishing);
            stored.Put(layout.enabled + 12, uint32_t{0x8000});  // subset stapling
            return stored.ConvertFor(ProductClass::Pcl6, stamp);
        };
        // Both conditions are needed: a stamp from before the limit and a stapler in the finishing
        // word. The two runs below each take one of them away.
        const auto before = convert(0x3030, 0x800);
        CHECK(before->enabled.has(FlagId::SubsetStapleMax));
        CHECK(before->details.subsetStapleMax == DetailMode::Mode1);
        CHECK_FALSE(convert(0x3250, 0x800)->enabled.has(FlagId::SubsetStapleMax));
        CHECK_FALSE(convert(0x3030, 0)->enabled.has(FlagId::SubsetStapleMax));  // no stapler
    }
    SUBCASE("a record stored before the fold limits gets them from its sheets per set, a later one keeps its own") {
        const auto convert = [](const OldLayout& layout, bool limited, uint8_t sheets) {
            Stored stored(layout, 4);
            stored.Put(layout.enabled + 12, uint32_t{limited ? 0x4U : 0U});  // the sheets-per-set limit
            // Both numbers are positions in the newest layout, where the flags begin at 11372.
            // Their distance of 71 holds in the older ones too, giving 10636 + 71 = 10707 at
            // 0x3030.
            stored.Put(layout.enabled + (11443 - 11372), sheets);
            return stored.ConvertFor(ProductClass::Pcl6, layout.stamp);
        };
        const auto before = convert(kLayouts[3], true, 5);
        CHECK(before->enabled.has(FlagId::SaddleFoldSheetsPerSet));
        CHECK(before->enabled.has(FlagId::SaddleCFoldSheetsPerSet));
        // The sheet count is translated and not copied: 5 becomes 2 for the one fold and 3 for the
        // C fold. Without the limit flag the 5 is ignored.
        CHECK(std::to_underlying(before->details.saddleFoldSheetsPerSet) == 2);
        CHECK(std::to_underlying(before->details.saddleCFoldSheetsPerSet) == 3);
        CHECK_FALSE(convert(kLayouts[3], false, 5)->enabled.has(FlagId::SaddleFoldSheetsPerSet));
        CHECK_FALSE(convert(kLayouts[6], true, 5)->enabled.has(FlagId::SaddleFoldSheetsPerSet));
    }
    SUBCASE("a record stored before the paper weight check has it off, a later one keeps its own") {
        const OldLayout& layout = kLayouts[3];
        Stored stored(layout, 4);
        stored.Put(layout.enabled + (11465 - 11372), uint8_t{2});
        // The stored byte is 2 in both runs, but it counts only from 0x323C on.
        CHECK(stored.ConvertFor(ProductClass::Pcl6, 0x323B)->details.userPaperWeightCheck == DetailMode::Off);
        CHECK(stored.ConvertFor(ProductClass::Pcl6, 0x323C)->details.userPaperWeightCheck == DetailMode::Mode2);
    }
    SUBCASE("a listed model stored before the fold limits loses A6") {
        const OldLayout& layout = kLayouts[4];
        Stored stored(layout, 2);
        stored.Put(layout.typeNumber, uint32_t{18});
        // The position of A6 comes from the size table, and the result is dereferenced directly,
        // so A6 has to be listed there.
        stored.Put(3788 + 8 * *FindPaperSizeIndex(PaperCode::A6), uint32_t{0x4});
        CHECK_FALSE(
            IsPaperSizeFlagSet(*stored.ConvertFor(ProductClass::Pcl6, 0x3259), PaperCode::A6, PaperSizeFlag::On));
        CHECK(IsPaperSizeFlagSet(*stored.ConvertFor(ProductClass::Pcl6, 0x325A), PaperCode::A6, PaperSizeFlag::On));
        // Model 17 is not on the list, so it keeps A6 even at the stamp where model 18 loses it.
        stored.Put(layout.typeNumber, uint32_t{17});
        CHECK(IsPaperSizeFlagSet(*stored.ConvertFor(ProductClass::Pcl6, 0x3259), PaperCode::A6, PaperSizeFlag::On));
    }
}

TEST_CASE("The first layout's category 6 is category 1, and so is that of a negative stamp") {
    // As a signed 16-bit number 0x8000 is -32768. Such a stamp is read with the first layout, like
    // 0x2174.
    for (const uint32_t stamp : {0x2174U, 0x8000U}) {
        Stored stored(kLayouts[0], 6);
        stored.Put(kLayouts[0].enabled, uint32_t{0x9});  // interruption and box hold
        stored.Put(16, uint32_t{0x21});                  // two-sided, and the secure watermark of later devices
        const auto device = stored.Convert(stamp);
        CHECK(device->category == DeviceCategory{1});
        // Nothing in the buffer sets a copies limit; it comes with category 1.
        CHECK(device->details.maxCopies == CopiesLimit::Max999);
        // The first category was a plain device: what later devices added is gone, what it had is there.
        CHECK_FALSE(device->enabled.has(FlagId::Interrupt));
        CHECK_FALSE(device->enabled.has(FlagId::BoxHold));
        CHECK_FALSE(device->enabled.has(FlagId::UserPanel));
        CHECK(device->enabled.has(FlagId::MaxCopies));
        CHECK(device->enabled.has(FlagId::SkipBlankPages));
        // Of the stored 0x21 only the two-sided bit, 0x1, is left; 0x20 is taken away as a later
        // addition.
        CHECK(device->functions.word() == 0x1);
    }
}

TEST_CASE("A record shorter than its layout is refused and changes nothing") {
    for (const OldLayout& layout : kLayouts) {
        const auto device = std::make_unique<DeviceRecord>();
        // A successful conversion writes 0x330C here, so finding 7 again shows that the refusal
        // left the field alone.
        device->stamp = 7;
        // One byte less than the layout needs is already too short.
        CHECK_FALSE(ConvertDeviceRecord(ProductClass::Pcl6, layout.stamp, Bytes(layout.size - 1), *device));
        CHECK(device->stamp == 7);
    }
}

}  // namespace
}  // namespace velmo
