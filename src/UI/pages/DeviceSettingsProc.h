#pragma once

#include <initializer_list>
#include <optional>
#include <string>

#include "UI/framework/CmSvProc.h"
#include "UI/pages/DeviceSettingsApply.h"

namespace velmo {

/// The Device Settings page of Printer Properties, where the administrator says, or has the device say, what the
/// printer is and which options it has. It edits the context's device options, which reach the printer on Apply.
class DeviceSettingsProc final : public CmSvProc {
public:
    using CmSvProc::CmSvProc;

private:
    void OnInitDialog() override;
    bool OnCommand(const Command& command) override;
    void OnSetActive() override;
    void OnKillActive() override;
    void OnApply() override;
    bool OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) override;
    void UpdateControls() override;
    void DisableLockedControls() override;
    std::span<const SubDialogRow> GetSubDialogTable() const override;
    std::span<const SubSheetRow> GetSubSheetTable() const override;

    void AdoptImportedType() const;
    void AddTools();

    // Each runs one control's command with what has to follow, and answers whether anything changed.
    bool RunCommand(const Command& command);
    bool ChangeOption(const Command& command);
    /// Gives the user's account the name that the owner settings now give.
    void TakeDefaultUserName() const;
    bool ChangeSizeClass(const Command& command);
    bool ChangeDeviceKind(const Command& command);
    bool EditFeedUnits(const Command& command);
    bool EditPaperSizes(const Command& command);
    bool EditPaperTypes(const Command& command);
    bool EditDeviceProperties(const Command& command);
    bool SelectDeviceType(const Command& command);
    bool GetDeviceStatus();

    enum class Confirmation { Ask, Given };
    bool FetchConfiguration(Confirmation confirmation);
    bool RetrieveDeviceSettings(Confirmation confirmation) const;
    bool ApplyDeviceType();
    void CommitDeviceItems() const;
    void CommitConfiguration() const;

    /// True while the options are as the device reported them.
    bool deviceInfoCurrent() const;
    void SetDeviceInfoCurrent(bool current);

    std::wstring GetModelName() const;
    std::wstring GetDieName() const;
    void ShowDeviceStatusText() const;
    void UpdateFinisherUnitLabels() const;
    void UpdateOptionUnitLabels() const;
    void UpdateSettingButtons() const;
    void ShowUnlessLocked(std::initializer_list<ControlId> controls, bool show) const;

    DeviceSettingsApply apply_{context()};
    bool pageDirty_ = false;

    /// The rules' messages speak of a document's settings, and so are held back while this page is on top.
    std::optional<CmSvConflict::Silence> silence_;
};

}  // namespace velmo
