/*
 * Turns stored setting values into the texts that the report shows for them. Fixed choices are
 * handed out as tables of value and text for the caller to search, while names that depend on the
 * device, its features or the record are worked out by a function on each call. The string id
 * functions answer StringId::None for a value they do not know, and the source names answer an
 * empty string, so a caller has to be ready for both. Nothing here changes the context or the
 * record.
 */
#include "UI/viewsettings/ReportValueNames.h"

#include "context/DriverContext.h"
#include "core/paper/PaperSourceInfo.h"
#include "core/record/WorkingSettingsRecord.h"
#include "device/ResourceLocale.h"
#include "device/source/PaperSourceList.h"
#include "devinfo/MediaCatalog.h"
#include "ids/ColorMatching.h"
#include "ids/CommonChoices.h"
#include "ids/DeviceSettings.h"
#include "ids/Finishing.h"
#include "ids/FinishingDialogs.h"
#include "ids/Locales.h"
#include "ids/MediaNames.h"
#include "ids/PageSetup.h"
#include "ids/PaperDialogs.h"
#include "ids/PaperSource.h"
#include "ids/Quality.h"
#include "ids/ReportQuality.h"
#include "settings/paper/UnitLabels.h"

namespace velmo {
namespace {

// Gives an enumerator as the int32_t that a ReportValueName row holds, which a scoped enum does
// not convert to by itself.
constexpr int32_t ValueOf(auto value) {
    return static_cast<int32_t>(value);
}

using enum OutputTray;

// The bare tray names come from the `using enum` above. Several values lead to one text, as
// FinisherUpper and OldFinisherUpper do, so the table can be read from value to text but not back.
constexpr ReportValueName kPaperOutputs[] = {
    {ValueOf(Auto), text::OutputAuto},
    {ValueOf(Right), text::OutputRight},
    {ValueOf(InnerFinisher), text::OutputInnerFinisher},
    {ValueOf(InnerFinisherUpper), text::OutputInnerFinisherUpper},
    {ValueOf(FinisherUpper), text::OutputFinisherUpper},
    {ValueOf(FinisherLower), text::OutputFinisherLower},
    {ValueOf(SampleUpper), text::OutputSampleUpper},
    {ValueOf(SampleLower), text::OutputSampleLower},
    {ValueOf(OldFinisherUpper), text::OutputFinisherUpper},
    {ValueOf(OldFinisherLower), text::OutputFinisherLower},
    {ValueOf(Inner), text::OutputInner},
    {ValueOf(InnerUpper), text::OutputInnerUpper},
    {ValueOf(StackerAStack), text::OutputStackerAStack},
    {ValueOf(StackerBStack), text::OutputStackerBStack},
    {ValueOf(StackerASample), text::OutputStackerASample},
    {ValueOf(StackerBSample), text::OutputStackerBSample},
    {ValueOf(OldStackerAStack), text::OutputStackerAStack},
    {ValueOf(OldStackerBStack), text::OutputStackerBStack},
    {ValueOf(OldStackerASample), text::OutputStackerASample},
    {ValueOf(OldStackerBSample), text::OutputStackerBSample},
    {ValueOf(StackerAAutoChange), text::OutputStackerAThenB},
    {ValueOf(StackerBAutoChange), text::OutputStackerBThenA},
    {ValueOf(OldStackerAAutoChange), text::OutputStackerAThenB},
    {ValueOf(OldStackerBAutoChange), text::OutputStackerBThenA},
    {ValueOf(DfdAdapter), text::OutputDfdAdapter},
};

constexpr ReportValueName kInsertionPositions[] = {
    {0, text::InsertNotPrinted},
    {1, text::PrintedFront},
    {2, text::PrintedBack},
    {3, text::PrintedBothSides},
};

// A template so that the two language variants share their rows: only the text for TwoOrFourHoles
// differs, and a row added here appears in both.
template <StringId kTwoOrFourHoles>
constexpr ReportValueName kPuncherTypes[] = {
    {ValueOf(PunchKind::TwoHoles), text::Puncher2Holes},
    {ValueOf(PunchKind::TwoOrThreeHoles), text::Puncher2Or3Holes},
    {ValueOf(PunchKind::TwoOrFourHoles), kTwoOrFourHoles},
    {ValueOf(PunchKind::FourHoles), text::PuncherSwedish},
};

// The position is the level, so the order must stay: level 2 reads ReportLevel18.
constexpr StringId kLevels[] = {text::ReportLevel10, text::ReportLevel14, text::ReportLevel18, text::ReportLevel22};

}  // namespace

std::span<const ReportValueName> GetPagesPerSheetNameTable() {
    // Static because the returned span only points at the rows; an automatic array would be gone
    // when the caller reads them.
    static constexpr ReportValueName kPagesPerSheet[] = {
        {0, text::TwoPagesPerSheet},   {1, text::FourPagesPerSheet}, {2, text::SixPagesPerSheet},
        {3, text::EightPagesPerSheet}, {4, text::NinePagesPerSheet}, {5, text::SixteenPagesPerSheet},
    };
    return kPagesPerSheet;
}

std::span<const ReportValueName> GetPosterSizeNameTable() {
    // The keys follow the stored values and not the size: 1x2, the smallest poster, is 3.
    static constexpr ReportValueName kPosterSizes[] = {
        {0, text::Poster2x2}, {1, text::Poster3x3}, {2, text::Poster4x4}, {3, text::Poster1x2}};
    return kPosterSizes;
}

std::span<const ReportValueName> GetPaperOutputNameTable() {
    return kPaperOutputs;
}

std::span<const ReportValueName> GetInsertionPositionNameTable() {
    return kInsertionPositions;
}

std::span<const ReportValueName> GetPuncherTypeNameTable(const DriverContext& context) {
    // Both tables have the same keys in the same order, so the caller's lookup does not depend on
    // which one it gets.
    if (MatchesResourceString(context.core(), text::OverseasLocale)) return kPuncherTypes<text::PuncherFrench>;
    return kPuncherTypes<text::Puncher2Or4Holes>;
}

StringId GetColorModeStringId(const DriverContext& context, uint32_t value) {
    // The feature changes the names of values 0, 2 and 4 only. With it, 2 reads as
    // VividPhotoMatching, the text that 5 has on every device, so two different values can show
    // alike.
    const bool trueCms = context.has(FeatureId::TrueCms);
    switch (value) {
    case 0: return trueCms ? text::TrueCmsPerceptual : text::PerceptualMatching;
    case 1: return text::ColorimetricMatching;
    case 2: return trueCms ? text::VividPhotoMatching : text::SaturationMatching;
    case 3: return text::ReportSaturationAlt;
    case 4: return trueCms ? text::TrueCmsGeneral : text::GeneralMatching;
    case 5: return text::VividPhotoMatching;
    case 100: return text::TrueCmsSpecialRed;
    case 127: return text::DownloadedProfile;
    default: return StringId::None;
    }
}

StringId GetLevelStringId(uint32_t value) {
    // The value is unsigned, so one comparison covers both ends: a negative number converted by
    // the caller arrives as a very large one and gives None.
    return value < std::size(kLevels) ? kLevels[value] : StringId::None;
}

std::wstring NewPaperSourceName(const DriverContext& context, PaperSource source) {
    const PaperSourceInfo* info = FindPaperSource(context.core().paperSources(), source);
    return info != nullptr ? std::wstring(FieldText(info->name)) : std::wstring();
}

std::wstring GetReportSourceName(const DriverContext& context, PaperSource source) {
    const FeedUnits& feed = context.device().feed;
    const FeedOption inserter = feed.inserter.option;
    // Either the inserter option names one of three kinds, or a folder or binder inserter is
    // fitted. Without any of these, even an inserter source takes its name from the printer's
    // list.
    const bool knownInserter = inserter == FeedOption::Inserter || inserter == FeedOption::OldInserter ||
                               inserter == FeedOption::MultiInserter || feed.folderInserter.isFitted() ||
                               feed.binderInserter.isFitted();
    if (IsInserterSource(source) && knownInserter) {
        // Read from the settings in the context and not from the source asked about, so current
        // and default sources are both named under the same output choice.
        const bool bound = context.settings().pdl.finishing.output.has(OutputFlag::PerfectBinding);
        const StringId tray = GetInserterSourceNameId(context.device(), source, bound);
        // A tray without a name of its own falls through to the name in the printer's list.
        if (tray != StringId::None) return context.text(tray);
    }
    return NewPaperSourceName(context, source);
}

std::wstring GetMediaDisplayText(const DriverContext& context, MediaChoice medium) {
    if (medium.media == MediaId::PrinterDefault) {
        // Tested first, so a device with both features shows the automatic text. A printer default
        // that meets neither condition is named by the catalogue like other media.
        if (context.has(FeatureId::SelectPaperType)) return context.text(text::MediaAutomatic);
        if (context.has(FeatureId::SfpMediaLibrary) && medium.isBuiltIn())
            return context.text(text::MediaPrinterDefault);
    }
    return MediaCatalog(context).GetBrandMediaDisplayName(medium);
}

StringId GetBindingLocationStringId(const DriverContext& context, const WorkingSettingsRecord& record) {
    // Any opening other than LeftOrTop counts as the right or bottom edge.
    const bool opensRight = record.layout.booklet.opening != BookletOpening::LeftOrTop;
    // Two, six and eight pages to a booklet page lie across it, so the portrait names belong to a landscape page.
    const PagesPerSheet pages = record.layout.pagesPerSheet;
    // All three conditions are needed; four pages to a booklet page, for example, leave the names
    // unturned.
    const bool turned = context.has(FeatureId::DeviceBookletWithNup) &&
                        record.pdl.layout.flags.has(PdlLayoutFlag::BookletMultiplePages) &&
                        (pages == PagesPerSheet::Two || pages == PagesPerSheet::Six || pages == PagesPerSheet::Eight);
    const short portrait = turned ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    // A portrait record with two pages and `turned` set is compared with landscape, does not
    // match, and so opens at the top or bottom; without `turned` it opens at the left or right.
    if (record.dm.dmOrientation == portrait) return opensRight ? text::OpensRight : text::OpensLeft;
    return opensRight ? text::OpensBottom : text::OpensTop;
}

}  // namespace velmo
