#pragma once

#include <string>
#include <vector>

#include "UI/framework/CmProc.h"
#include "device/Watermarks.h"

namespace velmo {

class PCWaterMark;

/// The watermark editor: the user's list of watermarks, with the text, font, colour, place and printing of each and a
/// sample of it on a page. It edits a copy of the list, which is stored for the user on OK; the watermark that is
/// chosen then becomes that of the settings.
class WaterMarkProc final : public CmProc {
public:
    using CmProc::CmProc;

private:
    void OnInitDialog() override;
    bool OnCommand(const Command& command) override;
    bool OnNotify(const NMHDR& notification) override;
    bool OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) override;

    void FillTrueTypeFontCombo() const;

    // The list
    void FillList() const;
    void Choose(size_t index);
    void AddWatermark();
    void DeleteWatermark();
    WatermarkPreset& current() { return list_[current_]; }
    const WatermarkPreset& current() const { return list_[current_]; }

    // The chosen watermark
    bool IsEditable(const WatermarkPreset& entry) const;
    void ShowCurrent();
    void ReadCurrent();
    void RestoreLook();
    void EnableEditing() const;
    void RedrawSample() const;
    void DrawSample(const DRAWITEMSTRUCT& draw) const;

    /// False, with the user told and put back in the name field, when a name is missing, reserved or taken.
    bool CheckNames();
    bool Store();

    PCWaterMark* store_ = nullptr;
    std::vector<WatermarkPreset> list_;
    size_t current_ = 0;
    /// The name and kind of the watermark that the settings had on opening: while a watermark has both, it cannot be
    /// deleted.
    std::wstring initialName_;
    WatermarkKind initialKind_{};
    std::wstring reservedName_;
    bool showing_ = false;
};

}  // namespace velmo
