#include <doctest/doctest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "base/Handles.h"
#include "base/Text.h"
#include "context/window/Scaling.h"
#include "ids/PageSetup.h"
#include "ids/SettingPages.h"
#include "ids/Watermarks.h"
#include "settings/watermarks/PCWaterMark.h"
#include "support/TestContext.h"
#include "support/TestDialog.h"
#include "support/TestPrinter.h"
#include "support/TestSettings.h"
#include "support/WindowPixels.h"

namespace velmo {
namespace {

bool Lists(const std::vector<std::wstring>& names, std::wstring_view name) {
    return std::ranges::count(names, name) == 1;
}

/// Adds the user's own watermarks of these names to the store, each a copy of the first listed one.
void AddUsersOwn(PCWaterMark& store, std::initializer_list<const wchar_t*> names) {
    std::vector<WatermarkPreset> list(store.entries().begin(), store.entries().end());
    for (const wchar_t* name : names) {
        WatermarkPreset entry = list.front();
        entry.id = PCWaterMark::FindFreeId(list).value();
        entry.kind = WatermarkKind::UserDefined;
        SetFieldText(entry.name, name);
        list.push_back(entry);
    }
    REQUIRE(store.Replace(list));
}

TEST_CASE("A new watermark is kept for the user and becomes that of the settings") {
    TestSettings test(DeviceModel::Colour);
    {
        TestDialog dialog(test.context(), DialogId::Watermark);
        dialog.control(control::AddWatermark).Click();
        CHECK(dialog.focused() == control::WatermarkName);
        dialog.control(control::WatermarkName).Type(L" Approved ");
        dialog.control(control::WatermarkText).Type(L"APPROVED");
        dialog.control(control::WatermarkFreeAngle).Click();
        dialog.control(control::WatermarkAngle).Type(L"30");
        dialog.control(control::WatermarkColor).Select(L"Navy");
        REQUIRE(dialog.Confirm());
        CHECK(dialog.result().result == IDOK);
    }
    const StampSettings& stamp = test.settings().stamp;
    CHECK(FieldText(stamp.name) == L"Approved");
    CHECK(FieldText(stamp.text) == L"APPROVED");
    CHECK(stamp.color == RGB(0, 0, 128));
    CHECK(stamp.angle == kFreeStampAngleBase - 300);

    // Read back from the user's store, as another sheet would.
    PCWaterMark& store = *test.context().userData().watermarks();
    store.Reload();
    const auto entries = store.entries();
    const auto approved = std::ranges::find(entries, std::wstring_view(L"Approved"),
                                            [](const WatermarkPreset& entry) { return FieldText(entry.name); });
    REQUIRE(approved != entries.end());
    CHECK(approved->id >= PCWaterMark::kFirstUserId);
    CHECK(approved->angle == 30);

    TestDialog dialog(test.context(), DialogId::Watermark);
    CHECK(Lists(dialog.control(control::WatermarkList).items(), L"Approved"));
    CHECK(dialog.control(control::WatermarkName).text() == L"Approved");
    CHECK_FALSE(dialog.control(control::DeleteWatermark).enabled());  // the settings' own stays
}

TEST_CASE("Every field of a watermark shows as it is kept, and a change to one keeps the others") {
    TestSettings test(DeviceModel::Colour);
    PCWaterMark& store = *test.context().userData().watermarks();
    AddUsersOwn(store, {L"Plain", L"Square", L"Kept"});
    WatermarkPreset plain = store.entries().end()[-3];
    plain.direction = WatermarkDirection::DiagonalUp;
    plain.frame = {};
    plain.superimposed = 1;
    plain.firstPageOnly = 0;
    plain.font.lfWeight = FW_NORMAL;
    plain.font.lfItalic = 0;
    WatermarkPreset square = plain;
    square.id = store.entries().end()[-2].id;
    SetFieldText(square.name, L"Square");
    square.direction = WatermarkDirection::FreeAngle;
    square.frame = Flags{WatermarkFrame::Framed};
    WatermarkPreset kept = store.entries().back();
    SetFieldText(kept.text, L"KEPT");
    SetFieldText(kept.font.lfFaceName, L"Liberation Serif");
    kept.font.lfHeight = 40;
    kept.font.lfWeight = FW_BOLD;
    kept.font.lfItalic = 1;
    kept.color = RGB(128, 0, 0);
    kept.direction = WatermarkDirection::DiagonalDown;
    kept.x = 10;
    kept.y = -20;
    kept.frame = Flags{WatermarkFrame::Framed, WatermarkFrame::Round};
    kept.superimposed = 0;
    kept.firstPageOnly = 1;
    std::vector<WatermarkPreset> list(store.entries().begin(), store.entries().end() - 3);
    list.insert(list.end(), {plain, square, kept});
    REQUIRE(store.Replace(list));
    {
        TestDialog dialog(test.context(), DialogId::Watermark);
        // The ticks and choices of each, another's shown before it.
        struct Shown {
            ControlId control;
            bool plain;
            bool square;
            bool kept;
        };
        constexpr Shown kShown[] = {
            {control::WatermarkBold, false, false, true},         {control::WatermarkItalic, false, false, true},
            {control::WatermarkDiagonalUp, true, false, false},   {control::WatermarkDiagonalDown, false, false, true},
            {control::WatermarkFreeAngle, false, true, false},    {control::WatermarkNoFrame, true, false, false},
            {control::WatermarkSquareFrame, false, true, false},  {control::WatermarkRoundFrame, false, false, true},
            {control::WatermarkOnTop, true, true, false},         {control::WatermarkBehind, false, false, true},
            {control::WatermarkFirstPageOnly, false, false, true}};
        for (const wchar_t* name : {L"Kept", L"Plain", L"Square", L"Kept"}) {
            const std::wstring_view shown = name;
            CAPTURE(WideToAnsi(shown));
            dialog.control(control::WatermarkList).Select(name);
            for (const Shown& row : kShown) {
                CAPTURE(std::to_underlying(row.control));
                CHECK(dialog.control(row.control).checked() == (shown == L"Kept"    ? row.kept
                                                                : shown == L"Plain" ? row.plain
                                                                                    : row.square));
            }
        }
        CHECK(dialog.control(control::WatermarkFont).text() == L"Liberation Serif");
        CHECK(dialog.control(control::WatermarkSize).text() == L"40");
        CHECK(dialog.control(control::WatermarkColor).text() == L"Maroon");
        CHECK(dialog.control(control::WatermarkX).text() == L"10");
        CHECK(dialog.control(control::WatermarkY).text() == L"-20");
        dialog.control(control::WatermarkText).Type(L"STILL KEPT");
        REQUIRE(dialog.Confirm());
    }
    store.Reload();
    const WatermarkPreset* stored = store.FindById(kept.id);
    REQUIRE(stored != nullptr);
    CHECK(FieldText(stored->text) == L"STILL KEPT");
    CHECK(FieldText(stored->font.lfFaceName) == L"Liberation Serif");
    CHECK(stored->font.lfHeight == 40);
    CHECK(stored->font.lfWeight == FW_BOLD);
    CHECK(stored->font.lfItalic == 1);
    CHECK(stored->color == RGB(128, 0, 0));
    CHECK(stored->direction == WatermarkDirection::DiagonalDown);
    CHECK(stored->x == 10);
    CHECK(stored->y == -20);
    CHECK(stored->frame == Flags{WatermarkFrame::Framed, WatermarkFrame::Round});
    CHECK(stored->superimposed == 0);
    CHECK(stored->firstPageOnly == 1);
    CHECK(FieldText(test.settings().stamp.text) == L"STILL KEPT");
}

TEST_CASE(
    "The editor opens on the settings' watermark, else on the first; the defaults button gives back the default look") {
    TestSettings test(DeviceModel::Colour);
    PCWaterMark& store = *test.context().userData().watermarks();
    StampSettings& stamp = test.settings().stamp;
    SetFieldText(stamp.name, L"");
    SetFieldText(stamp.text, L"");
    store.Reload();
    const std::wstring first(FieldText(store.entries().front().name));
    {
        TestDialog dialog(test.context(), DialogId::Watermark);
        const Window list = dialog.control(control::WatermarkList);
        CHECK(list.selection() == 0);
        CHECK(dialog.control(control::WatermarkName).text() == first);
        list.Select(1);
        list.Select(0);
        CHECK(dialog.control(control::WatermarkName).text() == first);
        REQUIRE(dialog.Cancel());
    }

    AddUsersOwn(store, {L"Mine"});
    store.Apply(store.entries().back(), stamp);
    store.Reload();
    const StampSettings& defaults = test.context().defaultSettings().stamp;
    REQUIRE(FieldText(defaults.text) != L"MINE");
    TestDialog dialog(test.context(), DialogId::Watermark);
    REQUIRE(dialog.control(control::WatermarkName).text() == L"Mine");
    dialog.control(control::WatermarkText).Type(L"MINE");
    dialog.control(control::WatermarkSize).Type(L"9");
    dialog.control(control::RestoreDefaults).Click();
    CHECK(dialog.control(control::WatermarkName).text() == L"Mine");
    CHECK(dialog.control(control::WatermarkText).text() == FieldText(defaults.text));
    REQUIRE(dialog.Confirm());
    CHECK(FieldText(stamp.name) == L"Mine");
    CHECK(FieldText(stamp.text) == FieldText(defaults.text));
    CHECK(stamp.font.height == defaults.font.height);
}

TEST_CASE("A watermark's name must be given, not reserved and not taken; Cancel keeps the list") {
    TestSettings test(DeviceModel::Mono);
    const size_t before = test.context().userData().watermarks()->entries().size();
    TestDialog dialog(test.context(), DialogId::Watermark);
    dialog.control(control::AddWatermark).Click();
    struct Case {
        const wchar_t* name;
        MessageId message;
    };
    for (const Case row : {Case{L"  ", MessageId::NameMissing}, Case{L"(Unnamed)", MessageId::NameReserved},
                           Case{L"copy", MessageId::WatermarkNameTaken}}) {
        CAPTURE(std::wstring(row.name));
        dialog.control(control::WatermarkName).Type(row.name);
        CHECK_FALSE(dialog.Confirm());
        CHECK(dialog.Dismiss() == row.message);
        CHECK(dialog.focused() == control::WatermarkName);
    }
    REQUIRE(dialog.Cancel());
    CHECK(test.context().userData().watermarks()->entries().size() == before);
}

TEST_CASE("Built-in watermarks are shown as they are, and only the user's own can be deleted") {
    TestSettings test(DeviceModel::Colour);
    TestDialog dialog(test.context(), DialogId::Watermark);
    const Window list = dialog.control(control::WatermarkList);
    list.Select(L"COPY");
    CHECK_FALSE(dialog.control(control::WatermarkName).enabled());
    CHECK_FALSE(dialog.control(control::WatermarkText).enabled());
    CHECK_FALSE(dialog.control(control::DeleteWatermark).enabled());
    CHECK(dialog.control(control::AddWatermark).enabled());

    dialog.control(control::AddWatermark).Click();
    CHECK(dialog.control(control::WatermarkText).text() == L"COPY");  // a copy of the chosen one
    CHECK(dialog.control(control::DeleteWatermark).enabled());
    CHECK(Lists(list.items(), L"New watermark"));
    dialog.control(control::DeleteWatermark).Click();
    CHECK(dialog.Dismiss(IDNO) == MessageId::ConfirmDeleteWatermark);
    CHECK(Lists(list.items(), L"New watermark"));
    dialog.control(control::DeleteWatermark).Click();
    CHECK(dialog.Dismiss(IDYES) == MessageId::ConfirmDeleteWatermark);
    CHECK_FALSE(Lists(list.items(), L"New watermark"));
    REQUIRE(dialog.Confirm());
}

TEST_CASE("The watermark that the editor opened on cannot be deleted while it keeps its name") {
    TestSettings test(DeviceModel::Colour);
    PCWaterMark& store = *test.context().userData().watermarks();
    AddUsersOwn(store, {L"Draft", L"Final"});
    store.Apply(*store.FindById(store.entries().back().id - 1), test.settings().stamp);

    TestDialog dialog(test.context(), DialogId::Watermark);
    const Window list = dialog.control(control::WatermarkList);
    const Window name = dialog.control(control::WatermarkName);
    const Window remove = dialog.control(control::DeleteWatermark);
    REQUIRE(name.text() == L"Draft");
    CHECK_FALSE(remove.enabled());
    list.Select(L"Final");
    CHECK(remove.enabled());
    list.Select(L"Draft");  // chosen again after another
    CHECK_FALSE(remove.enabled());

    // It is known by its name: renamed, it may go; another that takes the name stays.
    name.Type(L"Old draft");
    CHECK(remove.enabled());
    list.Select(L"Final");
    name.Type(L"Draft");
    CHECK_FALSE(remove.enabled());
    REQUIRE(dialog.Cancel());
}

TEST_CASE(
    "Setting up a customization's watermarks edits every watermark but the nameless one; other set-ups add none") {
    const TestPrinter printer(DeviceModel::Colour);
    for (const uint32_t mode : {3u, 1u}) {
        CAPTURE(mode);
        const bool editing = mode == 3;
        const auto block = MakePseudoPrinterBlock(printer);
        block->mode = mode;
        const auto context = MakeTestContext(Printer(block.get()));
        PCWaterMark& store = *context->userData().watermarks();
        // Settings whose watermark is not listed bring the nameless entry, which comes first.
        StampSettings& stamp = context->settings().stamp;
        SetFieldText(stamp.name, L"From elsewhere");
        SetFieldText(stamp.text, L"ELSEWHERE");
        stamp.builtInId = kUserStampId;
        store.Reload();
        {
            TestDialog dialog(*context, DialogId::Watermark);
            const Window list = dialog.control(control::WatermarkList);
            REQUIRE(list.selection() == 0);
            CHECK(list.enabled());
            CHECK_FALSE(dialog.control(control::WatermarkName).enabled());
            CHECK_FALSE(dialog.control(control::DeleteWatermark).enabled());
            CHECK(dialog.control(control::AddWatermark).enabled() == editing);
            REQUIRE(dialog.Cancel());
        }

        // A built-in one is the customization's to edit, and may go while another is left, chosen on opening or not.
        const auto copy = std::ranges::find(store.entries(), std::wstring_view(L"COPY"),
                                            [](const WatermarkPreset& entry) { return FieldText(entry.name); });
        REQUIRE(copy != store.entries().end());
        store.Apply(*copy, stamp);
        store.Reload();
        TestDialog dialog(*context, DialogId::Watermark);
        REQUIRE(dialog.control(control::WatermarkName).text() == L"COPY");
        CHECK(dialog.control(control::WatermarkName).enabled() == editing);
        CHECK(dialog.control(control::DeleteWatermark).enabled() == editing);
        if (editing) {
            // The customization keeps its last watermark.
            const Window list = dialog.control(control::WatermarkList);
            const Window remove = dialog.control(control::DeleteWatermark);
            while (remove.enabled() && list.items().size() > 0) {
                remove.Click();
                REQUIRE(dialog.Dismiss(IDYES) == MessageId::ConfirmDeleteWatermark);
            }
            CHECK(list.items().size() == 1);
        }
        REQUIRE(dialog.Cancel());
    }
}

TEST_CASE("A built-in watermark's colour is greyed with its other fields, swatch and all, and a user's own is not") {
    TestSettings test(DeviceModel::Colour);
    TestDialog dialog(test.context(), DialogId::Watermark);
    const Window colour = dialog.control(control::WatermarkColor);
    // In the swatch, which is framed, or in the name right of it, left of the arrow.
    const auto paints = [&](bool inName, int sysColour) {
        RECT client{};
        GetClientRect(colour.handle(), &client);
        const RECT area = inName ? RECT{client.left + 24, client.top + 3, client.right - 24, client.bottom - 3}
                                 : RECT{client.left, client.top, client.left + 20, client.bottom};
        return PaintsColourIn(colour.handle(), area, GetSysColor(sysColour));
    };
    dialog.control(control::WatermarkList).Select(L"COPY");
    REQUIRE_FALSE(dialog.control(control::WatermarkText).enabled());
    CHECK_FALSE(colour.enabled());
    CHECK(paints(true, COLOR_GRAYTEXT));
    CHECK(paints(false, COLOR_GRAYTEXT));
    CHECK_FALSE(paints(true, COLOR_WINDOWTEXT));
    CHECK_FALSE(paints(false, COLOR_WINDOWTEXT));

    dialog.control(control::AddWatermark).Click();
    REQUIRE(dialog.control(control::WatermarkText).enabled());
    CHECK(colour.enabled());
    CHECK(paints(true, COLOR_WINDOWTEXT));
    CHECK(paints(false, COLOR_WINDOWTEXT));
    REQUIRE(dialog.Cancel());
}

TEST_CASE("A watermark's colours stand in whole rows, closed too, each named beside a framed swatch") {
    TestSettings test(DeviceModel::Colour);
    TestDialog dialog(test.context(), DialogId::Watermark);
    const Window colour = dialog.control(control::WatermarkColor);
    const LRESULT rowHeight = colour.Send(CB_GETITEMHEIGHT, 0);
    CHECK(rowHeight == ScaleByScreenDpiY(test.context(), 20));
    // The closed field holds a whole row, with the edges that the system adds to it.
    CHECK(colour.Send(CB_GETITEMHEIGHT, static_cast<WPARAM>(-1)) >= rowHeight);

    // The swatch starts a pixel in from the row's left edge; the drawing leaves the DC as it found it.
    int modeAfter = 0;
    const std::vector<COLORREF> row = PixelsPaintedBy({0, 0, 120, 20}, [&](HDC target) {
        DRAWITEMSTRUCT item{.CtlType = ODT_COMBOBOX,
                            .CtlID = std::to_underlying(control::WatermarkColor),
                            .itemID = 0,
                            .itemAction = ODA_DRAWENTIRE,
                            .hwndItem = colour.handle(),
                            .hDC = target,
                            .rcItem = {0, 0, 120, 20}};
        dialog.page().Send(WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
        modeAfter = GetBkMode(target);
    });
    CHECK(row[10 * 120 + 0] == GetSysColor(COLOR_WINDOW));
    CHECK(row[10 * 120 + 1] == GetSysColor(COLOR_WINDOWTEXT));
    CHECK(modeAfter == OPAQUE);
    REQUIRE(dialog.Cancel());
}

TEST_CASE("A watermark's sample shows it framed as it is framed, square or round") {
    TestSettings test(DeviceModel::Colour);
    TestDialog dialog(test.context(), DialogId::Watermark);
    dialog.control(control::AddWatermark).Click();
    REQUIRE(dialog.control(control::WatermarkSquareFrame).enabled());
    RECT box{};
    GetClientRect(dialog.control(control::WatermarkPreview).handle(), &box);
    const auto sample = [&](ControlId frame) {
        dialog.control(frame).Click();
        return PixelsPaintedBy(box, [&](HDC target) {
            DRAWITEMSTRUCT item{.CtlType = ODT_STATIC,
                                .CtlID = std::to_underlying(control::WatermarkPreview),
                                .itemAction = ODA_DRAWENTIRE,
                                .hwndItem = dialog.control(control::WatermarkPreview).handle(),
                                .hDC = target,
                                .rcItem = box};
            dialog.page().Send(WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
        });
    };
    const std::vector<COLORREF> unframed = sample(control::WatermarkNoFrame);
    const std::vector<COLORREF> square = sample(control::WatermarkSquareFrame);
    const std::vector<COLORREF> round = sample(control::WatermarkRoundFrame);
    CHECK(square != unframed);
    CHECK(round != unframed);
    CHECK(square != round);
    REQUIRE(dialog.Cancel());
}

TEST_CASE("A watermark's typeface is one of the system's TrueType faces, but for Symbol") {
    std::vector<std::wstring> trueType;
    {
        const WindowDc screen;
        EnumFontFamiliesW(
            screen.get(), nullptr,
            [](const LOGFONTW* font, const TEXTMETRICW*, DWORD type, LPARAM faces) {
                if ((type & TRUETYPE_FONTTYPE) != 0 && std::wstring_view(font->lfFaceName) != L"Symbol") {
                    reinterpret_cast<std::vector<std::wstring>*>(faces)->emplace_back(font->lfFaceName);
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&trueType));
    }
    REQUIRE_FALSE(trueType.empty());
    TestSettings test(DeviceModel::Colour);
    TestDialog dialog(test.context(), DialogId::Watermark);
    std::vector<std::wstring> offered = dialog.control(control::WatermarkFont).items();
    std::ranges::sort(offered);
    std::ranges::sort(trueType);
    CHECK(offered == trueType);
}

TEST_CASE("A watermark's angle is typed only for a free angle, and only where the watermark may be edited") {
    TestSettings test(DeviceModel::Colour);
    TestDialog dialog(test.context(), DialogId::Watermark);
    const auto angleTyped = [&] {
        const bool field = dialog.control(control::WatermarkAngle).enabled();
        CHECK(dialog.control(control::WatermarkAngleSpin).enabled() == field);
        return field;
    };
    dialog.control(control::WatermarkList).Select(L"COPY");
    REQUIRE_FALSE(dialog.control(control::WatermarkName).enabled());
    CHECK_FALSE(angleTyped());

    dialog.control(control::AddWatermark).Click();
    dialog.control(control::WatermarkDiagonalUp).Click();
    CHECK_FALSE(angleTyped());
    dialog.control(control::WatermarkFreeAngle).Click();
    CHECK(angleTyped());
    REQUIRE(dialog.Cancel());
}

TEST_CASE("Page Setup opens the editor and offers the watermark that it added") {
    TestSettings test(DeviceModel::Colour);
    TestDialog page(test.context(), DialogId::PageSetup);
    page.control(control::Stamp).Click();
    page.control(control::EditStamp).Click();
    const Window editor = page.driver().top();
    editor.control(control::AddWatermark).Click();
    editor.control(control::WatermarkName).Type(L"Approved");
    editor.control(IDOK).Click();
    CHECK(Lists(page.control(control::StampSelect).items(), L"Approved"));
    CHECK(page.control(control::StampSelect).text() == L"Approved");
    REQUIRE(page.Confirm());
    CHECK(FieldText(test.settings().stamp.name) == L"Approved");
}

}  // namespace
}  // namespace velmo
