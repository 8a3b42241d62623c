#pragma once

#include "settings/framework/CmSvMulti.h"
#include "settings/framework/CmSvValues.h"

namespace velmo {

class CmSvCheckBox : public CmSvOnOff {
public:
    explicit CmSvCheckBox(const ItemSetup& setup) : CmSvOnOff(setup, ControlType::CheckBox) {}

    void UpdateControl(HWND dialog, Refresh refresh) override;
    bool ReadControl(HWND dialog, ControlId control) override;
};

/// A button. The rules see it as "ON" while a click is being committed. What it opens is its page's business.
class CmSvPushButton : public CmSvOnOff {
public:
    explicit CmSvPushButton(const ItemSetup& setup) : CmSvOnOff(setup, ControlType::PushButton) {}

    bool MatchesRecord(const WorkingSettingsRecord&) override { return true; }
    bool ReadControl(HWND dialog, ControlId control) override;

    /// Draws `descriptor().face`.
    void DrawItem(const DRAWITEMSTRUCT& draw) override;
};

/// A button without behaviour or related controls of its own.
constexpr ItemDescriptor PushButton(const char* key, SettingId id, ControlId control) {
    return {.kind = Kind<CmSvPushButton>, .key = key, .id = id, .control = control};
}

/// A choice whose options each name their radio button.
class CmSvRadioButton : public CmSvMulti {
public:
    explicit CmSvRadioButton(const ItemSetup& setup) : CmSvMulti(setup, ControlType::RadioGroup) {}

    bool ownsControl(ControlId control) const override;
    void UpdateControl(HWND dialog, Refresh refresh) override;
    bool ReadControl(HWND dialog, ControlId control) override;

private:
    const OptionRow* findByButton(ControlId button) const;
};

}  // namespace velmo
