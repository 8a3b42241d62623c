#pragma once

#include <optional>
#include <vector>

#include "UI/controls/ReportList.h"
#include "UI/dialogs/device/DeviceProperties.h"
#include "UI/framework/CmProc.h"

namespace velmo {

/// One of the six pages that list the details of the device. The value of the current row is chosen in a drop-down
/// list that lies over its cell, and goes into the device record at once.
class DocPropSettingProc final : public CmProc {
public:
    using CmProc::CmProc;

private:
    void OnInitDialog() override;
    void OnDestroy() override;
    void OnSetActive() override;
    bool OnCommand(const Command& command) override;
    bool OnNotify(const NMHDR& notification) override;

    ReportList list() const;
    const DocPropRow& current() const { return rows_[static_cast<size_t>(currentRow_)]; }
    void CreateValueCombo();
    void SetUpIcons() const;
    void FillPropertyList() const;
    void ShowValues() const;
    void ShowCurrentRow() const;
    void PlaceValueCombo() const;
    bool IsRowLocked(FlagId key) const;
    LRESULT ColorCell(NMLVCUSTOMDRAW& draw) const;

    bool TakeChosenValue();
    bool ConfirmPrintProcessor() const;

    static LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                         DWORD_PTR page);
    bool InterceptForList(UINT message, WPARAM wParam, LPARAM lParam) const;
    bool InterceptForCombo(UINT message, WPARAM wParam) const;

    std::vector<DocPropRow> rows_;
    int currentRow_ = 0;
    HWND valueCombo_ = nullptr;  // a child of the list; null on a page without rows
};

}  // namespace velmo
