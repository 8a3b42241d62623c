#pragma once

#include "UI/pages/CustomizedOptions.h"
#include "UI/pages/PDLSvBsProc.h"

namespace velmo {

/// The Basic Settings page of Printing Preferences: the most used settings of the other pages, which stay the same
/// items as on their own pages. So a change here keeps in step what follows from it there.
class BasicSettingsProc final : public PDLSvBsProc {
public:
    explicit BasicSettingsProc(const PageCreation& creation);

private:
    void OnInitDialog() override;
    bool IsMessageHandled(const Command& command) const override;
    bool OnCommand(const Command& command) override;
    bool OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) override;
    void OnSetActive() override;
    std::span<const SubDialogRow> GetSubDialogTable() const override;
    std::span<const SubSheetRow> GetSubSheetTable() const override;
    void HideHiddenControls() override;
    /// Asked as the page is left, once the base has let go of it: a number out of range keeps the page open.
    bool ValidateInput() override { return ValidateNumberFields(); }

    bool RouteCommand(const Command& command);
    bool OnSizeCommand(const Command& command);
    bool OnOrientationCommand(const Command& command);
    bool OnPrintingSidesCommand(const Command& command);
    bool OnBookletOptions(const Command& command);
    void RestoreDefaults();
    /// Restore defaults is usable as Page Setup's own is, which the rules grey while the settings are locked.
    void EnableRestoreDefaultsAsPageSetup() const;
    void RedrawItems(std::initializer_list<SettingId> settings) const;

    CustomizedOptions colorModes_;
    CustomizedOptions printingSides_;
    CustomizedOptions finishingMethods_;
};

}  // namespace velmo
