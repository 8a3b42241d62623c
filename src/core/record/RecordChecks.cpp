#include "core/record/RecordChecks.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace velmo {
namespace {

/// A number or an enumerator, whatever its type.
template <class T>
constexpr int64_t Number(T value) {
    return static_cast<int64_t>(value);
}

template <class T, class Low, class High>
constexpr bool InRange(T value, Low low, High high) {
    return Number(value) >= Number(low) && Number(value) <= Number(high);
}

template <class T, class High>
constexpr bool UpTo(T value, High high) {
    return InRange(value, 0, high);
}

template <class T, class... Choices>
constexpr bool IsOneOf(T value, Choices... choices) {
    return ((Number(value) == Number(choices)) || ...);
}

/// Windows numbers its own values from 1 and leaves those from 256 on to drivers.
template <class T>
constexpr bool IsStandardOrPrivate(T value, int lastStandard) {
    constexpr int kFirstPrivate = 256;
    return InRange(value, 1, lastStandard) || Number(value) >= kFirstPrivate;
}

bool IsValidPaperFields(const DEVMODEW& dm) {
    // For a display, these fields hold its position instead.
    constexpr DWORD kPaperFields = DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH;
    const auto given = [&dm](DWORD fields) { return (dm.dmFields & fields) != 0; };

    if (given(DM_POSITION)) return !given(kPaperFields);
    if (given(DM_ORIENTATION) && !IsOneOf(dm.dmOrientation, DMORIENT_PORTRAIT, DMORIENT_LANDSCAPE)) return false;
    if (given(DM_PAPERSIZE)) return dm.dmPaperSize == 0 || IsStandardOrPrivate(dm.dmPaperSize, DMPAPER_LAST);
    return (!given(DM_PAPERLENGTH) || dm.dmPaperLength >= 0) && (!given(DM_PAPERWIDTH) || dm.dmPaperWidth >= 0);
}

bool IsValid(const PaperDescriptor& paper) {
    const auto isCode = [](PaperCode code) { return IsStandardOrPrivate(static_cast<int16_t>(code), DMPAPER_LAST); };
    const ImageableArea& area = paper.area;
    return isCode(paper.size) && isCode(paper.form) && paper.extent.width >= 1 && paper.extent.length >= 1 &&
           std::min({area.left, area.top, area.right, area.bottom}) >= 0;
}

bool IsValid(const PageSettings& page) {
    return (UpTo(page.deviceLayout, DeviceLayout::SixteenUp) || page.deviceLayout == DeviceLayout::Twice) &&
           UpTo(page.layout, PageLayout::Poster) && IsValid(page.paper) && IsValid(page.outputPaper);
}

bool IsValid(const GraphicsSettings& graphics) {
    return IsStorableResolution(graphics.resolution) && IsStorableResolution(graphics.verticalResolution) &&
           UpTo(graphics.colorMode, OutputColor::Gray) && UpTo(graphics.mode, GraphicsMode::Auto) &&
           IsStorableBitsPerPixel(graphics.bitsPerPixel) &&
           IsStorableSurfaceBitsPerPixel(graphics.surfaceBitsPerPixel) &&
           IsStandardOrPrivate(graphics.savedIcmMethod, DMICMMETHOD_DEVICE);
}

/// `lightest` is the least weight taken: a stamp's font has always been held only to the heaviest.
bool IsValid(const FontSettings& font, int maxHeight, int maxEscapement, int32_t lightest) {
    constexpr int kMaxWeight = 1000;
    return InRange(font.height, 1, maxHeight) && InRange(font.escapement, -maxEscapement, maxEscapement) &&
           InRange(font.weight, lightest, kMaxWeight) && UpTo(font.italic, 1) &&
           IsWideTextTerminatedWithin(font.faceName);
}

bool IsValid(const LayoutSettings& layout) {
    constexpr int kLastEdging = 12;
    constexpr int kMaxAnnotationHeight = 72;
    return (UpTo(layout.bindingEdge, BindingEdge::ShortBottom) || layout.bindingEdge == BindingEdge::Unset) &&
           (UpTo(layout.pagesPerSheet, PagesPerSheet::Sixteen) || layout.pagesPerSheet == PagesPerSheet::Unset) &&
           UpTo(layout.pageOrder, PageOrder::DownFromRight) && UpTo(layout.posterSize, PosterSize::OneByTwo) &&
           UpTo(layout.booklet.opening, BookletOpening::RightOrBottom) && layout.booklet.gutter >= 0 &&
           InRange(layout.annotations.edging, Edging::None, kLastEdging) &&
           IsValid(layout.annotations.font, kMaxAnnotationHeight, 0, 0);
}

bool IsValid(const QualitySettings& quality) {
    using enum ColorDepth;
    return UpTo(quality.objective, INT16_MAX) && IsOneOf(quality.colorDepth, PrinterDefault, Standard, High, Highest) &&
           UpTo(quality.tonerSave, DefaultOffOn::On) && UpTo(quality.halftoneOption, 2) &&
           UpTo(quality.grayCompensation, GrayCompensation::All) &&
           UpTo(quality.smoothing, OffOnDefault::PrinterDefault) && UpTo(quality.colorProcessing, 2) &&
           IsOneOf(quality.imageLevel, 0, 50, 100, 150, 200);
}

bool AreAdjustments(std::span<const int8_t> values) {
    constexpr int kLimit = 10;
    return std::ranges::all_of(values, [](int8_t value) { return InRange(value, -kLimit, kLimit); });
}

/// The fields that both variants of an object's colour settings have.
template <class Object>
bool HasValidMatching(const Object& object) {
    using enum MatchingKind;
    return UpTo(object.matching, MatchingState::Soravin) &&
           (UpTo(object.kind, VividPhoto) || IsOneOf(object.kind, SpecialRed, CustomProfile, DownloadedProfile)) &&
           UpTo(object.gamma, Gamma::Level22) && UpTo(object.option, 2) && IsTextTerminatedWithin(object.profileFile);
}

bool IsValid(const ObjectColor& object, ColorVariant variant) {
    if (variant == ColorVariant::Old) return HasValidMatching(object.old) && AreAdjustments(object.old.adjustments);

    const auto& [balanceX, balanceY, brightness, contrast] = object.adjustment;
    return variant == ColorVariant::Current && HasValidMatching(object) &&
           AreAdjustments(std::array{balanceX, balanceY, brightness, contrast});
}

bool IsValid(const DeviceProfileChoice& choice) {
    return UpTo(choice.kind, 4) && UpTo(choice.intent, 2) && UpTo(choice.switches[0], 1) && UpTo(choice.switches[1], 1);
}

bool IsValid(const ColorSettings& color) {
    using std::ranges::all_of;
    return all_of(color.objects, [&color](const ObjectColor& object) { return IsValid(object, color.variant); }) &&
           std::max({color.adjustImages, color.adjustGraphics, color.adjustText, color.monochrome}) <= 1 &&
           InRange(color.colorCatalogStep, 1, 5) && InRange(color.monoCatalogStep, 1, 5) &&
           UpTo(color.catalogOption, 3) && all_of(color.profilePaths, IsWideTextTerminatedWithin) &&
           all_of(color.deviceProfiles, [](const DeviceProfileChoice& choice) { return IsValid(choice); });
}

bool IsValid(const FinishingSettings& finishing) {
    constexpr int kLastStaplePosition = 26;
    constexpr int kLastBin = 20;
    constexpr int kFirstSpecialBin = -5;
    return UpTo(finishing.staplePosition, kLastStaplePosition) && UpTo(finishing.punchEdge, BindingEdge::ShortBottom) &&
           UpTo(finishing.foldEdge, BindingEdge::ShortBottom) && UpTo(finishing.binMode, kLastBin) &&
           InRange(finishing.bin, kFirstSpecialBin, kLastBin);
}

bool IsValid(const OverlaySettings& overlay) {
    return UpTo(overlay.mode, OverlayMode::UseForm) && UpTo(overlay.formStore, 2) &&
           IsTextTerminatedWithin(overlay.path) && IsTextTerminatedWithin(overlay.comment) &&
           IsTextTerminatedWithin(overlay.formName);
}

bool IsValid(const StampSettings& stamp) {
    constexpr int kMaxHeight = 500;
    constexpr int kHalfTurn = 1800;
    constexpr int kMaxOffset = 50;
    return IsWideTextTerminatedWithin(stamp.name) && IsWideTextTerminatedWithin(stamp.text) &&
           IsValid(stamp.font, kMaxHeight, kHalfTurn, INT32_MIN) &&
           InRange(stamp.position.x, -kMaxOffset, kMaxOffset) && InRange(stamp.position.y, -kMaxOffset, kMaxOffset) &&
           (IsOneOf(stamp.angle, kDiagonalStampAngle, -kDiagonalStampAngle) ||
            InRange(kFreeStampAngleBase - stamp.angle, -kHalfTurn, kHalfTurn));
}

}  // namespace

bool IsStorableResolution(int dpi) {
    return IsOneOf(dpi, 96, 150, 200, 300, 400, 600, 1200, 2400);
}

bool IsStorableBitsPerPixel(int bits) {
    return IsOneOf(bits, 0, 1, 3, 4, 8, 24);
}

bool IsStorableSurfaceBitsPerPixel(int bits) {
    return IsOneOf(bits, 1, 8, 24);
}

namespace {

struct PublicFieldCheck {
    DWORD field;
    bool valid;
};

std::array<PublicFieldCheck, 12> CheckPublicFields(const DEVMODEW& dm) {
    return {{
        {DM_SCALE, dm.dmScale >= 0},
        {DM_COPIES, dm.dmCopies >= 0},
        {DM_COLOR, InRange(dm.dmColor, DMCOLOR_MONOCHROME, DMCOLOR_COLOR)},
        {DM_DUPLEX, InRange(dm.dmDuplex, DMDUP_SIMPLEX, DMDUP_HORIZONTAL)},
        {DM_TTOPTION, InRange(dm.dmTTOption, DMTT_BITMAP, DMTT_DOWNLOAD_OUTLINE)},
        {DM_COLLATE, InRange(dm.dmCollate, DMCOLLATE_FALSE, DMCOLLATE_TRUE)},
        {DM_FORMNAME, IsWideTextTerminatedWithin(dm.dmFormName)},
        {DM_NUP, (dm.dmFields & DM_DISPLAYFLAGS) == 0},  // the two share their storage
        {DM_ICMMETHOD, IsStandardOrPrivate(dm.dmICMMethod, DMICMMETHOD_DEVICE)},
        {DM_ICMINTENT, IsStandardOrPrivate(dm.dmICMIntent, DMICM_ABS_COLORIMETRIC)},
        {DM_MEDIATYPE, IsStandardOrPrivate(dm.dmMediaType, DMMEDIA_GLOSSY)},
        {DM_DITHERTYPE, IsStandardOrPrivate(dm.dmDitherType, DMDITHER_GRAYSCALE)},
    }};
}

}  // namespace

bool HoldsValidPublicValue(const DEVMODEW& dm, DWORD field) {
    const auto checks = CheckPublicFields(dm);
    const auto check = std::ranges::find(checks, field, &PublicFieldCheck::field);
    return check == checks.end() || check->valid;
}

bool ValidateIncomingPublicPart(const DEVMODEW& dm) {
    return IsWideTextTerminatedWithin(dm.dmDeviceName) && IsValidPaperFields(dm) &&
           std::ranges::all_of(CheckPublicFields(dm),
                               [&dm](auto check) { return (dm.dmFields & check.field) == 0 || check.valid; });
}

bool ValidateIncomingSections(const WorkingSettingsRecord& record) {
    return InRange(record.job.operation, JobOperation::Print, JobOperation::Timed) && IsValid(record.page) &&
           IsValid(record.graphics) && IsValid(record.layout) && IsValid(record.quality) && IsValid(record.color) &&
           IsValid(record.finishing) && IsValid(record.overlay) && IsValid(record.stamp) &&
           UpTo(record.source.selection, PaperSelection::InsertSheets) &&
           IsWideTextTerminatedWithin(record.source.trayName) && UpTo(record.rendering.mode, 4) &&
           IsWideTextTerminatedWithin(record.favorite.name) &&
           IsTextTerminatedWithin(record.mailbox.ansiDocumentName) &&
           IsWideTextTerminatedWithin(record.mailbox.documentName);
}

}  // namespace velmo
