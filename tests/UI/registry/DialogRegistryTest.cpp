#include "UI/registry/DialogRegistry.h"

#include <set>

#include "device/ScriptedDevice.h"
#include "ids/About.h"
#include "support/TestDialog.h"
#include "support/TestSettings.h"
#include "support/TestText.h"

namespace velmo {
namespace {

TEST_CASE("no dialog has two rows, and every page of a sheet has one") {
    std::set<DialogId> ids;
    for (const DialogRow* row : ListDialogs()) CHECK(ids.insert(row->id).second);

    const TestSettings test;
    for (uint32_t sheet = 0; sheet < 256; ++sheet) {
        const SheetEntry entry = GetSheetEntry(test.context(), SheetId{sheet}).value_or(SheetEntry{});
        for (const DialogId page : entry.pages) CHECK(ids.contains(page));
    }
    CHECK(RunRegisteredDialog(test.context(), nullptr, DialogId{9}).result == -1);
    CHECK(RunRegisteredSheet(test.context(), nullptr, SheetId{3}).result == -1);
}

TEST_CASE("the product-class dialogs name the topic that each class's help maps for them") {
    // Topics from 25635 on are mapped for the class; the PCL6 help's own topics, such as 25627, would not be.
    for (const auto& [id, topic] : {std::pair{DialogId::PosterDetails, 25639},
                                    {DialogId::WizardEnvelopeFlap, 25639},
                                    {DialogId::EnvelopeSourceInfo, 25639},
                                    {DialogId::WizardStaple, 25635},
                                    {DialogId::SecuredPrint, 25637},
                                    {DialogId::TimedPrint, 25637},
                                    {DialogId::CreaseDetails, 25640},
                                    {DialogId::CarbonCopy, 25641},
                                    {DialogId::FineAdjustCyan, 25642},
                                    {DialogId::UserNameAtPrintTime, 25643},
                                    {DialogId::AccountManagement, 25643}}) {
        CAPTURE(static_cast<int>(id));
        REQUIRE(FindDialog(id) != nullptr);
        CHECK(FindDialog(id)->helpTopic == StringId{static_cast<uint32_t>(topic)});
    }
}

TEST_CASE("the first variant that applies is the template") {
    const TestSettings test;
    const auto layoutOf = [&](DialogId id) { return std::to_underlying(SelectDialogTemplate(test.context(), id)); };
    PdlFinishingSettings& finishing = test.settings().pdl.finishing;

    CHECK(layoutOf(DialogId::FoldDetails) == 4131);
    finishing.finisher.Set({FinisherFlag::HalfFold, FinisherFlag::SaddleFold});
    CHECK(layoutOf(DialogId::FoldDetails) == 12409);
    finishing.output.Set(OutputFlag::CFold);
    CHECK(layoutOf(DialogId::FoldDetails) == 12408);

    test.device().colorClass = ColorClass::Mono;
    CHECK(layoutOf(DialogId::ColorMatching) == 4157);
    CHECK(GetSheetEntry(test.context(), SheetId::ColorSettings)->title == StringId{4761});
}

TEST_CASE("the colour, booklet and favourite sheets list the pages that the device has, asked anew each time") {
    using enum DialogId;
    const TestSettings test;
    DeviceRecord& device = test.device();
    const auto pagesOf = [&](SheetId id) { return GetSheetEntry(test.context(), id).value().pages; };
    const auto titleOf = [&](SheetId id) { return std::to_underlying(GetSheetEntry(test.context(), id)->title); };

    device.colorClass = ColorClass::Color;
    CHECK(pagesOf(SheetId::ColorSettings) == std::vector{ColorAdjustment, ColorMatching});
    CHECK(titleOf(SheetId::ColorSettings) == 14046);
    device.enabled.Set(FlagId::SpecialMonochrome);
    CHECK(pagesOf(SheetId::ColorSettings) == std::vector{ColorAdjustment});
    CHECK(titleOf(SheetId::ColorSettings) == 4761);
    device.enabled.Clear(FlagId::SpecialMonochrome);
    device.colorClass = ColorClass::Mono;
    CHECK(pagesOf(SheetId::ColorSettings) == std::vector{ColorAdjustment, ColorMatching});
    device.enabled.Set(FlagId::MonoQualityRefine);
    CHECK(pagesOf(SheetId::ColorSettings) == std::vector{ColorAdjustment});

    device.category = DeviceCategory{1};
    CHECK(pagesOf(SheetId::Booklet) == std::vector{BookletOptions, BookletCover});
    device.enabled.Set(FlagId::PaperSourceNs);
    CHECK(pagesOf(SheetId::Booklet) == std::vector{BookletOptions});
    device.enabled.Clear(FlagId::PaperSourceNs);
    device.category = DeviceCategory::Default;
    CHECK(pagesOf(SheetId::Booklet) == std::vector{BookletOptions});

    const std::vector<DialogId> favourite{FavouriteAttributes, PageSetup, Finishing, PaperSource, Quality};
    device.enabled.Clear(FlagId::SimpleWizard);
    CHECK(pagesOf(SheetId::EditFavourite) == favourite);
    device.enabled.Set({FlagId::SimpleWizard, FlagId::EnvelopeWizard, FlagId::SelectPaperType});
    std::vector<DialogId> withWizard = favourite;
    withWizard.push_back(SimpleWizard);
    CHECK(pagesOf(SheetId::EditFavourite) == withWizard);
    // A layout of the job-operation program has no use for the wizard, which comes back once it is gone.
    test.settings().job.flags.Set(JobFlag::DyrkUnitedLayout);
    CHECK(pagesOf(SheetId::EditFavourite) == favourite);
    test.settings().job.flags.Clear(JobFlag::DyrkUnitedLayout);
    CHECK(pagesOf(SheetId::EditFavourite) == withWizard);
}

TEST_CASE("the wizard's booklet options have the spine's group where the saddle stitcher has a press") {
    const TestSettings test;
    DeviceRecord& device = test.device();
    const auto layoutOf = [&] {
        return std::to_underlying(SelectDialogTemplate(test.context(), DialogId::WizardBookletOthers));
    };
    device.finishing.Set(Finishing::SaddleStitch);
    device.enabled.Set(FlagId::SaddlePress);
    device.enabled.Clear(FlagId::DeviceBooklet);
    // Whether the device or the driver lays the booklet out does not matter.
    CHECK(layoutOf() == 23143);
    device.enabled.Set(FlagId::DeviceBooklet);
    CHECK(layoutOf() == 23143);
    device.finishing.Clear(Finishing::SaddleStitch);
    CHECK(layoutOf() == 23142);
    device.finishing.Set(Finishing::SaddleStitch);
    device.enabled.Clear(FlagId::SaddlePress);
    CHECK(layoutOf() == 23142);
}

TEST_CASE("About tells the version and keeps nothing") {
    const TestSettings test;
    TestDialog about(test.context(), DialogId::About);
    CHECK(about.control(control::AboutName).text() == L"Velmo Generic PCL6 Printer Driver");
    CHECK(about.control(control::AboutVersion).text() == L"Version 3.12");
    CHECK(about.control(control::AboutNotice).text() == L"Copyright \u00A9 Velmo. All rights reserved.");
    // A device that cannot be asked has no library version, and the dialog has no line for one.
    CHECK_FALSE(about.page().FindControl(std::to_underlying(control::AboutLibraryLabel)));
    CHECK_FALSE(about.page().FindControl(std::to_underlying(control::AboutLibraryVersion)));
    CHECK(about.control(control::AboutIcon).Send(STM_GETICON) != 0);
    CHECK(about.focused() == ControlId{IDOK});
    REQUIRE(about.Confirm());
    CHECK(about.result().result == IDCANCEL);

    // Esc and the close box ask for IDCANCEL, which has no button here.
    TestDialog escaped(test.context(), DialogId::About);
    const HWND frame = escaped.frame().handle();
    escaped.driver().Perform([frame] { SendMessageW(frame, WM_COMMAND, IDCANCEL, 0); });
    REQUIRE(escaped.driver().finished());
    CHECK(escaped.result().result == IDCANCEL);
}

/// Gives the installed rendering module a version text of its own, and takes it back.
class RenderingModuleVersion {
public:
    RenderingModuleVersion(const Printer& printer, std::wstring_view version) {
        const auto driver = printer.GetPrinterDriverInfo<DRIVER_INFO_3W>();
        REQUIRE(driver);
        path_ = driver->pDriverPath;
        REQUIRE(CopyFileW(path_.c_str(), saved().c_str(), FALSE));
        std::wstring text(version);
        text.push_back(L'\0');
        HANDLE update = BeginUpdateResourceW(path_.c_str(), FALSE);
        REQUIRE(update != nullptr);
        REQUIRE(UpdateResourceW(update, RT_RCDATA, MAKEINTRESOURCEW(17411), MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL),
                                text.data(), static_cast<DWORD>(text.size() * sizeof(wchar_t))));
        REQUIRE(EndUpdateResourceW(update, FALSE));
    }
    RenderingModuleVersion(const RenderingModuleVersion&) = delete;
    RenderingModuleVersion& operator=(const RenderingModuleVersion&) = delete;
    ~RenderingModuleVersion() { MoveFileExW(saved().c_str(), path_.c_str(), MOVEFILE_REPLACE_EXISTING); }

private:
    std::wstring saved() const { return path_ + L".saved"; }

    std::wstring path_;
};

TEST_CASE("About tells the version that the rendering module gives itself, on a line of 100 characters") {
    const TestSettings test;
    const std::wstring tooLong = L"4." + std::wstring(110, L'7');
    for (const auto& [version, line] : {std::pair<std::wstring, std::wstring>{L"4.20", L"Version 4.20"},
                                        {tooLong, L"Version 4." + std::wstring(90, L'7')}}) {
        const RenderingModuleVersion renderer(test.context().printer(), version);
        TestDialog about(test.context(), DialogId::About);
        CHECK(about.control(control::AboutVersion).text() == line);
    }
}

TEST_CASE("About tells the version of the device's library where the device gives one") {
    const TestSettings test(DeviceModel::Colour, Audience::Dialogs, {DeviceInformationModuleFile()});
    const device::ScriptedDevice scripted(device::ColourDeviceDescription());
    TestDialog about(test.context(), DialogId::About);
    CHECK(about.control(control::AboutLibraryLabel).text() == L"Device information library:");
    CHECK(about.control(control::AboutLibraryVersion).text() == L"2.10");
    CHECK(about.control(control::AboutLibraryVersion).visible());
}

}  // namespace
}  // namespace velmo
