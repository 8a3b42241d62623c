// Rendering switches that no control shows, and the two code lists of devices with an external controller.

#include <algorithm>

#include "settings/commands/CommandForms.h"
#include "settings/commands/topics/PageTable.h"

namespace velmo {
namespace {

constexpr uint32_t kOff = 0;
constexpr uint32_t kOn = 1;

/// Earlier drivers left the font switches to the objective while this was set.
constexpr GraphicsFlag kAutomaticFonts{0x2000};

PdlCode LanguageOf(const SDK& command) {
    return command.context.driverData().pdl.code;
}

// --- Rendering depth

enum class Rendering : uint32_t { OneBit = 1, OneBitFromColour = 2, FullColour = 3 };

Rendering GetRendering(const SDK& command) {
    const WorkingSettingsRecord& settings = command.settings();
    if (settings.graphics.bitsPerPixel == kFullColorBits) return Rendering::FullColour;
    const bool oneBit =
        settings.pdl.pcl6.flags.has(Pcl6Flag::OneBitRendering) || settings.graphics.mode > GraphicsMode::Raster;
    return oneBit && settings.graphics.bitsPerPixel == kMonochromeBits && LanguageOf(command) == PdlCode::Pcl5e
               ? Rendering::OneBit
               : Rendering::OneBitFromColour;
}

SdkResult SetRendering(const SDK& command, Rendering rendering) {
    constexpr int kFixedDepthResolution = 1200;
    GraphicsSettings& graphics = command.settings().graphics;
    if (LanguageOf(command) == PdlCode::Pcl6) {
        if (rendering == Rendering::OneBit) return SdkResult::Unsupported;
        if (graphics.resolution == kFixedDepthResolution) return SdkResult::Disabled;
    }
    if (rendering == GetRendering(command)) return SdkResult::Ok;
    if (rendering < Rendering::OneBit || rendering > Rendering::FullColour) return SdkResult::Unsupported;

    const bool oneBitSurface = rendering == Rendering::OneBit && graphics.mode != GraphicsMode::Vector;
    graphics.bitsPerPixel = rendering == Rendering::FullColour ? kFullColorBits : kMonochromeBits;
    graphics.surfaceBitsPerPixel = oneBitSurface ? kMonochromeBits : kFullColorBits;
    command.settings().pdl.pcl6.flags.Assign(Pcl6Flag::OneBitRendering, rendering == Rendering::OneBit);
    return SdkResult::Ok;
}

template <GraphicsFlag... Bits>
uint32_t HasGraphicsFlag(const SDK& command) {
    return command.settings().graphics.flags.has({Bits...});
}

SdkResult SetColourGraphics(const SDK& command, uint32_t on) {
    GraphicsSettings& graphics = command.settings().graphics;
    if (graphics.mode != GraphicsMode::Raster) return SdkResult::Disabled;
    if (on > kOn) return SdkResult::Unsupported;
    if (on == HasGraphicsFlag<GraphicsFlag::ColorGraphics>(command)) return SdkResult::Ok;

    if (on == kOn || graphics.flags.has({GraphicsFlag::DownloadTrueType, GraphicsFlag::UsePrinterFonts})) {
        graphics.flags.Clear(kAutomaticFonts);
    }
    if (on == kOn) graphics.flags.Clear(GraphicsFlag::UsePrinterFonts);
    graphics.flags.Assign(GraphicsFlag::ColorGraphics, on == kOn);
    return SdkResult::Ok;
}

SdkResult SetMetafileSpooling(const SDK& command, uint32_t on) {
    constexpr Flags<GraphicsFlag> kBits{GraphicsFlag::MetafileSpooling, GraphicsFlag::MetafileSpoolingAllowed};
    Flags<GraphicsFlag>& flags = command.settings().graphics.flags;
    if (on > kOn) return SdkResult::Unsupported;
    if (flags.has(kBits) != (on == kOn)) flags.Assign(kBits, on == kOn);
    return SdkResult::Ok;
}

// --- Fonts

bool SendsTextAsGraphics(const SDK& command) {
    return LanguageOf(command) == PdlCode::Pcl5e && command.settings().graphics.mode == GraphicsMode::Raster &&
           command.GetNested(SdkFunctionId::ColourFlag12) == kOn;
}

void ChangeFontSwitch(WorkingSettingsRecord& settings, GraphicsFlag bit, bool on) {
    settings.graphics.flags.Assign(bit, on);
    if (on) settings.graphics.flags.Clear(kAutomaticFonts);
    settings.quality.objective = PrintObjective(std::to_underlying(settings.quality.objective) | kObjectiveEdited);
}

SdkResult SetPrinterFonts(const SDK& command, uint32_t on) {
    if (SendsTextAsGraphics(command)) return SdkResult::Disabled;
    if (on > kOn) return SdkResult::Unsupported;
    if (on != HasGraphicsFlag<GraphicsFlag::UsePrinterFonts>(command)) {
        ChangeFontSwitch(command.settings(), GraphicsFlag::UsePrinterFonts, on == kOn);
    }
    return SdkResult::Ok;
}

enum class TrueTypeForm : uint32_t { Outlines = 1, Bitmaps = 2 };

TrueTypeForm GetTrueTypeForm(const SDK& command) {
    return HasGraphicsFlag<GraphicsFlag::DownloadTrueType>(command) ? TrueTypeForm::Outlines : TrueTypeForm::Bitmaps;
}

SdkResult SetTrueTypeForm(const SDK& command, TrueTypeForm form) {
    if (SendsTextAsGraphics(command)) return SdkResult::Disabled;
    if (form != TrueTypeForm::Outlines && form != TrueTypeForm::Bitmaps) return SdkResult::Unsupported;
    if (form == GetTrueTypeForm(command)) return SdkResult::Ok;

    ChangeFontSwitch(command.settings(), GraphicsFlag::DownloadTrueType, form == TrueTypeForm::Outlines);
    command.settings().dm.dmTTOption = form == TrueTypeForm::Outlines ? DMTT_DOWNLOAD_OUTLINE : DMTT_DOWNLOAD;
    return SdkResult::Ok;
}

// --- Smoothing

/// By the value that callers use.
constexpr std::array kSmoothings{DefaultOffOn::Off, DefaultOffOn::On, DefaultOffOn::PrinterDefault};
constexpr uint32_t kSmoothingByPrinter = 2;

Answer<uint32_t> GetSuperSmoothing(const SDK& command) {
    const auto* found = std::ranges::find(kSmoothings, command.settings().pdl.finishing.superSmoothing);
    if (found == kSmoothings.end()) return std::unexpected(SdkResult::Failed);
    return static_cast<uint32_t>(found - kSmoothings.begin());
}

SdkResult SetSuperSmoothing(const SDK& command, uint32_t value) {
    if (value >= kSmoothings.size()) return SdkResult::Unsupported;
    command.settings().pdl.finishing.superSmoothing = kSmoothings[value];
    return SdkResult::Ok;
}

// --- Code lists. They are kept ascending and without repeats, with the unused entries last.

using StoredCodes = decltype(Pcl6Settings::offeredCodes);
using CodeList = std::array<int32_t, std::tuple_size_v<StoredCodes>>;

template <StoredCodes Pcl6Settings::* List>
CodeList GetCodes(const SDK& command) {
    CodeList codes{};
    std::ranges::copy(command.settings().pdl.pcl6.*List, codes.begin());
    return codes;
}

void StoreCodes(StoredCodes& stored, const CodeList& codes) {
    std::ranges::transform(codes, stored.begin(), [](int32_t code) { return static_cast<int16_t>(code); });
    SortWithoutRepeats(stored);
}

SdkResult SetOfferedCodes(const SDK& command, const CodeList& codes) {
    StoreCodes(command.settings().pdl.pcl6.offeredCodes, codes);
    return SdkResult::Ok;
}

SdkResult SetChosenCodes(const SDK& command, const CodeList& codes) {
    Pcl6Settings& pcl6 = command.settings().pdl.pcl6;
    const auto isOffered = [&pcl6](int32_t code) { return std::ranges::count(pcl6.offeredCodes, code) != 0; };
    if (!command.device().finishing.has(Finishing::Staple) || !std::ranges::all_of(codes, isOffered)) {
        return SdkResult::Disabled;
    }
    StoreCodes(pcl6.chosenCodes, codes);
    return SdkResult::Ok;
}

template <StoredCodes Pcl6Settings::* List, auto Set>
SdkResult CodeListCommand(const SDK& command) {
    if (!command.has(FeatureId::ExternalController)) return SdkResult::Unsupported;
    return Setting<GetCodes<List>, Set, CodeList{}>(command);
}

using Fn = SdkFunctionId;
using enum GraphicsFlag;

constexpr CommandRow kRows[] = {
    {Fn::ColourOutputMode, Setting<GetRendering, SetRendering, Rendering::FullColour>},
    {Fn::ColourFlag12, Setting<HasGraphicsFlag<ColorGraphics>, SetColourGraphics, kOff>},
    {Fn::ColourFlag11, Setting<HasGraphicsFlag<UsePrinterFonts>, SetPrinterFonts, kOn>},
    {Fn::ColourFlags15And16,
     Setting<HasGraphicsFlag<MetafileSpooling, MetafileSpoolingAllowed>, SetMetafileSpooling, kOff>},
    {Fn::TrueTypeFontMode, Setting<GetTrueTypeForm, SetTrueTypeForm, TrueTypeForm::Outlines>},
    {Fn::SuperSmoothing, Setting<GetSuperSmoothing, SetSuperSmoothing, kSmoothingByPrinter>},
    {Fn::OfferedCodeList, CodeListCommand<&Pcl6Settings::offeredCodes, SetOfferedCodes>},
    {Fn::ChosenCodeList, CodeListCommand<&Pcl6Settings::chosenCodes, SetChosenCodes>},
};

}  // namespace

constinit const CommandRows kQualityCommands = kRows;

}  // namespace velmo
