#pragma once

#include <string>

#include "UI/framework/CmProc.h"

namespace velmo {

struct DeviceTypeTableRow;
struct ImportSlot;
class P6DeviceTypeProfile;

/// Chooses the printer's device type: from what the device reports, or from the list of built-in and imported types.
/// Imports a type from a file, and removes an imported one, at once; the store is saved when the page applies. On OK
/// the record names the chosen type, and the profile is told to apply it.
class TypeSelectProc final : public CmProc {
public:
    using CmProc::CmProc;

private:
    void OnInitDialog() override;
    bool OnCommand(const Command& command) override;
    bool OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) override;

    void FillTypeList(bool first, const std::wstring& select = {});
    void AddListItem(const std::wstring& text, const DeviceTypeTableRow* row, bool selected, int& selection) const;
    void ShowTypeDescription() const;
    void UpdateAutoGetCheckBox() const;
    void UpdateDeleteButton() const;
    void EnableList(bool enable) const;
    bool ImportTypeFromFile();
    bool DeleteSelectedType();
    void AcceptSelection();
    bool DrawTypeListItem(const DRAWITEMSTRUCT& draw) const;

    int selectedItem() const;
    const DeviceTypeTableRow* selectedRow() const;
    std::wstring itemText(int item) const;
    const ImportSlot* slotOf(int item) const;

    P6DeviceTypeProfile* profile_ = nullptr;
    int currentSelection_ = -1;  // a click on the item that is already chosen keeps what the user set beside it
    DeviceCategory savedCategory_ = DeviceCategory::None;
    uint32_t savedIndex_ = 0;
    std::wstring savedName_;
};

}  // namespace velmo
