#pragma once

// The groups of settings that the defaults, the objectives and the validators take from a preset together.

#include <string_view>

#include "core/record/WorkingSettingsRecord.h"
#include "device/defaults/ClassCapabilityMask.h"

namespace velmo::validation {

inline constexpr std::string_view kNoProfile = "None";
inline constexpr std::string_view kDefaultProfile = "\\VLZSRGBC.ICC";

inline constexpr Flags<GraphicsFlag> kPhotoEnhancement{GraphicsFlag::Clarvex, GraphicsFlag::ClarvexAll,
                                                       GraphicsFlag::ClarvexVivid};

/// The colour processing under which images are not adjusted.
inline constexpr uint8_t kProcessingWithoutImages = 1;

/// The colour processing of a device that offers no choice.
inline constexpr uint8_t kFixedColorProcessing = 2;

/// Bits per pixel of the drawing and of its surface, and QualityFlag::OneBitRendering.
void SetRenderingDepth(WorkingSettingsRecord& record, RenderingDepth depth);

/// The resolution in the private part and in the DEVMODE.
void SetResolution(WorkingSettingsRecord& record, int16_t dpi);

/// True for the sizes that are too large to be printed at 1200 dpi.
bool IsTooLargeFor1200Dpi(PaperCode paper);

void TakeTonerDensities(PdlQualitySettings& quality, const ClassCapabilityMask& preset);
void TakeDensityLevels(PdlQualitySettings& quality, const ClassCapabilityMask& preset);
void TakeTrapping(PdlQualitySettings& quality, const ClassCapabilityMask& preset);
void TakeTrappingDetails(PdlQualitySettings& quality, const ClassCapabilityMask& preset);

/// The values for smoothing, sharpness and compression, as the preset has them.
void TakeImageValues(PdlQualitySettings& quality, const ClassCapabilityMask& preset);

/// The values for density, trapping and toner use, as the preset has them.
void TakeTonerValues(PdlQualitySettings& quality, const ClassCapabilityMask& preset);

// Colour matching, in the preset's values for colour or for black-and-white printing.
void TakeMatchingKinds(ColorSettings& color, const ClassCapabilityMask& preset, bool colorPrinting);
void TakeAdjustedObjects(ColorSettings& color, const ClassCapabilityMask& preset, bool colorPrinting);
void TakeBrightnessAndContrast(ColorSettings& color, const ClassCapabilityMask& preset, bool colorPrinting);

void ClearColorBalance(ColorSettings& color);
void SetGamma(ColorSettings& color, Gamma gamma);
void SetMatchingState(ColorSettings& color, MatchingState state);
void SetProfileFiles(ColorSettings& color, std::string_view name);
void ClearCustomProfile(PdlQualitySettings& quality);

/// Points all three kinds of object at the standard monitor profile.
void ResetMonitorProfiles(PdlQualitySettings& quality);

/// Clears both of the flags that say that the driver matches colours.
void StopDriverMatching(PdlQualitySettings& quality);

}  // namespace velmo::validation
