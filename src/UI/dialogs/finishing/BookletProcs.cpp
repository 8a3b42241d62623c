/*
 * Runs the page of booklet options and the gutter page, and supplies the number checks and
 * pictures that go with them. After a command that changed something, the options page works out
 * its two pictures from the record and replaces those that differ. On validation it first settles
 * the distinction of colour and black pages, then checks its fields in turn, stopping at the first
 * that fails and passing over those whose option is off.
 */
#include "UI/dialogs/finishing/BookletProcs.h"

#include <algorithm>

#include "context/utility/DecimalText.h"
#include "core/datafile/DriverDataRecord.h"
#include "ids/FinishingDialogs.h"
#include "ids/PageFramework.h"
#include "settings/framework/CmSvMulti.h"

namespace velmo {
namespace {

/// The option of "Layout$Printing" that prints a booklet.
constexpr RecordValue kBookletPrinting{2};

}  // namespace

NumberCheck GutterCheck(const DriverContext& context, ControlId field, MessageId message, Rounding inchRounding,
                        NumberSyntax syntax) {
    // The driver's limit is unsigned and the range signed. A limit of 4000000000 would become
    // -294967296 and leave no valid entry; cut first, it becomes 2147483647.
    const auto widest = static_cast<int32_t>(std::min<uint32_t>(context.driverData().maxBindingMargin, INT32_MAX));
    // The 1 in `InchEntry` keeps one decimal. An entry of 0.27 inch counts as 0.3 (7.62 mm) with
    // `Nearest` but as 0.2 (5.08 mm) with `TowardZero`.
    return {.field = field,
            .range = {0, widest, 0},
            .message = message,
            .rounding = Rounding::Exact,
            .inchesToMillimetres = InchEntry{1, inchRounding},
            .syntax = syntax};
}

NumberCheck CreepWidthCheck() {
    // The last number of each range is its count of decimals: 1000 with two is 10.00 mm, and 400
    // with three is 0.400 inch.
    return {.field = control::CreepWidth, .range = {0, 1000, 2}, .inches = NumberRange{0, 400, 3}};
}

IconId BookletPictureFor(const WorkingSettingsRecord& settings) {
    const BookletSettings& booklet = settings.layout.booklet;
    if (!booklet.flags.has(BookletFlag::DivideIntoSets)) return icon::BookletAllPages;
    // A booklet that is folded but not stitched counts its sets in a field of its own.
    const bool foldedOnly =
        !booklet.flags.has(BookletFlag::SaddleStitch) && settings.pdl.finishing.finisher.has(FinisherFlag::CenterFold);
    const unsigned sheets = foldedOnly ? settings.pdl.finishing.foldedSheetsPerSet : booklet.sheetsPerSet;
    // With `foldedSheetsPerSet` 1 and `sheetsPerSet` 5, a booklet that is only folded gets the
    // picture of one sheet and a stitched one that of several. Any count but 1, zero included,
    // gives the latter.
    return sheets == 1 ? icon::BookletSetsOfOneSheet : icon::BookletSets;
}

IconId CreepPictureFor(const WorkingSettingsRecord& settings) {
    switch (settings.pdl.finishing.creepSetting) {
    case CreepSetting::ByDevice: return icon::CreepByPrinter;
    case CreepSetting::PerPage: return icon::CreepPerPage;
    // Also takes values that the enumeration does not name, so there is a picture for any record.
    default: return icon::CreepEntireCopy;
    }
}

// --- Booklet options

void BookletOptionsProc::OnInitDialog() {
    CmSvProc::OnInitDialog();
    // A booklet that the device lays out may hold several pages on each side, which the record may have changed.
    if (context().has(FeatureId::DeviceBookletWithNup)) ReloadGroup();
    // Follows the reload, so that the pictures show the record as it then stands.
    RefreshPictures();
    SetIcon(control::BookletIcon, icon::Information);
    SetIcon(control::BookletGutterPicture, icon::Gutter);
}

bool BookletOptionsProc::OnCommand(const Command& command) {
    // The base class stores the change first; the pictures are worked out from the stored
    // settings.
    const bool changed = CmSvProc::OnCommand(command);
    if (changed) RefreshPictures();
    return changed;
}

void BookletOptionsProc::RefreshPictures() {
    // Both remembered pictures start as `None`, so the first call sets them, and later calls leave
    // an unchanged picture alone.
    if (const IconId booklet = BookletPictureFor(settings()); booklet != bookletPicture_) {
        bookletPicture_ = booklet;
        SetIcon(control::BookletPicture, booklet);
    }
    if (const IconId creep = CreepPictureFor(settings()); creep != creepPicture_) {
        creepPicture_ = creep;
        SetIcon(control::CreepPicture, creep);
    }
}

/// A booklet in one colour prints without telling colour and black pages apart.
void BookletOptionsProc::TurnOffMonoDistinctionForBooklet() const {
    if (manager() == nullptr || !device().enabled.has(FlagId::MonoDistinctionMode)) return;
    const auto* printing = manager()->Find<CmSvMulti>(SettingId::PrintingSides);
    const auto* process = manager()->Find<CmSvMulti>(SettingId::BookletPrintingProcess);
    auto* distinction = manager()->Find<CmSvMulti>(SettingId::MonoDistinctionMode);
    // Any of the three items may be absent on a device, and then nothing is done. Of the printing
    // process only the presence of a value counts, not which one it is.
    if (!printing || !printing->hasValue() || !process || !process->hasValue() || !distinction) return;
    if (printing->current().value != kBookletPrinting) return;
    // Committed only if the item reports that it took the value.
    if (distinction->SelectValue(RecordValue(0))) manager()->CommitItemChange(*distinction);
}

bool BookletOptionsProc::ValidateInput() {
    // Comes before the checks because it can change settings, not only read them.
    TurnOffMonoDistinctionForBooklet();

    const BookletSettings& booklet = settings().layout.booklet;
    const bool inSets = booklet.flags.has(BookletFlag::DivideIntoSets);
    if (inSets && !CheckNumber({.field = control::SheetsPerSet,
                                .range = SpinRange(control::SheetsPerSetSpin),
                                .rounding = Rounding::Exact})) {
        return false;
    }

    if (inSets && context().has(FeatureId::SheetsPerSet)) {
        // The field of a booklet that is folded but not stitched may be left empty while it does not apply.
        const bool foldedOnly = !booklet.flags.has(BookletFlag::SaddleStitch) &&
                                settings().pdl.finishing.finisher.has(FinisherFlag::CenterFold);
        const bool typed = ParseLocaleDecimal(context(), GetText(control::FoldedSheetsPerSet)).has_value();
        // For a stitched booklet an empty field passes, but a number typed there must be in range.
        // One that is only folded has its field checked in any case, as its sets are counted
        // there.
        if ((typed || foldedOnly) && !CheckNumber({.field = control::FoldedSheetsPerSet,
                                                   .range = SpinRange(control::FoldedSheetsPerSetSpin),
                                                   .rounding = Rounding::Exact})) {
            return false;
        }
    }

    if (booklet.flags.has(BookletFlag::UseGutter) &&
        !CheckNumber(GutterCheck(context(), control::BookletGutter, MessageId::ValueOutOfRange, Rounding::Nearest))) {
        return false;
    }

    if (context().has(FeatureId::BookletPrintProcess) &&
        !context().has(FeatureId{0x09000010}) &&  // the device corrects the creep by itself
        !CheckNumber(CreepWidthCheck())) {
        return false;
    }

    // Without the feature the field does not apply and the page is valid as it stands.
    return !context().has(FeatureId::SaddlePress) ||
           CheckNumber({.field = control::SaddlePress, .range = SpinRange(control::SaddlePressSpin)}).has_value();
}

// --- Gutter

void GutterProc::OnInitDialog() {
    CmSvProc::OnInitDialog();
    SetIcon(control::GutterIcon, icon::Gutter);
}

bool GutterProc::ValidateInput() {
    // Differs from the booklet's gutter in message, syntax and rounding: 0.19 inch counts as 0.1
    // here and as 0.2 there.
    return CheckNumber(GutterCheck(context(), control::Gutter, MessageId::GutterOutOfRange, Rounding::TowardZero,
                                   NumberSyntax::UnsignedHundredths))
        .has_value();
}

}  // namespace velmo
