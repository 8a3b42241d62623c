#pragma once

#include <optional>
#include <span>
#include <vector>

#include "UI/framework/CmSvProc.h"
#include "settings/framework/Option.h"

namespace velmo {

/// What the details button does while a row is selected.
enum class DetailButton : uint32_t { Enabled = 1, Disabled = 2, Hidden = 3 };

/// The state of the details button while one option of a row's setting is selected.
struct DetailButtonState {
    RecordValue option;
    DetailButton state;
};

/// One setting of a details list. Its item belongs to the dialog's group.
struct DetailRow {
    StringId name;
    /// Labels the value control while the row is selected.
    StringId valueLabel;
    SettingId setting;
    /// Opened by the details button.
    std::optional<DialogId> details = std::nullopt;
    /// Without them the button is offered for a row that has details. With them it is hidden for an option they omit.
    std::span<const DetailButtonState> buttonStates = {};
};

/// A dialog that edits a long, device-dependent list of settings through one list and one value control: a drop-down
/// list for a setting with options, an edit field for a text. The selected row lends its item the value control, and
/// gets its own control back when another row is selected or the dialog closes, so that the pages showing the same
/// setting find its item unchanged. While the dialog is open, an item whose own control it lacks holds none.
class CmSvDetailSettingsProc : public CmSvProc {
public:
    using CmSvProc::CmSvProc;

protected:
    /// The rows, in the order of the list. They must outlive the dialog.
    virtual std::span<const DetailRow> GetDetailRows() const { return {}; }

    void OnInitDialog() override;
    void OnDestroy() override;
    bool OnCommand(const Command& command) override;
    bool OnNotify(const NMHDR& notification) override;
    std::span<const SubDialogRow> GetSubDialogTable() const override;

    /// The row that lends its item the value control; null while none is selected.
    const DetailRow* selectedRow() const;
    /// Shows again what each row's item holds, after the dialog changed one by itself.
    void RefreshList();

private:
    void ParkAbsentControls();
    void RestoreParkedControls();
    void InitializeList();
    void FillList();
    void BindSelectedRow();
    void ReturnControls() const;
    DetailButton ButtonStateOf(const DetailRow& row, const CmSvItem& item) const;
    void ShowDetailsButton(DetailButton state) const;
    CmSvItem* itemOf(const DetailRow& row) const;

    std::optional<size_t> selected_;
    /// The control of each row's item when the dialog opened.
    std::vector<ControlId> ownControls_;
    std::optional<SubDialogRow> subDialog_;
    /// The items of the group whose controls are on other pages, with those controls.
    std::vector<std::pair<CmSvItem*, ControlId>> parked_;
    /// Set while the dialog writes its own controls, whose commands are then not the user's.
    bool refreshing_ = false;
};

}  // namespace velmo
