#pragma once

#include "device/DeviceQueries.h"
#include "device/media/JobMedia.h"
#include "device/paper/MixedPaper.h"
#include "device/validation/Validators.h"

namespace velmo::validation {

/// One run of ValidateDeviceFunctions. Later steps see what earlier ones corrected, so their order matters.
class FinishingValidator {
public:
    explicit FinishingValidator(ValidationContext& context);

    void Run();

private:
    static constexpr Flags<FinishingFlag> kSorting{FinishingFlag::Collate, FinishingFlag::Staple, FinishingFlag::Group};

    bool has(FeatureId feature) const { return context_.has(feature); }
    bool enabled(FlagId flag) const { return context_.enabled(flag); }
    bool metric() const { return !context_.core.LocaleUsesInches(); }
    bool booklet() const { return page_.layout == PageLayout::Booklet; }
    bool custom() const { return paper_ == PaperCode::Custom; }
    bool stapled() const { return finishing_.has(FinishingFlag::Staple); }
    bool grouped() const { return finishing_.has(FinishingFlag::Group); }
    bool stapleFree() const { return pdl_.finisher.has(FinisherFlag::StapleFree); }
    bool mixesSameSize() const { return pdl_.mixedPaper.isOn() && pdl_.mixedPaper.kind == MixedPaperKind::SameSize; }
    bool perfectBound() const { return pdl_.output.has(OutputFlag::PerfectBinding); }
    bool saddleStitched() const { return record_.layout.booklet.flags.has(BookletFlag::SaddleStitch); }
    bool byPaperType() const { return record_.pdl.paper.flags.has(PaperFlag::ByPaperType); }
    bool canCollate() const { return enabled(FlagId::DeviceSort) || enabled(FlagId::HostSort); }
    bool lacksDeviceSort() const { return has(FeatureId::NoDeviceSort) && !enabled(FlagId::DeviceSort); }

    /// True when the device itself makes the booklet, rather than the host or the application.
    bool deviceBooklet() const {
        return booklet() && pdl_.output.has(OutputFlag::DeviceBooklet) &&
               !pdl_.finisher.has(FinisherFlag::ApplicationBooklet);
    }

    // FinishingValidation.cpp: the frame, two-sided printing, perfect binding and mixed paper.
    bool namesMedia() const;
    bool checksMedia() const;
    bool mediaRefuse(JobFinishing finishing) const;
    bool checkedMediaRefuse(JobFinishing finishing) const { return checksMedia() && mediaRefuse(finishing); }
    bool sizeAllows(PaperSizeFlag flag) const { return sizeAllows(paper_, flag); }
    bool sizeAllows(PaperCode paper, PaperSizeFlag flag) const;
    bool bookletSheetAllows(PaperSizeFlag flag) const;
    bool isInsideBookletJob() const;
    bool sheetIsLandscape() const;
    PaperCode tabSheetPaper() const;
    void SwitchTwoSidedOff();
    bool LeaveBooklet();
    void GiveUpBooklet();
    void DropSaddleFinishing();
    void FitBindingEdge();
    void MirrorStaplePosition();
    void FitStaplePosition(bool edgeChanged);
    void NoteTabPaper();
    void FitPerfectBinding();
    void ResetPerfectBinding();
    void FitBindingChoices();
    void LimitAdjustments();
    void FitTwoSidedToSize();
    void FitMixedPaper();
    void DropMixedPaperAt1200Dpi();
    std::optional<MixedPaperKind> MixedKindForPaper(PrintedSides sides) const;
    void ResetMixedPaperSizes();
    void FitBookletToSize();
    void FitBookletPagesPerSheet();
    void FitBookletWithoutSpooling();
    void FitTwoSidedToMedia();

    // StapleAndPunchValidation.cpp: gutters, sorting, stapling and punching.
    bool collatesByFinishing() const;
    void FitGutters();
    void ReplaceGroup(bool byCollate);
    void FitSorting();
    void FitSortingToPages();
    bool shiftsStapledSets() const;
    bool fallsBackToGroup() const;
    void DropStaple(bool group);
    void FitStapling();
    void FitRotation();
    bool isProPunch() const;
    bool bindsAtShortEdge() const;
    std::optional<PaperSizeFlag> PunchSizeFlag() const;
    bool canPunchSheets() const;
    bool offersPunchType() const;
    void FitPunching();
    void FitStaplingWithPunch();

    // FoldAndOutputValidation.cpp: folding, offset, banner pages, copy-set numbers and the output tray.
    bool folds() const;
    bool jobMediumLacks(MediaAbility ability) const;
    bool zFoldConflictsWithBinding() const;
    bool conflictsWithOffset() const;
    void FitPerforation();
    void FitSaddleFinishing();
    void FitZFold();
    void FitOtherFolds();
    void FitCrease();
    void FitSheetsPerSet();
    void FillSorting();
    void SettleSorting();
    bool FitOffsetToPaper();
    void FitOffset();
    void FitBanner();
    bool usesFilm(bool onlyTransparency) const;
    void FitCopySetNumbering();
    bool trayTakesPunch(const OutputTrayAbility& tray) const;
    bool trayTakesJob(OutputTray tray, bool inStackerPair) const;
    void FitOutputTray();

    // DeviceModeValidation.cpp: special modes, texts, counts and adjustments.
    void FitSpecialModes();
    void FitServiceModes();
    void FitOriginShift();
    void FitDeviceBooklet();
    bool acceptsJobText(bool wide) const;
    void FitJobText();
    void FitCopyCounts();
    void FitCenterFold();
    void LimitAdjustment(int16_t& value, const AdjustLimits& limits) const;
    TrimAdjustment trimAdjustment() const;
    void FitForeTrim();
    void FitTopBottomTrim();
    void FitTrimPattern();
    void FitFoldedSheets();
    void FitFoldWidth();
    void FitSecureWatermark();

    ValidationContext& context_;
    WorkingSettingsRecord& record_;
    const DeviceRecord& device_;
    PdlFinishingSettings& pdl_;
    PdlFinishingSettings& requested_;
    PageSettings& page_;
    Flags<FinishingFlag>& finishing_;
    const Flags<FinishingCapability> capabilities_;
    const PaperCode paper_;
    const bool specialSize_;

    bool createsTabs_ = false;  // the job is printed on tab paper, which the record knows as a custom size
    bool insertsTabs_ = false;  // the same for tab paper that is inserted
    bool mixesOneSize_ = false;
    bool groupChosen_ = false;  // what to go back to when stapling has to be dropped
    bool bookletGivenUp_ = false;
    bool saddleDropped_ = false;
    const Flags<BookletFlag> bookletAsked_;  // a saddle press is asked for these booklet settings only
};

}  // namespace velmo::validation
