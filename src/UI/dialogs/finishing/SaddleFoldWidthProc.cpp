#include "UI/dialogs/finishing/SaddleFoldWidthProc.h"

#include <algorithm>

#include "context/Units.h"
#include "context/utility/DecimalText.h"
#include "core/paper/PaperSizeList.h"
#include "core/record/RecordCache.h"
#include "core/record/RecordIntake.h"
#include "ids/FinishingDialogs.h"
#include "ids/SettingPages.h"
#include "settings/PaperSizeQueries.h"

namespace velmo {
namespace {

/// The second and third panels of a saddle C fold overlap by 3 mm.
constexpr int32_t kPanelOverlap = 30;

constexpr ControlId kEditedControls[] = {control::FoldWidthPaper,  control::FoldPanelBLabel, control::FoldPanelB,
                                         control::FoldPanelCLabel, control::FoldPanelC,      control::FoldWidth,
                                         control::RestoreDefaults};

/// For each fold pattern, the picture of a portrait page and that of a landscape one.
constexpr IconId kPatternPictures[][2] = {{icon::SaddleCFoldPortrait1, icon::SaddleCFoldLandscape1},
                                          {icon::SaddleCFoldPortrait2, icon::SaddleCFoldLandscape2},
                                          {icon::SaddleCFoldPortrait3, icon::SaddleCFoldLandscape3},
                                          {icon::SaddleCFoldPortrait4, icon::SaddleCFoldLandscape4}};

}  // namespace

void PCSaddleCfoldMicroAdjustProc::OnInitDialog() {
    CmSvProc::OnInitDialog();
    // Opened over a sheet that may stay on top, it keeps to the ordinary band of windows.
    SetWindowPos(window(), HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ShowPaperSize();
    ShowPanels();
    const uint8_t pattern = settings().pdl.finishing.foldPattern;
    const bool portrait = settings().dm.dmOrientation == DMORIENT_PORTRAIT;
    SetIcon(control::FoldWidthPicture, pattern < std::size(kPatternPictures)
                                           ? kPatternPictures[pattern][portrait ? 0 : 1]
                                           : kPatternPictures[0][0]);
    if (context().userData().isReadOnly()) {
        for (const ControlId control : kEditedControls) Enable(control, false);
    }
}

void PCSaddleCfoldMicroAdjustProc::ShowPaperSize() const {
    const PageSettings& page = settings().page;
    const PaperCode code = page.flags.has(PageFlag::OutputSizeDiffers) ? page.outputPaper.form : page.paper.form;
    if (const PaperSizeEntry* paper = FindPaper(context().core().paperSizes(), code)) {
        SetText(control::FoldWidthPaper, context().text(text::FoldedPaperSize) + L' ' + paper->name);
    }
}

/// Follows the entry as it is typed: what remains of the sheet is shared by the other two panels.
bool PCSaddleCfoldMicroAdjustProc::ShowPanels() const {
    const auto thousandths = ParseLocaleDecimal(context(), GetText(control::FoldWidth));
    if (!thousandths) return false;
    const AdjustLimits fold = limits();
    const int32_t length = GetFinishedSheetLength(context(), settings());
    if (inches()) {
        const int32_t first = std::clamp<int32_t>(*thousandths / 10, fold.inches.min, fold.inches.max);
        const int32_t panel = (length - InchHundredthsToMmTenths(first) + kPanelOverlap) / 2;
        const auto show = [&](ControlId control, int32_t tenthsMm) {
            const int32_t hundredths = (tenthsMm * 1000 / 254 + 5) / 10;
            SetText(control, FormatLocaleDecimal(context(), hundredths, 2) + context().text(text::InchesUnit));
        };
        show(control::FoldPanelB, panel);
        show(control::FoldPanelC, panel - kPanelOverlap);
        return true;
    }
    const int32_t first = std::clamp<int32_t>(*thousandths / 100, fold.metric.min, fold.metric.max);
    const int32_t panel = (length - first + kPanelOverlap) / 2;
    const std::wstring unit = L' ' + context().text(text::MillimetresUnit);
    SetText(control::FoldPanelB, FormatLocaleDecimal(context(), panel, 1) + unit);
    SetText(control::FoldPanelC, FormatLocaleDecimal(context(), panel - kPanelOverlap, 1) + unit);
    return true;
}

bool PCSaddleCfoldMicroAdjustProc::OnCommand(const Command& command) {
    // While the entry holds no number, its setting keeps the last one.
    if (command.control == control::FoldWidth && !ShowPanels()) return false;
    // Each paper has a width of its own to start from: the driver's defaults take the folded paper's, and the dialog
    // then goes back to them. The panels follow the field as it shows the default.
    if (command.is(control::RestoreDefaults, BN_CLICKED) &&
        GetSettingsRecordOf(context().core(), RecordKind::CustomizedDefault) != nullptr) {
        PdlFinishingSettings& defaults = context().core().records().defaults->pdl.finishing;
        defaults.foldWidth = static_cast<int16_t>(limits().metric.initial);
        defaults.foldWidthPaper = foldedPaper();
    }
    return CmSvProc::OnCommand(command);
}

/// A width is taken, and the paper that it was set for noted, only while the job is folded so.
bool PCSaddleCfoldMicroAdjustProc::ValidateInput() {
    if (!settings().pdl.finishing.finisher.has(FinisherFlag::SaddleCFold)) return true;
    const bool shownInInches = inches();
    const NumberCheck check{.field = control::FoldWidth,
                            .range = SpinRange(control::FoldWidthSpin, shownInInches ? 2 : 1),
                            .unit = shownInInches ? LengthUnit::Inches : LengthUnit::Millimetres};
    if (!CheckNumber(check)) return false;
    settings().pdl.finishing.foldWidthPaper = foldedPaper();
    return true;
}

}  // namespace velmo
