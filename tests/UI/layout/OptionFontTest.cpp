#include <doctest/doctest.h>

#include <algorithm>

#include "context/window/DialogRunner.h"
#include "core/CoreContext.h"
#include "ids/OptionFonts.h"
#include "ids/SettingPages.h"
#include "settings/fonts/PCFont.h"
#include "support/ImportRedirect.h"
#include "support/TestContext.h"
#include "support/TestDialog.h"
#include "support/TestPrinter.h"
#include "support/TestSettings.h"

namespace velmo {
namespace {

/// A font set that takes as much of the device's memory as it has fonts.
std::vector<FontEntry> Fonts(size_t count) {
    return std::vector<FontEntry>(count);
}

bool ComesBefore(const std::wstring& left, const std::wstring& right) {
    return CompareStringOrdinal(left.c_str(), -1, right.c_str(), -1, TRUE) == CSTR_LESS_THAN;
}

/// Stores a substitution by "Arial Bold" for the font whose line comes first, the list being in alphabetical order,
/// and returns that font's name.
std::wstring StoreFirstLineAsArialBold(TestSettings& test, DeviceFontId id) {
    std::wstring face(test.context().userData().utility().fontList().families().front().face());
    for (const CmFontList::Family& family : test.context().userData().utility().fontList().families()) {
        if (ComesBefore(std::wstring(family.face()), face)) face = family.face();
    }
    FontSubstitutionTable stored;
    stored.Add(face, L"Arial Bold", id);
    REQUIRE(test.context().core().StoreFontSubstitutionTable(stored));
    return face;
}

TEST_CASE("No more option fonts are installed than the device has slots for, and the choice is kept on OK") {
    TestSettings test(DeviceModel::Colour);
    DriverDataRecord& data = *test.context().core().editableDriverData();
    data.rom.fontSlots = 2;
    data.deviceOptions.fontCards.entries = {
        {L"Barcodes", 11, Fonts(40)}, {L"OCR", 12, Fonts(25)}, {L"Scripts", 13, Fonts(100)}};
    uint16_t(&installed)[3] = test.context().deviceOptions().header().optionFonts;
    installed[0] = 12;
    installed[1] = installed[2] = 0;
    {
        TestDialog page(test.context(), DialogId::OptionFonts);
        CHECK(page.control(control::InstalledFonts).items() == std::vector<std::wstring>{L"OCR"});
        CHECK(page.control(control::AvailableFonts).items() == std::vector<std::wstring>{L"Barcodes", L"Scripts"});
        page.control(control::AvailableFonts).Select(L"Barcodes");
        page.control(control::AddOptionFont).Click();
        CHECK_FALSE(page.control(control::AddOptionFont).enabled());  // both slots are taken
        REQUIRE(page.Confirm());
    }
    CHECK(installed[0] == 12);
    CHECK(installed[1] == 11);
    CHECK(installed[2] == 0);
    CHECK(test.context().deviceOptions().header().optionFontMemory == 65);
    {
        TestDialog page(test.context(), DialogId::OptionFonts);
        page.control(control::RestoreDefaults).Click();
        CHECK(page.control(control::InstalledFonts).items().empty());
        CHECK_FALSE(page.control(control::RemoveOptionFont).enabled());
        CHECK(page.focused() == control::AddOptionFont);

        // With room for all three, taking the last available font leaves the focus on the button that gives it back.
        data.rom.fontSlots = 3;
        for (const wchar_t* name : {L"Barcodes", L"OCR", L"Scripts"}) {
            page.control(control::AvailableFonts).Select(name);
            page.control(control::AddOptionFont).Click();
            // While fonts are left to add, the focus stays where it was.
            if (name != std::wstring_view(L"Scripts")) CHECK(page.focused() == control::AddOptionFont);
        }
        CHECK(page.control(control::AvailableFonts).items().empty());
        CHECK(page.focused() == control::RemoveOptionFont);

        // Emptying the installed list by its own button leaves the focus on the one that fills it again, not on the
        // next control in the tab order.
        for (int left = 3; left > 0; --left) {
            page.control(control::InstalledFonts).Select(0);
            page.control(control::RemoveOptionFont).Click();
        }
        CHECK(page.control(control::InstalledFonts).items().empty());
        CHECK(page.focused() == control::AddOptionFont);
        REQUIRE(page.Cancel());
    }
    CHECK(installed[1] == 11);

    // A printer without slots names its limit as any other, and takes none.
    data.rom.fontSlots = 0;
    TestDialog page(test.context(), DialogId::OptionFonts);
    CHECK(page.control(control::OptionFontLimit).text() ==
          Format(test.context().text(text::OptionFontLimit).c_str(), 0));
    page.control(control::AvailableFonts).Select(L"Scripts");
    CHECK_FALSE(page.control(control::AddOptionFont).enabled());
    REQUIRE(page.Cancel());
}

TEST_CASE("A TrueType font is printed with a device font of the device or of an installed font set") {
    TestSettings test(DeviceModel::Colour);
    DriverDataRecord& data = *test.context().core().editableDriverData();
    // A font set may list a font that the device does not know; that one is never offered.
    data.deviceOptions.fontCards.entries = {{L"Bar codes", 12, {{L"Codabar", 0, 0, 0}, {L"No such font", 0, 0, 7}}}};
    uint16_t(&installed)[3] = test.context().deviceOptions().header().optionFonts;
    installed[0] = 12;
    std::wstring face;
    {
        TestDialog page(test.context(), DialogId::FontSubstitutions);
        const Window list = page.control(control::Substitutions);
        REQUIRE_FALSE(list.items().empty());
        // The fonts are listed from A to Z, whatever order the system gives them in.
        CHECK(std::ranges::is_sorted(list.items(), ComesBefore));
        face = list.items().front().substr(0, list.items().front().find(L'\t'));
        CHECK(page.control(control::SubstitutedFont).text() == face);
        const std::vector<std::wstring> fonts = page.control(control::DeviceFont).items();
        REQUIRE(fonts.size() > 3);
        CHECK(fonts.front() == L"Download as soft font");
        CHECK(std::ranges::count(fonts, L"Arial Bold") == 1);  // a resident font, named once
        CHECK(fonts.back() == L"Codabar");
        CHECK(std::ranges::count(fonts, L"No such font") == 0);
        page.control(control::DeviceFont).Select(L"Codabar");
        CHECK(list.items().front() == face + L"\tCodabar");
        REQUIRE(page.Confirm());
    }
    // The choice is the root object's font object's, which the page only shows.
    const auto entries = test.context().userData().fonts()->entries();
    const auto chosen = std::ranges::find(entries, face, &PCFont::Substitution::trueType);
    REQUIRE(chosen != entries.end());
    CHECK(chosen->deviceFont == L"Codabar");
    const auto stored = test.context().core().GetFontSubstitutionTable(FontTableKind::Stored).Find(face);
    REQUIRE(stored);
    CHECK(stored->substitute == L"Codabar");
    CHECK(stored->fontId == DeviceFontId{0x6D});  // the device's id, not the font set's

    // Without its font set the substitution falls back to a download.
    installed[0] = 0;
    TestDialog page(test.context(), DialogId::FontSubstitutions);
    CHECK(page.control(control::Substitutions).items().front() == face + L"\tDownload as soft font");
    CHECK(std::ranges::count(page.control(control::DeviceFont).items(), L"Codabar") == 0);
    REQUIRE(page.Cancel());
}

TEST_CASE("A stored substitution is kept under the id that the device gives its font now") {
    TestSettings test(DeviceModel::Colour);
    const std::wstring face = StoreFirstLineAsArialBold(test, DeviceFontId{0x7777});
    {
        TestDialog page(test.context(), DialogId::FontSubstitutions);
        REQUIRE(page.control(control::Substitutions).items().front() == face + L"\tArial Bold");
        REQUIRE(page.Confirm());
    }
    const auto entry = test.context().core().GetFontSubstitutionTable(FontTableKind::Stored).Find(face);
    REQUIRE(entry);
    CHECK(entry->substitute == L"Arial Bold");
    CHECK(entry->fontId == DeviceFontId{0x26});
}

TEST_CASE("A line keeps each device font chosen for it, and the defaults come back from the first line on") {
    TestSettings test(DeviceModel::Colour);
    const std::wstring face = StoreFirstLineAsArialBold(test, DeviceFontId{0x26});
    const auto byDefault = test.context().core().GetFontSubstitutionTable(FontTableKind::DeviceDefault).Find(face);
    const std::wstring defaultLine =
        face + L"\t" + (byDefault ? std::wstring(byDefault->substitute) : std::wstring(L"Download as soft font"));
    REQUIRE(defaultLine != face + L"\tArial Bold");

    TestDialog page(test.context(), DialogId::FontSubstitutions);
    const Window list = page.control(control::Substitutions);
    REQUIRE(list.items().front() == face + L"\tArial Bold");
    REQUIRE(list.items().size() > 1);
    // A line takes each new choice for its own font, at either end of the list.
    const std::vector<std::wstring> fonts = page.control(control::DeviceFont).items();
    REQUIRE(fonts.size() > 2);
    for (const size_t row : {size_t{0}, list.items().size() - 1}) {
        CAPTURE(row);
        list.Select(static_cast<int>(row));
        const std::wstring rowFace = list.items()[row].substr(0, list.items()[row].find(L'\t'));
        for (const std::wstring& font : {fonts[1], fonts[2]}) {
            page.control(control::DeviceFont).Select(font);
            CHECK(list.items()[row] == rowFace + L"\t" + font);
        }
    }
    page.control(control::RestoreDefaults).Click();
    CHECK(list.items().front() == defaultLine);
    CHECK(list.selection() == 0);
    CHECK(page.control(control::SubstitutedFont).text() == face);
    REQUIRE(page.Cancel());
}

TEST_CASE("A user who may not change the printer finds every control of both font pages disabled") {
    const TestPrinter printer(DeviceModel::Colour);
    const auto unprivileged = MakeTestContext(printer, kDeviceSheetRequestWithoutRight);
    for (const DialogId id : {DialogId::OptionFonts, DialogId::FontSubstitutions}) {
        CAPTURE(std::to_underlying(id));
        TestDialog page(*unprivileged, id);
        const std::vector<Window> controls = page.page().controls();
        REQUIRE_FALSE(controls.empty());
        for (const Window& control : controls) {
            CAPTURE(control.id());
            CHECK_FALSE(control.enabled());
        }
        REQUIRE(page.Cancel());
    }
}

DWORD WINAPI RefuseSubstitutions(HANDLE printer, wchar_t* name, DWORD type, BYTE* data, DWORD size) {
    if (std::wstring_view(name).starts_with(L"FontSubst")) return ERROR_DISK_FULL;
    return SetPrinterDataExW(printer, L"PrinterDriverData", name, type, data, size);
}

TEST_CASE("Substitutions that cannot be stored keep the sheet open, and the user is told") {
    TestSettings test(DeviceModel::Colour);
    TestDialog page(test.context(), DialogId::FontSubstitutions);
    const std::wstring line = page.control(control::Substitutions).items().front();
    const std::wstring face = line.substr(0, line.find(L'\t'));
    page.control(control::DeviceFont).Select(L"Arial Bold");
    {
        const ImportRedirect fullDisk(ModuleHandle(), "SetPrinterDataW", RefuseSubstitutions);
        CHECK_FALSE(page.Confirm());
        CHECK(page.Dismiss() == MessageId::DeviceOptionsNotSaved);
    }
    CHECK(page.control(control::Substitutions).items().front() == face + L"\tArial Bold");
    REQUIRE(page.Confirm());
    const auto stored = test.context().core().GetFontSubstitutionTable(FontTableKind::Stored).Find(face);
    REQUIRE(stored);
    CHECK(stored->substitute == L"Arial Bold");
}

TEST_CASE("The printer's first option font set starts the substitutions again from the defaults") {
    TestSettings test(DeviceModel::Colour);
    DriverDataRecord& data = *test.context().core().editableDriverData();
    data.deviceOptions.fontCards.entries = {{L"Bar codes", 12, {{L"Codabar", 0, 0, 0}}}, {L"OCR", 13, {}}};
    uint16_t(&printers)[3] = test.context().services().deviceOptions().header().optionFonts;
    std::ranges::fill(printers, uint16_t{0});

    TestDialog page(test.context(), DialogId::FontSubstitutions);
    const Window list = page.control(control::Substitutions);
    REQUIRE_FALSE(list.items().empty());
    const std::wstring initial = list.items().front();
    const auto chooseOther = [&] {
        const std::vector<std::wstring> fonts = page.control(control::DeviceFont).items();
        const auto other = std::ranges::find_if(
            fonts, [&](const std::wstring& font) { return font != fonts.front() && !initial.ends_with(L"\t" + font); });
        REQUIRE(other != fonts.end());
        page.control(control::DeviceFont).Select(*other);
        REQUIRE(list.items().front() != initial);
    };
    const auto activate = [&] {
        PSHNOTIFY notification{.hdr = {.code = static_cast<UINT>(PSN_SETACTIVE)}};
        page.page().Send(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&notification));
    };

    chooseOther();
    activate();  // still without a set: the choice stays
    CHECK(list.items().front() != initial);

    printers[0] = 12;
    activate();
    CHECK(list.items().front() == initial);

    chooseOther();
    printers[0] = 13;  // another set in its place keeps the choice
    activate();
    CHECK(list.items().front() != initial);
    REQUIRE(page.Cancel());
}

TEST_CASE("The option font sets are stored with the substitutions where the data file says") {
    for (const bool withEditedOptions : {false, true}) {
        CAPTURE(withEditedOptions);
        TestSettings test(DeviceModel::Colour);
        DriverDataRecord& data = *test.context().core().editableDriverData();
        data.deviceOptions.fontCards = {.supported = DataFlag{withEditedOptions ? 1U : 0U},
                                        .entries = {{L"Barcodes", 11, Fonts(40)}, {L"OCR", 12, Fonts(25)}}};
        PCFont& fonts = *test.context().userData().fonts();
        const DeviceOptionHeader& printers = test.context().services().deviceOptions().header();
        const DeviceOptionHeader before = printers;

        // The font sheet edits a copy of the device options, as every sheet of its own does.
        ScopedSettingsCopy copy(test.context());
        const DeviceOptionHeader& edited = test.context().deviceOptions().header();
        fonts.BuildSubstitutionTable(PCFont::Start::Defaults);
        REQUIRE_FALSE(fonts.entries().empty());
        constexpr uint16_t kInstalled[] = {12, 11, 0};
        CHECK(fonts.StoreSubstitutionTable(kInstalled));

        const DeviceOptionHeader& target = withEditedOptions ? edited : printers;
        const DeviceOptionHeader& other = withEditedOptions ? printers : edited;
        CHECK(std::ranges::equal(target.optionFonts, kInstalled));
        CHECK(target.optionFontMemory == 65);
        CHECK(std::ranges::equal(other.optionFonts, before.optionFonts));
        CHECK(other.optionFontMemory == before.optionFontMemory);
        CHECK(HasStoredFontSubstitutions(test.context().core().printer()));
    }
}

}  // namespace
}  // namespace velmo
