#pragma once

#include <array>
#include <memory>

#include "UI/dialogs/quality/ColorAdjustMap.h"
#include "UI/dialogs/quality/ColorSample.h"
#include "UI/framework/CmProc.h"

namespace velmo {

class PDLUserData;

/// The sample picture that the user chose last on the colour adjustment, for the rest of the context's life; 0 until
/// the page first opens.
struct SampleChoice {
    uint32_t kind = 0;
};

/// The first page of the colour settings: the colour balance, chosen on a map or with eight arrows around it, and the
/// lightness and saturation, each from -5 to 5, with a sample before and after. The record keeps twice the values, for
/// each kind of object that the adjustment applies to, and takes them when the page is applied.
class ColorAdjustmentProc final : public CmProc {
public:
    using CmProc::CmProc;

    /// The values that the record's colour block holds. Without an object to adjust they are all 0.
    static AdjustValues ReadAdjustValues(const WorkingSettingsRecord& record);
    /// Writes them doubled into every kind of object that the adjustment applies to, and zeros into the others. While
    /// colour matching rules adjustment out, it applies to all of them, and with no change.
    static void WriteAdjustValues(WorkingSettingsRecord& record, AdjustValues values);
    /// The percent at which the samples are drawn into a sample control of `width` by `height` pixels, on a screen of
    /// `dpiPercent`: 100 where the samples fit at 100 percent, else what lets them fit.
    static int SampleScale(int dpiPercent, unsigned width, unsigned height);
    /// A new print objective brings new colours, which the page shows on its first sample the next time it opens.
    static void ShowFirstSampleAgain(PDLUserData& userData);

private:
    void OnInitDialog() override;
    void OnDestroy() override;
    bool OnCommand(const Command& command) override;
    bool OnPrivateNotify(const PageNotifyBlock& block) override;
    bool OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) override;
    bool OnHScroll(const ScrollRequest& request) override;
    bool OnQueryNewPalette() override;
    void OnPaletteChanged(HWND changer) override;
    void OnActivate(bool active) override;
    void OnSetActive() override;
    void OnKillActive() override;
    void OnApply() override;
    void DisableLockedControls() override;

    void EvaluateState();
    void CreateSamplePalettes();
    void ClearUnavailableValues();
    void ComputeSampleSizes();
    void LoadArrowIcons();
    void SetStaticIcons() const;
    void LayoutArrowButtons() const;
    void InitSampleImageCombo();

    /// Brings the parts named by `AdjustmentPart` bits up to date.
    void RefreshParts(uint32_t parts);
    void UpdateArrowButtons() const;
    void UpdateSliders() const;
    void UpdateSliderControls() const;
    void UpdateBalanceTexts() const;
    void SetBalanceTexts(int x, int y) const;
    void SetSliderTexts() const;
    void FillSampleImageCombo() const;

    void OnArrowButton(ControlId button);
    void OnDefaults();
    void OnSampleImageChanged();

    /// Draws one sample into the control's device context: without adjustment, or with `values`.
    void DrawSample(HDC target, bool adjusted, const AdjustValues& values, bool withFrame) const;
    void DrawSampleInto(ControlId sample, bool adjusted, const AdjustValues& values, bool withFrame) const;
    /// The `AdjustmentPart` bits of the samples whose palette was realized.
    uint32_t RealizeSamplePalettes();

    AdjustmentView view_;
    /// What the page shows when it becomes active again, and what applying it stores.
    AdjustValues last_;
    std::unique_ptr<ColorConversion> conversion_;
    std::unique_ptr<ColorAdjustMap> map_;
    UniquePalette adjustedPalette_;
    UniquePalette unadjustedPalette_;
    /// Of each arrow button, enabled and greyed.
    std::array<std::array<UniqueIcon, 2>, 8> arrowIcons_;

    int scale_ = 100;
    int arrowSize_ = 26;
    SIZE sampleBox_{96, 124};
    SIZE samplePicture_{92, 120};
};

}  // namespace velmo
