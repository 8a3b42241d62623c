#pragma once

// The wizards' steps: the band of steps, the envelope's size, feed and summary, and the style and flap dialog.

#include "base/ResourceIds.h"

namespace velmo::control {
constexpr ControlId WizardHandoutChoice{30000};
constexpr ControlId WizardBookletChoice{30001};
constexpr ControlId WizardEnvelopeChoice{30002};
constexpr ControlId WizardHandoutTitle{30004};
constexpr ControlId WizardHandoutNote{30005};
constexpr ControlId WizardBookletTitle{30006};
constexpr ControlId WizardBookletNote{30007};
constexpr ControlId WizardEnvelopeTitle{30008};
constexpr ControlId WizardEnvelopeNote{30009};

constexpr ControlId WizardBack{30010};
constexpr ControlId WizardSteps{30011};

constexpr ControlId EnvelopeStyleLabel{28144};
constexpr ControlId EnvelopeSizeLabel{28153};
constexpr ControlId EnvelopeSize{28155};
constexpr ControlId EnvelopeMediaLabel{28154};
constexpr ControlId EnvelopeMedia{28156};
constexpr ControlId EnvelopeMediaButton{28158};
constexpr ControlId EnvelopeStyleButton{28157};
constexpr ControlId EnvelopeDirectionLabel{28159};
constexpr ControlId EnvelopeDirection1{28148};
constexpr ControlId EnvelopeDirection2{28149};
constexpr ControlId EnvelopeDirection3{28166};
constexpr ControlId EnvelopeDirection1Picture{28150};
constexpr ControlId EnvelopeDirection2Picture{28151};
constexpr ControlId EnvelopeDirection3Picture{28167};

constexpr ControlId EnvelopeSource{28145};
constexpr ControlId EnvelopeSourceButton{28146};
constexpr ControlId EnvelopeLoadingPicture{28147};
constexpr ControlId EnvelopeLoadingText{28165};

constexpr ControlId EnvelopeSummaryLabel{28178};
constexpr ControlId EnvelopeSummary{28181};
constexpr ControlId EnvelopeSourceSummary{28209};
constexpr ControlId EnvelopeDirectionPicture{28179};

constexpr ControlId EnvelopeFlapLabel{28162};
constexpr ControlId WesternWithFlap{28163};
constexpr ControlId WesternWithoutFlap{28164};
constexpr ControlId JapaneseWithFlap{28172};
constexpr ControlId JapaneseWithoutFlap{28173};
constexpr ControlId WesternWithFlapPicture{28168};
constexpr ControlId WesternWithoutFlapPicture{28169};
constexpr ControlId JapaneseWithFlapPicture{28170};
constexpr ControlId JapaneseWithoutFlapPicture{28171};
}  // namespace velmo::control

namespace velmo::text {
constexpr StringId EnvelopeStepSize{25787};
constexpr StringId WizardStepPaper{25737};
constexpr StringId WizardStepSummary{25739};

constexpr StringId WesternEnvelopeWithFlap{25768};
constexpr StringId WesternEnvelopeWithoutFlap{25769};
constexpr StringId JapaneseEnvelopeWithFlap{25770};
constexpr StringId JapaneseEnvelopeWithoutFlap{25771};
constexpr StringId EnvelopeDirection1Text{25772};
constexpr StringId EnvelopeDirection2Text{25773};
constexpr StringId EnvelopeDirection3Text{25774};

constexpr StringId EnvelopeSourceCaption{25481};
constexpr StringId EnvelopeLoadingWithoutPicture{25507};

constexpr StringId EnvelopeSummaryTitle{25727};
constexpr StringId EnvelopeSummarySize{25728};
constexpr StringId EnvelopeSummaryStyle{25729};
constexpr StringId EnvelopeSummaryMedia{25766};
constexpr StringId EnvelopeSummaryDirection{25767};
constexpr StringId EnvelopeSourceSummaryTitle{25775};
constexpr StringId EnvelopeSourceSummaryLine{25776};
constexpr StringId EnvelopeSourceSummaryLabel{25846};
}  // namespace velmo::text
