// The advanced quality settings, and the trapping and Clarvex dialogs that they open.

#include "core/datafile/DriverDataRecord.h"
#include "device/ResourceLocale.h"
#include "ids/Locales.h"
#include "ids/MediaAttributes.h"
#include "ids/QualityDetails.h"
#include "ids/SettingPages.h"
#include "settings/groups/GroupBuilders.h"
#include "settings/items/ChoiceTables.h"
#include "settings/items/quality/QualityItems.h"

namespace velmo {
namespace {

using Options = std::span<const Option>;

// --- Switches

template <class Switch, StringId kOnText = text::On>
constexpr Option kDefaultOffOn[] = {
    {"PRINTDEFAULT", Switch::PrinterDefault, text::PrinterDefault},
    {"OFF", Switch::Off, text::Off},
    {"ON", Switch::On, kOnText},
};

// The flag is named twice, for the option list and for the binding, and the two have to agree. The
// word `graphics.flags` also holds the Clarvex, high gradation and TrueType flags, so the binding
// is narrowed to this one bit.
constexpr ItemDescriptor PDLSvCB_UsePrinterFonts =
    Choice("Quality$UsePrinterFonts", SettingId::UsePrinterFonts, control::UsePrinterFonts,
           kOffOn<GraphicsFlag::UsePrinterFonts>, BIND_SETTING(graphics.flags).Bits(GraphicsFlag::UsePrinterFonts));

constexpr ItemDescriptor PDLSvCB_ImageDithering =
    Choice("Quality$DeviceImageDither", SettingId::DeviceImageDither, control::ImageDithering,
           kOffOn<Pcl6Flag::DeviceImageDither>, BIND_SETTING(pdl.pcl6.flags).Bits(Pcl6Flag::DeviceImageDither));

// Not to be confused with `PCSvCB_GrayOut`: this is a plain switch on one bit of the PCL6 flags,
// while that list stores a `GrayCompensation` value in `quality.grayCompensation`.
constexpr ItemDescriptor PDLSvCB_GrayCompensationEFI =
    Choice("Quality$GrayCompensationEFI", SettingId::GrayCompensation, control::GrayCompensation,
           kOffOn<Pcl6Flag::GrayCompensation>, BIND_SETTING(pdl.pcl6.flags).Bits(Pcl6Flag::GrayCompensation));

constexpr ItemDescriptor PCSvCB_GetCalibrationInfo =
    Choice("Quality$GetCalibrationInfoCB", SettingId::GetCalibrationInfo, control::UseCalibration,
           kOffOn<QualityFlag::UseCalibration>, BIND_SETTING(pdl.quality.flags).Bits(QualityFlag::UseCalibration));

// This setting has a field to itself instead of a bit in a flag word, so its list is made with the
// plain value 1 and the binding has no `Bits`.
constexpr ItemDescriptor PCSvCB_ColorModeExtension =
    Choice("Quality$ColorModeExtension", SettingId::ColorModeExtension, control::ColorExtension,
           kOffOn<1, text::Off, text::ColorExtensionOn>, BIND_SETTING(pdl.quality.colorModeExtension));

constexpr ItemDescriptor PCSvCB_Clarvex = Choice("Quality$ClarvexCB", SettingId::Clarvex, control::Clarvex,
                                                 kOffOn<GraphicsFlag::Clarvex, text::SwitchedOff, text::SwitchedOn>,
                                                 BIND_SETTING(graphics.flags).Bits(GraphicsFlag::Clarvex));

// Three states do not fit in one flag bit, so the switches with a printer default each have a
// field of their own. The numbers stored there come from the enum given to `kDefaultOffOn`, not
// from the position in the list.
constexpr ItemDescriptor PCSvCB_ImageCompressionMixed =
    Choice("Quality$ImageCompressionMixed", SettingId::ImageCompressionMixed, control::MixedCompression,
           kDefaultOffOn<DefaultOnOff>, BIND_SETTING(pdl.quality.mixedImageCompression));

constexpr ItemDescriptor PCSvCB_PrintStrokeWidthMode =
    Choice("Quality$PrintStrokeWidthMode", SettingId::PrintStrokeWidthMode, control::StrokeWidth,
           kDefaultOffOn<DefaultOnOff, text::StrokeWidthOn>, BIND_SETTING(pdl.quality.strokeWidthMode));

constexpr ItemDescriptor PCSvCB_Trapping = Choice("Quality$Trapping", SettingId::Trapping, control::Trapping,
                                                  kDefaultOffOn<DefaultOnOff>, BIND_SETTING(pdl.quality.trapping));

constexpr ItemDescriptor PCSvCB_BkDensityIncreaseMode =
    Choice("Quality$BkDensityIncreaseMode", SettingId::BlackDensityIncreaseMode, control::BlackDensityIncrease,
           kDefaultOffOn<DefaultOnOff>, BIND_SETTING(pdl.quality.blackDensityIncrease));

// This switch and the next take their codes from `DefaultOffOn`, where the ones above use
// `DefaultOnOff`. Keys and texts come out the same with either enum, so taking the wrong one would
// not show in the list, only in the number that is stored.
constexpr ItemDescriptor PCSvCB_SharpenText =
    Choice("Quality$SharpenText", SettingId::SharpenText, control::SharpenText, kDefaultOffOn<DefaultOffOn>,
           BIND_SETTING(pdl.quality.sharpenText));

constexpr ItemDescriptor PCSvCB_HighlightThinLine =
    Choice("Quality$HighlightThinLine", SettingId::HighlightThinLine, control::HighlightThinLines,
           kDefaultOffOn<DefaultOffOn>, BIND_SETTING(pdl.quality.highlightThinLines));

// --- Graphics mode

enum class ModeDetail { OneBit, HighSpeed, HighQuality, Unknown };

// Both instances have the same keys and codes in the same order and differ only in two texts, so
// whatever goes by key or code need not know which one is in use. `ModeDetail::Unknown` has no
// entry.
template <StringId kSpeedText, StringId kQualityText>
constexpr Option kModeDetails[] = {
    {"BPP1", ModeDetail::OneBit, text::OneBitGraphics},
    {"HIGHSPEED", ModeDetail::HighSpeed, kSpeedText},
    {"HIGHQUARITY", ModeDetail::HighQuality, kQualityText},
};

// A PDL code of zero selects the plain wording; any other code gets the other texts. The choice
// changes what the user reads, not what is stored.
Options ModeDetailsOf(DriverContext& context) {
    if (RecordValue(context.driverData().pdl.code) == 0) {
        return kModeDetails<text::PlainHighSpeedGraphics, text::PlainHighQualityGraphics>;
    }
    return kModeDetails<text::HighSpeedGraphics, text::HighQualityGraphics>;
}

// The mode has no field of its own and is worked out from the colour depth and one flag. Full
// colour means HighQuality whatever the flag says; at monochrome depth the flag separates OneBit
// from HighSpeed. Any other depth gives Unknown, which matches no option, so an unusual depth is
// not passed off as one of the three modes.
RecordValue ReadModeDetail(DriverContext&, const WorkingSettingsRecord& record) {
    if (record.graphics.bitsPerPixel == kFullColorBits) return ModeDetail::HighQuality;
    if (record.graphics.bitsPerPixel != kMonochromeBits) return ModeDetail::Unknown;
    return record.pdl.quality.flags.has(QualityFlag::OneBitRendering) ? ModeDetail::OneBit : ModeDetail::HighSpeed;
}

// The reverse of `ReadModeDetail`. OneBit sets the flag and takes the monochrome depth, HighSpeed
// clears the flag at the same depth, and HighQuality clears it and takes full colour, so each of
// the three reads back as itself. The flag is assigned in every case; otherwise going from OneBit
// to HighSpeed would still read as OneBit.
void WriteModeDetail(DriverContext&, WorkingSettingsRecord& record, RecordValue mode) {
    record.pdl.quality.flags.Assign(QualityFlag::OneBitRendering, mode == ModeDetail::OneBit);
    // The surface depth is full colour in all modes; only `bitsPerPixel` tells them apart.
    record.graphics.surfaceBitsPerPixel = kFullColorBits;
    record.graphics.bitsPerPixel = mode == ModeDetail::HighQuality ? kFullColorBits : kMonochromeBits;
}

// A change of mode rewrites both depth fields, so the settings for these depths are listed for
// reloading; without that they could go on showing the values from before the change.
constexpr ItemDescriptor PCSvCB_ModeDetail{.kind = Kind<DeviceChoiceBox, ModeDetailsOf>,
                                           .key = "Quality$ModeDetail",
                                           .id = SettingId::GraphicsModeDetail,
                                           .control = control::GraphicsMode,
                                           .binding = RecordBinding(ReadModeDetail, WriteModeDetail),
                                           .reloads = {SettingId::BitsPixel, SettingId::SurfaceBitsPixel}};

// --- Black and white from colour. Either of these two settings has the application draw in colour.

RecordValue ReadHighGradation(DriverContext&, const WorkingSettingsRecord& record) {
    // The flag alone does not answer the question, because a distinction by density or edge keeps
    // it set too. With `monoHighGradationOff` at 1 and the flag set for Edge, the result is false
    // although the application draws in colour.
    return !record.pdl.quality.monoHighGradationOff && record.graphics.flags.has(GraphicsFlag::MonoHighGradation);
}

/// Switched off, the colour drawing stays while the job's colours are told apart by density or by edge.
void WriteHighGradation(DriverContext&, WorkingSettingsRecord& record, RecordValue value) {
    const bool on = value.as<bool>();
    const MonoDistinction distinction = record.pdl.quality.monoDistinction;
    // The user's own choice is recorded in every case, even when the shared flag below has to stay
    // as it is. `WriteDistinction` relies on it to know whether high gradation still needs the
    // flag.
    record.pdl.quality.monoHighGradationOff = !on;
    // Switching on always sets the flag. Switching off with the distinction at Edge skips this
    // step: the off mark becomes 1, the flag stays, and the setting still reads as off. With the
    // distinction at Off nothing else needs the flag, and it is cleared.
    if (on || (distinction != MonoDistinction::Density && distinction != MonoDistinction::Edge)) {
        record.graphics.flags.Assign(GraphicsFlag::MonoHighGradation, on);
    }
}

RecordValue ReadDistinction(DriverContext&, const WorkingSettingsRecord& record) {
    return record.pdl.quality.monoDistinction;
}

// The counterpart of `WriteHighGradation` for the same flag: each of the two clears it only when
// the other setting has no more use for it.
void WriteDistinction(DriverContext&, WorkingSettingsRecord& record, RecordValue value) {
    const bool on = value != MonoDistinction::Off;
    record.pdl.quality.monoDistinction = value.as<MonoDistinction>();
    // Choosing Density or Edge always sets the flag. Going back to Off clears it only when high
    // gradation is marked off. For example, from Density to Off with `monoHighGradationOff` at 0
    // the flag is left alone, so high gradation keeps its colour drawing; with 1 it is cleared.
    if (on || record.pdl.quality.monoHighGradationOff == 1) {
        record.graphics.flags.Assign(GraphicsFlag::MonoHighGradation, on);
    }
}

constexpr Option kDistinctions[] = {
    {"OFF", MonoDistinction::Off, text::DistinctionOff},
    {"DENSITY", MonoDistinction::Density, text::DistinctionByDensity},
    {"EDGE", MonoDistinction::Edge, text::DistinctionByEdge},
};

// The list is made with `true` and not with the flag, because `ReadHighGradation` returns a bool
// worked out from two fields and `WriteHighGradation` takes one back.
constexpr ItemDescriptor PCSvCB_MonoHighGradation =
    Choice("Quality$MonoHighGradation", SettingId::MonoHighGradation, control::MonoHighGradation, kOffOn<true>,
           RecordBinding(ReadHighGradation, WriteHighGradation));

// The value has its own field, but it goes through functions instead of a plain field binding,
// because writing it may also have to move the shared colour drawing flag.
constexpr ItemDescriptor PCSvCB_MonoDistinctionMode =
    Choice("Quality$MonoDistinctionMode", SettingId::MonoDistinctionMode, control::MonoDistinction, kDistinctions,
           RecordBinding(ReadDistinction, WriteDistinction));

// --- Grey

using Gray = GrayCompensation;

// Texts and keys do not run in parallel here: the entry with key TEXT is shown with
// `text::GrayOff`, and the one with key OFF with `text::GrayNothing`. Go by the code in the second
// column when changing an entry.
constexpr Option kPcl6GrayObjects[] = {
    {"TEXT", Gray::Text, text::GrayOff},
    {"ALL", Gray::All, text::GrayAll},
    {"OFF", Gray::Off, text::GrayNothing},
    {"TEXTGRAPHIC", Gray::TextAndGraphics, text::GrayAllButImages},
};

// As a mere switch, the key OFF stands for `Gray::Text`, while in the list above the same key
// stands for `Gray::Off`. The same key therefore stores a different value depending on which list
// the device has.
constexpr Option kPcl6GraySwitch[] = {
    {"PRINTDEFAULT", Gray::PrinterDefault, text::PrinterDefault},
    {"OFF", Gray::Text, text::Off},
    {"TEXTGRAPHIC", Gray::TextAndGraphics, text::On},
};

/// The picture of what a gray-out option prints with black toner, and its greyed form.
constexpr OptionPictures GraySwatch(BitmapId image, BitmapId greyed, BitmapId greyedMask) {
    // The normal pictures share one mask, while each greyed picture brings its own, which is why
    // the caller passes three bitmaps and not four.
    return Bitmaps({image, bitmap::SwatchMask}, {greyed, greyedMask});
}

// This entry cannot use `GraySwatch`, since its normal picture has a mask of its own. The two
// empty braces here and in the entries below only hold the places of the members before the
// pictures.
constexpr Option kGrayPrinterDefault{"PRINTDEFAULT",
                                     Gray::PrinterDefault,
                                     text::PrinterDefault,
                                     {},
                                     {},
                                     Bitmaps({bitmap::PrinterSwatch, bitmap::PrinterSwatchMask},
                                             {bitmap::PrinterSwatchGrey, bitmap::PrinterSwatchGreyMask})};
constexpr Option kGrayTextAndGraphics{
    "TEXTGRAPHIC",
    Gray::TextAndGraphics,
    text::GrayTextAndGraphics,
    {},
    {},
    GraySwatch(bitmap::GrayTextAndGraphics, bitmap::GrayTextAndGraphicsGrey, bitmap::GrayTextAndGraphicsGreyMask)};
constexpr Option kGrayText{
    "TEXT", Gray::Text, text::GrayText,
    {},     {},         GraySwatch(bitmap::GrayText, bitmap::GrayTextGrey, bitmap::GrayTextGreyMask)};
constexpr Option kGrayOff{
    "OFF", Gray::Off, text::GrayOff,
    {},    {},        GraySwatch(bitmap::GrayNothing, bitmap::GrayNothingGrey, bitmap::GrayNothingGreyMask)};
// Not the same as `kGrayPrinterDefault`: the key and the stored code both differ, and each of the
// two lists below contains just one of them.
constexpr Option kGrayDefault{"DEFAULT",
                              Gray::Default,
                              text::GrayDefault,
                              {},
                              {},
                              GraySwatch(bitmap::GrayDefault, bitmap::GrayDefaultGrey, bitmap::GrayDefaultGreyMask)};
constexpr Option kGrayGraphics{
    "GRAPHIC",
    Gray::Graphics,
    text::GrayGraphics,
    {},
    {},
    GraySwatch(bitmap::GrayGraphics, bitmap::GrayGraphicsGrey, bitmap::GrayGraphicsGreyMask)};
constexpr Option kGrayImages{
    "IMAGE", Gray::Images, text::GrayImages,
    {},      {},           GraySwatch(bitmap::GrayImages, bitmap::GrayImagesGrey, bitmap::GrayImagesGreyMask)};
constexpr Option kGrayGraphicsAndImages{"GRAPHICIMAGE",
                                        Gray::GraphicsAndImages,
                                        text::GrayGraphicsAndImages,
                                        {},
                                        {},
                                        GraySwatch(bitmap::GrayGraphicsAndImages, bitmap::GrayGraphicsAndImagesGrey,
                                                   bitmap::GrayGraphicsAndImagesGreyMask)};
constexpr Option kGrayTextAndImages{
    "TEXTIMAGE",
    Gray::TextAndImages,
    text::GrayTextAndImages,
    {},
    {},
    GraySwatch(bitmap::GrayTextAndImages, bitmap::GrayTextAndImagesGrey, bitmap::GrayTextAndImagesGreyMask)};
constexpr Option kGrayAll{"ALL", Gray::All, text::GrayAll,
                          {},    {},        GraySwatch(bitmap::GrayAll, bitmap::GrayAllGrey, bitmap::GrayAllGreyMask)};

// The printer default leads this list, and `kGrayDefault` is absent. The other eight entries are
// shared with the list below.
constexpr Option kGrayObjectsWithPrinterDefault[] = {
    kGrayPrinterDefault, kGrayTextAndGraphics,   kGrayText,          kGrayOff, kGrayGraphics,
    kGrayImages,         kGrayGraphicsAndImages, kGrayTextAndImages, kGrayAll};

// Here `kGrayDefault` stands fourth and there is no printer default. The list has nine entries
// like the one above, and `GrayOptionsOf` depends on the equal length.
constexpr Option kGrayObjects[] = {kGrayTextAndGraphics,   kGrayText,          kGrayOff,
                                   kGrayDefault,           kGrayGraphics,      kGrayImages,
                                   kGrayGraphicsAndImages, kGrayTextAndImages, kGrayAll};

// The product class decides first, so `GrayoutPrinterDefault` has no effect on a PCL6 device. The
// PCL6 lists have four and three entries without pictures; the others have nine with pictures.
Options GrayOptionsOf(DriverContext& context) {
    if (IsPcl6Class(context.productClass())) {
        // The arrays differ in length and so in type, and `?:` needs one side made into a span
        // before the other can follow.
        return context.has(FeatureId::Pcl6GrayoutChoices) ? Options(kPcl6GrayObjects) : kPcl6GraySwitch;
    }
    // No conversion is needed here because both arrays have nine entries and thus the same type.
    // Once one of them grows or shrinks, this line no longer compiles until a side is wrapped in
    // `Options`.
    return context.has(FeatureId::GrayoutPrinterDefault) ? kGrayObjectsWithPrinterDefault : kGrayObjects;
}

/// Only the devices of the home market show a picture beside each option; elsewhere the list is plain text.
class GrayOutBox final : public DeviceChoiceBox {
public:
    explicit GrayOutBox(const ItemSetup& setup) : DeviceChoiceBox(setup, GrayOptionsOf) {}

    // The base class goes first, and the look and the pictures are then taken off the box it has
    // set up; done the other way round, its work could bring them back.
    void Initialize(const WorkingSettingsRecord& record) override {
        DeviceChoiceBox::Initialize(record);
        // A resource locale that does not match the overseas text ends the work here, and the box
        // keeps its pictures and its row height.
        if (!MatchesResourceString(context().core(), text::OverseasLocale)) return;
        // This drops the row height of 20 from the descriptor as well, which is there for rows
        // with pictures. For the PCL6 lists it is the part that matters, as their rows have no
        // pictures to clear.
        SetLook({});
        for (OptionRow& row : options()) row.pictures = {};
    }
};

// The look given here is only the starting point: `GrayOutBox::Initialize` resets it where the
// list is plain text. The value lives in `quality`, not in `pdl.quality` like most settings of
// this dialog.
constexpr ItemDescriptor PCSvCB_GrayOut = {.kind = Kind<GrayOutBox>,
                                           .key = "Quality$GrayOut",
                                           .id = SettingId::GrayOut,
                                           .control = control::GrayOut,
                                           .look = {.rowHeight = 20},
                                           .binding = BIND_SETTING(quality.grayCompensation)};

// --- Smoothing, sharpness and density

constexpr Option kSmoothingLevels[] = {
    {"PRINTDEFAULT", SmoothingLevel::PrinterDefault, text::PrinterDefault},
    {"OFF", SmoothingLevel::Off, text::SwitchedOff},
    {"SMOOTH1", SmoothingLevel::Level1, text::SmoothingLevel1},
    {"SMOOTH2", SmoothingLevel::Level2, text::SmoothingLevel2},
};

// Leaving out the first entry removes the printer default, so PRINTDEFAULT has to stay at the head
// of `kSmoothingLevels`. With the feature three entries remain: OFF, SMOOTH1 and SMOOTH2.
Options AdvancedSmoothingOf(DriverContext& context) {
    return Options(kSmoothingLevels).subspan(context.has(FeatureId::AdvancedSmoothingWithoutDefault) ? 1 : 0);
}

// The code of a step is the step plus 3: MS3 is 0, MS2 is 1, ZERO is 3 and PS3 is 6. The printer
// default takes 7, the next number after them, though it is listed first. Its key is OFF, so that
// key does not mean zero sharpness.
constexpr Option kSharpnessSteps[] = {
    {"OFF", 7, text::PrinterDefault},  {"MS3", 0, text::SharpnessMinus3}, {"MS2", 1, text::SharpnessMinus2},
    {"MS1", 2, text::SharpnessMinus1}, {"ZERO", 3, text::SharpnessZero},  {"PS1", 4, text::SharpnessPlus1},
    {"PS2", 5, text::SharpnessPlus2},  {"PS3", 6, text::SharpnessPlus3},
};

constexpr Option kComplexSharpness[] = {
    {"DEFAULT", HyperSharpness::PrinterDefault, text::PrinterDefault},
    {"BLURRING", HyperSharpness::Blurring, text::HyperSharpnessBlur},
    {"OFF", HyperSharpness::Off, text::HyperSharpnessOff},
    {"WEAK", HyperSharpness::Weak, text::HyperSharpnessWeak},
    {"MIDDLE", HyperSharpness::Middle, text::HyperSharpnessMiddle},
    {"STRONG", HyperSharpness::Strong, text::HyperSharpnessStrong},
};

// The codes are those of the longer list and only the texts are different, so a stored value means
// the same in both. Blurring is missing, so a record that holds it matches no entry here.
constexpr Option kSimpleSharpness[] = {
    {"DEFAULT", HyperSharpness::PrinterDefault, text::PrinterDefault},
    {"OFF", HyperSharpness::Off, text::SimpleSharpnessOff},
    {"WEAK", HyperSharpness::Weak, text::SimpleSharpnessWeak},
    {"MIDDLE", HyperSharpness::Middle, text::SimpleSharpnessMiddle},
    {"STRONG", HyperSharpness::Strong, text::SimpleSharpnessStrong},
};

// PCL6 devices have the long list without needing the feature; the others need `ComplexSharpness`.
// The explicit span is required because the lists have six and five entries.
Options HyperSharpnessOf(DriverContext& context) {
    const bool complex = IsPcl6Class(context.productClass()) || context.has(FeatureId::ComplexSharpness);
    return complex ? Options(kComplexSharpness) : kSimpleSharpness;
}

// Built like the sharpness steps, with 2 added to the step: MS2 is 0, ZERO is 2 and PS1 is 3. The
// printer default has the key OFF and the code 5, above all the steps.
constexpr Option kDensitySteps[] = {
    {"OFF", 5, text::PrinterDefault}, {"MS2", 0, text::DensityMinus2}, {"MS1", 1, text::DensityMinus1},
    {"ZERO", 2, text::DensityZero},   {"PS1", 3, text::DensityPlus1},  {"PS2", 4, text::DensityPlus2},
};

// `WideDensityRange` takes an entry away: the printer default at the head is skipped, and the five
// steps from MS2 to PS2 remain. An entry put in front of OFF would be dropped in its place.
Options DensityStepsOf(DriverContext& context) {
    return Options(kDensitySteps).subspan(context.has(FeatureId::WideDensityRange) ? 1 : 0);
}

// Uses the same levels as the advanced smoothing below but has a field of its own, and it offers
// the printer default on every device.
constexpr ItemDescriptor PCSvCB_GradationSmoothing =
    Choice("Quality$GradationSmoothing", SettingId::GradationSmoothing, control::GradationSmoothing, kSmoothingLevels,
           BIND_SETTING(pdl.quality.gradationSmoothing));

constexpr ItemDescriptor PCSvCB_AdvancedSmooth =
    DeviceChoice<AdvancedSmoothingOf>("Quality$AdvancedSmooth", SettingId::AdvancedSmooth, control::AdvancedSmoothing,
                                      BIND_SETTING(pdl.quality.advancedSmoothing));

constexpr ItemDescriptor PCSvCB_Sharpness = Choice("Quality$SharpnessCB", SettingId::Sharpness, control::Sharpness,
                                                   kSharpnessSteps, BIND_SETTING(pdl.quality.sharpness));

constexpr ItemDescriptor PCSvCB_HyperSharpness =
    DeviceChoice<HyperSharpnessOf>("Quality$HyperSharpness", SettingId::HyperSharpness, control::HyperSharpness,
                                   BIND_SETTING(pdl.quality.hyperSharpness));

constexpr ItemDescriptor PCSvCB_DensityAdjustment = DeviceChoice<DensityStepsOf>(
    "Quality$DensityAdjustCB", SettingId::DensityAdjust, control::DensityFineAdjust, BIND_SETTING(pdl.quality.density));

// --- Lines, fonts, toner and compression

constexpr Option kLineControls[] = {
    {"PRINTDEFAULT", LineControl::PrinterDefault, text::PrinterDefault},
    {"RESOLUTION", LineControl::Resolution, text::LinesByResolution},
    {"GRADATION", LineControl::Gradation, text::LinesByGradation},
};

// The option codes are not the flag: TrueType outlines are 0 and bitmaps 1, the flag is set for outlines.
enum class TrueTypeMode { Outlines = 0, Bitmaps = 1 };

constexpr Option kTrueTypeModes[] = {
    {"TRUETYPE", TrueTypeMode::Outlines, text::DownloadOutlines},
    {"BITIMAGE", TrueTypeMode::Bitmaps, text::DownloadBitmaps},
};

// Translates the flag into an option code, which runs the opposite way: flag set gives Outlines,
// code 0, and flag clear gives Bitmaps, code 1. Binding the bit directly would swap the two
// options.
RecordValue ReadTrueTypeMode(DriverContext&, const WorkingSettingsRecord& record) {
    return record.graphics.flags.has(GraphicsFlag::DownloadTrueType) ? TrueTypeMode::Outlines : TrueTypeMode::Bitmaps;
}

void WriteTrueTypeMode(DriverContext&, WorkingSettingsRecord& record, RecordValue mode) {
    // A value that is neither of the two modes leaves the flag untouched. Without the test, every
    // stray number would compare unequal to Outlines and switch the driver to bitmaps.
    if (mode == TrueTypeMode::Outlines || mode == TrueTypeMode::Bitmaps) {
        record.graphics.flags.Assign(GraphicsFlag::DownloadTrueType, mode == TrueTypeMode::Outlines);
    }
}

// The text of NORMAL is borrowed from the media kinds, so a new wording there would show up in
// this list too.
constexpr Option kTonerReductions[] = {
    {"PRINTDEFAULT", TonerReduction::PrinterDefault, text::PrinterDefault},
    {"NORMAL", TonerReduction::Normal, text::MediaKindNormal},
    {"GRADATIONPRIORITY", TonerReduction::GradationPriority, text::TonerGradationFirst},
    {"TEXTPRIORITY", TonerReduction::TextPriority, text::TonerTextFirst},
};

constexpr Option kImageCompressions[] = {
    {"PRINTDEFAULT", ImageCompression::PrinterDefault, text::PrinterDefault},
    {"QUALITY", ImageCompression::Quality, text::CompressForQuality},
    {"STANDARD", ImageCompression::Standard, text::CompressStandard},
    {"SPEED", ImageCompression::Speed, text::CompressForSpeed},
};

// Unlike the general image compression above, this list has no printer default and no standard
// level, so the choice is always a definite one.
constexpr Option kJpegCompressions[] = {
    {"QUALITY", JpegCompression::Quality, text::CompressForQuality},
    {"SPEED", JpegCompression::Speed, text::CompressForSpeed},
    {"MAX", JpegCompression::Maximum, text::CompressMost},
};

constexpr ItemDescriptor PCSvCB_LineControl =
    Choice("Quality$LineControl", SettingId::LineControl, control::LineControl, kLineControls,
           BIND_SETTING(pdl.quality.lineControl));

// With no control attached, the dialog has no field for this setting; the item still gives it a
// key, an id and a value in the group.
constexpr ItemDescriptor PDLSvCB_DownloadFont =
    Choice("Quality$TrueTypeMode", SettingId::TrueTypeMode, ControlId::None, kTrueTypeModes,
           RecordBinding(ReadTrueTypeMode, WriteTrueTypeMode));

constexpr ItemDescriptor PCSvCB_TonerVolumeAdjustment =
    Choice("Quality$TonerReductionMode", SettingId::TonerReductionMode, control::TonerReduction, kTonerReductions,
           BIND_SETTING(pdl.quality.tonerReduction));

constexpr ItemDescriptor PCSvCB_ImageCompression =
    Choice("Quality$ImageCompression", SettingId::ImageCompression, control::ImageCompression, kImageCompressions,
           BIND_SETTING(pdl.quality.imageCompression));

constexpr ItemDescriptor PCSvCB_JPEGCompression =
    Choice("Quality$JPEGCompression", SettingId::JpegCompression, control::JpegCompression, kJpegCompressions,
           BIND_SETTING(pdl.quality.jpegCompression));

// --- Trapping. A device with one width and one density keeps them in the fields of the upper side and of cyan.

constexpr Option kTrappingWidths[] = {
    {"PIXEL0", 0, text::TrappingPixels0},
    {"PIXEL1", 1, text::TrappingPixels1},
    {"PIXEL2", 2, text::TrappingPixels2},
    {"PIXEL3", 3, text::TrappingPixels3},
};

// The code is the percentage itself and not the position: DENSITY50 is the third entry and stores
// 50. A new step therefore needs its own percentage as code, but it does not shift the meaning of
// values already stored.
constexpr Option kTrappingDensities[] = {
    {"DENSITY0", 0, text::TrappingPercent0},       {"DENSITY25", 25, text::TrappingPercent25},
    {"DENSITY50", 50, text::TrappingPercent50},    {"DENSITY75", 75, text::TrappingPercent75},
    {"DENSITY100", 100, text::TrappingPercent100},
};

// This item and `PCSvCB_TrappingWidth` are bound to the same field, so each names the other for
// reloading. Without this, one of them could keep showing a width that the other has replaced.
// Being the first of the four sides, it also carries the box around them among its related
// controls.
constexpr ItemDescriptor PCSvCB_TrappingWidthUpper{.kind = Kind<CmSvComboBox>,
                                                   .key = "Quality$TrappingWidthUpper",
                                                   .id = SettingId::TrappingWidthUpper,
                                                   .control = control::TrappingUpper,
                                                   .related = {control::TrappingUpperLabel, control::TrappingWidthsBox},
                                                   .options = kTrappingWidths,
                                                   .binding = BIND_SETTING(pdl.quality.trappingWidth),
                                                   .reloads = {SettingId::TrappingWidth}};

// The lower, left and right widths each have a field that no other item here uses, so they need no
// reload.
constexpr ItemDescriptor PCSvCB_TrappingWidthLower{.kind = Kind<CmSvComboBox>,
                                                   .key = "Quality$TrappingWidthLower",
                                                   .id = SettingId::TrappingWidthLower,
                                                   .control = control::TrappingLower,
                                                   .related = {control::TrappingLowerLabel},
                                                   .options = kTrappingWidths,
                                                   .binding = BIND_SETTING(pdl.quality.trappingWidthLower)};

constexpr ItemDescriptor PCSvCB_TrappingWidthLeft{.kind = Kind<CmSvComboBox>,
                                                  .key = "Quality$TrappingWidthLeft",
                                                  .id = SettingId::TrappingWidthLeft,
                                                  .control = control::TrappingLeft,
                                                  .related = {control::TrappingLeftLabel},
                                                  .options = kTrappingWidths,
                                                  .binding = BIND_SETTING(pdl.quality.trappingWidthLeft)};

constexpr ItemDescriptor PCSvCB_TrappingWidthRight{.kind = Kind<CmSvComboBox>,
                                                   .key = "Quality$TrappingWidthRight",
                                                   .id = SettingId::TrappingWidthRight,
                                                   .control = control::TrappingRight,
                                                   .related = {control::TrappingRightLabel},
                                                   .options = kTrappingWidths,
                                                   .binding = BIND_SETTING(pdl.quality.trappingWidthRight)};

// Cyan plays the part for the densities that the upper side has for the widths: it shares
// `trappingDensity` with the single density below and carries the box around the group. Magenta
// and yellow have fields of their own.
constexpr ItemDescriptor PCSvCB_TrappingDensityCyan{
    .kind = Kind<CmSvComboBox>,
    .key = "Quality$TrappingDensityCyan",
    .id = SettingId::TrappingDensityCyan,
    .control = control::TrappingCyan,
    .related = {control::TrappingCyanLabel, control::TrappingDensitiesBox},
    .options = kTrappingDensities,
    .binding = BIND_SETTING(pdl.quality.trappingDensity),
    .reloads = {SettingId::TrappingDensity}};

constexpr ItemDescriptor PCSvCB_TrappingDensityMagenta{.kind = Kind<CmSvComboBox>,
                                                       .key = "Quality$TrappingDensityMagenta",
                                                       .id = SettingId::TrappingDensityMagenta,
                                                       .control = control::TrappingMagenta,
                                                       .related = {control::TrappingMagentaLabel},
                                                       .options = kTrappingDensities,
                                                       .binding = BIND_SETTING(pdl.quality.trappingDensityMagenta)};

constexpr ItemDescriptor PCSvCB_TrappingDensityYellow{.kind = Kind<CmSvComboBox>,
                                                      .key = "Quality$TrappingDensityYellow",
                                                      .id = SettingId::TrappingDensityYellow,
                                                      .control = control::TrappingYellow,
                                                      .related = {control::TrappingYellowLabel},
                                                      .options = kTrappingDensities,
                                                      .binding = BIND_SETTING(pdl.quality.trappingDensityYellow)};

// The single width leaves out the first entry and offers 1 to 3 pixels. The upper side can store 0
// in the same field, and that value matches no entry of this list.
constexpr ItemDescriptor PCSvCB_TrappingWidth{.kind = Kind<CmSvComboBox>,
                                              .key = "Quality$TrappingWidth",
                                              .id = SettingId::TrappingWidth,
                                              .control = control::TrappingWidth,
                                              .related = {control::TrappingWidthLabel},
                                              .options = Options(kTrappingWidths).subspan(1),
                                              .binding = BIND_SETTING(pdl.quality.trappingWidth),
                                              .reloads = {SettingId::TrappingWidthUpper}};

// Offers 25 to 100 percent, again without the zero at the head of the table; a 0 that was chosen
// for cyan has no entry here.
constexpr ItemDescriptor PCSvCB_TrappingDensity{.kind = Kind<CmSvComboBox>,
                                                .key = "Quality$TrappingDensity",
                                                .id = SettingId::TrappingDensity,
                                                .control = control::TrappingDensity,
                                                .related = {control::TrappingDensityLabel},
                                                .options = Options(kTrappingDensities).subspan(1),
                                                .binding = BIND_SETTING(pdl.quality.trappingDensity),
                                                .reloads = {SettingId::TrappingDensityCyan}};

// The control id is the same as for the defaults button of the Clarvex dialog. The buttons are
// told apart by their setting ids, and each is added to the group of its own dialog.
constexpr ItemDescriptor PCSvPB_TrappingDetl_Default =
    PushButton("Trapping$Default", SettingId::TrappingDefaults, control::RestoreDefaults);

// --- Clarvex

constexpr ItemDescriptor PCSvCK_ClarvexVivid{.kind = Kind<CmSvCheckBox>,
                                             .key = "Quality$ClarvexVivid",
                                             .id = SettingId::ClarvexVivid,
                                             .control = control::ClarvexVivid,
                                             .binding = BIND_SETTING(graphics.flags).Bits(GraphicsFlag::ClarvexVivid)};

// This box and the one for vivid each own one bit of `graphics.flags`, next to the bit of the
// Clarvex switch itself, so writing one through its binding does not concern the other two.
constexpr ItemDescriptor PCSvCK_ClarvexAll{.kind = Kind<CmSvCheckBox>,
                                           .key = "Quality$ClarvexAll",
                                           .id = SettingId::ClarvexAll,
                                           .control = control::ClarvexAll,
                                           .binding = BIND_SETTING(graphics.flags).Bits(GraphicsFlag::ClarvexAll)};

constexpr ItemDescriptor PCSvPB_ClarvexDetl_Default =
    PushButton("Clarvex$Default", SettingId::ClarvexDefaults, control::RestoreDefaults);

}  // namespace

void BuildQualityDetailsGroup(CmSvGroup& group) {
    // Colour decides only which of the two halftoning items goes in; the group never holds both.
    // All the other items are added on every device.
    const bool color = group.context().device().isColor();
    group.Add(PCSvCB_ModeDetail, PCSvCB_Resolution, PDLSvCB_DownloadFont, PDLSvCB_UsePrinterFonts, PCSvCB_GrayOut,
              PCSvCB_TonerSave, PCSvCB_ColorDepth, color ? PCSvCB_ColorHalfToningObj : PCSvCB_MonoHalfToning,
              PCSvCB_LineControl, PCSvCB_MonoDistinctionMode, PCSvCB_DensityAdjustment, PCSvCB_GradationSmoothing,
              PCSvCB_ImageCompression, PCSvCB_ImageCompressionMixed, PCSvCB_JPEGCompression, PCSvCB_TonerVolumeForColor,
              PCSvCB_Sharpness, PCSvCB_PrintStrokeWidthMode, PCSvCB_Clarvex, PDLSvCB_ImageDithering,
              PDLSvCB_GrayCompensationEFI, PCSvCB_GetCalibrationInfo, PCSvCB_HyperSharpness, PCSvCB_Trapping,
              PCSvCB_AdvancedSmooth, PCSvCB_MonoHighGradation, PCSvCB_TonerVolumeAdjustment, PCSvCB_TonerDensityAdjust,
              PCSvCB_SharpenText, PCSvCB_HighlightThinLine, PCSvCB_ColorModeExtension, PCSvCB_BkDensityIncreaseMode);
}

void BuildTrappingGroup(CmSvGroup& group) {
    // The items for the separate sides and inks and those for a single width and density are all
    // added, whatever the device has. Two pairs of them share a field, which is why they reload
    // each other.
    group.Add(PCSvCB_TrappingWidthUpper, PCSvCB_TrappingWidthLower, PCSvCB_TrappingWidthLeft, PCSvCB_TrappingWidthRight,
              PCSvCB_TrappingDensityCyan, PCSvCB_TrappingDensityMagenta, PCSvCB_TrappingDensityYellow,
              PCSvCB_TrappingWidth, PCSvCB_TrappingDensity, PCSvPB_TrappingDetl_Default);
}

// The switch for Clarvex itself is not here but among the items of the quality details; this group
// has only the two refinements and the button for their defaults.
void BuildClarvexSetGroup(CmSvGroup& group) {
    group.Add(PCSvCK_ClarvexVivid, PCSvCK_ClarvexAll, PCSvPB_ClarvexDetl_Default);
}

}  // namespace velmo
