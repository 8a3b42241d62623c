#pragma once

#include <optional>

#include "UI/framework/CmProc.h"
#include "context/PCPdlData.h"

namespace velmo {

/// Lets the administrator say which paper sizes the device takes, and within which range it takes user-defined ones.
/// Everything is written into the device record.
class PageSizeSettingProc final : public CmProc {
public:
    using CmProc::CmProc;

    /// One end of the range, with its controls.
    struct RangeField;

private:
    void OnInitDialog() override;
    bool OnCommand(const Command& command) override;
    bool OnNotify(const NMHDR& notification) override;
    bool ValidateInput() override { return ReadCustomRange(); }

    void ApplyRestrictions() const;

    // The list
    void FillPaperSizeList();
    bool IsPaperSizeFixed(PaperCode code) const;
    bool OnListNotify(const NMHDR& notification);
    void SwitchPaperSize(PaperCode code, bool on);
    bool OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) override;

    // The range. Lengths are in the last decimal place of the unit shown, unless they are in the record.
    bool inInches() const { return shownUnit_ == PaperRangeUnit::Inch; }
    unsigned decimals() const { return inInches() ? 2 : 1; }
    /// By a resource format that takes the whole part and the fraction.
    std::wstring FormatMeasure(int32_t length, StringId format) const;
    int32_t ToShown(int32_t length) const;
    NumberRange shownBoundsOf(const RangeField& field) const;
    std::optional<int32_t> ReadEntry(const RangeField& field) const;
    bool ValidateCustomRange() const;
    bool ReadCustomRange();
    void ShowCustomRange() const;
    void SetUnitRadios() const;
    void ChangeUnit(PaperRangeUnit unit);
    void Step(const RangeField& field, int direction) const;

    /// What the context knew of the sizes when the dialog opened.
    std::optional<PCPdlData> snapshot_;
    PaperRangeUnit shownUnit_ = PaperRangeUnit::Millimetre;
    UniqueImageList checks_;
    bool filling_ = false;
};

}  // namespace velmo
