#pragma once

// Walking the wizards' steps as a user would.

#include <doctest/doctest.h>
#include <cstring>
#include <string>
#include <vector>

#include "device/ScriptedDevice.h"
#include "ids/MediaLibrary.h"
#include "support/TestDialog.h"
#include "support/TestSettings.h"

namespace velmo {

/// A colour printer that staples and prints on both sides, with the wizard's page.
struct WizardPrinter {
    /// `files` are further files of the driver, as `TestSettings` takes them.
    explicit WizardPrinter(const std::vector<std::wstring>& files = {})
        : test(DeviceModel::Colour, Audience::Dialogs, files) {
        test.device().enabled.Set(FlagId::SimpleWizard);
        test.device().finishing.Set(Finishing::Staple);
        test.device().functions.Set(DeviceFunction::Duplex);
        test.Rebuild();
    }
    TestSettings test;
};

/// Gives the printer covers, and an inserter whose two trays a cover can come from: the wizards list them as library
/// entries after the printer's own sources.
inline void FitCoverInserter(TestSettings& test) {
    test.device().enabled.Set(FlagId::FrontBackCover);
    test.device().feed.inserter.option = FeedOption::Inserter;
    test.Rebuild();
}

/// Has the printer choose the paper by its type, from a media library of its own, with a medium of the library chosen
/// for the job.
inline void ChoosePaperByType(TestSettings& test) {
    test.device().enabled.Set(FlagId::SelectPaperType);
    test.Rebuild();
    REQUIRE(test.context().has(FeatureId::SelectPaperType));
    REQUIRE(test.context().has(FeatureId::MfpMediaLibrary));
    test.settings().pdl.paper.jobMedia = kLibraryPaper;
}

/// Has the printer ask the device what its trays hold, over the bidirectional channel too, as the scripted device
/// answers.
inline void AskDeviceForTrays(TestSettings& test) {
    test.device().enabled.Set({FlagId::GenericCompatible, FlagId::UseBidi});
    test.Rebuild();
}

/// Presses Refresh on the source step that is open and agrees to ask the device, which answers as the colour device
/// of the scripts does.
inline void RefreshSources(TestDialog& page, const Window& step) {
    const device::ScriptedDevice scripted(device::ColourDeviceDescription());
    step.control(control::SourceRefresh).Click();
    CHECK(page.Dismiss(IDYES) == MessageId::ConfirmGetDeviceStatus);
    CHECK(page.Dismiss() == MessageId::DeviceStatusReceived);
}

/// Presses the button of the step that is open and returns the window that then takes the input.
inline Window Press(TestDialog& page, ControlId button) {
    page.driver().top().control(button).Click();
    return page.driver().top();
}

/// Answers the question whether to start from the standard settings, if the wizard asks it.
inline void AllowReset(TestDialog& page) {
    if (page.driver().top().message().find(L"standard settings") != std::wstring::npos) page.Dismiss(IDYES);
}

/// Chooses the wizard of that choice on settings that rule it out, and answers the question whether to start from the
/// standard settings. No leaves the wizard's page alone, asks nothing more and keeps the settings to the byte. True
/// when the wizard has started.
inline bool AnswerWizardReset(TestDialog& page, ControlId choice, int answer, const WorkingSettingsRecord& settings) {
    WorkingSettingsRecord before;
    std::memcpy(&before, &settings, sizeof before);
    page.control(choice).Click();
    CHECK(page.Dismiss(answer) == MessageId::ConfirmWizardReset);
    if (answer != IDNO) return true;
    CHECK(page.driver().depth() == 1);
    CHECK(page.Dismiss() == MessageId::None);
    CHECK(std::memcmp(&before, &settings, sizeof before) == 0);
    return false;
}

/// Starts the wizard of that choice of the wizard's page, agreeing to start from the standard settings if it asks, and
/// returns the window that then takes the input.
inline Window StartWizard(TestDialog& page, ControlId choice) {
    page.control(choice).Click();
    AllowReset(page);
    return page.driver().top();
}

}  // namespace velmo
