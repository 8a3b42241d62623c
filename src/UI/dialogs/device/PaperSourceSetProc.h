#pragma once

#include <optional>
#include <vector>

#include "UI/controls/SourceSizeIcons.h"
#include "UI/framework/CmProc.h"
#include "UI/wizard/WizardWorkBlock.h"
#include "device/media/MediaSet.h"

namespace velmo {

/// Reviews the printer's paper sources and the weight range of each paper type: per source whether its paper size is
/// fixed, per paper type the lightest and heaviest weight, edited in place. OK writes them into the device record;
/// Cancel leaves it as it was.
class PCPaperSourceSetProc final : public CmProc {
public:
    using CmProc::CmProc;
    ~PCPaperSourceSetProc() override;

protected:
    void OnInitDialog() override;
    bool OnCommand(const Command& command) override;
    bool OnNotify(const NMHDR& notification) override;
    bool ValidateInput() override;

private:
    /// A paper type of the weight list, and the weights typed for it.
    struct WeightRow {
        MediaId media;
        std::wstring lowest;
        std::wstring highest;
    };

    TrayStatus* trayOfRow(int row);
    TrayStatus* selectedTray();
    LRESULT DrawSourceRow(const NMLVCUSTOMDRAW& draw);
    LRESULT DrawWeightRow(NMLVCUSTOMDRAW& draw) const;
    void OnSourceSelected();
    void OnFixedSizeClicked();
    void FillMediaWeightList();
    void BeginWeightEdit(int row, int column);
    void EndWeightEdit(bool keep);
    void ApplySourceTable();
    void ApplyEnabledMedia(DeviceRecord& device) const;

    static LRESULT CALLBACK WeightEditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                           DWORD_PTR self);

    std::vector<WizardSourceRow> sources_;
    std::optional<SourceSizeIcons> icons_;
    std::vector<WeightRow> weights_;
    /// Media that only the media library enables, which the device type does not know.
    MediaSet libraryOnly_{};
    HWND editor_ = nullptr;
    int editRow_ = -1;
    int editColumn_ = 0;
    /// A source row lost its selection; the next notice of the list chooses the focused row again.
    bool lostSelection_ = false;
};

}  // namespace velmo
