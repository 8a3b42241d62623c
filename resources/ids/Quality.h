#pragma once

// The Quality page and the quality mode dialog.

#include "base/ResourceIds.h"

namespace velmo::control {
constexpr ControlId QualityPreview{8305};
constexpr ControlId ObjectiveLabel{8416};
constexpr ControlId Objective{8417};
constexpr ControlId QualityDetails{8418};
constexpr ControlId ObjectiveDescription{8419};
constexpr ControlId ColorLabel{8422};
constexpr ControlId Color{8423};
constexpr ControlId ManualColor{8424};
constexpr ControlId Catalog{8425};
constexpr ControlId ColorSettings{8426};
constexpr ControlId QualityAbout{8427};
constexpr ControlId SecondColorSettings{8429};
constexpr ControlId GetCalibration{27432};
constexpr ControlId QualityModePreview{28207};
}  // namespace velmo::control

namespace velmo::text {
constexpr StringId AutoColor{4486};
constexpr StringId MonochromeColor{4487};
constexpr StringId FullColor{4488};
constexpr StringId ManualColor{13045};
constexpr StringId ManualGray{13046};
constexpr StringId ColorSettings{13047};
constexpr StringId GraySettings{13048};
constexpr StringId ColorSamples{13049};
constexpr StringId GraySamples{13050};
constexpr StringId ObjectiveGeneral{13013};
constexpr StringId ObjectiveDocument{13008};
constexpr StringId ObjectivePhoto{13009};
constexpr StringId ObjectiveVividPhoto{18226};
constexpr StringId ObjectivePublication{13010};
constexpr StringId ObjectiveGraphics{13011};
constexpr StringId ObjectiveCad{13012};
constexpr StringId ObjectiveHighDefinition{13019};
constexpr StringId ObjectiveSpecialRed{23790};
constexpr StringId ObjectiveDraft{23797};
constexpr StringId ObjectiveBlue{25841};
constexpr StringId ObjectiveGreen{25842};
constexpr StringId ObjectiveRed{25843};
constexpr StringId ObjectiveDark{25844};
constexpr StringId ObjectiveLight{25845};
constexpr StringId ObjectiveSmooth{25810};
constexpr StringId ObjectiveClear{25811};
constexpr StringId ObjectiveFresh{25812};
constexpr StringId ObjectiveCadMode{25813};
constexpr StringId ObjectiveHighDefinitionMode{25814};
constexpr StringId ObjectiveVivid{25815};
constexpr StringId ObjectivePublicationMode{25816};
constexpr StringId AboutGeneral{13025};
constexpr StringId AboutDocument{13020};
constexpr StringId AboutPhoto{13021};
constexpr StringId AboutPublication{13022};
constexpr StringId AboutGraphics{13023};
constexpr StringId AboutCad{13024};
constexpr StringId AboutHighDefinition{13028};
constexpr StringId AboutSpecialRed{23791};
constexpr StringId AboutDraft{23798};
constexpr StringId AboutBlue{25817};
constexpr StringId AboutGreen{25818};
constexpr StringId AboutRed{25819};
constexpr StringId AboutDark{25820};
constexpr StringId AboutLight{25821};
constexpr StringId AboutSmooth{25822};
constexpr StringId AboutClear{25823};
constexpr StringId AboutFresh{25824};
constexpr StringId AboutCadMode{25825};
constexpr StringId AboutHighDefinitionMode{25826};
constexpr StringId AboutVivid{25827};
constexpr StringId PerceptualMatching{13032};
constexpr StringId GeneralMatching{13037};
constexpr StringId ColorimetricMatching{13034};
constexpr StringId SaturationMatching{13035};
constexpr StringId VividPhotoMatching{15257};
}  // namespace velmo::text
