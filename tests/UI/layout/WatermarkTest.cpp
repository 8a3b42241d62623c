#include <doctest/doctest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "base/Handles.h"
#include "base/Text.h"
#include "ids/PageSetup.h"
#include "ids/SettingPages.h"
#include "ids/Watermarks.h"
#include "settings/watermarks/PCWaterMark.h"
#include "support/TestDialog.h"
#include "support/TestSettings.h"
#include "support/WindowPixels.h"

namespace velmo {
namespace {

bool Lists(const std::vector<std::wstring>& names, std::wstring_view name) {
    return std::ranges::count(names, name) == 1;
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
