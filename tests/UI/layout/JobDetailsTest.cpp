#include <doctest/doctest.h>

#include <string>

#include "base/Text.h"
#include "context/PDLUserData.h"
#include "ids/JobDetails.h"
#include "ids/SettingPages.h"
#include "support/KeyboardDriving.h"
#include "support/TestDialog.h"
#include "support/TestSettings.h"
#include "support/WindowPixels.h"

namespace velmo {
namespace {

SYSTEMTIME PickerTime(TestDialog& dialog) {
    SYSTEMTIME time{};
    REQUIRE(dialog.control(control::TimedPrintTime).Send(DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&time)) ==
            GDT_VALID);
    return time;
}

TEST_CASE("The print time is typed in local time, kept in UTC, and shown again as it was typed") {
    TestSettings test(DeviceModel::Colour);
    PdlJobSettings& job = test.settings().pdl.job;
    job.printHour = job.printMinute = kPrintTimeUnset;
    {
        TestDialog dialog(test.context(), DialogId::TimedPrint);
        SYSTEMTIME now{};
        GetLocalTime(&now);
        const SYSTEMTIME shown = PickerTime(dialog);
        CHECK(shown.wHour * 60 + shown.wMinute - (now.wHour * 60 + now.wMinute) <= 1);  // nothing stored: now

        SYSTEMTIME typed = shown;
        typed.wHour = 8;
        typed.wMinute = 30;
        const Window picker = dialog.control(control::TimedPrintTime);
        dialog.driver().Perform([&] { picker.Send(DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&typed)); });
        // Under Wine a click on OK does not get past a date picker that has the focus; Enter does.
        dialog.driver().Perform([&] { SendMessageW(dialog.frame().handle(), WM_COMMAND, IDOK, 0); });
        REQUIRE(dialog.driver().finished());
        dialog.driver().Finish();
    }
    TIME_ZONE_INFORMATION zone{};
    const DWORD kind = GetTimeZoneInformation(&zone);
    const LONG bias = zone.Bias + (kind == TIME_ZONE_ID_DAYLIGHT ? zone.DaylightBias : 0);  // minutes west of UTC
    CHECK((job.printHour * 60 + job.printMinute) == ((8 * 60 + 30 + bias) % 1440 + 1440) % 1440);

    TestDialog dialog(test.context(), DialogId::TimedPrint);
    CHECK(PickerTime(dialog).wHour == 8);
    CHECK(PickerTime(dialog).wMinute == 30);
    REQUIRE(dialog.Cancel());
}

TEST_CASE("The print time shows the user's short time format, and Now takes the time of day") {
    TestSettings test(DeviceModel::Colour);
    PdlJobSettings& job = test.settings().pdl.job;
    SYSTEMTIME utc{};
    GetSystemTime(&utc);
    job.printHour = static_cast<uint16_t>((utc.wHour + 12) % 24);  // half a day from now
    job.printMinute = 45;
    TestDialog dialog(test.context(), DialogId::TimedPrint);
    const Window picker = dialog.control(control::TimedPrintTime);
    SYSTEMTIME shown = PickerTime(dialog);
    wchar_t expected[80]{};
    REQUIRE(GetTimeFormatW(LOCALE_USER_DEFAULT, TIME_NOSECONDS, &shown, nullptr, expected, std::size(expected)) > 0);
    CHECK(WideToAnsi(picker.text()) == WideToAnsi(expected));

    SYSTEMTIME now{};
    GetLocalTime(&now);
    dialog.control(control::TimedPrintNow).Click();
    shown = PickerTime(dialog);
    const int apart = ((shown.wHour * 60 + shown.wMinute - (now.wHour * 60 + now.wMinute)) % 1440 + 1440) % 1440;
    CHECK((apart <= 1 || apart == 1439));  // a minute may pass, midnight too
    REQUIRE(dialog.Cancel());
}

TEST_CASE("Carbon copies are kept by their place in the list, and only on OK") {
    TestSettings test(DeviceModel::Colour);
    auto& chosen = test.settings().pdl.paper.carbonCopySources;
    std::ranges::fill(chosen, PaperSource::None);
    const auto check = [](TestDialog& dialog, int row) {
        ListView_SetCheckState(dialog.control(control::CarbonCopySources).handle(), row, TRUE);
    };
    {
        TestDialog dialog(test.context(), DialogId::CarbonCopy);
        const auto rows = dialog.control(control::CarbonCopySources).items();
        REQUIRE(rows.size() >= 4);
        CHECK(std::ranges::count(rows, L"Auto") == 0);
        check(dialog, 1);
        REQUIRE(dialog.Cancel());
    }
    CHECK(std::ranges::count(chosen, PaperSource::None) == kSourceListLength);
    {
        TestDialog dialog(test.context(), DialogId::CarbonCopy);
        check(dialog, 1);
        check(dialog, 3);
        REQUIRE(dialog.Confirm());
    }
    CHECK(chosen[0] == PaperSource::None);
    CHECK(chosen[1] != PaperSource::None);
    CHECK(chosen[2] == PaperSource::None);
    CHECK(chosen[3] != PaperSource::None);
    CHECK(chosen[4] == PaperSource::None);

    // Defaults clears the dialog's copy at once; Cancel then leaves the record as it was.
    {
        TestDialog dialog(test.context(), DialogId::CarbonCopy);
        dialog.control(control::RestoreDefaults).Click();
        CHECK(std::ranges::count(test.context().settings().pdl.paper.carbonCopySources, PaperSource::None) ==
              kSourceListLength);
        REQUIRE(dialog.Cancel());
    }
    CHECK(chosen[1] != PaperSource::None);
    CHECK(chosen[3] != PaperSource::None);
    {
        TestDialog dialog(test.context(), DialogId::CarbonCopy);
        check(dialog, 0);
        dialog.control(control::RestoreDefaults).Click();
        REQUIRE(dialog.Confirm());
        CHECK(std::ranges::count(chosen, PaperSource::None) == kSourceListLength);
    }

    // The first row is a place like the others, and OK takes a tick away as it gives one.
    {
        TestDialog dialog(test.context(), DialogId::CarbonCopy);
        check(dialog, 0);
        check(dialog, 2);
        REQUIRE(dialog.Confirm());
    }
    CHECK(chosen[0] != PaperSource::None);
    CHECK(chosen[2] != PaperSource::None);
    {
        TestDialog dialog(test.context(), DialogId::CarbonCopy);
        ListView_SetCheckState(dialog.control(control::CarbonCopySources).handle(), 0, FALSE);
        REQUIRE(dialog.Confirm());
    }
    CHECK(chosen[0] == PaperSource::None);
    CHECK(chosen[2] != PaperSource::None);
    CHECK(std::ranges::count(chosen, PaperSource::None) == kSourceListLength - 1);
    std::ranges::fill(chosen, PaperSource::None);

    // The job-operation program's separate layouts leave the carbon copies as they are.
    test.settings().job.flags.Set(JobFlag::DyrkSeparateLayouts);
    test.context().userData().InitializeCommon();
    TestDialog dialog(test.context(), DialogId::CarbonCopy);
    for (const ControlId locked :
         {control::CarbonCopySources, control::CarbonCopyJobSourceLabel, control::CarbonCopyJobSource,
          control::CarbonCopySourcesLabel, control::RestoreDefaults}) {
        CAPTURE(locked);
        CHECK_FALSE(dialog.control(locked).enabled());
    }
}

TEST_CASE("Carbon copies open on their first source, and name the job's own, even one that carries no copy") {
    TestSettings test(DeviceModel::Colour);
    const auto sources = test.context().core().paperSources();
    for (const PaperSource job : {PaperSource::Drawer1, PaperSource::Auto}) {
        CAPTURE(std::to_underlying(job));
        const PaperSourceInfo* info = FindPaperSource(sources, job);
        REQUIRE(info != nullptr);
        test.settings().dm.dmDefaultSource = std::to_underlying(job);
        TestDialog dialog(test.context(), DialogId::CarbonCopy);
        CHECK(dialog.control(control::CarbonCopyJobSource).text() == FieldText(info->name));
        CHECK(dialog.focused() == control::CarbonCopySources);
        CHECK(dialog.control(control::CarbonCopySources).selection() == 0);
        // Neither the automatic choice nor the choice by paper type carries a copy.
        for (const PaperSource none : {PaperSource::Auto, PaperSource::ByPaperType}) {
            if (const PaperSourceInfo* listed = FindPaperSource(sources, none)) {
                CHECK(std::ranges::count(dialog.control(control::CarbonCopySources).items(), FieldText(listed->name)) ==
                      0);
            }
        }
        REQUIRE(dialog.Cancel());
    }
}

TEST_CASE("A carbon copy's source is ticked by the space bar or a click on its row, and a second click clears it") {
    TestSettings test(DeviceModel::Colour);
    auto& chosen = test.settings().pdl.paper.carbonCopySources;
    std::ranges::fill(chosen, PaperSource::None);
    TestDialog dialog(test.context(), DialogId::CarbonCopy);
    const Window list = dialog.control(control::CarbonCopySources);
    REQUIRE(dialog.focused() == control::CarbonCopySources);
    Press(dialog.driver(), VK_SPACE);
    const auto click = [&](int row) {
        RECT label{.left = LVIR_LABEL};
        ListView_GetItemRect(list.handle(), row, &label, LVIR_LABEL);
        const LPARAM at = MAKELPARAM((label.left + label.right) / 2, (label.top + label.bottom) / 2);
        dialog.driver().Perform([&] {
            list.Send(WM_LBUTTONDOWN, MK_LBUTTON, at);
            list.Send(WM_LBUTTONUP, 0, at);
        });
    };
    click(2);
    click(3);
    click(3);
    REQUIRE(dialog.Confirm());
    CHECK(chosen[0] != PaperSource::None);
    CHECK(chosen[1] == PaperSource::None);
    CHECK(chosen[2] != PaperSource::None);
    CHECK(chosen[3] == PaperSource::None);
}

TEST_CASE("Each carbon copy source is drawn with a box before its name, ticked when chosen and greyed when locked") {
    constexpr COLORREF kTick = RGB(0x2B, 0x6C, 0xB0);
    constexpr COLORREF kGreyTick = RGB(0xA0, 0xAE, 0xC0);
    TestSettings test(DeviceModel::Colour);
    auto& chosen = test.settings().pdl.paper.carbonCopySources;
    std::ranges::fill(chosen, PaperSource::None);
    for (const bool locked : {false, true}) {
        CAPTURE(locked);
        if (locked) {
            test.settings().job.flags.Set(JobFlag::DyrkSeparateLayouts);
            test.context().userData().InitializeCommon();
        }
        TestDialog dialog(test.context(), DialogId::CarbonCopy);
        const HWND list = dialog.control(control::CarbonCopySources).handle();
        CHECK((GetWindowLongW(list, GWL_STYLE) & LVS_OWNERDRAWFIXED) != 0);
        dialog.driver().Perform([&] { ListView_SetCheckState(list, 1, TRUE); });
        // The space before each row's name, where its box is.
        const auto box = [&](int row) {
            RECT bounds{.left = LVIR_BOUNDS};
            RECT label{.left = LVIR_LABEL};
            ListView_GetItemRect(list, row, &bounds, LVIR_BOUNDS);
            ListView_GetItemRect(list, row, &label, LVIR_LABEL);
            return RECT{bounds.left, bounds.top, label.left, bounds.bottom};
        };
        const auto name = [&](int row) {
            RECT label{.left = LVIR_LABEL};
            ListView_GetItemRect(list, row, &label, LVIR_LABEL);
            return label;
        };
        const ClientPicture shown(list);
        CHECK(shown.HasColourIn(box(1), locked ? kGreyTick : kTick));
        CHECK_FALSE(shown.HasColourIn(box(1), locked ? kTick : kGreyTick));
        CHECK_FALSE(shown.HasColourIn(box(0), kTick));
        // The box stands wholly before the name.
        CHECK_FALSE(shown.HasColourIn(name(1), locked ? kGreyTick : kTick));
        // The name of a row that is not selected, in the list's ink, or greyed.
        CHECK(shown.HasColourIn(name(1), GetSysColor(locked ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT)));
        CHECK(dialog.Cancel());
    }
}

TEST_CASE("The focused carbon copy source is framed only while the list has the focus") {
    TestSettings test(DeviceModel::Colour);
    TestDialog dialog(test.context(), DialogId::CarbonCopy);
    const HWND list = dialog.control(control::CarbonCopySources).handle();
    const RECT area{0, 0, 120, 16};
    const auto drawn = [&](UINT state) {
        return PixelsPaintedBy(area, [&](HDC target) {
            DRAWITEMSTRUCT row{.CtlType = ODT_LISTVIEW,
                               .CtlID = std::to_underlying(control::CarbonCopySources),
                               .itemID = 1,
                               .itemAction = ODA_DRAWENTIRE,
                               .itemState = state,
                               .hwndItem = list,
                               .hDC = target,
                               .rcItem = area};
            dialog.page().Send(WM_DRAWITEM, row.CtlID, reinterpret_cast<LPARAM>(&row));
        });
    };
    dialog.driver().Perform([&] { SetFocus(list); });
    CHECK(drawn(ODS_FOCUS) != drawn(0));
    dialog.driver().Perform([&] { SetFocus(dialog.control(control::Ok).handle()); });
    CHECK(drawn(ODS_FOCUS) == drawn(0));
    CHECK(dialog.Cancel());
}

TEST_CASE("The document name can be given only where the device takes one, and is cut at 255 bytes") {
    TestSettings test(DeviceModel::Colour);
    PdlFinishingSettings& finishing = test.settings().pdl.finishing;
    finishing.finisher.Clear(FinisherFlag::DocumentNameGiven);
    {
        TestDialog dialog(test.context(), DialogId::DocumentName);
        for (const ControlId locked : {control::DocumentNameNote, control::JobDocumentName, control::DocumentNameLabel,
                                       control::DocumentNameLimit, control::RestoreDefaults}) {
            CAPTURE(locked);
            CHECK_FALSE(dialog.control(locked).enabled());
        }
        REQUIRE(dialog.Cancel());
    }
    finishing.finisher.Set(FinisherFlag::DocumentNameGiven);
    TestDialog dialog(test.context(), DialogId::DocumentName);
    REQUIRE(dialog.control(control::JobDocumentName).enabled());
    dialog.control(control::JobDocumentName).Type(std::wstring(300, L'x'));
    REQUIRE(dialog.Confirm());
    CHECK(FieldText(finishing.documentName) == std::wstring(255, L'x'));
}

TEST_CASE("The document name's defaults button gives the settings the default name at once; Cancel keeps the name") {
    TestSettings test(DeviceModel::Colour);
    PdlFinishingSettings& finishing = test.settings().pdl.finishing;
    finishing.finisher.Set(FinisherFlag::DocumentNameGiven);
    SetFieldText(const_cast<WorkingSettingsRecord&>(test.context().defaultSettings()).pdl.finishing.documentName,
                 L"Default name");
    SetFieldText(finishing.documentName, L"Minutes");
    {
        TestDialog dialog(test.context(), DialogId::DocumentName);
        CHECK(dialog.control(control::JobDocumentName).text() == L"Minutes");
        dialog.control(control::JobDocumentName).Type(L"Agenda");
        dialog.control(control::RestoreDefaults).Click();
        CHECK(dialog.control(control::JobDocumentName).text() == L"Default name");
        CHECK(FieldText(test.context().settings().pdl.finishing.documentName) == L"Default name");
        REQUIRE(dialog.Cancel());
    }
    CHECK(FieldText(finishing.documentName) == L"Minutes");
    {
        TestDialog dialog(test.context(), DialogId::DocumentName);
        dialog.control(control::RestoreDefaults).Click();
        dialog.control(control::JobDocumentName).Type(L"Agenda");
        REQUIRE(dialog.Confirm());
    }
    CHECK(FieldText(finishing.documentName) == L"Agenda");
}

}  // namespace
}  // namespace velmo
