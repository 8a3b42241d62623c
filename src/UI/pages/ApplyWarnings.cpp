/*
 * Shows warnings about settings that are about to be applied, and remembers in the user data which
 * have been given. ShowApplyWarnings runs three independent checks that read the settings record
 * and show a message or a dialog. The scaling warning has a flag of its own, so neither kind uses
 * up the other, and RearmApplyWarnings clears both.
 */
#include "UI/pages/ApplyWarnings.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <utility>

#include "UI/framework/CmProc.h"
#include "settings/overlays/Overlay.h"

namespace velmo {
namespace {

// Kept in the user data rather than in a page object, so that the pages of one context share it.
struct WarningState {
    bool given = false;
    bool largeScalingGiven = false;
};

constexpr int16_t kLargeScaling = 301;

bool IsSameSize(const PaperDescriptor& paper, const OverlayFileHeader& file) {
    const PaperCode code = file.paper;
    // Any size but a custom one is compared by its code alone; the measurements in the file play
    // no part.
    if (paper.size != PaperCode::Custom) return paper.size == code;
    if (code != PaperCode::Custom && !IsUserFormCode(code)) return false;

    PaperExtent extent{file.width, file.length};
    // The extent is compared upright: a landscape file of 420 by 297 is turned to 297 by 420
    // first. One that is already narrower than long stays as it is.
    if (file.landscape != 0 && extent.width > extent.length) std::swap(extent.width, extent.length);
    return extent == paper.extent;
}

/// The form is compared with the file that the settings name. A form that the device keeps is not read: no header would
/// be there to compare with.
void CheckOverlayFilePaper(const CmProc& page) {
    const WorkingSettingsRecord& settings = page.settings();
    if (settings.overlay.mode != OverlayMode::UseForm || settings.pdl.overlay.useLocation != FormLocation::File) return;

    const auto header = Overlay::ReadFormFileHeader(settings);
    // A file whose header cannot be read gives no warning.
    if (!header) return;
    if (OverlayPaperDiffers(settings, BytesOf(*header))) page.ShowMessage(MessageId::OverlayPaperDiffers);
}

void CheckOverlayCombination(const CmProc& page) {
    const WorkingSettingsRecord& settings = page.settings();
    const bool overlaid =
        settings.overlay.mode == OverlayMode::CreateForm || settings.overlay.mode == OverlayMode::UseForm;
    const bool rearranged =
        settings.page.layout == PageLayout::Booklet || settings.page.layout == PageLayout::MultiplePages ||
        settings.stamp.flags.has(StampFlag::On) || settings.source.selection == PaperSelection::InsertSheets ||
        settings.pdl.paper.inserts.has({InsertFlag::FrontCover, InsertFlag::BackCover});
    // An overlay and a rearranging setting are not enough: both job flags must be set as well.
    if (overlaid && rearranged && settings.job.flags.hasAll({JobFlag::Folverin, JobFlag::FolverinSwitch})) {
        page.ShowMessage(MessageId::OverlayCombination);
    }
}

void CheckBookCoverWarning(const CmProc& page) {
    const WorkingSettingsRecord& settings = page.settings();
    if (settings.page.layout == PageLayout::Booklet && settings.source.flags.has(SourceFlag::ManualFeed) &&
        !settings.pdl.paper.flags.has(PaperFlag::BookCoverWarningOff)) {
        page.RunSubDialog(DialogId::BookCoverWarning);
    }
}

}  // namespace

bool OverlayPaperDiffers(const WorkingSettingsRecord& settings, ByteView header) {
    OverlayFileHeader file{};
    if (header.size() < sizeof(file)) return false;
    // Copied rather than cast, since the bytes of a view need not be aligned for the structure.
    std::memcpy(&file, header.data(), sizeof(file));
    return !IsSameSize(settings.page.outputPaper, file) ||
           settings.dm.dmOrientation != DMORIENT_PORTRAIT + file.landscape;
}

void ShowApplyWarnings(const CmProc& page) {
    // The flag is set before the checks run, so a second call that comes while a message is open
    // returns at once. It stays set even if no check found anything to say.
    if (std::exchange(page.context().userData().GetWorkBlock<WarningState>().given, true)) return;
    CheckOverlayFilePaper(page);
    CheckOverlayCombination(page);
    CheckBookCoverWarning(page);
}

bool CheckItem125Limit(const CmProc& page) {
    WarningState& state = page.context().userData().GetWorkBlock<WarningState>();
    // At 300 this returns without touching the flag; at 301 the warning is given and the flag set.
    if (state.largeScalingGiven || page.settings().layout.scaling < kLargeScaling) return false;
    state.largeScalingGiven = true;
    page.ShowMessage(MessageId::LargeScaling);
    return true;
}

void RearmApplyWarnings(const DriverContext& context) {
    context.userData().GetWorkBlock<WarningState>() = WarningState{};
}

}  // namespace velmo
