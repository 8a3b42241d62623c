/*
 * Decides which finishing details the list shows for the current device, and guards the list's
 * text field. A constant table pairs the rows with tests on the driver context; ChooseRows copies
 * the rows that pass into rows_, and GetDetailRows gives the base class a view of that vector.
 * OnInitDialog therefore fills rows_ before the base class sets up the dialog, and afterwards
 * limits how much the text field takes. ValidateInput looks at the characters of that field, but
 * only without LongJobText, the same feature that picks the kind of limit.
 */
#include "UI/dialogs/finishing/FinishingDetailsSetProc.h"

#include "UI/controls/ByteLimitedEdit.h"
#include "base/Text.h"
#include "device/TextChecks.h"
#include "ids/FinishingDialogs.h"
#include "ids/SettingPages.h"

namespace velmo {
namespace {

// Ties a row of the list to the rule that decides whether it is shown. With GenericCompatible only
// the generic flag counts and isListed is not called; without it only isListed counts.
struct FinishingDetailRow {
    // The part that is copied into rows_, without its rule. A row that opens a dialog names it as
    // the last value; the others leave that value at its default.
    DetailRow row;
    /// Null for a row that every device lists.
    bool (*isListed)(const DriverContext& context);
    /// Listed also for a device of no known type.
    bool generic;
};

// The rows that pass keep this order in rows_, since ChooseRows walks the table from top to
// bottom. The tests must not capture anything, because isListed is a plain function pointer. Only
// the document name and metafile rows are marked generic, so a generic device gets a list of two.
constexpr FinishingDetailRow kFinishingDetailRows[] = {
    {{text::DetailsBanner, text::DetailsBannerLabel, SettingId::Banner, DialogId::Banner},
     [](const DriverContext& context) { return context.has(FeatureId::BannerPage); },
     false},
    {{text::DetailsDocumentName, text::DetailsDocumentNameLabel, SettingId::PrintDocumentName, DialogId::DocumentName},
     nullptr,
     true},
    {{text::DetailsStartingPoint, text::DetailsStartingPointLabel, SettingId::StartingPoint}, nullptr, false},
    {{text::DetailsTraySizeCheck, text::DetailsTraySizeCheckLabel, SettingId::TraySizeCheck},
     [](const DriverContext& context) { return context.has(FeatureId::TrayCheck); },
     false},
    {{text::DetailsOneSixthInchMargin, text::DetailsOneSixthInchMarginLabel, SettingId::OneSixthInchMargin},
     nullptr,
     false},
    {{text::DetailsRotate180, text::DetailsRotate180Label, SettingId::RotatePrint180}, nullptr, false},
    {{text::DetailsLineRefine, text::DetailsLineRefineLabel, SettingId::LineRefine},
     [](const DriverContext& context) { return context.has(FeatureId::LineRefine); },
     false},
    {{text::DetailsSkipWhitePage, text::DetailsSkipWhitePageLabel, SettingId::SkipWhitePage},
     [](const DriverContext& context) { return !context.has(FeatureId::ExternalController); },
     false},
    {{text::DetailsFaceOfOutput, text::DetailsFaceOfOutputLabel, SettingId::FaceOfOutputCopies},
     [](const DriverContext& context) { return context.has(FeatureId::FaceOfOutputCopies); },
     false},
    {{text::DetailsReverseOrder, text::DetailsReverseOrderLabel, SettingId::ReverseOrder},
     [](const DriverContext& context) { return context.device().enabled.has(FlagId::ReverseOrder); },
     false},
    {{text::DetailsBackSide, text::DetailsBackSideLabel, SettingId::BackSide}, nullptr, false},
    {{text::DetailsPageRotate, text::DetailsPageRotateLabel, SettingId::PageRotate, DialogId::PageRotateDetail},
     nullptr,
     false},
    {{text::DetailsSecureWatermark, text::DetailsSecureWatermarkLabel, SettingId::SecureWatermark},
     [](const DriverContext& context) { return context.device().functions.has(DeviceFunction::SecureWatermark); },
     false},
    {{text::DetailsEmbedDocument, text::DetailsEmbedDocumentLabel, SettingId::EmbedDocument, DialogId::Numbering},
     [](const DriverContext& context) { return context.has(FeatureId::CopyNumbering); },
     false},
    {{text::DetailsSmooth, text::DetailsSmoothLabel, SettingId::Smooth},
     [](const DriverContext& context) { return context.device().enabled.has(FlagId::SuperSmoothing); },
     false},
    {{text::DetailsSpImgProcessing, text::DetailsSpImgProcessingLabel, SettingId::SpecialImageProcessing},
     [](const DriverContext& context) { return context.has(FeatureId::SpecialImageProcess); },
     false},
    {{text::DetailsSpecialService, text::DetailsSpecialServiceLabel, SettingId::SpecialService},
     [](const DriverContext& context) { return context.device().enabled.has(FlagId::SpecialServiceA); },
     false},
    {{text::DetailsSpecialServiceB, text::DetailsSpecialServiceBLabel, SettingId::SpecialServiceB},
     [](const DriverContext& context) { return context.has(FeatureId::SpecialServiceB); },
     false},
    {{text::DetailsSpecialServiceC, text::DetailsSpecialServiceCLabel, SettingId::SpecialServiceC},
     [](const DriverContext& context) {
         // A device with both features gets the stillness row further down instead, so the two
         // rows are not listed together.
         return context.has(FeatureId::SpecialServiceC) && !context.has(FeatureId::StillnessMode);
     },
     false},
    {{text::DetailsDotThinning, text::DetailsDotThinningLabel, SettingId::DotThinningMode},
     [](const DriverContext& context) { return context.has(FeatureId::DotThinningMode); },
     false},
    {{text::DetailsStillness, text::DetailsStillnessLabel, SettingId::StillnessMode},
     [](const DriverContext& context) { return context.has(FeatureId::StillnessMode); },
     false},
    {{text::DetailsSpImage, text::DetailsSpImageLabel, SettingId::SpecialImage},
     [](const DriverContext& context) { return context.has(FeatureId::SpecialImageMode); },
     false},
    {{text::DetailsCurlPaper, text::DetailsCurlPaperLabel, SettingId::CurlPaper},
     [](const DriverContext& context) {
         // Either feature is enough, as both lead to the same row and the same setting.
         return context.has(FeatureId::CurlCorrectionSwitch) || context.has(FeatureId::CurlCorrectionModes);
     },
     false},
    {{text::DetailsWrinkleEscape, text::DetailsWrinkleEscapeLabel, SettingId::WrinkleEscape},
     [](const DriverContext& context) { return context.has(FeatureId::WrinkleEscape); },
     false},
    {{text::DetailsMetafile, text::DetailsMetafileLabel, SettingId::Metafile}, nullptr, true},
    // Only a colour device has full colour to hold to.
    {{text::DetailsFullcolorFix, text::DetailsFullcolorFixLabel, SettingId::FullColorFix},
     [](const DriverContext& context) { return context.has(FeatureId::FullColorFix); },
     false},
    {{text::DetailsDuplexCheck, text::DetailsDuplexCheckLabel, SettingId::DuplexCheck},
     [](const DriverContext& context) { return context.has(FeatureId::DuplexCheck); },
     false},
    {{text::DetailsSpecialSettings1, text::DetailsSpecialSettings1Label, SettingId::SpSettings1},
     [](const DriverContext& context) { return context.has(FeatureId::BarcodeAdjust); },
     false},
    {{text::DetailsPlainPaperMode, text::DetailsPlainPaperModeLabel, SettingId::PlainPaperMode},
     [](const DriverContext& context) { return context.has(FeatureId::PlainPaperMode); },
     false},
    {{text::DetailsSpecialPrintMode, text::DetailsSpecialPrintModeLabel, SettingId::SpecialPrintMode},
     [](const DriverContext& context) { return context.has(FeatureId::SpecialPrintMode); },
     false},
    {{text::DetailsShiftOrigin, text::DetailsShiftOriginLabel, SettingId::ShiftOrigin, DialogId::DrawingShift},
     [](const DriverContext& context) { return !context.has(FeatureId::NoPrintStartPosition); },
     false},
    {{text::DetailsFormMode, text::DetailsFormModeLabel, SettingId::FormMode},
     [](const DriverContext& context) { return context.has(FeatureId::FormMode); },
     false},
};

/// In characters, without and with the device's longer job texts.
constexpr int kShortTextLimit = 16;

}  // namespace

void FinishingDetailsSetProc::ChooseRows() {
    const bool generic = context().has(FeatureId::GenericCompatible);
    // Starting from empty keeps a second call from listing the rows twice. It also invalidates the
    // elements of a span that GetDetailRows returned earlier.
    rows_.clear();
    for (const auto& [row, isListed, alsoGeneric] : kFinishingDetailRows) {
        // The banner row, for example, has a test and is not generic: a generic device leaves it
        // out even with BannerPage, and another device lists it only with BannerPage. Null is
        // ruled out before the call because some rows, such as the starting point, have no test.
        if (generic ? alsoGeneric : (isListed == nullptr || isListed(context()))) rows_.push_back(row);
    }
}

void FinishingDetailsSetProc::OnInitDialog() {
    ChooseRows();
    CmSvDetailSettingsProc::OnInitDialog();
    // No row of the list edits a text, but the field takes only what a job text may hold.
    if (!context().has(FeatureId::LongJobText)) {
        // EM_LIMITTEXT restricts only what the user enters; a text that the program sets may still
        // be longer.
        Send(control::DetailsValueText, EM_LIMITTEXT, kShortTextLimit);
    } else {
        // ShortJobText matters only together with LongJobText. The limit counts ANSI bytes, not
        // characters: on a double-byte code page, 22 bytes hold 11 double-byte characters and 24
        // hold 12.
        const uint32_t bytes = context().has(FeatureId::ShortJobText) ? 22 : 24;
        LimitEditBytes(item(control::DetailsValueText), {bytes, TextEncoding::Ansi});
    }
}

bool FinishingDetailsSetProc::ValidateInput() {
    // With the longer job texts the characters are not checked here; the field has only the byte
    // limit from OnInitDialog.
    if (context().has(FeatureId::LongJobText)) return true;
    // The character check works on the ANSI form of the text, so the wide text of the field is
    // converted first.
    const std::string text = WideToAnsi(GetText(control::DetailsValueText));
    if (ValidateTextCharacters(text, TextCharacters::SingleByteUnquoted)) return true;
    return RefuseField(control::DetailsValueText, MessageId::TextCharactersInvalid);
}

}  // namespace velmo
