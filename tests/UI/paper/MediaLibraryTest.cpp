/*
 * Drives the media library dialogs from outside, by selecting rows, clicking columns and buttons
 * and answering messages, and checks what they list, how they sort and what they leave in the
 * settings. A typical case builds a TestSettings, alters its device and job, sets a role through
 * MediaCatalog, and then opens a TestDialog on the same context. The dialog is handed nothing but
 * that context and a dialog id, so the role, the device's flags and the current medium have to be
 * in place before it is opened. The role decides both the media offered and the field of
 * PdlPaperSettings that OK writes. Confirm reports whether OK went through without a message, and
 * Dismiss answers the waiting message and tells which it was, or None.
 */
#include <doctest/doctest.h>

#include <algorithm>
#include <cwctype>

#include "UI/wizard/EnvelopeWizard.h"
#include "base/Registry.h"
#include "base/Text.h"
#include "context/PDLUserData.h"
#include "context/window/Scaling.h"
#include "core/customization/CustomValueId.h"
#include "datacompiler/TokenFileWriter.h"
#include "device/ScriptedDevice.h"
#include "device/media/DeviceMediaStore.h"
#include "device/media/PaperTypes.h"
#include "devinfo/MediaAttributeNames.h"
#include "devinfo/MediaCatalog.h"
#include "devinfo/PCConfiguration.h"
#include "ids/MediaAttributes.h"
#include "ids/MediaLibrary.h"
#include "ids/PageSetup.h"
#include "ids/PaperSource.h"
#include "ids/SettingPages.h"
#include "support/DataFiles.h"
#include "support/TestDialog.h"
#include "support/TestSettings.h"

namespace velmo {
namespace {

// The value behind the row "Plain 2 (80-90 g/m²)". It serves both as a medium set beforehand and
// as the one expected after OK, while an empty MediaChoice{} stands for no medium chosen.
constexpr MediaChoice kPlain2{BrandId::BuiltIn, MediaId::Plain2};

// Sends the page the notification that a list view gives when a column header is clicked, so that
// sorting is tested without a mouse. As with the real control, iItem is -1, iSubItem carries the
// column, and wParam repeats the control's id. The structure lives on the stack, so the message
// has to be handled before Send returns.
void ClickColumn(TestDialog& dialog, int column) {
    const Window list = dialog.control(control::MediaList);
    NMLISTVIEW click{
        .hdr = {.hwndFrom = list.handle(), .idFrom = static_cast<UINT_PTR>(list.id()), .code = LVN_COLUMNCLICK},
        .iItem = -1,
        .iSubItem = column};
    dialog.page().Send(WM_NOTIFY, click.hdr.idFrom, reinterpret_cast<LPARAM>(&click));
}

/// Stores for the user, as fetched from the device, the weights of `media`; the other media have none.
void StoreFetchedWeights(const TestSettings& test, const DeviceMediaStore& store,
                         std::initializer_list<std::pair<MediaId, uint16_t>> media) {
    // The values written here lie in the registry and outlast the TestSettings, which is why the
    // two tests that call this end with DeleteBrandMediaCache.
    const RegistryKey cache = RegistryKey::Create(HKEY_CURRENT_USER, store.keyPath());
    BuiltInMediaWeights fetched;
    // The record has an entry for each built-in medium by index, not just for those passed in, so
    // the entries left out need the mark for no weight before the known weights are put in.
    std::ranges::fill(fetched.weights, BuiltInMediaWeights::kNoWeight);
    // The index is dereferenced at once, so callers may pass only media that FindPaperTypeIndex
    // can find.
    for (const auto& [medium, weight] : media) fetched.weights[*FindPaperTypeIndex(medium)] = weight;
    REQUIRE(cache.WriteBinary(media_value::kWeights, BytesOf(fetched)));
    // The stamp is the test device's own resetTime, so the time stored with the weights agrees
    // with the device that they are meant for.
    REQUIRE(cache.WriteBinary(media_value::kWeightsTime, BytesOf(test.device().resetTime)));
    // This comes after both values are written, so that a catalogue that has already looked at the
    // media does not go on with what it knew before.
    MediaCatalog(test.context()).ForgetDeviceMedia();
}

// Two dialogs are run for each role with the same row selected: the cancelled one must leave the
// field empty, and the confirmed one must put kPlain2 there. The pointer to member ties a role to
// the field it is meant to fill.
TEST_CASE("the media library stores the chosen medium for the paper it was opened for, and only on OK") {
    TestSettings test(DeviceModel::Colour);
    struct Case {
        MediaLibraryRole role;
        MediaChoice PdlPaperSettings::* field;
    };
    for (const Case& paper : {Case{MediaLibraryRole::FirstPage, &PdlPaperSettings::firstPageMedia},
                              Case{MediaLibraryRole::LastPage, &PdlPaperSettings::lastPageMedia},
                              Case{MediaLibraryRole::OtherPages, &PdlPaperSettings::jobMedia}}) {
        CAPTURE(paper.role);
        // Emptied first, so that the check after Cancel compares with a known value and not with
        // whatever the default settings hold.
        test.settings().pdl.paper.*paper.field = {};
        MediaCatalog(test.context()).SetRole(paper.role);
        {
            // The inner block destroys the cancelled dialog before the next one opens. The role is
            // not set again in between, so it has to survive a Cancel.
            TestDialog dialog(test.context(), DialogId::MediaLibrary);
            dialog.control(control::MediaList).Select(L"Plain 2 (80-90 g/m²)");
            CHECK(dialog.Cancel());
            CHECK(test.settings().pdl.paper.*paper.field == MediaChoice{});
        }
        TestDialog dialog(test.context(), DialogId::MediaLibrary);
        dialog.control(control::MediaList).Select(L"Plain 2 (80-90 g/m²)");
        REQUIRE(dialog.Confirm());
        CHECK(test.settings().pdl.paper.*paper.field == kPlain2);
    }
    // The printer may be left to choose, which takes the medium away again.
    REQUIRE(test.context().has(FeatureId::SelectPaperType));
    REQUIRE(test.settings().source.selection == PaperSelection::AllPages);
    // The role is still OtherPages from the last turn of the loop, and jobMedia still holds
    // kPlain2, so choosing Automatic has something to take away.
    TestDialog dialog(test.context(), DialogId::MediaLibrary);
    dialog.control(control::MediaList).Select(L"Automatic");
    REQUIRE(dialog.Confirm());
    CHECK(test.settings().pdl.paper.jobMedia == MediaChoice{});
}

TEST_CASE("the other pages' medium settles which inserted sheets stay set, by the paper selection") {
    TestSettings test(DeviceModel::Colour);
    MediaCatalog(test.context()).SetRole(MediaLibraryRole::OtherPages);
    // Since the flags start as 0x3F, a row of the table reads as the mask that the selection
    // leaves standing: InsertSheets gives 0x1F and drops the highest bit alone, AddCover gives
    // 0x01, and Transparency clears the lot.
    const struct {
        PaperSelection selection;
        uint16_t inserts;  // from all six set
    } kCases[] = {{PaperSelection::AllPages, 0x03},           {PaperSelection::FirstAndLast, 0x03},
                  {PaperSelection::FirstSecondAndLast, 0x03}, {PaperSelection::Transparency, 0x00},
                  {PaperSelection::AddCover, 0x01},           {PaperSelection::InsertSheets, 0x1F}};
    for (const auto& [selection, inserts] : kCases) {
        CAPTURE(static_cast<int>(selection));
        test.settings().source.selection = selection;
        // Set anew on each turn, because the OK of the turn before has already cleared some of the
        // bits.
        test.settings().pdl.paper.inserts = Flags<InsertFlag>::FromWord(0x3F);
        TestDialog dialog(test.context(), DialogId::MediaLibrary);
        dialog.control(control::MediaList).Select(L"Plain 2 (80-90 g/m²)");
        REQUIRE(dialog.Confirm());
        CHECK(test.settings().pdl.paper.inserts.word() == inserts);
    }
}

// Paper can go by type for two reasons, a setting of the device or a flag of the job. Either one
// is enough to mark the body as tab paper, and with neither the medium is stored without the mark.
TEST_CASE(
    "tab paper for all pages is kept as the medium itself, and marks the body as tab paper where paper goes by type") {
    TestSettings test(DeviceModel::Colour);
    // A reference and not a copy, so that the checks after OK see what the dialog has written.
    WorkingSettingsRecord& record = test.settings();
    record.source.selection = PaperSelection::AllPages;
    // Tab paper is refused for a job that is not collated and stapled, so both flags are needed
    // for the OK below to go through.
    record.finishing.flags.Set({FinishingFlag::Collate, FinishingFlag::Staple});
    // With every ability bit set, no missing ability can be the reason for a refusal.
    FindPaperTypeSlot(test.device(), MediaId::Tab)->abilities = MediaAbility{~uint32_t{}};
    MediaCatalog(test.context()).SetRole(MediaLibraryRole::OtherPages);
    struct Case {
        bool byTypeOnDevice;  // the device chooses paper by its type
        bool byTypeInJob;
        bool bodyIsTabPaper;
    };
    for (const Case& c : {Case{true, false, true}, Case{false, true, true}, Case{false, false, false}}) {
        CAPTURE(c.byTypeOnDevice);
        CAPTURE(c.byTypeInJob);
        test.device().enabled.Assign(FlagId::SelectPaperType, c.byTypeOnDevice);
        REQUIRE(test.context().has(FeatureId::SelectPaperType) == c.byTypeOnDevice);
        record.pdl.paper.flags.Assign(PaperFlag::ByPaperType, c.byTypeInJob);
        // The bit 0x20 starts out clear, so if it is found afterwards, OK has set it. For AllPages
        // 0x1F is cut to 0x03, and the mark for the body makes that 0x23.
        record.pdl.paper.inserts = Flags<InsertFlag>::FromWord(0x1F);
        TestDialog dialog(test.context(), DialogId::MediaLibrary);
        dialog.control(control::MediaList).Select(L"Tab 1 (151-180 g/m²)");
        REQUIRE(dialog.Confirm());
        // Checked on every turn, as the medium is stored as itself whether or not the body is
        // marked. The role TabPaper, tested further down, stores the kind instead.
        CHECK(record.pdl.paper.jobMedia == MediaChoice{BrandId::BuiltIn, MediaId::Tab});
        CHECK(record.pdl.paper.inserts.word() == (c.bodyIsTabPaper ? 0x23 : 0x03));
    }
}

// Plain 2 is switched off on the device and has to be missing, while Plain 1, left as it was, has
// to be there with its source in the second column.
TEST_CASE("the media library lists only the media that the device offers, in columns that share the list") {
    TestSettings test(DeviceModel::Colour);
    test.device().enabledMedia.Assign(MediaId::Plain2, false);
    MediaCatalog(test.context()).SetRole(MediaLibraryRole::FirstPage);
    TestDialog dialog(test.context(), DialogId::MediaLibrary);
    const Window list = dialog.control(control::MediaList);
    const std::vector<std::wstring> names = list.items();
    CHECK(std::ranges::find(names, L"Plain 2 (80-90 g/m²)") == names.end());
    const auto plain = std::ranges::find(names, L"Plain 1 (64-79 g/m²)");
    // The distance from the start of the names is used as the row number below, so the name has to
    // have been found.
    REQUIRE(plain != names.end());
    // Where it comes from: the driver.
    std::array<wchar_t, 64> origin{};
    // LVM_GETITEMTEXT takes the row in wParam, so the structure names just the column and the
    // buffer for the text. It must outlive the call, as the control writes through the pointer.
    LVITEMW cell{.iSubItem = 1, .pszText = origin.data(), .cchTextMax = static_cast<int>(origin.size())};
    list.Send(LVM_GETITEMTEXTW, static_cast<WPARAM>(plain - names.begin()), reinterpret_cast<LPARAM>(&cell));
    CHECK(std::wstring_view(origin.data()) == test.context().text(text::MediaFromDriver));
    // The width of column 1 is the measure for those to its right. Column 0, which holds the
    // names, may differ and is left out.
    const int other = ListView_GetColumnWidth(list.handle(), 1);
    CHECK(other > 0);
    for (int column = 2; column < Header_GetItemCount(ListView_GetHeader(list.handle())); ++column) {
        CHECK(ListView_GetColumnWidth(list.handle(), column) == other);
    }
}

// The four cases cross the kind of device with the presence of a library, which changes two
// things: the colour column, and on the single-function printer also the row that leaves the
// choice to it.
TEST_CASE("the media library's columns fill its list, with the colour column and without it") {
    struct Case {
        DeviceModel model;
        bool library;         // the printer has a library of its own, which tells the colours
        const wchar_t* none;  // the row that leaves the choice to the printer
    };
    for (const Case& c : {Case{DeviceModel::Colour, true, L"Automatic"}, Case{DeviceModel::Colour, false, L"Automatic"},
                          Case{DeviceModel::Mono, true, L"Printer default"}, Case{DeviceModel::Mono, false, nullptr}}) {
        CAPTURE(std::to_underlying(c.model));
        CAPTURE(c.library);
        TestSettings test(c.model);
        // A printer that chooses paper by type, or a single-function one with a library, may be left the choice,
        // which is the current one.
        test.device().enabled.Set(FlagId::SelectPaperType);
        // TestSettings may start with the flag either way, so it is assigned and not merely set:
        // the cases without a library need it off.
        test.device().enabled.Assign(FlagId::MediaLibrary, c.library);
        test.settings().source.selection = PaperSelection::AllPages;
        // The role is FirstPage, so an empty firstPageMedia makes the row without a medium the
        // current one. This is what the check for selection 0 relies on.
        test.settings().pdl.paper.firstPageMedia = {};
        MediaCatalog(test.context()).SetRole(MediaLibraryRole::FirstPage);
        TestDialog dialog(test.context(), DialogId::MediaLibrary);
        const Window list = dialog.control(control::MediaList);
        const int columns = Header_GetItemCount(ListView_GetHeader(list.handle()));
        std::vector<std::wstring> titles;
        for (int column = 0; column < columns; ++column) {
            wchar_t title[64]{};
            // The control fills in just what the mask asks for, and needs the buffer and its size
            // given beforehand. The buffer is made anew for each column, so no text is left over
            // from the one before.
            LVCOLUMNW read{.mask = LVCF_TEXT, .pszText = title, .cchTextMax = static_cast<int>(std::size(title))};
            ListView_GetColumn(list.handle(), column, &read);
            titles.emplace_back(title);
        }
        std::vector<std::wstring> expected = {L"Paper type", L"From", L"Weight", L"Kind", L"Surface"};
        // The colour column comes last, so the others keep their numbers and the list has either
        // five or six columns.
        if (c.library) expected.emplace_back(L"Colour");
        CHECK(titles == expected);

        if (c.none != nullptr) {
            REQUIRE(list.items().front() == c.none);
            CHECK(list.selection() == 0);
            // Starts at 1, because column 0 holds the row's name. The other cells have no medium
            // to describe and must show the text for no value.
            for (int column = 1; column < columns; ++column) {
                CAPTURE(column);
                wchar_t cell[64]{};
                ListView_GetItemText(list.handle(), 0, column, cell, std::size(cell));
                CHECK(std::wstring(cell) == test.context().text(text::NoValue));
            }
        } else {
            // A single-function printer without a library offers no such row, so the whole list is
            // searched and not just its first place.
            CHECK(std::ranges::count(list.items(), L"Printer default") == 0);
        }

        int used = 0;
        for (int column = 0; column < columns; ++column) used += ListView_GetColumnWidth(list.handle(), column);
        // The columns were made before the rows brought the scroll bar.
        RECT client{};
        GetClientRect(list.handle(), &client);
        // The client area shrinks by the scroll bar once there is one, so its width is added back
        // to get the width that the columns were divided from. For example, a client width of 383
        // with a bar of 17 gives 400.
        const int width = client.right + ((list.style() & WS_VSCROLL) ? GetSystemMetrics(SM_CXVSCROLL) : 0);
        // What the columns leave is the room of the scroll bar, and less than a pixel a column of the division.
        const int room = ScaleByScreenDpiX(test.context(), 25);
        CHECK(width - used >= room);
        // The columns after the first have equal widths, so the division is by their number. With
        // six columns that is five, which leaves a remainder of at most 4 pixels, and 4 is below
        // columns - 1.
        CHECK(width - used < room + columns - 1);
    }
}

// One dialog is used for both choices. That the second OK is accepted shows that the refusal
// neither closed the dialog nor left it stuck with the first medium.
TEST_CASE("a medium that cannot carry the job is refused, and the dialog stays open") {
    TestSettings test(DeviceModel::Colour);
    MediaCatalog(test.context()).SetRole(MediaLibraryRole::OtherPages);
    TestDialog dialog(test.context(), DialogId::MediaLibrary);
    // Tab paper needs whole sets, collated and stapled.
    dialog.control(control::MediaList).Select(L"Tab 1 (151-180 g/m²)");
    CHECK_FALSE(dialog.Confirm());
    // The message has to be dismissed before the dialog can be used further, and the empty
    // jobMedia after it shows that the refused medium was not stored.
    CHECK(dialog.Dismiss() == MessageId::MediaUnusable);
    CHECK(test.settings().pdl.paper.jobMedia == MediaChoice{});
    dialog.control(control::MediaList).Select(L"Plain 2 (80-90 g/m²)");
    CHECK(dialog.Confirm());
}

// Plain 2 is given every ability but one, and OK is pressed. Which missing ability leads to a
// refusal shows which question the dialog asked about the medium for that page and that finishing.
TEST_CASE(
    "OK asks the pages inside a stitched and folded booklet's cover for their own stitching, the rest for the "
    "whole booklet's") {
    TestSettings test(DeviceModel::Colour);
    REQUIRE(test.device().has(FeatureId::SaddleStitchOtherPages));
    WorkingSettingsRecord& record = test.settings();
    record.page.layout = PageLayout::Booklet;
    record.layout.booklet.flags = BookletFlag::SaddleStitch;
    record.source.selection = PaperSelection::AddCover;
    constexpr auto kAll = ~uint32_t{};
    // The two masks name the ability that a case takes away, and the table pairs them so that for
    // the same pages the lack of one is accepted and the lack of the other refused.
    constexpr uint32_t kCoverStitch = 0x100;  // as the cover of a stitched booklet
    constexpr uint32_t kInnerStitch = 0x200;  // as the pages inside it

    struct Case {
        const char* name;
        bool folded;  // at the centre, besides the stitching
        MediaLibraryRole role;
        MediaChoice PdlPaperSettings::* field;
        uint32_t lacking;
        bool taken;
    };
    // Folding makes the difference for the inner pages alone. Folded, they are refused without
    // 0x200 and accepted without 0x100; unfolded, it is the other way round, as it is for the
    // cover.
    const Case cases[] = {
        {"inner pages, no cover stitching", true, MediaLibraryRole::OtherPages, &PdlPaperSettings::jobMedia,
         kCoverStitch, true},
        {"inner pages, no inner stitching", true, MediaLibraryRole::OtherPages, &PdlPaperSettings::jobMedia,
         kInnerStitch, false},
        {"cover, no cover stitching", true, MediaLibraryRole::FirstPage, &PdlPaperSettings::firstPageMedia,
         kCoverStitch, false},
        {"cover, no inner stitching", true, MediaLibraryRole::FirstPage, &PdlPaperSettings::firstPageMedia,
         kInnerStitch, true},
        // Stitched but not folded, the pages inside are asked what the cover is.
        {"unfolded inner pages, no cover stitching", false, MediaLibraryRole::OtherPages, &PdlPaperSettings::jobMedia,
         kCoverStitch, false},
        {"unfolded inner pages, no inner stitching", false, MediaLibraryRole::OtherPages, &PdlPaperSettings::jobMedia,
         kInnerStitch, true},
    };
    for (const Case& c : cases) {
        INFO(c.name);
        // The stitching is set once above for all cases, whereas folding changes from case to
        // case, so it is assigned on each turn and does not carry over.
        record.pdl.finishing.finisher.Assign(FinisherFlag::CenterFold, c.folded);
        // The first case leaves Plain 2 in jobMedia. Without this reset, the refused case after it
        // would find that medium and not the empty choice it expects.
        record.pdl.paper.*c.field = {};
        // All bits but the lacking one: for 0x100 the abilities are 0xFFFFFEFF. The slot is
        // written afresh each time, so the bit taken away in one case is back in the next.
        FindPaperTypeSlot(test.device(), MediaId::Plain2)->abilities = MediaAbility{kAll & ~c.lacking};
        MediaCatalog(test.context()).SetRole(c.role);
        TestDialog dialog(test.context(), DialogId::MediaLibrary);
        dialog.control(control::MediaList).Select(L"Plain 2 (80-90 g/m²)");
        CHECK(dialog.Confirm() == c.taken);
        // A refusal leaves a message waiting, and an accepted medium does not, so Dismiss is
        // called in the refused cases alone.
        if (!c.taken) CHECK(dialog.Dismiss() == MessageId::MediaUnusable);
        CHECK(record.pdl.paper.*c.field == (c.taken ? kPlain2 : MediaChoice{}));
    }
}

// A notice differs from a refusal: OK brings up a message in both cases, but here the medium is
// stored all the same.
TEST_CASE("a very heavy paper is chosen with a notice on the devices that warn of it") {
    TestSettings test(DeviceModel::Colour);
    // The pointer leads into the device's own table, so the weight written through it is the one
    // that the dialog will meet. It can be null for a medium that the device does not know.
    PaperTypeSlot* slot = FindPaperTypeSlot(test.device(), MediaId::Heavy6);
    REQUIRE(slot != nullptr);
    slot->referenceWeight = 280;
    test.settings().header.familyNumber = 1006;
    MediaCatalog(test.context()).SetRole(MediaLibraryRole::OtherPages);
    TestDialog dialog(test.context(), DialogId::MediaLibrary);
    dialog.control(control::MediaList).Select(L"Heavy 6 (257-300 g/m²)");
    // Confirm returns false because a message came up, not because the medium was turned down. The
    // check of jobMedia below tells the two apart.
    CHECK_FALSE(dialog.Confirm());
    CHECK(dialog.Dismiss() == MessageId::HeavyPaperNotice);
    CHECK(test.settings().pdl.paper.jobMedia == MediaChoice{BrandId::BuiltIn, MediaId::Heavy6});
}

TEST_CASE("the media library shows the current medium chosen, and its first column sorts both ways") {
    TestSettings test(DeviceModel::Colour);
    test.settings().pdl.paper.jobMedia = kPlain2;
    MediaCatalog(test.context()).SetRole(MediaLibraryRole::OtherPages);
    TestDialog dialog(test.context(), DialogId::MediaLibrary);
    const Window list = dialog.control(control::MediaList);
    const std::vector<std::wstring> shown = list.items();
    // With hardly any rows a check for order would prove nothing, so the test needs a few media
    // besides the row that chooses none.
    REQUIRE(shown.size() > 3);
    CHECK(shown[static_cast<size_t>(list.selection())] == L"Plain 2 (80-90 g/m²)");

    // The first click on a column sorts it ascending and a second one in a row turns the order
    // round. The names are read in between, so that both orders can be checked.
    ClickColumn(dialog, 0);
    const std::vector<std::wstring> ascending = list.items();
    ClickColumn(dialog, 0);
    const std::vector<std::wstring> descending = list.items();
    // The row that chooses no medium keeps its place; the media around it are in order.
    CHECK(std::ranges::is_sorted(std::span(ascending).subspan(1)));
    // The rows are compared as plain wide strings, by the values of their characters, so the order
    // in the list has to agree with that. The first row is cut off, as it takes no part in the
    // sorting.
    CHECK(std::ranges::is_sorted(std::span(descending).subspan(1), std::greater<>()));
    CHECK(ascending.front() == shown.front());
    // Another column sorts ascending first, and so does the name column when it is clicked again after it.
    ClickColumn(dialog, 3);
    // A third click on the names without the detour over column 3 would not show that the
    // direction starts anew. Since the last order of the names was descending, an ascending list
    // here means that the other column has reset it.
    ClickColumn(dialog, 0);
    CHECK(list.items() == ascending);
}

// Stores a few weights for the user and reads the weight column back as numbers after each click,
// so that an order by text or by a shortened number would show.
TEST_CASE("the media library sorts by weight as numbers, ascending first and descending when clicked again") {
    TestSettings test(DeviceModel::Colour);
    MediaCatalog(test.context()).SetRole(MediaLibraryRole::OtherPages);
    const DeviceMediaStore store(test.printer(), test.context().driverData().pdl.code, test.context().printerName());
    // Out of the order of the list, and one of them past 255, which a byte would not hold.
    StoreFetchedWeights(test, store, {{MediaId::Plain2, 87}, {MediaId::Plain, 300}, {MediaId::Heavy2, 9}});
    TestDialog dialog(test.context(), DialogId::MediaLibrary);
    const Window list = dialog.control(control::MediaList);
    constexpr int kWeight = 2;
    // A medium without a weight shows none, and sorts as weight 0; the row that chooses no medium shows nothing of
    // its source either, and stays out of the order.
    const auto weights = [&] {
        std::vector<int> shown;
        for (int row = 0; row < ListView_GetItemCount(list.handle()); ++row) {
            const std::wstring text = ListCell(list, row, kWeight);
            // The row that chooses no medium holds the same text in its weight and source cells,
            // which is how it is told from a medium here, without relying on its place in the
            // list.
            if (text == ListCell(list, row, 1)) continue;
            // std::stoi stops at the first character that is not a digit, so "87 g/m²" gives 87.
            // It would throw on a text that does not begin with a number, so such a text is sorted
            // out first and counted as 0.
            shown.push_back(!text.empty() && std::iswdigit(text.front()) ? std::stoi(text) : 0);
        }
        return shown;
    };
    ClickColumn(dialog, kWeight);
    const std::vector<int> ascending = weights();
    // The three stored weights alone are not enough for this, so at least one medium without a
    // weight takes part in the order too.
    REQUIRE(ascending.size() > 3);
    CHECK(std::ranges::is_sorted(ascending));
    // A list in which all weights were equal would also pass as sorted, so the ends have to
    // differ.
    CHECK(ascending.front() < ascending.back());
    ClickColumn(dialog, kWeight);
    CHECK(std::ranges::is_sorted(weights(), std::greater<>()));
    // The largest of the stored weights has to lead the descending list, which also shows that the
    // weights written to the registry reached the dialog.
    CHECK(weights().front() == 300);
    REQUIRE(dialog.Cancel());
    // Takes away what StoreFetchedWeights wrote, so that later tests do not find these weights.
    store.DeleteBrandMediaCache();
}

// The list is sorted by name first and by kind after that. If the second sort keeps the order of
// equal rows, the names within a kind are still ascending.
TEST_CASE("the media library sorts equal media of a column in the order they had") {
    TestSettings test(DeviceModel::Colour);
    MediaCatalog(test.context()).SetRole(MediaLibraryRole::OtherPages);
    TestDialog dialog(test.context(), DialogId::MediaLibrary);
    const Window list = dialog.control(control::MediaList);
    constexpr int kKind = 3;
    // This order of the two clicks matters: sorted by kind first and by name last, the list would
    // be in the order of the names alone.
    ClickColumn(dialog, 0);
    ClickColumn(dialog, kKind);
    // Plain papers and tab papers each come together, still sorted by their names.
    size_t ties = 0;
    // Row 0 is the one that chooses no medium, so the first pair of media to compare is rows 1 and
    // 2.
    for (int row = 2; row < ListView_GetItemCount(list.handle()); ++row) {
        // Rows of the same kind stand together after the sort, so comparing neighbours is enough,
        // and a change of kind starts a new group with no order against the one before.
        if (ListCell(list, row - 1, kKind) != ListCell(list, row, kKind)) continue;
        ++ties;
        CAPTURE(WideToAnsi(ListCell(list, row, 0)));
        CHECK(ListCell(list, row - 1, 0) < ListCell(list, row, 0));
    }
    // The loop checks nothing when no neighbours share a kind, so a number of such pairs is
    // required for the test to count.
    CHECK(ties > 3);
}

TEST_CASE(
    "interleaves are chosen among the media that can be used for them and that the device can put between pages") {
    // Builds a row as the device would report it. The name is copied without a terminator and
    // without a limit, so it has to be shorter than the field, whose remaining characters were
    // zeroed when the row was initialised.
    const auto reported = [](MediaId media, MediaKind kind, std::string_view name) {
        DeviceMediaRow row{.key = {BrandId{3}, media},
                           .weight = 80,
                           .material = Material::Plain,
                           .kind = kind,
                           .color = MediaColor::White};
        std::ranges::copy(name, row.name);
        return row;
    };
    // The two rows differ in id, kind and name but not in weight, material or colour, so the kind
    // is what keeps the tabs out of the list.
    const DeviceMediaRow rows[] = {reported(MediaId{10}, MediaKind::Ordinary, "Own Plain"),
                                   reported(MediaId{9}, MediaKind::Tab, "Own Tabs")};
    for (const bool interleaves : {true, false}) {
        CAPTURE(interleaves);
        TestSettings test(DeviceModel::Colour);
        // The device's own media belong to its library, which is therefore switched on before they
        // are handed over.
        test.device().enabled.Set(FlagId::MediaLibrary);
        // The ability is changed in every slot of the device, so on the second turn no built-in
        // medium can be put between pages, and the device's own plain paper has to go with them.
        for (PaperTypeSlot& slot : test.device().paperTypes)
            slot.abilities.Assign(MediaAbility::Interleaf, interleaves);
        test.SetDeviceMedia(rows);
        MediaCatalog(test.context()).SetRole(MediaLibraryRole::Interleaf);
        TestDialog dialog(test.context(), DialogId::MediaLibrary);
        const std::vector<std::wstring> shown = dialog.control(control::MediaList).items();
        // The device's tab paper is never put between pages; its plain paper is where the device can.
        CHECK(std::ranges::count(shown, L"Own Tabs") == 0);
        // Own Plain has no slot of its own here, yet it appears and disappears along with the
        // built-in Plain 2, so it is judged by the abilities of the built-in media.
        CHECK(std::ranges::count(shown, L"Own Plain") == (interleaves ? 1 : 0));
        CHECK(std::ranges::count(shown, L"Plain 2 (80-90 g/m²)") == (interleaves ? 1 : 0));
    }
}

// Three dialogs follow one another: one with no device to answer, one with a scripted device, and
// one opened after that device is gone. The page setup at the end is there to pick up the news of
// the changed list.
TEST_CASE("Refresh lists the media that the device reports, and the main pages learn of the new list") {
    TestSettings test(DeviceModel::Colour);
    test.device().enabled.Set(FlagId::GenericCompatible);
    test.device().enabled.Set(FlagId::UseBidi);
    test.Rebuild();
    MediaCatalog(test.context()).SetRole(MediaLibraryRole::OtherPages);
    PCConfiguration& configuration = *test.context().userData().configuration();
    // Kept outside the blocks, because the later dialogs are measured against the number of rows
    // that the first one showed.
    size_t before = 0;
    {
        TestDialog dialog(test.context(), DialogId::MediaLibrary);
        before = dialog.control(control::MediaList).items().size();
        // A device that does not answer is not asked for its media, and the list stays as it was.
        dialog.control(control::MediaRefresh).Click();
        CHECK(dialog.Dismiss() == MessageId::DeviceQueryFailed);
        // A second Dismiss that finds nothing shows that the failed query gave one message and not
        // a series of them.
        CHECK(dialog.Dismiss() == MessageId::None);
        CHECK(dialog.control(control::MediaList).items().size() == before);
        CHECK(dialog.Cancel());
    }
    {
        // The scripted device has to exist before Refresh is clicked. As it is declared before the
        // dialog, it is also destroyed after it, so it can answer for as long as the dialog is
        // open.
        const device::ScriptedDevice scripted(device::ColourDeviceDescription());
        TestDialog dialog(test.context(), DialogId::MediaLibrary);
        dialog.control(control::MediaRefresh).Click();
        // Two messages come in this order, and both need an answer: the question must be answered
        // with Yes for the query to run, and the report of success follows with an OK.
        CHECK(dialog.Dismiss(IDYES) == MessageId::ConfirmGetDeviceStatus);
        CHECK(dialog.Dismiss(IDOK) == MessageId::DeviceStatusReceived);
        const std::vector<std::wstring> shown = dialog.control(control::MediaList).items();
        CHECK(shown.size() == before + 2);
        CHECK(std::ranges::any_of(shown, [](const std::wstring& name) { return name.starts_with(L"Heavy"); }));
        CHECK(dialog.Cancel());
    }
    {
        // The media fetched stay when the dialog that fetched them is cancelled.
        TestDialog dialog(test.context(), DialogId::MediaLibrary);
        // The scripted device went away with the block above, so the two additional rows must come
        // from what was kept and not from a new query.
        CHECK(dialog.control(control::MediaList).items().size() == before + 2);
        CHECK(dialog.Cancel());
    }
    // The next command of a main page takes the news, so that what was read of the former list is read anew.
    TestDialog page(test.context(), DialogId::PageSetup);
    page.control(control::PageSize).Select(L"A4");
    // False means that no news is waiting any more, because the page took it while handling the
    // choice of A4. Asking before that command would take the news away from the page.
    CHECK_FALSE(configuration.TakeMediaListChange());
}

TEST_CASE("the media library cannot ask the device where the customization renumbers the paper sources") {
    TestSettings settings(DeviceModel::Colour);
    MediaCatalog(settings.context()).SetRole(MediaLibraryRole::OtherPages);
    {
        TestDialog dialog(settings.context(), DialogId::MediaLibrary);
        // Without the customization the button can be used, so when it is disabled further down,
        // the file is the cause.
        CHECK(dialog.control(control::MediaRefresh).enabled());
    }
    const uint16_t pairs[] = {1, 257};
    // The file is created in the driver's directory and its name entered in the printer's data
    // afterwards, both before the second dialog opens. Being declared before that dialog, the file
    // also outlives it.
    const test::ScratchFile file(
        L"Custom.vov", datacompiler::TokenFileWriter().Add(CustomValueId::PaperSourceCodes, BytesOf(pairs)).Finish(),
        settings.context().core().GetDriverDirectoryName());
    settings.printer().SetPrinterDataString(L"RenameConfigFile02", L"Custom.vov");
    TestDialog dialog(settings.context(), DialogId::MediaLibrary);
    const Window refresh = dialog.control(control::MediaRefresh);
    // The button stays in sight and is merely disabled. For the role TabPaper, by contrast, it is
    // hidden altogether.
    CHECK(refresh.visible());
    CHECK_FALSE(refresh.enabled());
}

TEST_CASE("the colours that devices report are named up to translucent film") {
    struct Case {
        uint16_t colour;
        StringId name;
    };
    // The value is not cut to a byte: 269 is 0x10D, whose low byte 13 would give the name for
    // translucent, but the name expected is the same as for 14. An unknown 15 gets no name at all,
    // not the one for other colours.
    for (const Case& each : {Case{0, text::MediaColourOther}, Case{13, text::MediaColourTranslucent},
                             Case{14, text::MediaColourTranslucentFilm}, Case{15, StringId::None},
                             Case{269, text::MediaColourTranslucentFilm}}) {
        CAPTURE(each.colour);
        CHECK(GetMediaColorName(MediaColor{each.colour}) == each.name);
    }
}

// Runs the choice both ways: Tab 2 is picked and stored as a number of its kind, and a second
// dialog has to find the row that belongs to that number.
TEST_CASE("tab paper is chosen from the tab papers alone, and kept as its kind") {
    TestSettings test(DeviceModel::Colour);
    MediaCatalog(test.context()).SetRole(MediaLibraryRole::TabPaper);
    TestDialog dialog(test.context(), DialogId::MediaLibrary);
    CHECK_FALSE(dialog.control(control::MediaRefresh).visible());
    std::vector<std::wstring> shown = dialog.control(control::MediaList).items();
    // A device that chooses paper by type lets the job's tab paper be left to the device.
    if (!shown.empty() && shown.front() == L"Automatic") shown.erase(shown.begin());
    // The loop over an empty list would pass without checking anything.
    REQUIRE_FALSE(shown.empty());
    for (const std::wstring& name : shown) {
        CAPTURE(WideToAnsi(name));
        CHECK(name.find(L"Tab") != std::wstring::npos);
    }
    const auto tab2 = std::ranges::find_if(shown, [](const std::wstring& name) { return name.starts_with(L"Tab 2"); });
    REQUIRE(tab2 != shown.end());
    // The iterator points into shown and is used again in the last check, so shown must not be
    // changed from here on.
    dialog.control(control::MediaList).Select(*tab2);
    REQUIRE(dialog.Confirm());
    // The record keeps a built-in tab paper as its kind, the second.
    CHECK(test.settings().pdl.paper.tabMedia == MediaChoice{BrandId::BuiltIn, MediaId{2}});
    TestDialog again(test.context(), DialogId::MediaLibrary);
    const Window list = again.control(control::MediaList);
    // A list without a selection gives a negative number, which would become a huge index in the
    // cast below, so the test stops here in that case.
    REQUIRE(list.selection() >= 0);
    CHECK(list.items()[static_cast<size_t>(list.selection())] == *tab2);
}

TEST_CASE("transparencies are chosen among the transparent media, also those that the device has switched off") {
    TestSettings test(DeviceModel::Colour);
    // For the role FirstPage a medium that is switched off disappears from the list, as shown with
    // Plain 2 above. Here it has to stay.
    test.device().enabledMedia.Assign(MediaId::Transparency, false);
    // Transparencies take one side.
    test.settings().page.flags.Clear(PageFlag::TwoSided);
    MediaCatalog(test.context()).SetRole(MediaLibraryRole::Transparency);
    TestDialog dialog(test.context(), DialogId::MediaLibrary);
    std::vector<std::wstring> shown = dialog.control(control::MediaList).items();
    // The row that leaves the choice to the device is not a medium and would fail the check of the
    // names, so it is taken out if it is there.
    if (!shown.empty() && shown.front() == L"Automatic") shown.erase(shown.begin());
    // The name is asked of the catalogue, so the test follows whatever the driver calls the
    // medium, and the same text then serves to count the row and to select it.
    const std::wstring plain =
        MediaCatalog(test.context()).GetBrandMediaDisplayName({BrandId::BuiltIn, MediaId::Transparency});
    CHECK(std::ranges::count(shown, plain) == 1);
    for (const std::wstring& name : shown) {
        CAPTURE(WideToAnsi(name));
        CHECK(name.starts_with(L"Transparen"));
    }
    dialog.control(control::MediaList).Select(plain);
    REQUIRE(dialog.Confirm());
    // The role Transparency has a field of its own, filmMedia, apart from those of the first, last
    // and other pages.
    CHECK(test.settings().pdl.paper.filmMedia == MediaChoice{BrandId::BuiltIn, MediaId::Transparency});
}

TEST_CASE("a medium looked up for a source's tab paper is offered only if it can bind a cover, and OK stores none") {
    TestSettings test(DeviceModel::Colour);
    // Plain 2 loses all its abilities, among them the one to bind a cover, while Plain 1 keeps its
    // own and serves as the counterpart that must be listed.
    FindPaperTypeSlot(test.device(), MediaId::Plain2)->abilities = MediaAbility{};
    MediaCatalog(test.context()).SetRole(MediaLibraryRole::TabPaperOfSource);
    // A copy taken before the dialog opens. A reference would compare the settings with themselves
    // in the last check.
    const PdlPaperSettings before = test.settings().pdl.paper;
    TestDialog dialog(test.context(), DialogId::MediaLibrary);
    const std::vector<std::wstring> shown = dialog.control(control::MediaList).items();
    CHECK(std::ranges::count(shown, L"Plain 2 (80-90 g/m²)") == 0);
    REQUIRE(std::ranges::count(shown, L"Plain 1 (64-79 g/m²)") == 1);
    dialog.control(control::MediaList).Select(L"Plain 1 (64-79 g/m²)");
    REQUIRE(dialog.Confirm());
    // Comparing the bytes covers the whole paper record, including the insert flags that OK
    // changes for the role OtherPages, and not just the fields for the media.
    CHECK(std::ranges::equal(BytesOf(test.settings().pdl.paper), BytesOf(before)));
}

TEST_CASE("the media library shows the weights kept for the user, and OK leaves the device options as they were") {
    TestSettings test(DeviceModel::Colour);
    MediaCatalog(test.context()).SetRole(MediaLibraryRole::OtherPages);
    const DeviceMediaStore store(test.printer(), test.context().driverData().pdl.code, test.context().printerName());
    StoreFetchedWeights(test, store, {{MediaId::Plain2, 87}});
    // The slot is copied by value, as the test itself changes the weight in the device's table
    // while the dialog is open.
    const PaperTypeSlot before = *FindPaperTypeSlot(test.device(), MediaId::Plain2);

    {
        // The block ends the dialog before the last checks, so they see the device options as they
        // are once it is gone.
        TestDialog dialog(test.context(), DialogId::MediaLibrary);
        const Window list = dialog.control(control::MediaList);
        const std::vector<std::wstring> names = list.items();
        const auto plain2 = std::ranges::find(names, L"Plain 2 (80-90 g/m²)");
        REQUIRE(plain2 != names.end());
        wchar_t weight[32]{};
        ListView_GetItemText(list.handle(), static_cast<int>(plain2 - names.begin()), 2, weight, std::size(weight));
        // The stored 87 has to appear, so the cell shows the fetched weight and not the range
        // 80-90 from the name.
        CHECK(std::wstring(weight) == L"87 g/m²");

        // What the dialog did to the device options, as a refresh does, is not kept.
        FindPaperTypeSlot(test.device(), MediaId::Plain2)->referenceWeight = 123;
        list.Select(L"Plain 2 (80-90 g/m²)");
        REQUIRE(dialog.Confirm());
    }
    CHECK(test.settings().pdl.paper.jobMedia == kPlain2);
    // The 123 written while the dialog was open must be gone again, although OK has stored the
    // medium: the choice is kept, the changes to the device options are not.
    CHECK(FindPaperTypeSlot(test.device(), MediaId::Plain2)->referenceWeight == before.referenceWeight);
    store.DeleteBrandMediaCache();
}

// Whether the list is narrowed to envelopes depends on the product class together with the paper
// selection. The paper size is an envelope in all four cases, so it cannot be the reason for the
// difference.
TEST_CASE("an envelope job on a single-function printer chooses among envelopes alone where they carry every page") {
    TestSettings test(DeviceModel::Mono);
    test.device().enabled.Set(FlagId::MediaLibrary);
    REQUIRE(test.context().has(FeatureId::SfpMediaLibrary));
    test.settings().page.paper.size = PaperCode::Envelope10;
    MediaCatalog(test.context()).SetRole(MediaLibraryRole::OtherPages);
    struct Case {
        ProductClass productClass;
        PaperSelection selection;
        bool envelopesOnly;
    };
    // Each product class appears once with a selection that narrows the list and once with one
    // that does not. For Pcl6 these are AllPages and FirstAndLast, for Krv AddCover and
    // Transparency.
    for (const Case& c : {Case{ProductClass::Pcl6, PaperSelection::AllPages, true},
                          Case{ProductClass::Pcl6, PaperSelection::FirstAndLast, false},
                          Case{ProductClass::Krv, PaperSelection::AddCover, true},
                          Case{ProductClass::Krv, PaperSelection::Transparency, false}}) {
        CAPTURE(c.productClass);
        CAPTURE(c.selection);
        test.device().productClass = c.productClass;
        test.settings().source.selection = c.selection;
        TestDialog dialog(test.context(), DialogId::MediaLibrary);
        const std::vector<std::wstring> shown = dialog.control(control::MediaList).items();
        // Only envelopes, and no choice left to the printer, which might take another paper.
        CHECK((shown == std::vector<std::wstring>{L"Envelope"}) == c.envelopesOnly);
        // Written as an equality of two conditions, so it checks both directions: the row has to
        // be missing where the list is narrowed and present where it is not.
        CHECK((std::ranges::count(shown, L"Printer default") == 0) == c.envelopesOnly);
    }
}

// No role is set here, as the wizard's library has a dialog id of its own. It reads the paper size
// from the wizard's block and writes the medium back there.
TEST_CASE("the envelope wizard's library offers envelopes alone, and keeps the choice in the wizard's own block") {
    TestSettings test(DeviceModel::Colour);
    test.settings().page.flags.Clear(PageFlag::TwoSided);
    const PdlPaperSettings before = test.settings().pdl.paper;
    // A reference to the block that belongs to the context, so the test sets the size that the
    // dialog reads and sees the medium that it writes.
    EnvelopeWorkBlock& block = GetEnvelopeWorkBlock(test.context());
    struct Case {
        PaperCode paper;
        bool printerChooses;  // the printer may be left to take an envelope of the size
    };
    for (const Case& c : {Case{PaperCode::Envelope10, true}, Case{PaperCode::Custom, false}}) {
        CAPTURE(c.paper);
        block.paperCode = c.paper;
        // Emptied on each turn, so that the medium found after OK comes from this dialog and not
        // from the case before.
        block.media = {};
        TestDialog dialog(test.context(), DialogId::EnvelopeMediaLibrary);
        std::vector<std::wstring> shown = dialog.control(control::MediaList).items();
        REQUIRE_FALSE(shown.empty());
        // The two cases differ in the size alone: for Envelope10 the choice may be left to the
        // printer, for a custom size an envelope has to be named.
        CHECK((shown.front() == L"Automatic") == c.printerChooses);
        if (c.printerChooses) shown.erase(shown.begin());
        REQUIRE_FALSE(shown.empty());
        for (const std::wstring& name : shown) {
            CAPTURE(WideToAnsi(name));
            CHECK(name.starts_with(L"Envelope"));
        }
        dialog.control(control::MediaList).Select(shown.front());
        REQUIRE(dialog.Confirm());
        CHECK(block.media.media == MediaId::Envelope);
        // The job's own paper settings must come through both cases byte for byte, as the choice
        // belongs to the wizard until then.
        CHECK(std::ranges::equal(BytesOf(test.settings().pdl.paper), BytesOf(before)));
    }
}

TEST_CASE("a paper selection shows the media of its own papers on the single-function page") {
    TestSettings test(DeviceModel::Mono);
    struct Case {
        PaperSelection selection;
        std::initializer_list<ControlId> shown;
    };
    const Case kCases[] = {
        {PaperSelection::FirstAndLast,
         {control::FirstPageMediaName, control::OtherPageMediaName, control::LastPageMediaName}},
        {PaperSelection::FirstSecondAndLast,
         {control::FirstPage2ndMediaName, control::SecondPage2ndMediaName, control::OtherPage2ndMediaName,
          control::LastPage2ndMediaName}},
        {PaperSelection::AddCover, {control::CoverPageMediaName, control::OtherPageCoverMediaName}},
        {PaperSelection::Transparency, {}},
    };
    // The nine names are made up of the three, four and two that the selections above show,
    // without overlap. A control missing from this list would not be checked for being hidden.
    const ControlId all[] = {
        control::FirstPageMediaName,    control::OtherPageMediaName,     control::LastPageMediaName,
        control::FirstPage2ndMediaName, control::SecondPage2ndMediaName, control::OtherPage2ndMediaName,
        control::LastPage2ndMediaName,  control::CoverPageMediaName,     control::OtherPageCoverMediaName};
    for (const Case& selection : kCases) {
        CAPTURE(selection.selection);
        test.settings().source.selection = selection.selection;
        // The first page is left to the printer and the others get Plain 2, so the two texts
        // checked below differ and a mix-up of the rows would be noticed.
        test.settings().pdl.paper.firstPageMedia = {};
        test.settings().pdl.paper.jobMedia = kPlain2;
        TestDialog dialog(test.context(), DialogId::SfpMediaLibrary);
        for (const ControlId name : all) {
            // For Transparency the list is empty, so the count is 0 for every control and all nine
            // have to be hidden.
            const bool expected = std::ranges::count(selection.shown, name) != 0;
            CHECK(dialog.control(name).visible() == expected);
        }
        if (selection.selection == PaperSelection::FirstAndLast) {
            CHECK(dialog.control(control::FirstPageMediaName).text() == L"Printer default");
            CHECK(dialog.control(control::OtherPageMediaName).text() ==
                  MediaCatalog(test.context()).GetBrandMediaDisplayName(kPlain2));
        }
    }
}

TEST_CASE("where the settings are locked, the single-function page shows its media but changes none") {
    TestSettings test(DeviceModel::Mono);
    test.settings().source.selection = PaperSelection::AddCover;
    // The level is lowered before the page opens, since the page is expected to come up with its
    // controls already disabled.
    test.context().userData().SetPermissionLevel(PermissionLevel::Locked);
    TestDialog dialog(test.context(), DialogId::SfpMediaLibrary);
    for (const ControlId control : {control::CoverPageTypeLabel, control::CoverPageMediaName,
                                    control::OtherPageCoverTypeLabel, control::OtherPageCoverMediaName}) {
        CAPTURE(std::to_underlying(control));
        CHECK(dialog.control(control).visible());
        CHECK_FALSE(dialog.control(control).enabled());
    }
    // Restoring the defaults would change the media as well, so this button is locked along with
    // the rows.
    CHECK_FALSE(dialog.control(control::RestoreDefaults).enabled());
    test.context().userData().SetPermissionLevel(PermissionLevel::Full);
}

TEST_CASE("a medium for the single-function page that does not take the paper size is kept, with one notice") {
    constexpr MediaChoice kHeavy2{BrandId::BuiltIn, MediaId::Heavy2};
    struct Case {
        ControlId button;
        ControlId name;
        MediaChoice PdlPaperSettings::* field;
    };
    // The last page's row is below others whose names are written too: only the one chosen is checked.
    for (const Case& c :
         {Case{control::FirstPageMediaButton, control::FirstPageMediaName, &PdlPaperSettings::firstPageMedia},
          Case{control::LastPageMediaButton, control::LastPageMediaName, &PdlPaperSettings::lastPageMedia}}) {
        CAPTURE(std::to_underlying(c.button));
        // Made anew for each case, so that neither the medium nor the notice of the first case can
        // influence the second.
        TestSettings test(DeviceModel::Mono);
        test.settings().source.selection = PaperSelection::FirstAndLast;
        test.settings().pdl.paper.firstPageMedia = {};
        test.settings().pdl.paper.lastPageMedia = {};
        // With no sizes left, Heavy 2 takes no paper size at all, so the notice does not depend on
        // the size that the job happens to have.
        FindPaperTypeSlot(test.device(), kHeavy2.media)->sizes = {};
        TestDialog page(test.context(), DialogId::SfpMediaLibrary);
        ChooseInMediaLibrary(page, c.button, L"Heavy 2");
        CHECK(page.Dismiss() == MessageId::MediaNotInSource);
        // Every text of the page was written again after the choice, without a second notice.
        CHECK(page.Dismiss() == MessageId::None);
        // The message is a notice and not a refusal: the medium is stored and its name is written
        // on the page in spite of it.
        CHECK(test.settings().pdl.paper.*c.field == kHeavy2);
        CHECK(page.control(c.name).text() == MediaCatalog(test.context()).GetBrandMediaDisplayName(kHeavy2));
    }
}

TEST_CASE("choosing the printer's default for one paper of the single-function page checks no other paper") {
    TestSettings test(DeviceModel::Mono);
    test.device().enabled.Set(FlagId::MediaLibrary);
    REQUIRE(test.context().has(FeatureId::SfpMediaLibrary));
    test.settings().source.selection = PaperSelection::FirstAndLast;
    constexpr MediaChoice kHeavy2{BrandId::BuiltIn, MediaId::Heavy2};
    test.settings().pdl.paper.firstPageMedia = kPlain2;
    test.settings().pdl.paper.lastPageMedia = kHeavy2;
    // Makes the last page's medium one that would bring up the notice if it were checked, so that
    // the silence after the choice for the first page means something.
    FindPaperTypeSlot(test.device(), kHeavy2.media)->sizes = {};
    TestDialog page(test.context(), DialogId::SfpMediaLibrary);
    ChooseInMediaLibrary(page, control::FirstPageMediaButton, L"Printer default");
    // The last page's paper was there before, and is not what the user just chose.
    CHECK(page.Dismiss() == MessageId::None);
    CHECK(page.control(control::FirstPageMediaName).text() == L"Printer default");
    CHECK(test.settings().pdl.paper.firstPageMedia == MediaChoice{});
    // The next choice is checked as its own.
    ChooseInMediaLibrary(page, control::OtherPageMediaButton, L"Plain");
    CHECK(page.Dismiss() == MessageId::None);
    CHECK(test.settings().pdl.paper.jobMedia == MediaChoice{BrandId::BuiltIn, MediaId::Plain});
}

TEST_CASE("Restore defaults on the single-function page puts back the media of the shown papers only") {
    TestSettings test(DeviceModel::Mono);
    // The defaults are copied before anything is changed, to be compared with the settings after
    // OK.
    const PdlPaperSettings defaults = test.context().defaultSettings().pdl.paper;
    test.settings().source.selection = PaperSelection::AddCover;
    test.settings().pdl.paper.firstPageMedia = kPlain2;
    // With AddCover the page shows the cover and the other pages but no row for the last page, so
    // this medium must outlast the restoring, while the one for the first page must not.
    test.settings().pdl.paper.lastPageMedia = kPlain2;
    TestDialog dialog(test.context(), DialogId::SfpMediaLibrary);
    dialog.control(control::RestoreDefaults).Click();
    // The button works on the open page, and the settings are checked after OK has gone through.
    REQUIRE(dialog.Confirm());
    CHECK(test.settings().pdl.paper.firstPageMedia == defaults.firstPageMedia);
    CHECK(test.settings().pdl.paper.lastPageMedia == kPlain2);
}

}  // namespace
}  // namespace velmo
