#pragma once

#include "UI/controls/NumberCheck.h"
#include "UI/dialogs/paper/InsertSheetList.h"
#include "UI/framework/CmSvProc.h"

namespace velmo {

/// The pages at which sheets, chapter pages or tab sheets are inserted, with their source and print side. The list is
/// kept in the record, and is edited there as the user adds and deletes pages.
class InsertingSheetProc final : public CmSvProc {
public:
    using CmSvProc::CmSvProc;

private:
    void OnInitDialog() override;
    bool OnCommand(const Command& command) override;
    bool OnNotify(const NMHDR& notification) override;
    bool OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) override;
    bool ValidateInput() override;
    void UpdateControls() override;
    std::span<const SubDialogRow> GetSubDialogTable() const override;

    InsertSheetList list() const { return InsertSheetList(settings().pdl.paper, device()); }
    /// The value of the dialog's item; `fallback` without it.
    template <class Value>
    Value chosen(SettingId setting, Value fallback) const;
    InsertKind kind() const;
    PaperSource source() const;
    PrintSide side() const;

    StringId kindHeading() const;
    std::wstring KindCell(const InsertSheetEntry& entry) const;
    void SetUpColumns() const;
    void FillList() const;
    /// The row of the kind that the list shows chosen, which the kind's item takes only on a change of selection.
    const OptionRow* pickedKind() const;
    void FollowClosedKindList();
    void ShowShiftWidth() const;
    void StoreShiftWidth() const;
    NumberCheck shiftCheck() const;
    void UpdatePageLabel() const;
    void UpdateAddButton() const;
    void UpdateDeleteButton() const;
    void ShowTabPaperName();
    void AddTypedPages();
    void DeleteSelected();
    /// A kind that the rules have disabled is not taken: the list goes back to the kind chosen before. False when the
    /// kind picked may be taken.
    bool PutBackDisabledKind() const;
    void FollowKind();
    void ChooseTabPaper();
    bool OpenTabPaperDetails(const Command& command);

    bool perPage() const { return modes_.perPage; }
    bool tabsBySource() const { return modes_.tabPerSource && kind() == InsertKind::Tab; }

    const InsertModes modes_ = GetInsertModes(device());
    InsertKind lastKind_ = InsertKind::Sheet;
};

}  // namespace velmo
