/*
 * Runs the paper commands against a settings record and a simulated colour device, and checks both
 * the answers and what lands in the record. Most cases build a TestCommands or the InsertingPress
 * below, change the device record, rebuild or refit where the items depend on it, and then call
 * List, Get, Set, Reset or Run. The commands and the cases work on the same records, so a
 * reference taken early sees later writes. Many checks lean on the state that the check before
 * them left, so their order within a case matters. Forms and some driver data are put back by a
 * ScopeExit.
 */
#include <array>
#include <bit>
#include <ranges>
#include <variant>

#include "base/ScopeExit.h"
#include "core/paper/CmCustomPaper.h"
#include "core/record/RecordIntake.h"
#include "core/record/RecordMerge.h"

#include "device/ScriptedDevice.h"
#include "device/media/DeviceMediaStore.h"
#include "device/media/PaperTypes.h"
#include "device/paper/PaperSizeFlags.h"
#include "device/source/PaperSourceTable.h"
#include "devinfo/DeviceText.h"
#include "devinfo/MediaCatalog.h"
#include "ids/PaperSource.h"
#include "settings/PaperSizeQueries.h"
#include "settings/commands/CommandForms.h"
#include "settings/commands/TestCommands.h"
#include "settings/commands/topics/CommandCodes.h"
#include "settings/commands/topics/InsertSheetValues.h"
#include "settings/commands/topics/MediaValues.h"
#include "settings/commands/topics/PageTable.h"
#include "settings/commands/topics/PaperValues.h"
#include "settings/items/source/PaperSelectionItems.h"
#include "support/Mutation.h"

namespace velmo {
namespace {

using enum SdkResult;
using Pages = std::vector<int>;

// The fourth field is the command value by which callers name a tray, so setting 0x10001 finds the
// second row and stores MultiInserter2. A value that no row has, such as 0x10007 or 0x10003, is
// refused in the cases below, which therefore depend on exactly these three rows.
constexpr Option kTrays[] = {
    {"TRAY1", PaperSource::MultiInserter1, {}, 0x10000},
    {"TRAY2", PaperSource::MultiInserter2, {}, 0x10001},
    {"TRAY3", PaperSource::MultiInserter3, {}, 0x10002},
};
// Only two selections are offered, with the command values 0 and 5. That is enough for a command
// to switch a job from all pages to inserted sheets and for a case to see the item follow. The
// case that needs every selection swaps this list for a longer one.
constexpr Option kSelections[] = {{"ALL", PaperSelection::AllPages, {}, 0},
                                  {"INSERT", PaperSelection::InsertSheets, {}, 5}};
// The options have no command values of their own. The Sheet row has to stay beside the Tab row:
// one case cuts the list down to Sheet and expects the tab paper commands to be refused.
constexpr Option kKinds[] = {{"SHEET", InsertKind::Sheet}, {"TAB", InsertKind::Tab}};
constexpr Option kTextSources[] = {{"DRAWER1", PaperSource::Drawer1}, {"DRAWER2", PaperSource::Drawer2}};

/// The kind of inserted sheets, as a flag of its own.
RecordValue ReadTabKind(DriverContext&, const WorkingSettingsRecord& record) {
    // The kind is worked out from one bit, so a record that inserts nothing at all still reads as
    // Sheet. Code that wants to know whether sheets are inserted has to look at the other flags or
    // at the selection, not at this item.
    return record.pdl.paper.inserts.has(InsertFlag::Tabs) ? InsertKind::Tab : InsertKind::Sheet;
}

void WriteTabKind(DriverContext&, WorkingSettingsRecord& record, RecordValue value) {
    // Assign touches the Tabs bit alone. Covers, chapters and the mark for a body of tab paper
    // stay as they were, so when one of those changes in a case, the command did it and not this
    // item. Any value other than Tab clears the bit.
    record.pdl.paper.inserts.Assign(InsertFlag::Tabs, value == InsertKind::Tab);
}

/// No more of the items than the commands ask of them, so that what lands in the record is the commands' own doing.
constexpr ItemDescriptor kPlainItems[] = {
    {.kind = Kind<CmSvComboBox>,
     .key = "Test$Selection",
     .id = SettingId::PaperSelection,
     .options = kSelections,
     .binding = BIND_SETTING(source.selection)},
    {.kind = Kind<CmSvComboBox>,
     .key = "Test$Kind",
     .id = SettingId::InsertSheet,
     .options = kKinds,
     .binding = RecordBinding(ReadTabKind, WriteTabKind)},
    {.kind = Kind<CmSvComboBox>, .key = "Test$Source", .id = SettingId::InsertSheetSource, .options = kTrays},
    {.kind = Kind<CmSvComboBox>,
     .key = "Test$Back",
     .id = SettingId::BackCoverSource,
     .options = kTrays,
     .binding = BIND_SETTING(pdl.paper.backCoverSource)},
    // Last, so that a test can leave them out.
    {.kind = Kind<CmSvComboBox>, .key = "Test$IndexPaper", .id = SettingId::IndexPaperType, .options = kKinds},
    {.kind = Kind<CmSvComboBox>, .key = "Test$TextSource", .id = SettingId::TextPaperSource, .options = kTextSources},
};

/// A press with three inserter trays and two kinds of tab paper.
struct InsertingPress : TestCommands {
    // The device is set up first and the items are built on it afterwards, as the features and
    // options that a case meets depend on the device record. By default no media option is on; a
    // case passes TabPaperPerSource or InsertedSheetsPerPage to get the behaviour that belongs to
    // it.
    explicit InsertingPress(Flags<MediaOption> options = {}) : TestCommands(DeviceModel::Colour) {
        device().feed.inserter.option = FeedOption::MultiInserter;
        device().mediaOptions = options;
        // This device flag goes with the media option, so that the two agree on whether each page
        // may have a source of its own. With any other option, or none, Assign clears the flag,
        // whatever the device model started with.
        device().enabled.Assign(FlagId::InsertSheet, options.has(MediaOption::InsertedSheetsPerPage));
        // Tab and Tab2 are the tab papers that the cases count on: kinds 0 and 1 are accepted,
        // kind 2 is refused, and the names list has two entries. Switching on another tab paper
        // here would change all of those expectations.
        EnablePaperType(device(), MediaId::Tab, 100, 200);
        EnablePaperType(device(), MediaId::Tab2, 100, 200);
        // An empty table lets a case say which slot a command fills. The first slot is read
        // directly in several cases, so a source left there by the device model would be taken for
        // the command's work.
        paper().tabSources = {};
        Rebuild(kPlainItems);
        // The context is told to forget its supported functions after the rebuild, so that what
        // was worked out for the device before the changes above does not decide which commands
        // the press offers.
        ForgetSupportedFunctions(context());
        SkipGate();
    }

    // The reference leads into the live record, also from a const press. Cases use it both to
    // prepare a state beneath the commands and to read their result, and a reference kept in a
    // variable shows what every later command writes.
    PdlPaperSettings& paper() const { return settings().pdl.paper; }

    /// Of all entries, so that a page beyond the count shows.
    Pages pages() const {
        // The pages come in the order of the table, so a comparison with a sorted list also proves
        // that the command sorted them, and a page held twice appears twice. The check inside ties
        // the count to the used entries. After a reset that only zeroes the count, this helper
        // would therefore fail, and that case reads the pages through the command instead.
        Pages used;
        for (const InsertSheetEntry& entry : paper().insertSheets) {
            if (entry.page != 0) used.push_back(entry.page);
        }
        CHECK(used.size() == paper().insertSheetCount);
        return used;
    }
};

TEST_CASE("paper sizes are listed with what the device can do with them") {
    TestCommands test(DeviceModel::Colour);
    const auto sizes = test.List<PaperSizeValue>(Fn::PaperSizes);
    const auto a3 = std::ranges::find(sizes, PaperCode::A3, &PaperSizeValue::paper);
    REQUIRE(a3 != sizes.end());
    // Only the low six bits are compared. 0x3E is 111110 in binary, so bit 0 has to be clear and
    // the five bits above it set. Uses with higher bits are masked out here and do not influence
    // the check; Rotate gets a check of its own below.
    CHECK((a3->uses.word() & 0x3F) == 0x3E);
    // A4 sets are turned one against the next; A3 ones are not.
    const auto a4 = std::ranges::find(sizes, PaperCode::A4, &PaperSizeValue::paper);
    REQUIRE(a4 != sizes.end());
    CHECK(a4->uses.has(PaperUse::Rotate));
    CHECK_FALSE(a3->uses.has(PaperUse::Rotate));
    // Exactly one entry may be marked as the default. Two marks would leave a caller to guess, and
    // none would leave it without a size to begin with.
    CHECK(std::ranges::count_if(sizes, [](const auto& size) { return size.uses.has(PaperUse::Default); }) == 1);
    // Each entry carries the size's own name.
    for (const PaperSizeValue& size : sizes) {
        const PaperSizeEntry* paper = FindPaper(test.context().core().paperSizes(), size.paper);
        REQUIRE(paper);
        CHECK(std::wstring_view(size.name) == FieldText(paper->name));
    }
    CHECK(std::wstring_view(a4->name) == L"A4");

    // The two fields act together: the device reports 4318 as its longest sheet, but for the A4
    // class the answer stops at 3556. Nothing is refitted in between, so the limit is worked out
    // from the device record when the command is called.
    test.device().sizeClass = SizeClass::A4;
    test.device().userPaper.maxLength = 4318;
    CHECK(test.Get<PaperExtent>(Fn::LargestCustomPaper)->length == 3556);
}

TEST_CASE(
    "a size is told as trimmed only where it is stitched and the device trims, and a size of its own name keeps "
    "the binding parts the device gives it") {
    TestCommands test(DeviceModel::Colour);
    DeviceRecord& device = test.device();
    // The list is asked for anew at each call, so a flag changed between two calls shows at once.
    // A size that is missing ends the case through the REQUIRE, since reading through the end
    // iterator would be undefined.
    const auto usesOf = [&test](PaperCode code) {
        const auto sizes = test.List<PaperSizeValue>(Fn::PaperSizes);
        const auto found = std::ranges::find(sizes, code, &PaperSizeValue::paper);
        REQUIRE(found != sizes.end());
        return found->uses;
    };
    // One size is given the stitching flag and another loses it, so that each pass below has both.
    // With the trimmer on, A4 is told as trimmed and A5 is not; with it off, neither is. The
    // device model's own flags no longer matter.
    SetPaperSizeFlag(device, PaperCode::A4, PaperSizeFlag::SaddleStitch);
    ClearPaperSizeFlag(device, PaperCode::A5, PaperSizeFlag::SaddleStitch);
    for (const bool trimmer : {false, true}) {
        CAPTURE(trimmer);
        // The loop variable serves two unrelated switches, the trimmer and the secure watermark.
        // A5 shows the difference between them: it never gains Trim, as it is not stitched, but it
        // follows the watermark in both passes.
        device.finishing.Assign(Finishing::ForeTrimmer, trimmer);
        CHECK(usesOf(PaperCode::A4).has(PaperUse::Trim) == trimmer);
        CHECK_FALSE(usesOf(PaperCode::A5).has(PaperUse::Trim));
        // A secure watermark is the device's, on any size.
        device.functions.Assign(DeviceFunction::SecureWatermark, trimmer);
        CHECK(usesOf(PaperCode::A5).has(PaperUse::SecureWatermark) == trimmer);
    }
    // A size goes into the folder's inserter where that is fitted and feeds it.
    const auto inserted = [&test] {
        std::vector<PaperCode> sizes;
        for (const PaperSizeValue& size : test.List<PaperSizeValue>(Fn::PaperSizes)) {
            if (size.uses.has(PaperUse::Inserter)) sizes.push_back(size.paper);
        }
        return sizes;
    };
    // Asked before the inserter is fitted, to show that no size carries the mark by default.
    // Without this base the later comparison could pass on marks that were there from the
    // beginning.
    CHECK(inserted().empty());
    device.feed.folderInserter.option = FeedOption::Fitted;
    test.Refit();
    const std::vector<PaperCode> fed = inserted();
    CHECK_FALSE(fed.empty());
    for (const PaperSizeValue& size : test.List<PaperSizeValue>(Fn::PaperSizes)) {
        CAPTURE(std::to_underlying(size.paper));
        // Every listed size is compared with the function that decides whether a source feeds it,
        // so the case needs no list of sizes of its own. The check for a non-empty list before the
        // loop and the one for a smaller list after it make sure that both answers occur.
        CHECK(size.uses.has(PaperUse::Inserter) ==
              IsPaperSizeAvailableForSource(test.context(), PaperSource::FolderInserter, size.paper));
    }
    CHECK(fed.size() < test.List<PaperSizeValue>(Fn::PaperSizes).size());

    // A3 is far wider than a bound book's body, but a size the device names is taken as the device gives it.
    SetPaperSizeFlag(device, PaperCode::A3, PaperSizeFlag::BindingContent);
    SetPaperSizeFlag(device, PaperCode::A3, PaperSizeFlag::FinishingSize);
    CHECK(usesOf(PaperCode::A3).hasAll({PaperUse::BindingBody, PaperUse::BindingFinished}));

    // A regional size is judged by its measures alone: 8 by 10.5 inches is a book's body and its finished size.
    SetPaperSizeFlag(device, PaperCode::GovernmentLetter, PaperSizeFlag::On);
    // The device flag alone does not change the list of sizes that the core holds. It is reloaded
    // so that the regional size is in it when usesOf looks for it; the REQUIRE after it confirms
    // that the code is treated as one of the regional group and not as an ordinary size.
    test.context().core().ReloadPaperSizes();
    REQUIRE(IsGroupPaperCode(PaperCode::GovernmentLetter));
    const Flags<PaperUse> regional = usesOf(PaperCode::GovernmentLetter);
    CHECK(regional.hasAll({PaperUse::BindingBody, PaperUse::BindingFinished}));
    CHECK_FALSE(regional.has(PaperUse::BindingCover));
}

TEST_CASE("a size of the user's that measures a regional size is told as Letter is, where the settings ask so") {
    TestCommands test(DeviceModel::Colour);
    CoreContext& core = test.context().core();
    CmCustomPaper editor(core);
    // The guard is set up before the first form is added, so the forms are deleted even when a
    // REQUIRE ends the case halfway. It is declared after the editor that it refers to and is
    // therefore run before the editor is destroyed.
    const ScopeExit removeForms{[&editor] {
        editor.DeleteForm(L"Oficio sized");
        editor.DeleteForm(L"Card");
    }};
    REQUIRE(editor.AddForm(L"Oficio sized", {2160, 3400}) == FormStatus::Done);
    REQUIRE(editor.AddForm(L"Card", {1500, 2000}) == FormStatus::Done);
    core.ReloadPaperSizes();
    // A form has no code known in advance, so two lookups are needed: the name gives the code in
    // the core's list, and the code then finds the entry that the command told. The list must have
    // been reloaded after the forms were added, or the first lookup finds nothing.
    const auto usesOf = [&](std::wstring_view name) {
        const PaperSizeEntry* paper = FindPaperByName(core.paperSizes(), name);
        REQUIRE(paper != nullptr);
        const auto sizes = test.List<PaperSizeValue>(Fn::PaperSizes);
        const auto found = std::ranges::find(sizes, paper->code, &PaperSizeValue::paper);
        REQUIRE(found != sizes.end());
        return found->uses;
    };
    const auto letter = [&] {
        const auto sizes = test.List<PaperSizeValue>(Fn::PaperSizes);
        const auto found = std::ranges::find(sizes, PaperCode::Letter, &PaperSizeValue::paper);
        REQUIRE(found != sizes.end());
        return found->uses;
    };
    REQUIRE(letter().hasAll({PaperUse::Default, PaperUse::Duplex}));
    // The uses of both sizes are noted while the setting is still off. They are the base for the
    // comparison below: the one size has to change away from them and the other has to keep them.
    const Flags<PaperUse> ownOficioSized = usesOf(L"Oficio sized");
    const Flags<PaperUse> ownCard = usesOf(L"Card");

    test.settings().pdl.layout.flags.Set(PdlLayoutFlag::CustomSizeAsStandard);
    Flags<PaperUse> asLetter = letter();
    // The expected value is made from Letter's uses by taking off the default mark and the three
    // binding parts, which the user's size does not take over. The REQUIRE then makes sure that
    // this differs from what the size had before, as otherwise the check would pass without the
    // setting doing anything.
    asLetter.Clear({PaperUse::Default, PaperUse::BindingCover, PaperUse::BindingBody, PaperUse::BindingFinished});
    REQUIRE(asLetter != ownOficioSized);
    CHECK(usesOf(L"Oficio sized") == asLetter);
    CHECK(usesOf(L"Card") == ownCard);
}

TEST_CASE("the custom paper limits are the device's, the longest cut below its size class") {
    TestCommands test(DeviceModel::Colour);
    UserPaperRange& limits = test.device().userPaper;
    limits.minWidth = 900;
    limits.minLength = 1270;
    limits.maxWidth = 3048;
    // Each row gives the device's longest sheet and the length that is told, which is the smaller
    // of that and the limit of the class: 3556 for A4 and 4318 for A3. So 12000 on an A3 device
    // becomes 4318, while 3000 on an A4 device stays 3000. The last row sits exactly on its limit.
    const struct {
        SizeClass sizeClass;
        int32_t maxLength;
        int32_t told;
    } cases[] = {{SizeClass::A4, 4318, 3556},
                 {SizeClass::A4, 3000, 3000},
                 {SizeClass::A3, 12000, 4318},
                 {SizeClass::A3, 4318, 4318}};
    for (const auto& row : cases) {
        CAPTURE(row.maxLength);
        test.device().sizeClass = row.sizeClass;
        limits.maxLength = row.maxLength;
        CHECK(test.Get<PaperExtent>(Fn::LargestCustomPaper) == PaperExtent{3048, row.told});
    }
    CHECK(test.Get<PaperExtent>(Fn::SmallestCustomPaper) == PaperExtent{900, 1270});
    for (const Fn function : {Fn::LargestCustomPaper, Fn::SmallestCustomPaper}) {
        // ValueType answers with the size of the value in bytes, which a caller uses to make its
        // buffer. The limits can only be read: without a buffer the read fails, and a write is
        // refused even when it brings the very extent that is already told.
        CHECK(test.Get(function, SdkMode::ValueType) == 8U);
        CHECK(test.Run(SdkMode::GetValue, function) == SdkResult::Failed);
        CHECK(test.Set<PaperExtent>(function, {900, 1270}) == SdkResult::Unsupported);
    }
}

TEST_CASE("sizes that a booklet can be trimmed to are told only where the driver has papers of its own") {
    TestCommands test(DeviceModel::Colour);
    test.SkipGate();
    // An entry is three 16-bit words, hence 6 bytes. The first word names the size and may not be
    // zero; the second and third are the trimmer's least and greatest widths, which the loop below
    // checks as 200 and 2000 or 2800.
    CHECK(test.Get(Fn::TrimmablePaperSizes, SdkMode::ValueType) == 6U);
    const uint32_t count = test.Get(Fn::TrimmablePaperSizes, SdkMode::OptionCount).value_or(0);
    REQUIRE(count > 0);
    // The entries themselves are for a device that takes the trimmer's commands.
    REQUIRE_FALSE(test.context().has(FeatureId::TrimmerCommands));
    std::vector<std::array<uint16_t, 3>> entries(count);
    // The size and the count are answered without the trimmer's feature, but the list itself is
    // not. A caller therefore cannot conclude from a count above zero that it will get the
    // entries.
    CHECK(test.Run(SdkMode::OptionList, Fn::TrimmablePaperSizes, SdkBuffer(entries.data())) == Disabled);
    // Each size has the trimmer's limits, wider where the device trims with the fore edge.
    test.device().finishing.Set(Finishing::ForeTrimmer);
    for (const auto& [wide, most] : {std::pair{false, 2000}, std::pair{true, 2800}}) {
        CAPTURE(wide);
        test.device().enabled.Assign(FlagId::ForeEdgeTrimWidth, wide);
        // The entries are cleared before each pass, so values left from the pass before cannot
        // satisfy the checks when the command writes nothing.
        entries.assign(count, {});
        REQUIRE(test.Run(SdkMode::OptionList, Fn::TrimmablePaperSizes, SdkBuffer(entries.data())) == Ok);
        for (const auto& entry : entries) {
            CHECK(entry[0] != 0);
            CHECK(entry[1] == 200);
            CHECK(entry[2] == most);
        }
    }

    std::vector<PaperEntry>& papers = test.context().core().editableDriverData()->papers;
    // A copy of the papers is kept in the guard and put back when the case ends, also when it ends
    // early, because the list belongs to the driver data and not to the settings of this case.
    const ScopeExit restore{[&papers, kept = papers] { papers = kept; }};
    papers.clear();
    for (const SdkMode mode : {SdkMode::ValueType, SdkMode::OptionCount, SdkMode::OptionList}) {
        CAPTURE(std::to_underlying(mode));
        // The sevens show that a failing command leaves the buffer alone. Without papers of the
        // driver's own even the size and the count fail, so a caller finds out at its first
        // question and never makes a buffer for the list.
        std::array<uint16_t, 3> untouched{7, 7, 7};
        CHECK(test.Run(mode, Fn::TrimmablePaperSizes, SdkBuffer(untouched.data())) == Failed);
        CHECK(untouched == std::array<uint16_t, 3>{7, 7, 7});
    }
}

TEST_CASE("sources and sizes are told with the numbers that the device has for them") {
    TestCommands test(DeviceModel::Colour);
    test.SkipGate();
    // Each pair is a source's number and the device's number for it. The second is not unique, as
    // 265, 266 and 267 all have 161, so a search by device number finds the first such row. That
    // is enough for the check, which compares only the device number.
    constexpr std::pair<uint32_t, uint32_t> kSources[] = {
        {7, 11},    {4, 7},     {1, 141},   {3, 142},   {2, 101},   {264, 102}, {265, 161},
        {266, 161}, {267, 161}, {268, 162}, {269, 163}, {292, 196}, {293, 197}, {291, 194},
    };
    const auto sources = test.List<CodeEntry>(Fn::PaperSourceList);
    REQUIRE(sources.size() >= 2);
    for (const CodeEntry& entry : sources) {
        CAPTURE(entry.value);
        const auto* row = std::ranges::find(kSources, entry.value, &std::pair<uint32_t, uint32_t>::first);
        // A cover source is told by its command value.
        if (row == std::end(kSources))
            row = std::ranges::find(kSources, entry.code, &std::pair<uint32_t, uint32_t>::second);
        REQUIRE(row != std::end(kSources));
        CHECK(entry.code == row->second);
    }

    const auto sizes = test.List<CodeEntry>(Fn::PaperSizeList);
    // A size that is missing gives an empty optional instead of a number, so it cannot be mistaken
    // for one that the device numbers. The type is written out in the first branch because the two
    // branches would otherwise have no common type.
    const auto codeOf = [&sizes](PaperCode paper) {
        const auto found = std::ranges::find(sizes, std::to_underlying(paper), &CodeEntry::value);
        return found == sizes.end() ? std::optional<uint32_t>() : found->code;
    };
    CHECK(codeOf(PaperCode::A4) == 2U);
    CHECK(codeOf(PaperCode::Letter) == 13U);
    CHECK(codeOf(PaperCode::A3) == 1U);

    // The third word of an entry is the caller's.
    constexpr uint32_t kCallers = 0xEEEEEEEE;
    for (const Fn function : {Fn::PaperSourceList, Fn::PaperSizeList}) {
        CAPTURE(std::to_underlying(function));
        // All three words of every entry start with the same odd value. Afterwards the reserved
        // word must still hold it everywhere and the value word nowhere, which shows at once that
        // the command wrote each entry it counted and left the caller's word alone.
        std::vector<CodeEntry> entries(test.Get(function, SdkMode::OptionCount).value_or(0),
                                       {kCallers, kCallers, kCallers});
        REQUIRE(test.Run(SdkMode::OptionList, function, SdkBuffer(entries.data())) == Ok);
        CHECK(std::ranges::all_of(entries, [](const CodeEntry& entry) { return entry.reserved == kCallers; }));
        CHECK(std::ranges::none_of(entries, [](const CodeEntry& entry) { return entry.value == kCallers; }));
    }
}

TEST_CASE("a size of the user's is numbered as one, or as the regional size it measures where a tray holds those") {
    TestCommands test(DeviceModel::Colour);
    test.SkipGate();
    CoreContext& core = test.context().core();
    CmCustomPaper editor(core);
    // Forms are the spooler's, for every printer: they go with the test.
    const ScopeExit removeForms{[&editor] {
        editor.DeleteForm(L"Long sheet");
        editor.DeleteForm(L"Card");
    }};
    REQUIRE(editor.AddForm(L"Long sheet", {2165, 3305}) == FormStatus::Done);
    REQUIRE(editor.AddForm(L"Card", {1500, 2000}) == FormStatus::Done);
    core.ReloadPaperSizes();
    // A size missing from the list gives 0, which is none of the numbers expected below, so it
    // shows as a failed check. The device's trays are read when the list is made, and the rows
    // below change them between calls without reloading the sizes.
    const auto codeOf = [&](std::wstring_view name) {
        const PaperSizeEntry* paper = FindPaperByName(core.paperSizes(), name);
        REQUIRE(paper != nullptr);
        const auto sizes = test.List<CodeEntry>(Fn::PaperSizeList);
        const auto found = std::ranges::find(sizes, std::to_underlying(paper->code), &CodeEntry::value);
        return found == sizes.end() ? 0U : found->code;
    };
    // Two trays in use, of A4.
    for (TrayStatus& tray : test.device().sourceInfo) tray = {.source = PaperSource::None};
    // Both trays get the same source, as the case only needs them to count as in use; what matters
    // is their paper. Every other tray is set to None first, so that no paper from the device
    // model takes part in the decision.
    for (TrayStatus& tray : std::span(test.device().sourceInfo).first(2)) {
        tray.source = PaperSource::Drawer1;
        tray.paper = PaperCode::A4;
    }
    CHECK(codeOf(L"Long sheet") == 19U);

    // A tray of any regional size, or of 8K where the device counts that as one.
    struct Case {
        PaperCode paper;
        bool localSizes;
        uint32_t code;
    };
    for (const auto& [paper, localSizes, code] :
         {Case{PaperCode{65533}, false, 61}, Case{PaperCode::Size8K, true, 61}, Case{PaperCode::Size16K, true, 61},
          Case{PaperCode::A4, true, 19}, Case{PaperCode::Size8K, false, 19}}) {
        CAPTURE(std::to_underlying(paper));
        CAPTURE(localSizes);
        // Only the second tray changes and the first keeps its A4, so one tray with a regional
        // size is enough to turn 19 into 61. With 8K the device's option decides: the size is told
        // as 61 with the option on and as 19 with it off. The card measures no regional size and
        // keeps 19 in every row.
        test.device().sourceInfo[1].paper = paper;
        test.device().legacyOptions.Assign(LegacyOption::LocalStandardSizes, localSizes);
        CHECK(codeOf(L"Long sheet") == code);
        CHECK(codeOf(L"Card") == 19U);
    }
    // A tray after the last one in use is no tray.
    test.device().sourceInfo[1].paper = PaperCode{65533};
    // The second tray still holds a regional size, but the first one now ends the list of trays.
    // The number falls back to 19, so the search stops at the first tray without a source and does
    // not skip over it.
    test.device().sourceInfo[0].source = PaperSource::None;
    CHECK(codeOf(L"Long sheet") == 19U);
}

TEST_CASE("the list of sources counts each source offered, and steps over a cover source only after one was told") {
    static constexpr Option kDrawers[] = {
        {"DRAWER1", PaperSource::Drawer1},
        {"ENVELOPE", PaperSource::EnvelopeFeeder},  // counted, but the device has no number for it
        {"AUTO", PaperSource::Auto},
        {"DRAWER2", PaperSource::Drawer2},  // refused below: neither counted nor told
    };
    static constexpr Option kCovers[] = {
        {"NONE", PaperSource::None},                       // no command value: not counted
        {"ENVELOPE", PaperSource::EnvelopeFeeder, {}, 6},  // before any cover source told: no entry at all
        {"TRAY1", PaperSource::Inserter1, {}, 5},
        {"MANUAL", PaperSource::ManualEnvelope, {}, 8},  // takes an entry, left as the caller made it
        {"TRAY2", PaperSource::Inserter2, {}, 7},
    };
    static constexpr ItemDescriptor kItems[] = {
        {.kind = Kind<CmSvComboBox>, .key = "Test$Drawers", .id = SettingId::AllPagesSource, .options = kDrawers},
        {.kind = Kind<CmSvComboBox>, .key = "Test$Covers", .id = SettingId::FrontCoverSource, .options = kCovers},
    };
    TestCommands test(DeviceModel::Colour);
    test.Rebuild(kItems);
    test.SkipGate();
    CmSvMulti& drawers = test.choice(SettingId::AllPagesSource);
    // The option is refused only after the rebuild, because the items are made anew there. It
    // stays in the list but is no longer offered, which is what keeps it out of both the count and
    // the entries.
    drawers.SetOptionEnabled(*drawers.findByValue(PaperSource::Drawer2), false);

    // Seven is three drawer options and four cover options. DRAWER1, ENVELOPE and AUTO count, as
    // DRAWER2 is refused; of the covers all but NONE count, as NONE has no command value. The
    // count is thus larger than the number of entries that get written.
    REQUIRE(test.Get(Fn::PaperSourceList, SdkMode::OptionCount) == 7U);
    constexpr CodeEntry kCallers{0xEEEE, 0xEEEE, 0xEEEE};
    std::vector<CodeEntry> entries(7, kCallers);
    REQUIRE(test.Run(SdkMode::OptionList, Fn::PaperSourceList, SdkBuffer(entries.data())) == Ok);
    // The drawers give 1 and 7, and their envelope feeder takes no entry as the device has no
    // number for it. The cover envelope comes before any cover was told and is dropped too. TRAY1
    // then gives 5, MANUAL uses up an entry without writing it, and TRAY2 gives 7. The last two
    // entries stay the caller's, because seven were counted and five used.
    const std::vector<std::pair<uint32_t, uint32_t>> expected = {
        {1, 141}, {7, 11}, {5, 196}, {0xEEEE, 0xEEEE}, {7, 197}, {0xEEEE, 0xEEEE}, {0xEEEE, 0xEEEE}};
    std::vector<std::pair<uint32_t, uint32_t>> told;
    for (const CodeEntry& entry : entries) told.emplace_back(entry.value, entry.code);
    CHECK(told == expected);

    // With the drawers alone there is no list of cover sources, and the command needs both. Even
    // the size of the value is refused then, so it is no use asking for it first to find out
    // whether the list exists.
    test.Rebuild(std::span(kItems).first(1));
    CHECK(test.Run(SdkMode::OptionCount, Fn::PaperSourceList, SdkBuffer(entries.data())) == Failed);
    CHECK(test.Run(SdkMode::ValueType, Fn::PaperSourceList) == Failed);
}

TEST_CASE("a code list writes only the words it has, no more entries than it counts, and says when none has a code") {
    const TestCommands test(DeviceModel::Colour);
    constexpr uint32_t kCallers = 0xEEEE;
    std::array<CodeEntry, 3> entries{};
    entries.fill({kCallers, kCallers, kCallers});
    const SDK command{test.context(), SdkMode::OptionList, Fn::PaperSizeList, SdkBuffer(entries.data())};
    // The first and last values have no code and the middle one has neither word. Each value still
    // stands for the entry at its own place: 5 goes into entry 0 and 7 into entry 2, while entry 1
    // stays untouched. As no value has a code, the answer is the result handed in for that case.
    const CodedValue uncoded[] = {{5, {}}, {}, {7, {}}};
    CHECK(AnswerCodeList(command, uncoded, SdkResult::Disabled) == SdkResult::Disabled);
    CHECK(entries[0].value == 5);
    CHECK(entries[0].code == kCallers);
    CHECK(entries[1].value == kCallers);
    CHECK(entries[2].value == 7);

    entries.fill({kCallers, kCallers, kCallers});
    const CodedValue coded[] = {{5, 9}, {6, 1}};
    // The count of 1 is smaller than the two values at hand, and the second one must not be
    // written. A caller's buffer is made for the count, so going by the number of values would
    // write past its end.
    CHECK(AnswerCodeList(command, coded, 1, SdkResult::Disabled) == SdkResult::Ok);
    CHECK(entries[0].code == 9);
    CHECK(entries[1].value == kCallers);
}

TEST_CASE("callers know a built-in medium by its own code, and any other by none") {
    // The media ids and codes, from the table that callers were given.
    constexpr std::pair<uint16_t, uint32_t> kCodes[] = {
        {2, 3},     {4, 4},     {8, 10},    {9, 11},    {10, 16},   {12, 7},    {14, 20},   {15, 6},    {16, 25},
        {17, 12},   {18, 33},   {19, 26},   {21, 18},   {22, 34},   {23, 39},   {25, 43},   {34, 8},    {35, 47},
        {36, 42},   {37, 54},   {38, 53},   {39, 112},  {40, 113},  {43, 49},   {44, 127},  {45, 128},  {47, 138},
        {48, 139},  {49, 140},  {50, 141},  {64, 94},   {65, 117},  {66, 55},   {67, 58},   {68, 147},  {69, 56},
        {71, 57},   {72, 67},   {73, 68},   {74, 69},   {75, 70},   {76, 71},   {77, 72},   {78, 73},   {79, 74},
        {80, 75},   {81, 76},   {82, 77},   {83, 78},   {84, 79},   {85, 80},   {86, 81},   {87, 82},   {88, 90},
        {89, 83},   {90, 84},   {91, 85},   {92, 86},   {93, 87},   {94, 88},   {95, 89},   {96, 91},   {97, 129},
        {100, 93},  {102, 96},  {103, 99},  {104, 95},  {105, 98},  {108, 92},  {109, 105}, {110, 106}, {111, 107},
        {112, 108}, {113, 109}, {114, 110}, {115, 111}, {116, 114}, {117, 115}, {118, 125}, {119, 122}, {122, 132},
        {123, 118}, {124, 123}, {125, 97},  {126, 100}, {127, 121}, {128, 133}, {129, 134}, {130, 124}, {131, 119},
        {132, 120}, {133, 135}, {134, 136}, {135, 137}, {136, 142}, {137, 143}, {138, 144}, {139, 145}, {140, 146},
        {141, 126}, {142, 156}, {143, 158}, {144, 157},
    };
    // The range runs on past 144, the largest id in the table, and also takes in the gaps between
    // the ids, such as 3 and 5. Those have to give 0, so a code added for a new medium fails here
    // until the table has it as well.
    for (uint16_t media = 0; media <= 160; ++media) {
        CAPTURE(media);
        const auto* row = std::ranges::find(kCodes, media, &std::pair<uint16_t, uint32_t>::first);
        CHECK(MapMediaIdToCommandCode(MediaId{media}) == (row == std::end(kCodes) ? 0 : row->second));
    }
}

TEST_CASE("paper types are chosen by name, and an unknown name ends the command where it stands") {
    // Where source and type stand side by side for all pages, the paper is chosen by type only for other selections.
    const TestCommands test(DeviceModel::Colour);
    test.Select(SettingId::PaperSelection, "INSERTSHEET");
    test.Select(SettingId::PaperMethod, "PAPERTYPE");
    REQUIRE(test.settings().pdl.paper.flags.has(PaperFlag::ByPaperType));
    const auto library = test.List<MediaDetails>(Fn::MediaLibrary);
    // The library tells a medium by its command code and not by its media id. Recycled is found
    // here as 11, which the table of codes above pairs with id 9, whereas the settings record
    // further down is compared with the media id.
    const auto recycled = std::ranges::find(library, 11U, &MediaDetails::media);
    REQUIRE(recycled != library.end());
    CHECK(FieldText(recycled->material.text) == L"Recycled");
    CHECK(recycled->colour.code == 1);
    CHECK(recycled->codePage == 1252);

    PageMediaValue value{.selection = 6};  // there are six selections, 0 to 5
    CHECK(test.Set<PageMediaValue>(Fn::PaperSelectionWithMedia, value) == Disabled);
    value.selection = 3;
    CopyText(value.firstPage, FieldText(recycled->name));
    CopyText(value.otherPages, L"No such paper");
    // The command works through its parts in order and stops at the name that it cannot find. By
    // then the selection and the first page's paper have been stored and they stay stored, so a
    // caller that gets Failed may be left with half of its request in place.
    CHECK(test.Set<PageMediaValue>(Fn::PaperSelectionWithMedia, value) == Failed);
    CHECK(test.settings().source.selection == PaperSelection::AddCover);
    CHECK(test.settings().pdl.paper.firstPageMedia.media == MediaId::Recycled);
    // The first page's paper was already set by the failed call. It is emptied here so that the
    // same value found after the next call is certain to come from that call.
    test.settings().pdl.paper.firstPageMedia = {};

    // An empty name leaves the choice for those pages alone and is no error, unlike a name that
    // nobody has. The call is the same one as before apart from this field, and now it succeeds.
    value.otherPages[0] = L'\0';
    test.settings().pdl.paper.inserts = InsertFlag::Sheets;
    CHECK(test.Set<PageMediaValue>(Fn::PaperSelectionWithMedia, value) == Ok);
    CHECK_FALSE(test.settings().pdl.paper.inserts.has(InsertFlag::Sheets));  // covers insert no sheets
    CHECK(test.settings().source.selection == PaperSelection::AddCover);
    CHECK(test.settings().pdl.paper.firstPageMedia.media == MediaId::Recycled);
    CHECK(test.Get<PageMediaValue>(Fn::PaperSelectionWithMedia)->selection == 3);

    // A medium of another brand is put into the job so that the reset has something to undo. Only
    // its being built in is checked afterwards, as the medium that becomes the default depends on
    // the library.
    test.settings().pdl.paper.jobMedia = {BrandId{7}, MediaId{3}};
    CHECK(test.Reset(Fn::PaperSelectionWithMedia) == Ok);
    CHECK(test.settings().pdl.paper.jobMedia.isBuiltIn());
}

TEST_CASE("a selection chosen with its paper types has the effects of choosing it, and all pages of tab paper say so") {
    const TestCommands test(DeviceModel::Colour);
    PdlPaperSettings& paper = test.settings().pdl.paper;
    const MediaCatalog catalog(test.context());
    const auto method = [&] {
        return dynamic_cast<CmSvMulti&>(test.item(SettingId::FinishingMethod)).current().keyword;
    };
    EnablePaperType(test.device(), MediaId::Tab, 60, 300);
    test.Select(SettingId::PaperSelection, "FIRSTLAST");
    test.Select(SettingId::PaperMethod, "PAPERTYPE");
    REQUIRE(test.settings().pdl.paper.flags.has(PaperFlag::ByPaperType));
    test.Select(SettingId::PrintingSides, "ONESIDED");  // tab paper is printed on one side
    test.Select(SettingId::FinishingMethod, "GROUP");
    REQUIRE(method() == "GROUP");
    // An empty medium means that no name is filled in, so the helper can also choose a selection
    // alone. Otherwise the name comes from the catalogue, and the case does not depend on how the
    // paper is called in the language at hand.
    const auto choose = [&](uint32_t selection, MediaId otherPages) {
        PageMediaValue value{.selection = selection};
        if (otherPages != MediaId{}) {
            CopyText(value.otherPages, catalog.GetBrandMediaDisplayName({BrandId::BuiltIn, otherPages}));
        }
        return test.Set<PageMediaValue>(Fn::PaperSelectionWithMedia, value);
    };

    // Inserted sheets are sheets of their own kind, never the body's tab paper, and are not grouped.
    paper.inserts = InsertFlag::BodyIsTabPaper;
    CHECK(choose(5, {}) == Ok);
    CHECK(test.settings().source.selection == PaperSelection::InsertSheets);
    CHECK(paper.inserts == InsertFlag::Sheets);
    // The job was set to GROUP before the first call. Choosing inserted sheets through the command
    // has to bring the finishing method back to SORT, just as choosing them in the settings would,
    // which shows that the rules run and that the record is not merely written.
    CHECK(method() == "SORT");

    // All pages of tab paper mark the body as tab paper; any other paper type takes the mark off, and no kind of
    // inserted sheet stays.
    paper.inserts = {InsertFlag::Sheets, InsertFlag::Tabs};
    CHECK(choose(0, MediaId::Tab) == Ok);
    CHECK(paper.jobMedia == MediaChoice{BrandId::BuiltIn, MediaId::Tab});
    CHECK(paper.inserts == InsertFlag::BodyIsTabPaper);
    CHECK(choose(0, MediaId::Recycled) == Ok);
    CHECK(paper.inserts.empty());

    // All pages may be left to the printer by the name of that choice, where the device takes a type beside its
    // source; no other selection knows that name.
    PageMediaValue automatic{.selection = 0};
    CopyText(automatic.otherPages, test.context().text(text::MediaAutomatic));
    REQUIRE(test.context().has(FeatureId::SelectPaperType));
    CHECK(test.Set<PageMediaValue>(Fn::PaperSelectionWithMedia, automatic) == Ok);
    // The automatic choice is stored as an empty medium, and reading it back turns the empty
    // medium into the same text that was sent. A caller can therefore return what it read without
    // changing the setting.
    CHECK(paper.jobMedia == MediaChoice{});
    CHECK(FieldText(test.Get<PageMediaValue>(Fn::PaperSelectionWithMedia)->otherPages) ==
          test.context().text(text::MediaAutomatic));

    // Other selections never mark it, whatever the other pages take.
    paper.inserts = InsertFlag::BodyIsTabPaper;
    // Choosing by paper type is switched on again directly in the record, so that the refusal that
    // follows comes from the name and not from the way the paper is chosen. The automatic name is
    // known for all pages only; with selection 1 it fails and leaves the job's paper as it was.
    paper.flags.Set(PaperFlag::ByPaperType);
    automatic.selection = 1;
    CHECK(test.Set<PageMediaValue>(Fn::PaperSelectionWithMedia, automatic) == Failed);
    CHECK(paper.jobMedia == MediaChoice{});
    CHECK(choose(1, MediaId::Tab) == Ok);
    CHECK(paper.jobMedia == MediaChoice{BrandId::BuiltIn, MediaId::Tab});
    CHECK_FALSE(paper.inserts.has(InsertFlag::BodyIsTabPaper));

    // The rules then hear of the new paper type: one that takes no offset takes the job's offset away.
    FindPaperTypeSlot(test.device(), MediaId::Recycled)->abilities.Clear(MediaAbility::Offset);
    // The offset is switched on after the paper has lost its ability but before the job uses that
    // paper, so ON is still allowed at this point. Only the command then brings in the paper, and
    // the switch to OFF is its effect.
    test.Select(SettingId::FinishingMethod, "SORT");
    test.Switch(SettingId::Shift, true);
    REQUIRE(test.value(SettingId::Shift) == "ON");
    CHECK(choose(0, MediaId::Recycled) == Ok);
    CHECK(test.value(SettingId::Shift) == "OFF");

    // The centre fold follows the selection too: one that the record holds for a job that is no booklet goes.
    test.settings().pdl.finishing.finisher.Set(FinisherFlag::CenterFold);
    paper.flags.Set(PaperFlag::ByPaperType);
    CHECK(choose(2, {}) == Ok);
    CHECK_FALSE(test.settings().pdl.finishing.finisher.has(FinisherFlag::CenterFold));
}

TEST_CASE("a selection chosen with its paper types keeps the kinds of inserted sheets that it can print") {
    // The last number of each row is the selection as callers send it, 0 to 5. The loop below
    // sends such numbers and reads them back, so they have to agree with the rows of the cases.
    constexpr Option kAllSelections[] = {
        {"ALLPAGES", PaperSelection::AllPages, {}, 0},
        {"FIRSTLAST", PaperSelection::FirstAndLast, {}, 1},
        {"FIRST2NDLAST", PaperSelection::FirstSecondAndLast, {}, 2},
        {"ADDCOVER", PaperSelection::AddCover, {}, 3},
        {"TRANSPARENCY", PaperSelection::Transparency, {}, 4},
        {"INSERTSHEET", PaperSelection::InsertSheets, {}, 5},
    };
    std::vector<ItemDescriptor> items(std::begin(kPlainItems), std::end(kPlainItems));
    // Only the first item of the copy gets other options; the rest stays as the press has it. The
    // index relies on the paper selection being the first of the plain items, so an item put
    // before it would get these options instead.
    items[0].options = kAllSelections;
    using enum InsertFlag;
    struct Case {
        uint32_t selection;
        bool coversBeside;  // covers are chosen beside the paper selection
        Flags<InsertFlag> before;
        Flags<InsertFlag> after;
    };
    // Each row gives the flags before and after a choice made without any paper names. Selection 5
    // with only the body's mark gains Sheets, as it needs some kind, but keeps Chapters where that
    // is already there. Selections 1 and 3 keep covers and drop the sheets. Selection 4 drops even
    // the front cover, although covers may be chosen beside the selection.
    constexpr Case kCases[] = {
        // All pages insert nothing, and their paper type alone says whether the body is tab paper.
        {0, true, {FrontCover, Sheets, Tabs, BodyIsTabPaper}, FrontCover},
        // Inserted sheets are of some kind, the body never tab paper.
        {5, true, BodyIsTabPaper, Sheets},
        {5, false, {Chapters, BodyIsTabPaper}, Chapters},
        {1, true, {FrontCover, BackCover, Sheets, Chapters, BodyIsTabPaper}, {FrontCover, BackCover}},
        {3, true, {BackCover, Tabs}, BackCover},
        {2, false, {FrontCover, Sheets}, {}},
        {4, true, {FrontCover, Sheets}, {}},
    };
    for (const Case& row : kCases) {
        CAPTURE(row.selection);
        CAPTURE(row.coversBeside);
        InsertingPress test;
        // The device flag is set before the items are rebuilt, and the REQUIRE confirms that the
        // feature came out as the row asks. A new press is made for each row, so the flags of one
        // row cannot reach the next.
        test.device().enabled.Assign(FlagId::FrontBackCover, row.coversBeside);
        test.Rebuild(items);
        REQUIRE(test.context().has(FeatureId::CoversWithPaperSelection) == row.coversBeside);
        test.paper().flags.Set(PaperFlag::ByPaperType);
        test.paper().inserts = row.before;
        CHECK(test.Set<PageMediaValue>(Fn::PaperSelectionWithMedia, PageMediaValue{.selection = row.selection}) == Ok);
        CHECK(test.Get<PageMediaValue>(Fn::PaperSelectionWithMedia)->selection == row.selection);
        CHECK(test.paper().inserts == row.after);
    }

    // A selection that the list does not show is not offered, one that it greys is refused; neither changes a thing.
    InsertingPress test;
    test.Rebuild(items);
    test.paper().flags.Set(PaperFlag::ByPaperType);
    const std::span<OptionRow> rows = test.choice(SettingId::PaperSelection).options();
    // The two rows differ only in how they are withheld, and the answers differ with them: the
    // hidden row 1 gives Unsupported, the greyed row 2 gives Disabled. A caller can thus tell a
    // choice that does not exist here from one that is only blocked at the moment.
    rows[1].shown = false;
    rows[2].enabled = false;
    test.paper().inserts = InsertFlag::Sheets;
    CHECK(test.Set<PageMediaValue>(Fn::PaperSelectionWithMedia, PageMediaValue{.selection = 1}) == Unsupported);
    CHECK(test.Set<PageMediaValue>(Fn::PaperSelectionWithMedia, PageMediaValue{.selection = 2}) == Disabled);
    CHECK(test.settings().source.selection == PaperSelection::AllPages);
    CHECK(test.paper().inserts == InsertFlag::Sheets);
}

TEST_CASE("sheets between transparencies take only plain and recycled paper types") {
    const TestCommands test(DeviceModel::Colour);
    test.Select(SettingId::PaperMethod, "PAPERTYPE");
    const auto library = test.List<MediaDetails>(Fn::MediaLibrary);
    const auto codeOf = [](MediaId media) { return MapMediaIdToCommandCode(media); };
    // The allowed papers are turned into command codes, because that is what the library's entries
    // hold. The ids 2, 9, 66 and 71 become 3, 11, 55 and 57; comparing the ids themselves would
    // pick out the wrong papers.
    const std::array interleaf{codeOf(MediaId{2}), codeOf(MediaId{9}), codeOf(MediaId{66}), codeOf(MediaId{71})};
    size_t taken = 0;
    size_t refused = 0;
    for (const MediaDetails& entry : library) {
        // Media of other brands are left out, as their numbers are their own and might happen to
        // equal one of the codes above.
        if (entry.brand != 0) continue;
        CAPTURE(entry.media);
        // Each choice runs the rules, which may change both; every name is tried in the same state.
        test.settings().source.selection = PaperSelection::Transparency;
        test.settings().pdl.paper.flags.Set(PaperFlag::ByPaperType);
        std::array<wchar_t, 128> name{};
        CopyText(name, FieldText(entry.name));
        const bool between = std::ranges::count(interleaf, entry.media) != 0;
        const SdkResult result = test.Set<std::array<wchar_t, 128>>(Fn::PaperTypeName, name);
        CHECK(result == (between ? Ok : Disabled));
        ++(result == Ok ? taken : refused);
    }
    // These two counts keep the loop from passing on a library that has only one sort of paper.
    // Both answers have to occur at least twice before the rule counts as shown.
    CHECK(taken >= 2);
    CHECK(refused >= 2);
}

TEST_CASE(
    "a paper type name is the first built-in medium of the name, else the device's own, taken only when the job can") {
    const TestCommands test(DeviceModel::Colour);
    test.Select(SettingId::PaperSelection, "INSERTSHEET");
    test.Select(SettingId::PaperMethod, "PAPERTYPE");
    REQUIRE(test.settings().pdl.paper.flags.has(PaperFlag::ByPaperType));
    // Heavy paper, which sheets between transparencies may not take.
    const std::wstring name = MediaCatalog(test.context()).GetBrandMediaDisplayName({BrandId::BuiltIn, MediaId::Heavy});
    // The name is copied character by character into the device's row, which holds single bytes.
    // Every character therefore has to fit Latin-1, the character set under which the list is
    // saved; a name that did not would be cut and never match.
    REQUIRE(std::ranges::all_of(name, [](wchar_t c) { return c < 0x100; }));
    const auto device = [&name](MediaId media) {
        DeviceMediaRow row{.key = {BrandId{3}, media}};
        std::ranges::transform(name, row.name, [](wchar_t c) { return static_cast<char>(c); });
        return row;
    };
    // The list is saved first and the catalogue told to forget its device media afterwards, so
    // that the next search reads the new rows. Every change of the device's list in this case goes
    // through this helper for that reason.
    const auto report = [&test](std::span<const DeviceMediaRow> rows) {
        const DeviceMediaStore store(test.printer(), test.context().driverData().pdl.code, test.printer().name());
        REQUIRE(store.SaveDeviceMediaList(rows, std::to_underlying(DeviceCharset::Latin1)));
        MediaCatalog(test.context()).ForgetDeviceMedia();
    };
    PdlPaperSettings& paper = test.settings().pdl.paper;
    std::array<wchar_t, 128> chosen{};
    CopyText(chosen, name);
    const auto choose = [&] { return test.Set<std::array<wchar_t, 128>>(Fn::PaperTypeName, chosen); };

    // Plain paper from the device under the same name, which sheets between transparencies may take.
    const DeviceMediaRow plain = device(MediaId{2});
    report(std::span(&plain, 1));
    const auto listed = test.List<MediaDetails>(Fn::MediaLibrary);
    // The name has to be in the library twice, once as the built-in paper and once as the
    // device's. Otherwise the check that the built-in one wins would show nothing, as there would
    // be no choice to make.
    REQUIRE(std::ranges::count(listed, name, [](const MediaDetails& entry) { return FieldText(entry.name); }) == 2);
    CHECK(choose() == Ok);
    CHECK(paper.jobMedia == MediaChoice{BrandId::BuiltIn, MediaId::Heavy});

    // The first medium of the name decides: a built-in one that the job cannot take is not passed over for the
    // device's own.
    test.settings().source.selection = PaperSelection::Transparency;
    paper.jobMedia = {};
    CHECK(choose() == Disabled);
    CHECK(paper.jobMedia == MediaChoice{});

    // A built-in medium that the device does not offer has no name to be found by, and the device's own first one
    // decides.
    test.device().enabledMedia.Assign(MediaId::Heavy, false);
    report(std::span(&plain, 1));
    CHECK(choose() == Ok);
    CHECK(paper.jobMedia == plain.key);
    // Both rows have the same name, and the first one is the heavy paper that the job may not
    // take. The answer is Disabled although the second row would be allowed, so the rule about the
    // first medium of a name holds within the device's list as well.
    const DeviceMediaRow heavyFirst[] = {device(MediaId::Heavy), plain};
    report(heavyFirst);
    paper.jobMedia = {};
    CHECK(choose() == Disabled);
    CHECK(paper.jobMedia == MediaChoice{});
}

TEST_CASE("the job's paper type is told, counted and listed by name, and goes back to automatic or the first listed") {
    using Name = std::array<wchar_t, 128>;
    const TestCommands test(DeviceModel::Colour);
    REQUIRE(test.context().has(FeatureId::SelectPaperType));
    test.Select(SettingId::PaperSelection, "INSERTSHEET");
    test.Select(SettingId::PaperMethod, "PAPERTYPE");
    PdlPaperSettings& paper = test.settings().pdl.paper;
    REQUIRE(paper.flags.has(PaperFlag::ByPaperType));

    // The names are those of the media library, in its order.
    const auto library = test.List<MediaDetails>(Fn::MediaLibrary);
    REQUIRE(library.size() > 1);
    const auto names = test.List<Name>(Fn::PaperTypeName);
    REQUIRE(names.size() == library.size());
    for (size_t i = 0; i < names.size(); ++i) CHECK(FieldText(names[i]) == FieldText(library[i].name));

    paper.jobMedia = {BrandId::BuiltIn, MediaId::Recycled};
    const auto recycled = std::ranges::find(library, 11U, &MediaDetails::media);
    REQUIRE(recycled != library.end());
    CHECK(FieldText(test.Get<Name>(Fn::PaperTypeName).value()) == FieldText(recycled->name));
    // No library has this pair of brand and medium. Reading it gives the text for an unknown paper
    // and not an error, so a caller always has something to show for a value that the record kept
    // from elsewhere.
    paper.jobMedia = {BrandId{9}, MediaId{77}};
    CHECK(FieldText(test.Get<Name>(Fn::PaperTypeName).value()) == L"Unknown");

    // Chosen by type, the default is the library's first medium.
    CHECK(test.Reset(Fn::PaperTypeName) == Ok);
    CHECK(FieldText(test.Get<Name>(Fn::PaperTypeName).value()) == FieldText(names.front()));
    CHECK(paper.jobMedia.isBuiltIn());

    // Chosen by source for all pages, it is the device's own choice.
    test.Select(SettingId::PaperSelection, "ALLPAGES");
    test.Select(SettingId::PaperMethod, "PAPERSELECTION");
    REQUIRE_FALSE(paper.flags.has(PaperFlag::ByPaperType));
    CHECK(test.Reset(Fn::PaperTypeName) == Ok);
    CHECK(paper.jobMedia == MediaChoice{});

    // By source for other pages the paper type is not the caller's to choose.
    test.Select(SettingId::PaperSelection, "INSERTSHEET");
    paper.jobMedia = {BrandId::BuiltIn, MediaId::Recycled};
    // Both counts are 0 while the list and the reset are refused, and the recycled paper put in
    // just before stays. The paper can still be in the record, then, but in this state the command
    // neither offers others nor changes it.
    CHECK(test.Get<uint32_t>(Fn::PaperTypeName, SdkMode::OptionCount) == 0U);
    Name listed{};
    CHECK(test.Run(SdkMode::OptionList, Fn::PaperTypeName, SdkBuffer::Of(listed)) == Disabled);
    CHECK(test.Get<uint32_t>(Fn::MediaLibrary, SdkMode::OptionCount) == 0U);
    CHECK(test.Reset(Fn::PaperTypeName) == Disabled);
    CHECK(paper.jobMedia.media == MediaId::Recycled);
}

TEST_CASE(
    "with no medium to choose by type, the default paper type finds none, and the paper method follows the record") {
    const TestCommands test(DeviceModel::Colour);
    test.Select(SettingId::PaperSelection, "INSERTSHEET");
    REQUIRE(test.value(SettingId::PaperMethod) != "PAPERTYPE");
    // With every medium switched off the library is empty, so there is no first medium for the
    // reset to take. The refusal comes with a side effect that the last check looks for: the paper
    // method item is brought into line with the record all the same.
    test.device().enabledMedia = {};
    // Written beneath the item, which only a commit of the paper method reads again.
    test.settings().pdl.paper.flags.Set(PaperFlag::ByPaperType);
    REQUIRE(test.List<MediaDetails>(Fn::MediaLibrary).empty());
    CHECK(test.Reset(Fn::PaperTypeName) == Unsupported);
    CHECK(test.value(SettingId::PaperMethod) == "PAPERTYPE");
}

TEST_CASE("a paper type name that no medium has leaves the paper type, and the paper method follows the record") {
    const TestCommands test(DeviceModel::Colour);
    REQUIRE(test.context().has(FeatureId::SelectPaperType));
    test.settings().source.selection = PaperSelection::AllPages;
    test.Select(SettingId::PaperMethod, "PAPERTYPE");
    PdlPaperSettings& paper = test.settings().pdl.paper;
    const MediaChoice before = paper.jobMedia;
    // The flag is cleared in the record behind the item's back, so the item still says PAPERTYPE
    // while the record does not. The command that follows finds no paper and leaves the paper type
    // alone, yet the item has to show the record's state afterwards.
    paper.flags.Clear(PaperFlag::ByPaperType);
    std::array<wchar_t, 128> unknown{};
    CopyText(unknown, L"No such paper");
    CHECK(test.Set<std::array<wchar_t, 128>>(Fn::PaperTypeName, unknown) == Unsupported);
    CHECK(paper.jobMedia == before);
    CHECK(test.value(SettingId::PaperMethod) != "PAPERTYPE");
}

TEST_CASE("a device's medium with a name that fills its field is named by that field alone") {
    const TestCommands test(DeviceModel::Colour);
    test.settings().pdl.paper.flags.Set(PaperFlag::ByPaperType);
    test.Reload();
    // The values after the name have no zero byte, so a reading past the name would not stop at them.
    DeviceMediaRow row{.key = {BrandId{3}, MediaId{7}},
                       .extraReal = std::bit_cast<double>(0x4141414141414141ULL),
                       .extraLong = 0x41414141};
    // Every byte of the field is used and no terminator is left, so the length of the field is all
    // that ends the name. The expected name below is built from that same length and not from a
    // fixed number.
    std::ranges::fill(row.name, 'n');
    const DeviceMediaStore store(test.printer(), test.context().driverData().pdl.code, test.printer().name());
    REQUIRE(store.SaveDeviceMediaList(std::span(&row, 1), std::to_underlying(DeviceCharset::Latin1)));

    const std::wstring name(std::size(row.name), L'n');
    const auto library = test.List<MediaDetails>(Fn::MediaLibrary);
    const auto found = std::ranges::find(library, 3U, &MediaDetails::brand);
    REQUIRE(found != library.end());
    CHECK(FieldText(found->name) == name);
    // An empty name belongs to no medium and is refused. The full name, which must still fit into
    // the caller's 128 characters, then finds the device's paper by its complete text and stores
    // its brand and medium.
    CHECK(test.Set<std::array<wchar_t, 128>>(Fn::PaperTypeName, {}) == Unsupported);
    std::array<wchar_t, 128> chosen{};
    CopyText(chosen, name);
    CHECK(test.Set<std::array<wchar_t, 128>>(Fn::PaperTypeName, chosen) == Ok);
    CHECK(test.settings().pdl.paper.jobMedia == row.key);
}

TEST_CASE("the media library tells a device's medium by its own colour, and of a built-in one only how clear it is") {
    const TestCommands test(DeviceModel::Colour);
    test.settings().pdl.paper.flags.Set(PaperFlag::ByPaperType);
    test.Reload();
    for (const MediaId media : {MediaId::Transparency, MediaId::TransparentFilm, MediaId::TranslucentFilm}) {
        test.device().enabledMedia.Assign(media, true);
    }
    // Each row gives the device's colour, the code that is told and the text. Two rows share the
    // code 99 but have different texts: 14 is told as White and 0 as Other. A caller who needs to
    // tell those apart therefore has to read the text and not the code.
    const struct {
        uint16_t colour;
        uint32_t code;
        const wchar_t* text;
    } kDeviceCases[] = {{269, 269, L"Translucent film"}, {14, 99, L"White"}, {0, 99, L"Other"}, {5, 5, L"Grey"}};
    std::vector<DeviceMediaRow> rows;
    for (const auto& c : kDeviceCases) {
        // The medium's number is taken before the row is added and so runs from 1 to 4; the letter
        // below is taken after it and runs from b to e. The search further down depends on the
        // first of these, as it looks for the row's index plus 1.
        rows.push_back({.key = {BrandId{3}, MediaId{static_cast<uint16_t>(rows.size() + 1)}},
                        .color = MediaColor{c.colour},
                        .attribute = 50});
        rows.back().name[0] = static_cast<char>('a' + rows.size());
    }
    const DeviceMediaStore store(test.printer(), test.context().driverData().pdl.code, test.printer().name());
    REQUIRE(store.SaveDeviceMediaList(rows, std::to_underlying(DeviceCharset::Latin1)));

    const auto library = test.List<MediaDetails>(Fn::MediaLibrary);
    for (size_t i = 0; i < std::size(kDeviceCases); ++i) {
        CAPTURE(kDeviceCases[i].colour);
        const auto found = std::ranges::find_if(
            library, [&](const MediaDetails& entry) { return entry.brand == 3 && entry.media == i + 1; });
        REQUIRE(found != library.end());
        CHECK(found->colour.code == kDeviceCases[i].code);
        CHECK(FieldText(found->colour.text) == kDeviceCases[i].text);
        CHECK(found->attribute == 10U);  // told in steps of 5
    }
    const struct {
        MediaId media;
        uint32_t code;
    } kBuiltInCases[] = {{MediaId::Recycled, 1},
                         {MediaId::Transparency, 12},
                         {MediaId::TransparentFilm, 12},
                         {MediaId::TranslucentFilm, 13}};
    for (const auto& [media, code] : kBuiltInCases) {
        CAPTURE(std::to_underlying(media));
        // Built-in media are looked up by their command code, unlike the device's above, which are
        // told by their own numbers. The attribute of 50 was told as 10 for those, while a
        // built-in medium has none and gives 0.
        const auto found = std::ranges::find_if(library, [&](const MediaDetails& entry) {
            return entry.brand == 0 && entry.media == MapMediaIdToCommandCode(media);
        });
        REQUIRE(found != library.end());
        CHECK(found->colour.code == code);
        CHECK(found->attribute == 0U);
    }
}

TEST_CASE("the device's media list is fetched for the printer, and fails without a device") {
    TestCommands test(DeviceModel::Colour);
    test.device().enabled.Set(FlagId::GenericCompatible);
    test.device().enabled.Set(FlagId::UseBidi);
    test.settings().pdl.paper.flags.Set(PaperFlag::ByPaperType);
    test.Reload();
    const DeviceMediaStore store(test.printer(), test.context().driverData().pdl.code, test.printer().name());
    // The same command is run twice, and only the scripted device created in between makes the
    // difference. The failed attempt must also leave the store without rows, so that an empty
    // answer is not later taken for the printer's list.
    CHECK(test.Run(SdkMode::Execute, Fn::FetchMediaList) == Failed);
    CHECK(store.GetBrandMediaCount() == 0);

    const device::ScriptedDevice scripted(device::ColourDeviceDescription());
    CHECK(test.Run(SdkMode::Execute, Fn::FetchMediaList) == Ok);
    const auto list = store.ReadBrandMediaList();
    // The list is checked before it is read, as nothing is there when none was saved. The mark
    // that it came from the printer is what separates a fetched list from one that a case saves
    // itself.
    REQUIRE(list);
    CHECK(list->fromPrinter);
    CHECK(list->rows.size() == 2);
}

TEST_CASE("the table of sources takes what a caller knows about one") {
    const TestCommands test(DeviceModel::Colour);
    CHECK(test.Set<SourceTableEntry>(Fn::PaperSourceTable, {999}) == Unsupported);
    // The entry names the source by its number, 1 for the first drawer, followed by the size, the
    // level and the medium. The number 999 just before belongs to no source and is refused, so the
    // table only takes entries for sources that it already has.
    CHECK(test.Set<SourceTableEntry>(Fn::PaperSourceTable, {1, PaperCode::A3, 65534, MediaId::Heavy}) == Ok);
    const auto drawerOf = [&test] {
        const auto table = test.List<SourceTableEntry>(Fn::PaperSourceTable);
        const auto drawer = std::ranges::find(table, 1, &SourceTableEntry::id);
        REQUIRE(drawer != table.end());
        return *drawer;
    };
    CHECK(drawerOf().paper == PaperCode::A3);
    CHECK(drawerOf().level == 65534);
    CHECK(drawerOf().media == MediaId::Heavy);
    const auto stored =
        std::ranges::find(test.context().core().paperSources(), PaperSource::Drawer1, &PaperSourceInfo::source);
    REQUIRE(stored != test.context().core().paperSources().end());
    // The level 65534 is not stored as such. The core keeps it as a remaining paper of 0, and the
    // table turns that back into 65534 when it is read, as the check above shows.
    CHECK(stored->remainingPaper == 0);

    // Levels other than a share of the tray.
    for (const auto [level, told] : {std::pair<uint16_t, uint16_t>{40, 40},
                                     {1, 1},
                                     {65533, 65533},
                                     {65531, 65533},
                                     {65535, 65535},
                                     {65534, 65534}}) {
        // Most levels come back as they were given. The one exception in the rows is 65531, which
        // is told as 65533, so a caller must not expect to read back exactly what it wrote.
        CAPTURE(level);
        CHECK(test.Set<SourceTableEntry>(Fn::PaperSourceTable, {1, PaperCode::A4, level}) == Ok);
        CHECK(drawerOf().level == told);
    }
    // The device's own word for a level it cannot tell.
    const auto editable = test.context().core().editablePaperSources();
    const auto drawer = std::ranges::find(editable, PaperSource::Drawer1, &PaperSourceInfo::source);
    REQUIRE(drawer != editable.end());
    drawer->remainingPaper = TrayStatus::kLevelUnknown;
    CHECK(drawerOf().level == 65535);
    CHECK(test.Run(SdkMode::SetValue, Fn::PaperSourceTable) == Failed);
    SourceTableEntry unused{};
    CHECK(test.Run(SdkMode::SetDefault, Fn::PaperSourceTable, SdkBuffer::Of(unused)) == Unsupported);

    // A source that cannot feed tab paper keeps what the caller says it holds, and refuses the tab paper.
    const auto sources = test.context().core().paperSources();
    // The source is searched for and not named, so the case does not depend on which trays the
    // device model has. The matching search below leaves out the automatic source, as that is no
    // tray whose paper a caller could state.
    const auto noTabs = std::ranges::find_if(
        sources, [&test](const PaperSourceInfo& info) { return !IsTabPaperInSource(test.device(), info.source); });
    REQUIRE(noTabs != sources.end());
    const auto id = static_cast<uint16_t>(noTabs->source);
    CHECK(test.Set<SourceTableEntry>(Fn::PaperSourceTable, {id, PaperCode::B4, 30, MediaId::Thin,
                                                            SourceTableEntry::Flag::TakesTabPaper}) == Unsupported);
    // Without the mark, or on a source that feeds tab paper, the same is taken.
    CHECK(test.Set<SourceTableEntry>(Fn::PaperSourceTable, {id, PaperCode::B4, 30, MediaId::Thin}) == Ok);
    const auto tabSource = std::ranges::find_if(sources, [&test](const PaperSourceInfo& info) {
        return info.source != PaperSource::Auto && IsTabPaperInSource(test.device(), info.source);
    });
    REQUIRE(tabSource != sources.end());
    CHECK(test.Set<SourceTableEntry>(Fn::PaperSourceTable, {static_cast<uint16_t>(tabSource->source), PaperCode::A4, 5,
                                                            MediaId::Tab, SourceTableEntry::Flag::TakesTabPaper}) ==
          Ok);
    const auto table = test.List<SourceTableEntry>(Fn::PaperSourceTable);
    const auto told = std::ranges::find(table, id, &SourceTableEntry::id);
    REQUIRE(told != table.end());
    CHECK(told->paper == PaperCode::B4);
    CHECK(told->level == 30);
    CHECK(told->media == MediaId::Thin);

    // Each source says whether it takes tab paper while any tab paper is on; the automatic choice never does.
    const auto takesTabs = [&test](PaperSource source) {
        const auto entries = test.List<SourceTableEntry>(Fn::PaperSourceTable);
        const auto entry = std::ranges::find(entries, std::to_underlying(source), &SourceTableEntry::id);
        REQUIRE(entry != entries.end());
        return entry->flags.has(SourceTableEntry::Flag::TakesTabPaper);
    };
    REQUIRE(std::ranges::count(sources, PaperSource::Auto, &PaperSourceInfo::source) == 1);
    for (const bool on : {false, true}) {
        CAPTURE(on);
        // All tab media are switched together, as a single one left on would still count as tab
        // paper being on. The answer follows the switch for the source that can feed it, and stays
        // off for the other one and for the automatic choice in both passes.
        for (const MediaId tab : kTabMedia) SwitchPaperType(test.device(), tab, on);
        REQUIRE(IsAnyTabPaperOn(test.device()) == on);
        CHECK(takesTabs(tabSource->source) == on);
        CHECK_FALSE(takesTabs(noTabs->source));
        CHECK_FALSE(takesTabs(PaperSource::Auto));
    }
}

TEST_CASE(
    "the table of sources lists the media that the device has switched on, and a medium chosen there takes "
    "every page but the sheets between transparencies") {
    TestCommands test(DeviceModel::Colour);
    test.SkipGate();
    const size_t sources = test.context().core().paperSources().size();
    PdlPaperSettings& paper = test.settings().pdl.paper;
    const MediaChoice film{BrandId::BuiltIn, MediaId::Transparency};
    paper.filmMedia = film;
    // Four kinds of pages have to hold the same medium after a choice. The paper of the
    // transparencies is not among them; it was set to a known film above and is checked on its
    // own, as the choice must pass it by.
    const auto kindsAre = [&paper](MediaChoice medium) {
        return paper.firstPageMedia == medium && paper.secondPageMedia == medium && paper.lastPageMedia == medium &&
               paper.jobMedia == medium;
    };
    // A medium is addressed through the same table as the sources. Its row number is joined with
    // the medium bit, and the flag says that the entry means a medium; taking the bit off again
    // gives the row, as is done with the first listed one below.
    const auto chooseRow = [&test](uint16_t row) {
        return test.Set<SourceTableEntry>(
            Fn::PaperSourceTable,
            {.id = static_cast<uint16_t>(SourceTableEntry::kMediumBit | row), .flags = SourceTableEntry::Flag::Medium});
    };

    // Without either kind of media list, only the sources; no medium can be chosen.
    CHECK(test.Get(Fn::PaperSourceTable, SdkMode::OptionCount) == sources);
    CHECK(chooseRow(0) == Unsupported);

    // The library's media: counted by the media switched on, listed by the library's rows.
    test.device().enabled.Set(FlagId::MediaBinType1);
    const MediaSet& enabled = test.device().enabledMedia;
    size_t switchedOn = 0;
    // The expected count is worked out from the device's own switches, one for each row of the
    // paper type table. The list adds its media after the sources, so the first medium is found at
    // the index that equals the number of sources.
    for (size_t row = 0; row < kPaperTypeCount; ++row) switchedOn += enabled.hasRow(row) ? 1 : 0;
    REQUIRE(switchedOn > 0);
    CHECK(test.Get(Fn::PaperSourceTable, SdkMode::OptionCount) == sources + switchedOn);
    const auto listed = test.List<SourceTableEntry>(Fn::PaperSourceTable);
    REQUIRE(listed.size() > sources);
    const SourceTableEntry& first = listed[sources];
    CHECK(first.flags == SourceTableEntry::Flag::Medium);
    const size_t row = first.id & ~SourceTableEntry::kMediumBit;
    CHECK(enabled.hasRow(row));
    CHECK(chooseRow(static_cast<uint16_t>(row)) == Ok);
    CHECK(kindsAre({BrandId::BuiltIn, PaperTypeTable()[row].id}));
    CHECK(paper.filmMedia == film);
    const auto off = std::ranges::find_if(std::views::iota(size_t{0}, kPaperTypeCount),
                                          [&enabled](size_t at) { return !enabled.hasRow(at); });
    REQUIRE(off != std::views::iota(size_t{0}, kPaperTypeCount).end());
    CHECK(chooseRow(static_cast<uint16_t>(*off)) == Unsupported);
    // A row past the table is none of its media even where its bit is set.
    REQUIRE(test.context().driverData().media.entries.size() >= kPaperTypeCount);
    // The row one past the last is given a set bit, and it must neither be chosen nor counted. The
    // bit is taken off again after the checks so that it does not disturb the counts that follow.
    test.device().enabledMedia.AssignRow(kPaperTypeCount, true);
    CHECK(chooseRow(static_cast<uint16_t>(kPaperTypeCount)) == Unsupported);
    CHECK(test.Get(Fn::PaperSourceTable, SdkMode::OptionCount) == sources + switchedOn);
    test.device().enabledMedia.AssignRow(kPaperTypeCount, false);

    // The device's own media, which come first: none reported yet, then one; listed only with both flags.
    const DeviceMediaRow reported{.key = {BrandId{3}, MediaId{7}}};
    test.SetDeviceMedia(std::span(&reported, 1));
    for (const FlagId alone : {FlagId::MediaBinType2, FlagId::MediaLibrary}) {
        // Both flags are cleared before one is set, so each pass has exactly one of them. One
        // alone gives neither a longer count nor a choice, even though a reported medium is
        // already there.
        test.device().enabled.Clear({FlagId::MediaBinType2, FlagId::MediaLibrary});
        test.device().enabled.Set(alone);
        CHECK(test.Get(Fn::PaperSourceTable, SdkMode::OptionCount) == sources + switchedOn);
        CHECK(chooseRow(SourceTableEntry::kFirstDeviceRow) == Unsupported);
        test.device().enabled.Clear(alone);
    }
    test.SetDeviceMedia({});
    test.device().enabled.Set({FlagId::MediaBinType2, FlagId::MediaLibrary});
    // With both flags on and no media reported the answer is Failed. A row that does not exist in
    // a reported list gives Unsupported further down, so the two results tell a missing list from
    // a wrong row.
    CHECK(chooseRow(SourceTableEntry::kFirstDeviceRow) == Failed);
    test.SetDeviceMedia(std::span(&reported, 1));
    CHECK(test.Get(Fn::PaperSourceTable, SdkMode::OptionCount) == sources + switchedOn + 1);
    const auto withDevice = test.List<SourceTableEntry>(Fn::PaperSourceTable);
    REQUIRE(withDevice.size() > sources);
    // The device's medium takes the place directly behind the sources, where the library's first
    // medium stood before. A caller has to go by the id of an entry and not by its position, as
    // the positions move when a device reports media.
    CHECK(withDevice[sources].id == (SourceTableEntry::kMediumBit | SourceTableEntry::kFirstDeviceRow));
    CHECK(withDevice[sources].flags == SourceTableEntry::Flag::Medium);
    CHECK(chooseRow(SourceTableEntry::kFirstDeviceRow + 1) == Unsupported);
    CHECK(chooseRow(SourceTableEntry::kFirstDeviceRow) == Ok);
    CHECK(kindsAre(reported.key));
    CHECK(paper.filmMedia == film);
}

TEST_CASE("a media library that names a medium twice lists no more sources and media than were counted") {
    TestCommands test(DeviceModel::Colour);
    test.SkipGate();
    test.device().enabled.Set(FlagId::MediaBinType1);
    auto& library = test.context().core().editableDriverData()->media.entries;
    const auto counted = [&test] { return test.Get(Fn::PaperSourceTable, SdkMode::OptionCount).value_or(0); };
    REQUIRE(test.List<SourceTableEntry>(Fn::PaperSourceTable).size() == counted());
    // The medium has to be switched on before it is doubled, as only then would the second copy be
    // listed. With a switched-off one the list would stay within its count in any case.
    REQUIRE(test.device().enabledMedia.has(library.front().value));
    library.push_back(library.front());

    // The caller's buffer holds what was counted; the entry beyond it stays as it was.
    const size_t count = counted();
    constexpr uint16_t kUnwritten = 0xBEEF;
    // One entry more than the count is made, and all of them carry a marker. The last counted
    // entry has to lose it and the extra one has to keep it, which shows that the list is neither
    // short nor too long.
    std::vector<SourceTableEntry> entries(count + 1, SourceTableEntry{.id = kUnwritten});
    CHECK(test.Run(SdkMode::OptionList, Fn::PaperSourceTable, SdkBuffer(entries.data())) == Ok);
    CHECK(entries[count - 1].id != kUnwritten);
    CHECK(entries[count].id == kUnwritten);
}

TEST_CASE("a cover comes from a listed tray, and a refused tray leaves it off") {
    const InsertingPress test;
    CHECK(test.Get(Fn::InserterChoices, SdkMode::OptionCount) == 3U);
    // A tray that the list lacks is refused before the cover is switched on. The flag is checked
    // after this first call for that reason: after the next one, which succeeds, it could not be
    // told which of them had set it.
    CHECK(test.Set(Fn::BackCoverSource, 0x10007) == Disabled);
    CHECK_FALSE(test.paper().inserts.has(InsertFlag::BackCover));
    CHECK(test.Set(Fn::BackCoverSource, 0x10001) == Ok);
    CHECK(test.paper().backCoverSource == PaperSource::MultiInserter2);
    CHECK(test.Get(Fn::BackCoverSource) == 0x10001U);
    // Zero stands for no cover. The source goes back to the first drawer as well, so no inserter
    // tray is left in the record for a cover that is off.
    CHECK(test.Set(Fn::BackCoverSource, 0) == Ok);
    CHECK(test.paper().backCoverSource == PaperSource::Drawer1);
    CHECK(test.Set(Fn::FrontCover, 1) == Unsupported);

    CHECK(test.Set(Fn::PaperSourceWord, 0x10003) == Unsupported);
    CHECK(test.Set(Fn::PaperSourceWord, 0x10002) == Ok);
    CHECK(test.settings().pdl.caller.source == PaperSource{294});
}

TEST_CASE("a program's own source is an inserter tray that the device has, or any source number") {
    struct Case {
        FeedOption inserter;
        bool binderInserter;
        uint32_t code;
        std::optional<uint16_t> stored;  // empty: refused
    };
    using enum FeedOption;
    constexpr uint16_t kFolder = 291, kTray1 = 292, kTray2 = 293, kTray3 = 294;
    // The codes from 0x10000 on mean inserter trays and need one to be fitted: 0x10002 is the
    // third tray of a MultiInserter but is refused with Inserter, which has two. The rows with
    // 0x10009 and 0x1000A mark the end of that range, as the second is already taken by its low
    // bits as 10. In the same way 0x2000F becomes 15.
    const Case cases[] = {
        {MultiInserter, false, 0x10002, kTray3},
        {MultiInserter, false, 0x10003, {}},
        {Inserter, false, 0x10001, kTray2},
        {Inserter, false, 0x10002, {}},
        {OldInserter, false, 0x10000, kTray1},
        {Inserter, true, 0x10000, kTray1},
        {None, false, 0x10009, {}},
        {None, false, 0x2000F, 15},  // any other value: its low 16 bits, unchecked
        {MultiInserter, false, 0x1000A, 10},
        {None, true, 0x10000, kFolder},
        {None, true, 0x10001, {}},
        {None, false, 0x10000, {}},
    };
    for (const Case& each : cases) {
        CAPTURE(std::to_underlying(each.inserter));
        CAPTURE(each.code);
        TestCommands test(DeviceModel::Colour);
        test.SkipGate();
        test.device().feed.inserter.option = each.inserter;
        test.device().feed.binderInserter.option = each.binderInserter ? Fitted : None;
        // Without the inserter, the binder's or the folder's stands for its one tray.
        REQUIRE(test.context().has(FeatureId::Inserter) == (each.inserter != None));
        PaperSource& source = test.settings().pdl.caller.source;
        source = PaperSource::Drawer1;
        CHECK(test.Set(Fn::PaperSourceWord, each.code) == (each.stored ? Ok : Unsupported));
        // A refused code must leave the source that was put in just before, the first drawer,
        // whose number is 1. This is why an empty expectation is compared with 1.
        CHECK(std::to_underlying(source) == each.stored.value_or(1));
    }

    // Read back: the inserter trays as their codes, none as the record's default source.
    TestCommands test(DeviceModel::Colour);
    test.SkipGate();
    // The number of a tray is told as its distance from 292 added to 0x10000, so 294 gives
    // 0x10002, and 295 gives 0x10003 although no tray was fitted for it. The folder's 291 is told
    // as 0x10000 too, so two stored sources share that code. A plain number such as 3 comes back
    // unchanged.
    const std::pair<uint16_t, uint32_t> reads[] = {{kFolder, 0x10000}, {kTray1, 0x10000}, {kTray2, 0x10001},
                                                   {kTray3, 0x10002},  {295, 0x10003},    {3, 3}};
    for (const auto& [stored, told] : reads) {
        test.settings().pdl.caller.source = PaperSource{stored};
        CHECK(test.Get(Fn::PaperSourceWord) == told);
    }
    test.settings().pdl.caller.source = PaperSource::None;
    test.settings().dm.dmDefaultSource = DMBIN_LOWER;
    CHECK(test.Get(Fn::PaperSourceWord) == uint32_t{DMBIN_LOWER});
    CHECK(test.Run(SdkMode::GetValue, Fn::PaperSourceWord) == Failed);
    CHECK(test.Get(Fn::PaperSourceWord, SdkMode::ValueType) == 4U);
    uint32_t unused = 0;
    CHECK(test.Run(SdkMode::OptionCount, Fn::PaperSourceWord, SdkBuffer::Of(unused)) == Unsupported);
}

TEST_CASE("a cover's trays are listed after none, without those that the rules refuse, and its default takes it off") {
    const InsertingPress test;
    auto& trays = dynamic_cast<CmSvMulti&>(test.item(SettingId::BackCoverSource));
    trays.SetOptionEnabled(*trays.findByValue(PaperSource::MultiInserter2), false);
    // Three is the entry for none and the two trays that are left once the second one is refused.
    // The list puts the none first as 0, followed by the trays in the order of the options.
    CHECK(test.Get(Fn::BackCoverSource, SdkMode::OptionCount) == 3U);
    CHECK(test.List(Fn::BackCoverSource) == std::vector<uint32_t>{0, 0x10000, 0x10002});

    // With every tray refused the back cover still offers none, which a front cover would not.
    for (const OptionRow& tray : trays.options()) trays.SetOptionEnabled(tray, false);
    CHECK(test.List(Fn::BackCoverSource) == std::vector<uint32_t>{0});
    for (const OptionRow& tray : trays.options()) trays.SetOptionEnabled(tray, true);

    REQUIRE(test.Set(Fn::BackCoverSource, 0x10002) == Ok);
    // The side is set to 1 so that the reset has something to take back. Turning the cover off
    // clears its flag, its side and its source together; a side left behind would come back with
    // the next cover.
    test.paper().backCoverSide = 1;
    CHECK(test.Reset(Fn::BackCoverSource) == Ok);
    CHECK_FALSE(test.paper().inserts.has(InsertFlag::BackCover));
    CHECK(test.paper().backCoverSide == 0);
    CHECK(test.paper().backCoverSource == PaperSource::Drawer1);
    CHECK(test.Get(Fn::BackCoverSource) == 0U);
}

TEST_CASE("a cover's trays are those that the device has when they are asked for") {
    TestCommands test(DeviceModel::Colour);
    test.SkipGate();
    test.device().feed.inserter.option = FeedOption::MultiInserter;
    test.Refit();
    // Codes below 0x10000 are left out of the count, so the entry for none does not count as a
    // tray. The list is asked for at each call, which is what lets the second count see that the
    // inserter has gone.
    const auto trays = [&test] {
        auto codes = test.List(Fn::FrontCoverSource);
        return std::ranges::count_if(codes, [](uint32_t code) { return code >= 0x10000; });
    };
    REQUIRE(trays() > 0);
    // The inserter taken off after the settings were read: no tray of it is offered any more.
    test.device().feed.inserter.option = FeedOption::None;
    CHECK(trays() == 0);
    CHECK(test.Set(Fn::FrontCoverSource, 0x10000) == Disabled);
}

TEST_CASE("a front cover comes from one of the trays listed after none, and goes off by zero or its default") {
    TestCommands test(DeviceModel::Colour);
    test.device().feed.inserter.option = FeedOption::MultiInserter;
    test.Refit();
    test.SkipGate();
    PdlPaperSettings& paper = test.settings().pdl.paper;
    // None, then each tray that can be chosen, by its command value where it has one.
    auto& sources = dynamic_cast<CmSvMulti&>(test.item(SettingId::FrontCoverSource));
    sources.SetOptionEnabled(*sources.findByValue(PaperSource::MultiInserter1), false);
    std::vector<uint32_t> offered{0};
    for (const OptionRow& row : sources.options()) {
        // The expected list is built from the item itself, with the command value where an option
        // has one and its plain value where it has not. Options that are hidden or refused are
        // passed over, as the command has to do. The REQUIRE after the loop makes sure that the
        // tray used below is among them.
        if (row.offered()) offered.push_back(row.sdkValue.value_or(row.value.as<uint32_t>()));
    }
    REQUIRE(std::ranges::count(offered, 0x10001U) == 1);
    CHECK(test.Get(Fn::FrontCoverSource, SdkMode::OptionCount) == offered.size());
    CHECK(test.List(Fn::FrontCoverSource) == offered);
    CHECK(test.Get(Fn::FrontCoverSource, SdkMode::ValueType) == 4U);
    CHECK(test.Run(SdkMode::GetValue, Fn::FrontCoverSource) == Failed);

    CHECK(test.Set(Fn::FrontCoverSource, 0x10001) == Ok);
    CHECK(paper.inserts.has(InsertFlag::FrontCover));
    CHECK(paper.frontCoverSource == PaperSource::MultiInserter2);
    CHECK(test.Get(Fn::FrontCoverSource) == 0x10001U);

    paper.frontCoverSide = 1;
    CHECK(test.Set(Fn::FrontCoverSource, 0) == Ok);
    CHECK_FALSE(paper.inserts.has(InsertFlag::FrontCover));
    CHECK(paper.frontCoverSource == PaperSource::Drawer1);
    CHECK(paper.frontCoverSide == 0);
    CHECK(test.Get(Fn::FrontCoverSource) == 0U);

    REQUIRE(test.Set(Fn::FrontCoverSource, 0x10002) == Ok);
    paper.frontCoverSide = 1;
    CHECK(test.Reset(Fn::FrontCoverSource) == Ok);
    CHECK_FALSE(paper.inserts.has(InsertFlag::FrontCover));
    CHECK(paper.frontCoverSource == PaperSource::Drawer1);
    CHECK(paper.frontCoverSide == 0);
}

TEST_CASE("covers are switched by hand where the inserter has no trays to choose from") {
    TestCommands test(DeviceModel::Colour);
    test.device().feed.folderInserter.option = FeedOption::Fitted;
    test.Refit();
    // The folder's inserter has no trays to pick from. For that reason the on and off commands are
    // offered and the list of trays is not, the opposite of the press with its three trays, where
    // switching the front cover with 1 is refused.
    REQUIRE(test.offers(Fn::FrontCover));
    REQUIRE_FALSE(test.offers(Fn::InserterChoices));
    PdlPaperSettings& paper = test.settings().pdl.paper;

    CHECK(test.Set(Fn::FrontCover, 1) == Ok);
    CHECK(paper.inserts.has(InsertFlag::FrontCover));
    CHECK(paper.frontCoverSource == PaperSource::FolderInserter);
    CHECK(test.Get(Fn::FrontCover) == 1U);
    // Where the cover's details are settings, any value but 1 turns it off.
    REQUIRE(test.context().has(FeatureId::CoverDetails));
    CHECK(test.Set(Fn::FrontCover, 2) == Ok);
    CHECK_FALSE(paper.inserts.has(InsertFlag::FrontCover));
    CHECK(paper.frontCoverSource == PaperSource::Drawer1);
    CHECK(test.Get(Fn::FrontCover) == 0U);

    // A back cover counts only from the first inserters, a front cover from any.
    paper.inserts.Set({InsertFlag::FrontCover, InsertFlag::BackCover});
    paper.backCoverSide = 0;
    // Both covers get the same older inserter tray, yet only the front one is told as on. The back
    // cover is then given a tray of the first inserters and counts too, so the difference lies in
    // the source and not in the flags, which stay set throughout.
    paper.backCoverSource = paper.frontCoverSource = PaperSource::OldInserter1;
    CHECK(test.Get(Fn::BackCover) == 0U);
    CHECK(test.Get(Fn::FrontCover) == 1U);
    paper.backCoverSource = PaperSource::Inserter2;
    CHECK(test.Get(Fn::BackCover) == 1U);

    CHECK(test.Reset(Fn::BackCover) == Ok);
    CHECK_FALSE(paper.inserts.has(InsertFlag::BackCover));
    CHECK(paper.backCoverSource == PaperSource::Drawer1);

    // Without the cover's details the record is switched itself, and a value but 0 and 1 changes nothing.
    test.device().enabled.Clear(FlagId::FrontBackCover);
    // The features are worked out again after the flag is cleared, and the REQUIRE checks that the
    // cover's details are really gone. From here on the value 2 changes nothing, whereas above it
    // turned the cover off.
    test.Refit();
    REQUIRE_FALSE(test.context().has(FeatureId::CoverDetails));
    CHECK(test.Set(Fn::BackCover, 1) == Ok);
    CHECK(paper.inserts.has(InsertFlag::BackCover));
    CHECK(paper.backCoverSource == PaperSource::FolderInserter);
    // The settings follow the record.
    CHECK(dynamic_cast<CmSvMulti&>(test.item(SettingId::BackCoverSource)).current().value ==
          PaperSource::FolderInserter);
    CHECK(test.Set(Fn::BackCover, 2) == Ok);
    CHECK(paper.inserts.has(InsertFlag::BackCover));
    // The default also takes the cover from manual feed.
    test.settings().source.flags.Set(SourceFlag::ManualFeed);
    CHECK(test.Reset(Fn::BackCover) == Ok);
    CHECK_FALSE(paper.inserts.has(InsertFlag::BackCover));
    CHECK(paper.backCoverSource == PaperSource::Drawer1);
    CHECK_FALSE(test.settings().source.flags.has(SourceFlag::ManualFeed));

    // Through the settings, a cover is switched on only by a list of its sources; off, it needs none.
    test.device().enabled.Set(FlagId::FrontBackCover);
    // Without any item there is no list of sources to take a cover from. Switching on is refused,
    // but switching off still works, as that needs only the record.
    test.Rebuild(std::span<const ItemDescriptor>{});
    test.SkipGate();
    REQUIRE(test.context().has(FeatureId::CoverDetails));
    for (const Fn function : {Fn::FrontCover, Fn::BackCover}) {
        CAPTURE(std::to_underlying(function));
        CHECK(test.Set(function, 0) == Ok);
        CHECK(test.Set(function, 1) == Disabled);
    }
}

TEST_CASE("the paper sizes are listed with the inserter's trays that feed each, and refused where none feeds any") {
    TestCommands test(DeviceModel::Colour);
    test.device().feed.inserter.option = FeedOption::MultiInserter;
    test.Refit();
    test.SkipGate();
    const auto sizes = test.List<InserterPaper>(Fn::InserterPaperSizes);
    const auto trays = [&](PaperCode paper) {
        const auto size = std::ranges::find(sizes, std::to_underlying(paper), &InserterPaper::paper);
        return size == sizes.end() ? std::nullopt : std::optional(size->trays);
    };
    // A4 comes from each of the three trays, an envelope from none.
    CHECK(trays(PaperCode::A4) == 0x7U);
    CHECK(trays(PaperCode::Envelope10) == 0U);
    CHECK(std::ranges::all_of(sizes, [](const InserterPaper& size) { return size.reserved == 0; }));

    // Without the inserter the sizes are still counted and written, each fed by no tray, and the list is refused.
    test.device().feed.inserter.option = FeedOption::None;
    CHECK(test.Get(Fn::InserterPaperSizes, SdkMode::OptionCount) == sizes.size());
    // The trays start as 0xFF so that a zero afterwards is certain to have been written. The
    // result is Disabled although every entry was filled, so a caller that looks only at the
    // buffer would not notice the refusal.
    std::vector<InserterPaper> unfed(sizes.size(), InserterPaper{.trays = 0xFF});
    CHECK(test.Run(SdkMode::OptionList, Fn::InserterPaperSizes, SdkBuffer(unfed.data())) == Disabled);
    CHECK(unfed.front().paper == sizes.front().paper);
    CHECK(std::ranges::none_of(unfed, [](const InserterPaper& size) { return size.trays != 0; }));
}

TEST_CASE("the inserter's trays are named in the order of their choice values") {
    InsertingPress test;
    // The press is changed to the inserter with two trays after it was built with three. The list
    // follows the device record and gives two names, while the items built from the three trays
    // stay as they are.
    test.device().feed.inserter.option = FeedOption::Inserter;
    const auto trays = test.List<NamedValue>(Fn::InserterChoices);
    REQUIRE(trays.size() == 2);
    CHECK(trays[0].value == 0x10000);
    CHECK(trays[1].value == 0x10001);
    CHECK(FieldText(trays[0].name) == test.context().text(StringId{12944}));
    CHECK(FieldText(trays[1].name) == test.context().text(StringId{12945}));
    // The rest of each entry is the caller's.
    std::array<NamedValue, 2> entries{};
    for (NamedValue& entry : entries) std::ranges::fill(std::as_writable_bytes(std::span(&entry, 1)), std::byte{0xCD});
    REQUIRE(test.Run(SdkMode::OptionList, Fn::InserterChoices, SdkBuffer(entries.data())) == Ok);
    CHECK(entries[1].value == 0x10001);
    CHECK(entries[1].reserved == 0xCDCDCDCD);
    // The last character of the name field still holds the caller's bytes, so the name is written
    // up to its end and the rest of the field is not cleared. A caller has to read up to the
    // terminator and not the whole field.
    CHECK(entries[0].name[31] == wchar_t{0xCDCD});
    test.device().feed.inserter.option = FeedOption::None;
    CHECK(test.Get(Fn::InserterChoices, SdkMode::OptionCount) == 0U);
    std::array<NamedValue, 1> none{};
    CHECK(test.Run(SdkMode::OptionList, Fn::InserterChoices, SdkBuffer(none.data())) == Disabled);
}

TEST_CASE("the pages of a perfect-bound book start at the second, and share the first one's source") {
    const InsertingPress test;
    CHECK(test.Set<PagePairs>(Fn::ChapterSources, {}) == Unsupported);
    test.device().finishing.Set(Finishing::PerfectBinding);
    // Page 1 is dropped, as these pages start at the second, and the second 9 is dropped as a
    // repeat. Pages 9 and 12 are left. Both take the tray of the first pair, 0x10001, although 12
    // came with 0x10000.
    CHECK(test.Set<PagePairs>(Fn::ChapterSources, {{{9, 0x10001}, {1, 0x10000}, {9, 0x10002}, {12, 0x10000}}}) == Ok);
    CHECK(test.pages() == Pages{9, 12});
    CHECK(SourceOf(test.paper().insertSheets[1]) == PaperSource::MultiInserter2);

    // The print side of each plain sheet stays where it is, also through the default, which only empties the table.
    auto& entries = test.paper().insertSheets;
    // Entry 5 holds no page in this case. Its print side is marked to show that the command writes
    // the source into every entry of the table but leaves the side alone, also where the entry is
    // unused.
    entries[5].printSide = PrintSide::Back;
    CHECK(test.Set<PagePairs>(Fn::ChapterSources, {{{4, 0x10000}}}) == Ok);
    CHECK(test.pages() == Pages{4});
    CHECK(SourceOf(entries[5]) == PaperSource::MultiInserter1);
    CHECK(PrintSide{entries[5].printSide} == PrintSide::Back);
    CHECK(test.Reset(Fn::ChapterSources) == Ok);
    CHECK(test.pages().empty());
    CHECK(SourceOf(entries[5]) == PaperSource::Drawer1);
    CHECK(PrintSide{entries[5].printSide} == PrintSide::Back);
    CHECK(InsertKind{entries[5].kind} == InsertKind::Sheet);
}

TEST_CASE("tab pages are sorted, each within the 16 bits of its entry, and the tab paper is noted for their source") {
    const InsertingPress test(MediaOption::TabPaperPerSource);
    CHECK(test.Set(Fn::TabPaperKind, 2) == Unsupported);
    CHECK(test.Set(Fn::TabPaperKind, 1) == Ok);
    CHECK(test.Get(Fn::TabPaperKind) == 1U);
    test.settings().source.selection = PaperSelection::AllPages;
    test.Reload();
    // The repeated 5 and the 0 fall away and the rest is sorted, which gives 3, 5 and 9. The
    // source's tab paper is Tab2 because kind 1 was chosen above; with kind 0 it would be the
    // plain Tab.
    CHECK(test.Set<PageNumbers>(Fn::InsertSheetPages, {5, 3, 5, 0, 9}) == Ok);
    CHECK(test.pages() == Pages{3, 5, 9});
    CHECK(BytesOf(test.paper().insertSheets[2])[3] == std::byte{0x21});
    CHECK(test.paper().tabSourceMedia[0] == MediaId::Tab2);
    // The job now inserts sheets, and the selection shows it.
    CHECK(test.settings().source.selection == PaperSelection::InsertSheets);
    CHECK(test.value(SettingId::PaperSelection) == "INSERT");

    // Any page that an entry's 16 bits hold; a larger one would stand for another page, and changes nothing.
    CHECK(test.Set<PageNumbers>(Fn::InsertSheetPages, {65535, 10000}) == Ok);
    CHECK(test.pages() == Pages{10000, 65535});
    // The low 16 bits of 65536 are 0, and a page of 0 marks an unused entry. The whole list is
    // refused, so the valid 7 beside it is not stored either and the two pages from before stay.
    CHECK(test.Set<PageNumbers>(Fn::InsertSheetPages, {7, 65536}) == Unsupported);
    CHECK(test.pages() == Pages{10000, 65535});

    CHECK(test.Reset(Fn::InsertSheetPages) == Ok);
    CHECK(test.pages().empty());
}

TEST_CASE("tab pages set on a job printed all on tab paper make its pages no longer tab paper of their own") {
    const TestCommands test(DeviceModel::Colour);
    PdlPaperSettings& paper = test.settings().pdl.paper;
    paper.jobMedia = {BrandId::BuiltIn, MediaId::Tab};
    paper.inserts.Set(InsertFlag::BodyIsTabPaper);
    // The record was written directly, so the settings are read from it again before the command
    // runs. Otherwise the items would still show the state before the body became tab paper.
    test.Reload();
    REQUIRE(test.Set<PageNumbers>(Fn::InsertSheetPages, {4}) == Ok);
    CHECK(test.settings().source.selection == PaperSelection::InsertSheets);
    CHECK(paper.inserts.has(InsertFlag::Tabs));
    CHECK_FALSE(paper.inserts.has(InsertFlag::BodyIsTabPaper));
}

TEST_CASE("tab pages are told as all the page numbers of the table, and a grouped job takes none") {
    const InsertingPress test;
    CHECK(test.Get(Fn::InsertSheetPages, SdkMode::ValueType) == 4U * kMaxInsertSheets);
    REQUIRE(test.Set<PageNumbers>(Fn::InsertSheetPages, {5, 3, 5, 0, 9}) == Ok);
    PageNumbers expected{3, 5, 9};
    CHECK(test.Get<PageNumbers>(Fn::InsertSheetPages) == expected);
    CHECK(test.paper().insertSheetCount == 3);

    // Where the layout leaves no pages to insert between, the command does nothing and says that all is well.
    test.settings().source.selection = PaperSelection::AllPages;
    // Grouping is switched on in the record together with the selection of all pages, and then no
    // pages are taken. The answer is Ok nevertheless, so a caller cannot tell from it that the
    // pages were stored; the check of the old pages shows that they were not.
    test.settings().finishing.flags.Set(FinishingFlag::Group);
    CHECK(test.Set<PageNumbers>(Fn::InsertSheetPages, {7}) == Ok);
    CHECK(test.pages() == Pages{3, 5, 9});
    CHECK(test.settings().source.selection == PaperSelection::AllPages);
    // Whatever the pages: there, a page that an entry cannot hold is not looked at either.
    CHECK(test.Set<PageNumbers>(Fn::InsertSheetPages, {7, 65536}) == Ok);
    CHECK(test.pages() == Pages{3, 5, 9});
    CHECK(test.paper().insertSheetCount == 3);

    // The default takes the sheets out of the job there too: the count says none, and the pages stay as they were.
    // Every other byte of the settings is left alone, also by the second time.
    WorkingSettingsRecord emptied = test.settings();
    // The expected record is a copy with only the count set to zero, and the comparison covers
    // every byte. Any other field that the reset touches fails here, also one that is unused
    // padding within the record's bytes.
    emptied.pdl.paper.insertSheetCount = 0;
    for (int time = 0; time < 2; ++time) {
        CHECK(test.Reset(Fn::InsertSheetPages) == Ok);
        CHECK(std::ranges::equal(BytesOf(test.settings()), BytesOf(emptied)));
        CHECK(test.Get<PageNumbers>(Fn::InsertSheetPages) == expected);
    }
}

TEST_CASE("a command that switches the paper selection hands back the paper types that the device keeps for it") {
    constexpr MediaChoice kAutomatic{BrandId::BuiltIn, MediaId::PrinterDefault};
    constexpr MediaChoice kPlain{BrandId::BuiltIn, MediaId::Plain};
    // The colour printer whose library the device tells apart, with the job on plain paper of the library.
    enum class Device { Colour, ColourWithLibrary, Press, BindingPress };
    using Command = SdkResult (*)(const TestCommands&);
    // Each row runs one command from the same start, a job of all pages on the automatic paper, or
    // on the library's paper where the row asks for that. The last two fields are the selection
    // and the job's paper expected afterwards. The last row is the counterexample: it leaves both
    // as they were.
    const struct {
        const char* name;
        Device device;
        Command run;
        PaperSelection selection;
        MediaChoice jobMedia;
    } cases[] = {
        {"first and last pages", Device::Colour,
         [](const TestCommands& test) {
             PaperSelectionValue value = *test.Get<PaperSelectionValue>(Fn::PaperSelection);
             value.mode = 1;
             // The value is read first and then changed, so that fields the case does not care
             // about keep what the device has. The first and last pages get the paper of the
             // others, and only the mode asks for another selection.
             value.firstPage = value.lastPage = value.otherPages;
             return test.Set<PaperSelectionValue>(Fn::PaperSelection, value);
         },
         PaperSelection::FirstAndLast, kPlain},
        {"tab pages", Device::Colour,
         [](const TestCommands& test) { return test.Set<PageNumbers>(Fn::InsertSheetPages, {5, 3, 9}); },
         PaperSelection::InsertSheets, kPlain},
        {"tab pages on paper of the library", Device::ColourWithLibrary,
         [](const TestCommands& test) { return test.Set<PageNumbers>(Fn::InsertSheetPages, {5, 3, 9}); },
         PaperSelection::InsertSheets, kLibraryPaper},
        {"a kind of tab paper", Device::Colour, [](const TestCommands& test) { return test.Set(Fn::TabPaperKind, 0); },
         PaperSelection::InsertSheets, kPlain},
        {"tab pages on the press", Device::Press,
         [](const TestCommands& test) { return test.Set<PageNumbers>(Fn::InsertSheetPages, {5, 3, 9}); },
         PaperSelection::InsertSheets, kPlain},
        {"a kind of tab paper on the press", Device::Press,
         [](const TestCommands& test) { return test.Set(Fn::TabPaperKind, 1); }, PaperSelection::InsertSheets, kPlain},
        {"tab pages by source", Device::Press,
         [](const TestCommands& test) {
             std::array<SourcePages, 4> groups{SourcePages{0x10000, {8, 2}, 34}};
             return test.Run(SdkMode::SetValue, Fn::ChapterPages, SdkBuffer(groups.data()));
         },
         PaperSelection::InsertSheets, kPlain},
        {"pages with their sources", Device::Press,
         [](const TestCommands& test) { return test.Set<PagePairs>(Fn::ChapterPageSources, {{{4, 0x10001}}}); },
         PaperSelection::InsertSheets, kPlain},
        {"pages of a perfect-bound book", Device::BindingPress,
         [](const TestCommands& test) { return test.Set<PagePairs>(Fn::ChapterSources, {{{4, 0x10001}}}); },
         PaperSelection::InsertSheets, kPlain},
        // Sheets from the folder's inserter leave the selection, and with it the automatic paper type, as they were.
        {"inserter pages", Device::Press,
         [](const TestCommands& test) { return test.Set<PageNumbers>(Fn::InsertSheetPageNumbers, {12, 0, 5}); },
         PaperSelection::AllPages, kAutomatic},
    };
    // As brand and medium, which a failure shows.
    const auto numbers = [](MediaChoice medium) {
        return std::to_string(std::to_underlying(medium.brand)) + "/" +
               std::to_string(std::to_underlying(medium.media));
    };
    for (const auto& c : cases) {
        CAPTURE(std::string(c.name));
        // The two press devices need trays and tab papers to insert from, the others only the
        // plain colour printer. The binding press is the same fixture with one finishing option
        // added after it is built.
        const bool press = c.device == Device::Press || c.device == Device::BindingPress;
        const std::unique_ptr<TestCommands> test =
            press ? std::make_unique<InsertingPress>(MediaOption::TabPaperPerSource)
                  : std::make_unique<TestCommands>(DeviceModel::Colour);
        if (c.device == Device::BindingPress) test->device().finishing.Set(Finishing::PerfectBinding);
        WorkingSettingsRecord& settings = test->settings();
        const bool library = c.device == Device::ColourWithLibrary;
        if (library) {
            // The library's paper is reported by the device and the job is put on it, with the
            // mark that the list has changed. The row then expects exactly this paper to survive
            // the switch, while the other rows go from automatic to plain.
            test->device().enabled.Set({FlagId::MediaLibrary, FlagId::DetectType2});
            const DeviceMediaRow paper = PlainLibraryPaper(80);
            test->SetDeviceMedia(std::span(&paper, 1));
            // As after the device has reported its media anew.
            test->device().mediaOptions.Set(MediaOption::MediaListChanged);
            settings.pdl.paper.jobMedia = kLibraryPaper;
        }
        REQUIRE(settings.source.selection == PaperSelection::AllPages);
        REQUIRE(settings.pdl.paper.jobMedia == (library ? kLibraryPaper : kAutomatic));

        REQUIRE(c.run(*test) == Ok);
        CHECK(settings.source.selection == c.selection);
        CHECK(test->choice(SettingId::PaperSelection).current().value == c.selection);
        const PdlPaperSettings& paper = settings.pdl.paper;
        CHECK(numbers(paper.jobMedia) == numbers(c.jobMedia));
        // A caller who keeps the record gets the same paper types from the next call.
        const PdlPaperSettings again = MergedAgain(*test);
        // The second record comes from merging the result again. Equal papers mean that the first
        // call already left a settled state; if it had not, a caller would see the paper change
        // without asking for anything.
        CHECK(numbers(again.jobMedia) == numbers(paper.jobMedia));
        CHECK(numbers(again.firstPageMedia) == numbers(paper.firstPageMedia));
        CHECK(numbers(again.lastPageMedia) == numbers(paper.lastPageMedia));
    }
}

TEST_CASE("the tab paper of a source goes to its first slot or the first free one, and an odd word is plain tab") {
    const InsertingPress test(MediaOption::TabPaperPerSource);
    REQUIRE(test.Set<PageNumbers>(Fn::InsertSheetPages, {4}) == Ok);
    const PaperSource source = test.paper().tabSources[0];
    REQUIRE(source != PaperSource::None);

    // A word that holds a medium itself rather than its place among the tab papers.
    test.paper().tabMedia = {BrandId::BuiltIn, MediaId::Tab2};
    // The first slot is free and the second already belongs to the source with Tab3. The command
    // takes the free slot because it comes first, so the source is in both afterwards, and the
    // second slot keeps its paper. A word that is no place among the tab papers is noted as the
    // plain Tab.
    test.paper().tabSources = {PaperSource::None, source};
    test.paper().tabSourceMedia[1] = MediaId::Tab3;
    REQUIRE(test.Set<PageNumbers>(Fn::InsertSheetPages, {4}) == Ok);
    CHECK(test.paper().tabSources[0] == source);
    CHECK(test.paper().tabSourceMedia[0] == MediaId::Tab);
    CHECK(test.paper().tabSourceMedia[1] == MediaId::Tab3);
}

TEST_CASE("choosing a kind of tab paper makes the job one of tab sheets first, and notes the paper of the source") {
    const InsertingPress test(MediaOption::TabPaperPerSource);
    test.settings().source.selection = PaperSelection::AllPages;
    test.paper().inserts.Clear(InsertFlag::Tabs);
    test.Reload();
    auto& sheetKind = dynamic_cast<CmSvMulti&>(test.item(SettingId::InsertSheet));
    const auto noted = [&] {
        return test.paper().tabSources[0] == PaperSource::None ? MediaId{} : test.paper().tabSourceMedia[0];
    };

    // A kind that the device has switched off is refused only once the job inserts tab sheets.
    const MediaChoice stored = test.paper().tabMedia;
    // The order of the steps shows in what a refused call leaves behind. The job already inserts
    // tab sheets and the source has its tab paper noted, while the chosen kind is still the stored
    // one, as the kind is checked last.
    CHECK(test.Set(Fn::TabPaperKind, 2) == Unsupported);
    CHECK(test.settings().source.selection == PaperSelection::InsertSheets);
    CHECK(sheetKind.current().value == InsertKind::Tab);
    CHECK(test.paper().inserts.has(InsertFlag::Tabs));
    CHECK(test.paper().tabMedia == stored);
    CHECK(noted() == MediaId::Tab);
    CHECK(test.Set(Fn::TabPaperKind, 4) == Unsupported);
    CHECK(test.Set(Fn::TabPaperKind, 1) == Ok);
    // The kind is stored as its number plus 1, so kind 1 becomes the word 2 and kind 0 the word 1.
    // The word is a place among the tab papers and not a media id, even though it travels in the
    // field for one.
    CHECK(test.paper().tabMedia == MediaChoice{BrandId::BuiltIn, MediaId{2}});
    CHECK(noted() == MediaId::Tab2);
    CHECK(test.Get(Fn::TabPaperKind) == 1U);

    // The kind is told only of tab sheets.
    sheetKind.SelectValue(InsertKind::Sheet);
    uint32_t kind = 7;
    CHECK(test.Run(SdkMode::GetValue, Fn::TabPaperKind, SdkBuffer::Of(kind)) == Disabled);
    CHECK(kind == 7U);

    // The default is the first kind, for tab sheets too, and is refused where the device lacks it.
    SwitchPaperType(test.device(), MediaId::Tab, false);
    // The device lacks the first kind, so the reset is refused, but the sheet kind has already
    // gone back to Tab by then. The stored word stays 2 until the paper is switched on again and
    // the reset succeeds.
    CHECK(test.Reset(Fn::TabPaperKind) == Unsupported);
    CHECK(sheetKind.current().value == InsertKind::Tab);
    CHECK(test.paper().tabMedia == MediaChoice{BrandId::BuiltIn, MediaId{2}});
    SwitchPaperType(test.device(), MediaId::Tab, true);
    CHECK(test.Reset(Fn::TabPaperKind) == Ok);
    CHECK(test.paper().tabMedia == MediaChoice{BrandId::BuiltIn, MediaId{1}});
    CHECK(noted() == MediaId::Tab);

    // A selection that cannot take inserted sheets refuses the kind, and changes nothing.
    test.settings().source.selection = PaperSelection::AllPages;
    test.Reload();
    test.item(SettingId::PaperSelection).MakeUnsupported();
    // When the selection cannot be changed the command stops at its first step. Neither the
    // selection nor the kind moves, in contrast to a kind that is refused, where the selection has
    // already changed.
    CHECK(test.Set(Fn::TabPaperKind, 1) == Disabled);
    CHECK(test.settings().source.selection == PaperSelection::AllPages);
    CHECK(test.paper().tabMedia == MediaChoice{BrandId::BuiltIn, MediaId{1}});
}

TEST_CASE("a kind of tab paper needs tab sheets among the kinds of inserted sheets") {
    constexpr Option kSheetsOnly[] = {{"SHEET", InsertKind::Sheet}};
    std::vector<ItemDescriptor> items(std::begin(kPlainItems), std::end(kPlainItems));
    items[1].options = kSheetsOnly;
    InsertingPress test(MediaOption::TabPaperPerSource);
    test.Rebuild(items);
    // Setting a kind and resetting it give different answers here, Failed and Unsupported, as
    // there is a list of sheet kinds without tabs. With the list gone altogether the reset fails
    // too, which the last check of the case shows.
    CHECK(test.Set(Fn::TabPaperKind, 1) == Failed);
    CHECK(test.Reset(Fn::TabPaperKind) == Unsupported);
    test.Rebuild(std::span(items).first(1));
    CHECK(test.Reset(Fn::TabPaperKind) == Failed);
}

TEST_CASE("the kinds of tab paper are those of the library that the device has switched on, by kind or by name") {
    InsertingPress test;
    CHECK(test.Get(Fn::TabPaperKind, SdkMode::ValueType) == 4U);
    CHECK(test.Get(Fn::TabPaperNames, SdkMode::ValueType) == 128U);
    CHECK(test.List(Fn::TabPaperKind) == std::vector<uint32_t>{0, 1});
    using Name = std::array<wchar_t, 64>;
    const auto names = test.List<Name>(Fn::TabPaperNames);
    REQUIRE(names.size() == 2);
    const MediaCatalog catalog(test.context());
    CHECK(FieldText(names[0]) == catalog.GetBrandMediaDisplayName({BrandId::BuiltIn, MediaId::Tab}));
    CHECK(FieldText(names[1]) == catalog.GetBrandMediaDisplayName({BrandId::BuiltIn, MediaId::Tab2}));
    for (const SdkMode mode : {SdkMode::GetValue, SdkMode::SetValue, SdkMode::SetDefault}) {
        uint32_t value = 0;
        CHECK(test.Run(mode, Fn::TabPaperNames, SdkBuffer::Of(value)) == Unsupported);
    }

    // The tab paper's own value is told while any tab paper is switched on.
    const auto tabPaper = [&](SdkMode mode) {
        uint32_t value = 0;
        const SdkResult result = test.Run(mode, Fn::TabPaper, SdkBuffer::Of(value));
        // The helper returns either the value or the result that refused it, so each check states
        // both in one comparison. Without this a refused call and a value of 0 would look the
        // same.
        return result == Ok ? std::variant<uint32_t, SdkResult>(value) : result;
    };
    CHECK(tabPaper(SdkMode::ValueType) == std::variant<uint32_t, SdkResult>(4U));
    CHECK(tabPaper(SdkMode::GetValue) == std::variant<uint32_t, SdkResult>(12U));
    CHECK(tabPaper(SdkMode::SetValue) == std::variant<uint32_t, SdkResult>(Unsupported));

    // With none switched on the list is empty, and its first word cleared.
    SwitchPaperType(test.device(), MediaId::Tab, false);
    SwitchPaperType(test.device(), MediaId::Tab2, false);
    CHECK(tabPaper(SdkMode::ValueType) == std::variant<uint32_t, SdkResult>(Disabled));
    CHECK(tabPaper(SdkMode::GetValue) == std::variant<uint32_t, SdkResult>(Disabled));
    CHECK(test.Run(SdkMode::GetValue, Fn::TabPaper) == Failed);
    for (const Fn function : {Fn::TabPaperKind, Fn::TabPaperNames}) {
        CAPTURE(std::to_underlying(function));
        CHECK(test.Get(function, SdkMode::OptionCount) == 0U);
        uint32_t first = 7;
        CHECK(test.Run(SdkMode::OptionList, function, SdkBuffer::Of(first)) == Disabled);
        // The first word goes from 7 to 0 although the list is refused, so a caller that ignores
        // the result finds an empty value and not its own leftover. Without a buffer there is
        // nothing to clear and the answer is Failed instead.
        CHECK(first == 0U);
        CHECK(test.Run(SdkMode::OptionList, function) == Failed);
    }

    // Without the sources of the text pages there is nothing to answer with.
    test.Rebuild(std::span(kPlainItems).first(std::size(kPlainItems) - 1));
    CHECK(test.Get(Fn::TabPaperKind, SdkMode::ValueType) == std::nullopt);
}

TEST_CASE("a tab paper is chosen by name among the library's and the device's own, while the job inserts tab sheets") {
    const InsertingPress test;
    using Name = std::array<wchar_t, 128>;
    const MediaCatalog catalog(test.context());
    const std::wstring second = catalog.GetBrandMediaDisplayName({BrandId::BuiltIn, MediaId::Tab2});
    DeviceMediaRow own{.key = {BrandId{3}, MediaId{9}}, .kind = MediaKind::Tab};
    std::ranges::copy(std::string_view("Own tabs"), own.name);
    DeviceMediaRow plain{.key = {BrandId{3}, MediaId{10}}};
    std::ranges::copy(std::string_view("Own plain"), plain.name);
    DeviceMediaRow heavy{.key = {BrandId{3}, MediaId{11}}};
    std::ranges::copy(std::string_view("Own heavy"), heavy.name);
    // The tab paper stands between two papers that are not tabs, so the command has to filter the
    // list and cannot just take its first or last row. What sets it apart is its kind, not its
    // name.
    const DeviceMediaRow rows[] = {plain, own, heavy};
    const DeviceMediaStore store(test.printer(), test.context().driverData().pdl.code, test.printer().name());
    REQUIRE(store.SaveDeviceMediaList(rows, std::to_underlying(DeviceCharset::Latin1)));
    catalog.ForgetDeviceMedia();
    const auto set = [&](std::wstring_view name) {
        Name value{};
        CopyText(value, name);
        return test.Set<Name>(Fn::TabPaperName, value);
    };

    // Nothing but the size and the count is told before the job inserts tab sheets.
    test.paper().tabMedia = {BrandId::BuiltIn, MediaId{2}};
    CHECK(test.Get(Fn::TabPaperName, SdkMode::ValueType) == 256U);
    // Three are the library's two switched-on tab papers and the device's one. The count is told
    // even before the job inserts tab sheets, while reading and setting the name need both the
    // selection of inserted sheets and the flag for tabs.
    CHECK(test.Get(Fn::TabPaperName, SdkMode::OptionCount) == 3U);
    CHECK(test.Get<Name>(Fn::TabPaperName) == std::nullopt);
    CHECK(set(second) == Disabled);
    test.settings().source.selection = PaperSelection::InsertSheets;
    test.paper().inserts.Clear(InsertFlag::Tabs);
    CHECK(test.Get<Name>(Fn::TabPaperName) == std::nullopt);
    test.paper().inserts.Set(InsertFlag::Tabs);

    CHECK(FieldText(test.Get<Name>(Fn::TabPaperName).value_or(Name{})) == second);
    const auto names = test.List<Name>(Fn::TabPaperName);
    REQUIRE(names.size() == 3);
    CHECK(FieldText(names[1]) == second);
    CHECK(FieldText(names[2]) == L"Own tabs");

    CHECK(set(L"Own tabs") == Ok);
    CHECK(test.paper().tabMedia == own.key);
    CHECK(FieldText(test.Get<Name>(Fn::TabPaperName).value_or(Name{})) == L"Own tabs");
    // The two refusals differ. A name that belongs to no tab paper gives Failed, while the name of
    // a tab paper that the device has switched off gives Unsupported. In both cases the tab paper
    // chosen before stays in the record.
    CHECK(set(L"Own plain") == Failed);
    // A switched-off paper of the library is refused, and the chosen one stays.
    const std::wstring third = catalog.GetBrandMediaDisplayName({BrandId::BuiltIn, MediaId::Tab3});
    CHECK(set(third) == Unsupported);
    CHECK(test.paper().tabMedia == own.key);
    CHECK(set(second) == Ok);
    CHECK(test.paper().tabMedia == MediaChoice{BrandId::BuiltIn, MediaId{2}});
    // The default is the library's first tab paper.
    CHECK(test.Reset(Fn::TabPaperName) == Ok);
    CHECK(test.paper().tabMedia == MediaChoice{BrandId::BuiltIn, MediaId{1}});

    // The count follows what the device switches on.
    SwitchPaperType(test.device(), MediaId::Tab2, false);
    CHECK(test.Get(Fn::TabPaperName, SdkMode::OptionCount) == 2U);
    CHECK(test.List<Name>(Fn::TabPaperName).size() == 2);
    CHECK(test.Run(SdkMode::OptionCount, Fn::TabPaperName) == Failed);

    // Without tab papers of the library's there is no default, not even one of the device's.
    auto& library = test.context().core().editableDriverData()->media;
    const ScopeExit restore{[&library, kept = library.supported] { library.supported = kept; }};
    // The library is marked as not supported, and the reset fails although the device still has
    // its own tab paper at that moment. The list is then replaced by one without tabs to show that
    // the answer does not depend on it.
    library.supported = DataFlag{};
    CHECK(test.Reset(Fn::TabPaperName) == Failed);
    CHECK(test.paper().tabMedia == MediaChoice{BrandId::BuiltIn, MediaId{1}});
    REQUIRE(store.SaveDeviceMediaList(std::span(&plain, 1), std::to_underlying(DeviceCharset::Latin1)));
    catalog.ForgetDeviceMedia();
    CHECK(test.Reset(Fn::TabPaperName) == Failed);
}

TEST_CASE("pages by source replace the table, and bring no removed page back") {
    const InsertingPress test(MediaOption::TabPaperPerSource);
    const auto sources = test.List(Fn::ChapterPages);
    REQUIRE(sources.size() >= 2);
    // There is room for one group more than there are sources. The extra group has the source 0
    // and ends the list, so a caller that makes its buffer from this size can find the end without
    // being told the number of groups.
    CHECK(test.Get(Fn::ChapterPages, SdkMode::ValueType) == (sources.size() + 1) * 412);

    std::vector<SourcePages> groups(sources.size() + 1);
    const auto run = [&](SdkMode mode) { return test.Run(mode, Fn::ChapterPages, SdkBuffer(groups.data())); };
    groups[0] = {sources[0], {8, 2}, 49};
    groups[1] = {sources[1], {4, 8}, 34};
    CHECK(run(SdkMode::SetValue) == Ok);
    // Page 8 is in both groups but is kept once, from the first group, as the later read shows:
    // the first source has 2 and 8. The second source keeps only its 4.
    CHECK(test.pages() == Pages{2, 4, 8});

    groups[1].source = 0x7777;
    CHECK(run(SdkMode::SetValue) == Unsupported);
    CHECK(run(SdkMode::GetValue) == Ok);
    CHECK(groups[0].pages == PageNumbers{2, 8});
    CHECK(groups[0].media == 49);
    CHECK(groups[1].source == sources[1]);

    groups[0].pages = {6};
    // A source of 0 ends the list, so the second group is not read although its pages are still in
    // the buffer. The table is replaced as a whole, which leaves page 6 alone and brings back
    // neither 4 nor 8.
    groups[1].source = 0;
    CHECK(run(SdkMode::SetValue) == Ok);
    CHECK(test.pages() == Pages{6});

    // The default empties the table and the sources' tab papers; the entries name the source of id 2, or on two
    // earlier product lines that of id 1.
    ProductClass& productClass = test.context().core().editableDriverData()->productClass;
    const ScopeExit restore{[&productClass, original = productClass] { productClass = original; }};
    for (const auto& [line, source] :
         {std::pair{productClass, PaperSource{2}}, std::pair{ProductClass{1001}, PaperSource{1}},
          std::pair{ProductClass{1091}, PaperSource{1}}}) {
        // The reset is run once for each product line and once for the line that the driver data
        // started with. The last entry of the table is looked at, as the default source has to be
        // in every entry and not only in those that held pages.
        productClass = line;
        CHECK(test.Reset(Fn::ChapterPages) == Ok);
        CHECK(test.pages().empty());
        CHECK(test.paper().tabSources[0] == PaperSource::None);
        CHECK(SourceOf(test.paper().insertSheets[99]) == source);
        CHECK(run(SdkMode::GetValue) == Ok);
        CHECK(groups[0].source == 0);
    }
}

TEST_CASE("pages by source take any page an entry holds, keep one printed sheet a page, and list every tab entry") {
    const InsertingPress test(MediaOption::TabPaperPerSource);
    const auto sources = test.List(Fn::ChapterPages);
    REQUIRE(sources.size() >= 2);
    std::vector<SourcePages> groups(sources.size() + 1);
    const auto run = [&](SdkMode mode) { return test.Run(mode, Fn::ChapterPages, SdkBuffer(groups.data())); };

    // Sheets from these trays are printed, so of one page only the first group's stays.
    groups[0] = {sources[0], {10000, 5}};
    groups[1] = {sources[1], {5, 65535}};
    test.paper().inserts = {InsertFlag::Sheets, InsertFlag::Chapters};
    test.settings().source.selection = PaperSelection::AllPages;
    CHECK(run(SdkMode::SetValue) == Ok);
    // The repeated page 5 comes from the first group's tray, and the pages of both groups are
    // sorted into one list. The flags for plain sheets and chapters are replaced by the one for
    // tabs, as the job can have only this kind now.
    CHECK(test.pages() == Pages{5, 10000, 65535});
    CHECK(SourceOf(test.paper().insertSheets[0]) == PaperSource::MultiInserter1);
    CHECK(test.paper().inserts == Flags<InsertFlag>{InsertFlag::Tabs});
    CHECK(test.settings().source.selection == PaperSelection::InsertSheets);

    // The table takes the first hundred pages in the order of the groups, and then sorts them.
    for (uint32_t page = 101; uint32_t& entry : groups[0].pages) entry = page++;
    groups[1].pages = {1};
    CHECK(run(SdkMode::SetValue) == Ok);
    // The hundred pages of the first group, 101 to 200, fill the table before the second group is
    // reached. Page 1 is therefore left out although it would come first when sorted, which proves
    // that the limit applies before the sorting.
    CHECK(test.pages().front() == 101);
    CHECK(test.pages().back() == 200);
    groups[0].pages = {10000, 5};
    groups[1].pages = {5, 65535};
    REQUIRE(run(SdkMode::SetValue) == Ok);

    // A page beyond what an entry holds is refused with the whole list.
    const PdlPaperSettings before = test.paper();
    groups[1].pages = {65536};
    CHECK(run(SdkMode::SetValue) == Unsupported);
    CHECK(std::ranges::equal(BytesOf(test.paper()), BytesOf(before)));

    // A tab entry without a page names its source in the list, and the entries after it are listed too.
    REQUIRE(sources.size() == 3);
    // The entry that held page 10000 is replaced by one without a page from the third tray. The
    // groups are then told in the order in which the sources first appear in the table, so the
    // third source comes before the second.
    test.paper().insertSheets[1] = MakeInsertEntry(0, PaperSource::MultiInserter3, InsertKind::Tab, PrintSide::Front);
    // The list fills exactly the groups that the size announced.
    const test::GuardedBytes exact(Bytes(groups.size() * sizeof(SourcePages), std::byte{0xCD}));
    CHECK(test.Run(SdkMode::GetValue, Fn::ChapterPages, SdkBuffer(exact.bytes().data())) == Ok);
    CopyBytes(std::as_writable_bytes(std::span(groups)), exact.bytes());
    CHECK(groups.back().source == 0);
    CHECK(groups.back().pages == PageNumbers{});
    CHECK(groups[0].source == sources[0]);
    CHECK(groups[0].pages == PageNumbers{5});
    CHECK(groups[1].source == sources[2]);
    CHECK(groups[1].pages == PageNumbers{});
    CHECK(groups[2].source == sources[1]);
    CHECK(groups[2].pages == PageNumbers{65535});

    // Without a buffer only the default can be asked for, whatever the device.
    test.device().mediaOptions = {};
    CHECK(test.Run(SdkMode::GetValue, Fn::ChapterPages) == Failed);
    CHECK(test.Run(SdkMode::Execute, Fn::ChapterPages) == Failed);
    CHECK(test.Reset(Fn::ChapterPages) == Unsupported);
}

TEST_CASE("of one page, sheets from trays that do not print are all kept, but a printed one stands alone") {
    // The command values 1 to 3 name three sorts of tray, and only the last one prints on its
    // sheets. Page 4 from the first two is kept twice. With the second and third trays the printed
    // sheet would have to share its page, so only the sheet of the first group stays.
    constexpr Option kMixedTrays[] = {
        {"FOLDER", PaperSource::FolderInserter, {}, 1},
        {"OLD", PaperSource::OldInserter1, {}, 2},
        {"TRAY", PaperSource::MultiInserter1, {}, 3},
    };
    const ItemDescriptor items[] = {
        kPlainItems[0],
        kPlainItems[1],
        {.kind = Kind<CmSvComboBox>, .key = "Test$Source", .id = SettingId::InsertSheetSource, .options = kMixedTrays},
    };
    InsertingPress test(MediaOption::TabPaperPerSource);
    test.Rebuild(items);
    std::vector<SourcePages> groups(4);
    groups[0] = {1, {4}};
    groups[1] = {2, {4}};
    CHECK(test.Run(SdkMode::SetValue, Fn::ChapterPages, SdkBuffer(groups.data())) == Ok);
    CHECK(test.pages() == Pages{4, 4});
    CHECK(PrintSide{test.paper().insertSheets[1].printSide} == PrintSide::None);
    groups[0] = {2, {4}};
    groups[1] = {3, {4}};
    CHECK(test.Run(SdkMode::SetValue, Fn::ChapterPages, SdkBuffer(groups.data())) == Ok);
    CHECK(test.pages() == Pages{4});
    CHECK(SourceOf(test.paper().insertSheets[0]) == PaperSource::OldInserter1);
}

TEST_CASE("a full table of inserter pages can be replaced") {
    const InsertingPress test;
    PageNumbers full{};
    for (uint32_t page = 1; uint32_t& entry : full) entry = page++;
    // An empty list is refused as long as there are no inserter pages to remove, and is accepted
    // further down, once there are some. Page 10000 is refused here as well, although the command
    // for tab pages takes it.
    CHECK(test.Set<PageNumbers>(Fn::InsertSheetPageNumbers, {}) == Disabled);
    CHECK(test.Set<PageNumbers>(Fn::InsertSheetPageNumbers, full) == Ok);
    CHECK(test.Set<PageNumbers>(Fn::InsertSheetPageNumbers, {10000}) == Disabled);
    CHECK(test.Set<PageNumbers>(Fn::InsertSheetPageNumbers, {12, 0, 5}) == Ok);
    CHECK(test.pages() == Pages{5, 12});
    CHECK(test.Get<PageNumbers>(Fn::InsertSheetPageNumbers) == PageNumbers{5, 12});
    CHECK(test.Set<PageNumbers>(Fn::InsertSheetPageNumbers, {}) == Ok);
    CHECK(test.pages().empty());

    // Sheets from other sources move to the inserter, and more than the table holds are refused whole.
    PagePairs others{};
    for (uint32_t page = 1; PagePair & pair : others) pair = {page++, 0x10001};
    REQUIRE(test.Set<PagePairs>(Fn::ChapterPageSources, others) == Ok);
    const size_t held = test.pages().size();
    REQUIRE(held > kMaxInsertSheets / 2);
    const auto pagesFrom = [](uint32_t first, size_t count) {
        PageNumbers pages{};
        for (size_t index = 0; index < count; ++index) pages[index] = first + static_cast<uint32_t>(index);
        return pages;
    };
    const PdlPaperSettings before = test.paper();
    // The pages start at 500, clear of those that are already in the table, so the total is simply
    // the sum of the two. One page too many is refused and leaves every byte as it was; with
    // exactly enough pages the call succeeds and the table is full.
    CHECK(test.Set<PageNumbers>(Fn::InsertSheetPageNumbers, pagesFrom(500, kMaxInsertSheets - held + 1)) == Disabled);
    CHECK(std::ranges::equal(BytesOf(test.paper()), BytesOf(before)));
    CHECK(test.Set<PageNumbers>(Fn::InsertSheetPageNumbers, pagesFrom(500, kMaxInsertSheets - held)) == Ok);
    CHECK(test.pages().size() == kMaxInsertSheets);

    // Job operation 2 takes no sheets from the inserter.
    test.settings().job.operation = JobOperation{2};
    CHECK(test.Set<PageNumbers>(Fn::InsertSheetPageNumbers, {7}) == Disabled);
    test.settings().job.operation = JobOperation::Print;
    CHECK(test.Set<PageNumbers>(Fn::InsertSheetPageNumbers, {7}) == Ok);
}

TEST_CASE("pairs keep each page with its source") {
    const InsertingPress one;
    CHECK(one.Set<PagePairs>(Fn::ChapterPageSources, {{{5, 0x10001}, {3, 0x10000}, {5, 0x10002}}}) == Ok);
    CHECK(one.pages() == Pages{3, 5});
    CHECK(one.paper().inserts.has(InsertFlag::Sheets));
    // Without the option for separate sources the table has one tray for all. Even the last entry,
    // which has no page, is told with 0x10000, the tray that came with page 3, the lowest of the
    // pages.
    CHECK(one.Get<PagePairs>(Fn::ChapterPageSources).value_or(PagePairs{}).back().source == 0x10000);
    // A source that the inserted sheets' list lacks is told as none.
    one.paper().insertSheets[0] = MakeInsertEntry(3, PaperSource::Drawer1, InsertKind::Sheet);
    const auto fromDrawer = one.Get<PagePairs>(Fn::ChapterPageSources);
    REQUIRE(fromDrawer);
    CHECK(fromDrawer->front().page == 3);
    CHECK(fromDrawer->front().source == 0);

    const InsertingPress each(MediaOption::InsertedSheetsPerPage);
    CHECK(each.Set<PagePairs>(Fn::ChapterPageSources, {{{3, 0x7777}, {5, 0x10001}}}) == Disabled);
    // With the option on, page 5 is kept twice because it comes from two trays, and the two stay
    // in the order in which they were given. The pair with page 0 is dropped together with its
    // tray.
    CHECK(each.Set<PagePairs>(Fn::ChapterPageSources, {{{5, 0x10001}, {0, 0x10002}, {3, 0x10000}, {5, 0x10002}}}) ==
          Ok);
    CHECK(each.pages() == Pages{3, 5, 5});
    CHECK(SourceOf(each.paper().insertSheets[1]) == PaperSource::MultiInserter2);
    CHECK(SourceOf(each.paper().insertSheets[2]) == PaperSource::MultiInserter3);
}

TEST_CASE("pairs keep the print sides of a table of plain sheets, and make any other table plain") {
    const InsertingPress each(MediaOption::InsertedSheetsPerPage);
    auto& entries = each.paper().insertSheets;
    for (InsertSheetEntry& entry : entries) entry = MakeInsertEntry(0, PaperSource::Drawer1, InsertKind::Sheet);
    entries[1].printSide = PrintSide::Back;
    entries[3].printSide = PrintSide::Both;
    // The print side belongs to the place in the table and not to the page. After sorting, page 4
    // is in entry 1 and so gets the side Back that was put there beforehand, while its tray comes
    // from the pair.
    REQUIRE(each.Set<PagePairs>(Fn::ChapterPageSources, {{{4, 0x10001}, {2, 0x10000}}}) == Ok);
    CHECK(each.pages() == Pages{2, 4});
    CHECK(SourceOf(entries[1]) == PaperSource::MultiInserter2);
    // The entries without a page keep their sources and sides.
    CHECK(SourceOf(entries[2]) == PaperSource::Drawer1);
    CHECK(PrintSide{entries[1].printSide} == PrintSide::Back);
    CHECK(PrintSide{entries[3].printSide} == PrintSide::Both);
    const PagePairs told = each.Get<PagePairs>(Fn::ChapterPageSources).value_or(PagePairs{});
    CHECK(told[0].page == 2);
    CHECK(told[0].source == 0x10000);
    CHECK(told[1].page == 4);
    CHECK(told[1].source == 0x10001);
    CHECK(told[2].page == 0);
    CHECK(told[2].source == 0);

    // Pairs without a page change nothing but the kind of a table of tab sheets.
    each.settings().source.selection = PaperSelection::FirstAndLast;
    for (InsertSheetEntry& entry : entries)
        entry = MakeInsertEntry(0, PaperSource::Drawer1, InsertKind::Tab, PrintSide::Front);
    // One page is put in so that it can be seen to survive a call without pages. The call turns
    // all entries into plain sheets without a print side, but it neither empties the table nor
    // switches the selection to inserted sheets.
    entries[0].page = 6;
    CHECK(each.Set<PagePairs>(Fn::ChapterPageSources, {}) == Ok);
    CHECK(std::ranges::all_of(entries, [](const InsertSheetEntry& entry) {
        return entry.kind == InsertKind::Sheet && entry.printSide == PrintSide::None;
    }));
    CHECK(uint32_t{entries[0].page} == 6U);
    CHECK(each.settings().source.selection == PaperSelection::FirstAndLast);
}

}  // namespace
}  // namespace velmo
