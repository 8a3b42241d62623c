#include <doctest/doctest.h>

#include "UI/wizard/EnvelopeWizard.h"
#include "ids/MediaLibrary.h"
#include "ids/SettingPages.h"
#include "support/TestDialog.h"
#include "support/TestSettings.h"

namespace velmo {
namespace {

/// The row of the list that shows drawer 1.
int DrawerRow(const Window& list) {
    const std::vector<std::wstring> names = list.items();
    const auto found = std::ranges::find(names, L"Drawer 1");
    REQUIRE(found != names.end());
    return static_cast<int>(found - names.begin());
}

std::wstring Cell(const Window& list, int row, int column) {
    std::array<wchar_t, 128> text{};
    LVITEMW cell{.iSubItem = column, .pszText = text.data(), .cchTextMax = static_cast<int>(text.size())};
    list.Send(LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&cell));
    return text.data();
}

TEST_CASE("the paper sources show what the device reported, until they are edited by hand") {
    TestSettings test(DeviceModel::Colour);
    DeviceRecord& device = test.device();
    TrayStatus& tray = device.sourceInfo[0];
    tray = {.sourceName = L"Drawer 1",
            .source = PaperSource::Drawer1,
            .paper = PaperCode::A4,
            .state = TrayState::Ready,
            .level = 50,
            .media = MediaId::Plain2};
    device.sourceInfo[1].media = MediaId::NotLoaded;
    device.sourceInfo[1].sourceName[0] = L'\0';
    device.sourceInfoFetched = 1;
    struct Case {
        uint32_t edited;
        const wchar_t* size;
        const wchar_t* level;
    };
    for (const Case& state : {Case{0, L"A4", L"50 percent"}, Case{1, L"Unknown", L"Not known"}}) {
        device.sourceInfoEdited = state.edited;
        TestDialog dialog(test.context(), DialogId::PaperSourceInfo);
        const Window list = dialog.control(control::SourceList);
        const int row = DrawerRow(list);
        CHECK(Cell(list, row, 1) == state.size);
        CHECK(Cell(list, row, 3) == state.level);
    }
}

TEST_CASE("the envelope's source starts at the one chosen before, and OK keeps the new choice") {
    TestSettings test(DeviceModel::Colour);
    EnvelopeWorkBlock& envelope = GetEnvelopeWorkBlock(test.context());
    envelope.paperCode = PaperCode::A4;
    envelope.sourceId = PaperSource::Drawer1;
    {
        TestDialog dialog(test.context(), DialogId::EnvelopeSourceInfo);
        const Window list = dialog.control(control::SourceList);
        CHECK(list.selection() == DrawerRow(list));
        list.Select(0);
        CHECK(dialog.control(control::Ok).enabled());
        REQUIRE(dialog.Confirm());
        CHECK(envelope.sourceId != PaperSource::Drawer1);
    }
}

}  // namespace
}  // namespace velmo
