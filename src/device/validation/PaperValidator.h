#pragma once

#include <array>
#include <span>

#include "device/source/FeedUnitRules.h"
#include "device/validation/Validators.h"

namespace velmo::validation {

/// One run of ValidatePaperSource. Later steps see what earlier ones corrected.
class PaperValidator {
public:
    explicit PaperValidator(ValidationContext& context);

    void Run();

    /// The paper types of the pages and of the job, as the device and the paper selection allow them.
    void FitMedia();

private:
    bool has(FeatureId feature) const { return context_.has(feature); }
    bool isLetterOrA4() const { return paper_ == PaperCode::Letter || paper_ == PaperCode::A4; }

    /// True when source and type are chosen side by side, so that no source stands for "by paper type".
    bool choosesTypeApart() const { return has(FeatureId::SelectPaperType) && selection_ == PaperSelection::AllPages; }

    // PaperSourceValidation.cpp: sources and media.
    std::array<MediaChoice*, 4> pageMedia() const;
    void StopChoosingByType();
    void TakeMediaFromSource();
    void FitEnvelopeFeeder();
    void ResetMediaForDeviceKind();
    bool allowsSelection() const;
    void FitSelection();
    void FitDefaultSource();
    void DropLibraryMedia();
    void FitMediaOfJob();
    MediaId MediaForPaperSize(MediaId media) const;
    bool sourceTakes(MediaId media) const;
    bool takesFinishing(MediaId media) const;
    MediaId MediaForEnvelopeFeeder() const;
    void FitMediaOfPages();
    bool UseEnvelopeMedia();
    void RepairMedia(bool keepJobMedia);
    MediaId LastResortMedia(const MediaSet& usable) const;
    void FitFilmMedia();
    MediaChoice ReplacementTabMedium(MediaChoice medium) const;
    void FitTabMedia();

    // InsertedSheetValidation.cpp: inserted sheets, covers, tab paper and what depends on the source.
    std::span<InsertSheetEntry> sheets() const;
    bool perfectBound() const;
    bool allowsInsertion() const;
    bool offersSource(PaperSource source, InserterUse use) const;
    bool hasTabSource() const;
    PaperSource ReplacementSource() const;
    void FitInsertedSheets();
    void StopInserting();
    void KeepSheets(std::span<const InsertSheetEntry> kept);
    void FitSheetSources();
    void FitTabSheetSources();
    void FitSheetPages();
    void FitMixedSheetSources();
    void FitTabSourceMedia();
    bool printsOnTabPaper() const;
    void FitCovers();
    void FitTabSettings();
    void FitFilmSource();
    void FitTrayName();
    void FitManualTwoSided();
    bool allowsCarbonCopy() const;
    void FitCarbonCopy();
    void LeaveSourceToDevice();

    ValidationContext& context_;
    WorkingSettingsRecord& record_;
    const DeviceRecord& device_;
    PdlPaperSettings& pdl_;
    const PdlFinishingSettings& requested_;  // not yet taken over into the record
    PaperSelection& selection_;
    const PaperCode paper_;
    const bool specialSize_;
    const bool twoSided_;
};

}  // namespace velmo::validation
