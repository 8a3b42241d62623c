#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Windows.h"
#include "settings/framework/ItemDescriptor.h"

namespace velmo {

using SettingKind = rules::ValueKind;

enum class ControlType {
    None,
    PushButton,
    CheckBox,
    RadioGroup,
    ComboBox,
    ListBox,
    ListView,
    TrackBar,
    Digit,
    Text,
};

/// Why a control is being written.
enum class Refresh {
    Fill,    ///< Its page is being opened or activated.
    Change,  ///< Its value or state has changed.
};

/// Which value `SaveOriginal` keeps.
enum class Original {
    Current,
    InRecord,
    /// The value that the last `MatchesRecord` compared. A choice takes the first row of that record value, which may
    /// be another than the selected one when rows share a value.
    Compared,
};

/// The answer to a question about one option of a command's function.
enum class SdkOptionState : uint32_t { No = 0, Yes = 1, HasNoOptions = 2 };

/// One setting: the rules, the pages and the settings commands all see it through this class. An item holds the value
/// that is being edited; the conflict manager moves it to and from the records and tells the rules about it.
///
/// The classes of CmSvValues.h, CmSvMulti.h and the control headers do all that their descriptor says. A subclass
/// overrides only what it does differently. On its own, this class is an item that only answers rule actions.
class CmSvItem {
public:
    explicit CmSvItem(const ItemSetup& setup) : CmSvItem(setup, SettingKind::Capability, ControlType::None) {}
    CmSvItem(const CmSvItem&) = delete;
    CmSvItem& operator=(const CmSvItem&) = delete;
    virtual ~CmSvItem() = default;

    const ItemDescriptor& descriptor() const { return descriptor_; }
    SettingId id() const { return descriptor_.id; }
    const char* key() const { return descriptor_.key; }
    SettingKind kind() const { return kind_; }
    ControlType controlType() const { return controlType_; }

    CmSvConflict& manager() const { return manager_; }
    DriverContext& context() const { return context_; }

    // --- Value

    /// Builds what depends on the device or the record: rows, ranges, pictures. Runs before the first load, and again
    /// whenever a page reloads the items.
    virtual void Initialize(const WorkingSettingsRecord& /*record*/) {}

    /// False, with the value unchanged, when the record holds nothing that the item can use.
    virtual bool LoadFromRecord(const WorkingSettingsRecord& /*record*/) { return false; }

    /// The manager calls this only while `hasValue()`.
    virtual void StoreToRecord(WorkingSettingsRecord& /*record*/) {}

    /// False for an item without a value, such as a list without rows.
    virtual bool hasValue() const { return false; }

    /// True when loading `record` would succeed and leave the value as it is. The value stays either way.
    virtual bool MatchesRecord(const WorkingSettingsRecord& /*record*/) { return true; }

    /// Keeps the value that the rules see as the previous one, and that `GetChangeText` starts from.
    virtual void SaveOriginal(Original /*which*/) {}
    virtual bool differsFromOriginal() const { return false; }

    /// The value as the rules see it. A text lasts until the item changes.
    virtual std::optional<TaggedValue> GetTaggedValue() { return std::nullopt; }

    /// The value as a word: "ON", a keyword or a number; "_" where there is none.
    virtual std::string GetValueText() const { return kNoValueText; }

    /// "old->new" while the value is marked as changed, else the value's word.
    virtual std::string GetChangeText() { return kNoValueText; }

    /// A value that is marked as changed is stored when the running rule check ends.
    bool changed() const { return changed_; }
    void MarkChanged() { changed_ = true; }

    /// False for good once the rules have found that the device lacks the setting.
    bool supported() const { return supported_; }
    void MakeUnsupported();

    // --- Rules and preview

    /// Carries out a rule's action or answers its question; false makes the rule's goal fail. An action that changes
    /// the value calls `MarkChanged`. It must not commit: the rule check that called it does that.
    virtual bool DoAction(const RuleAction& /*action*/, TaggedValue& /*result*/) { return false; }

    /// A result for the rules whose text the item keeps until it makes the next one.
    TaggedValue TextResult(std::string text);

    /// Takes the value from a click in a preview; true when it changed.
    virtual bool SetFromPreview(const PreviewClick& /*click*/) { return false; }

    // --- Control

    bool hasControl() const { return controlType_ != ControlType::None; }
    ControlId controlId() const { return controlId_; }

    /// Lends the item another control, as a dialog does that edits many settings through one.
    void SetControlId(ControlId control) { controlId_ = control; }

    /// True when messages of `control` are this item's.
    virtual bool ownsControl(ControlId control) const { return hasControl() && control == controlId_; }

    bool visible() const { return visible_; }
    bool enabled() const { return enabled_; }
    bool readOnly() const { return readOnly_; }

    /// Each marks the control for redrawing when the state is new.
    void SetVisible(bool visible) { SetState(visible_, visible); }
    void SetEnabled(bool enabled) { SetState(enabled_, enabled); }
    void SetReadOnly(bool readOnly) { SetState(readOnly_, readOnly); }

    bool needsRedraw() const { return needsRedraw_; }
    void MarkForRedraw() { needsRedraw_ = true; }

    /// The dialog that the control was last written in; null before that, and once the dialog has closed.
    HWND dialog() const { return IsWindow(dialog_) ? dialog_ : nullptr; }

    /// Remembers the dialog, runs `UpdateControl` and clears the redraw mark.
    void Redraw(HWND dialog, Refresh refresh);

    /// Writes value and state into the control. A control that the dialog lacks is skipped.
    virtual void UpdateControl(HWND dialog, Refresh refresh);

    /// Each takes the user's input and answers whether the value changed; the page then commits the change.
    virtual bool ReadControl(HWND /*dialog*/, ControlId /*control*/) { return false; }
    virtual bool OnDeltaPos(HWND /*dialog*/, const NMUPDOWN& /*step*/) { return false; }

    /// Each answers whether the value changed; nothing is committed.
    virtual bool OnHScroll(HWND /*dialog*/) { return false; }
    virtual bool OnVScroll(HWND /*dialog*/) { return false; }

    virtual void DrawItem(const DRAWITEMSTRUCT& /*draw*/) {}
    virtual void MeasureItem(MEASUREITEMSTRUCT& /*measure*/) {}

    // --- Settings commands, for the functions of `descriptor().command`. After `SetValue` or `SetDefault` answers Ok,
    // the manager commits the item; any other answer must leave everything as it was.

    virtual SdkResult GetValueType(SdkFunctionId function, SdkBuffer buffer);
    virtual SdkResult GetOptionCount(SdkFunctionId, SdkBuffer) { return SdkResult::Unsupported; }
    virtual SdkResult GetValue(SdkFunctionId, SdkBuffer) { return SdkResult::Unsupported; }
    virtual SdkResult SetValue(SdkFunctionId, SdkBuffer) { return SdkResult::Unsupported; }
    virtual SdkResult GetOptionList(SdkFunctionId, SdkBuffer) { return SdkResult::Unsupported; }
    virtual SdkResult SetDefault(SdkFunctionId, SdkBuffer) { return SdkResult::Unsupported; }
    virtual SdkResult GetOptionTextsSize(SdkFunctionId, SdkBuffer) { return SdkResult::Unsupported; }
    virtual SdkResult GetOptionTexts(SdkFunctionId, SdkBuffer) { return SdkResult::Unsupported; }

    /// Both are false for an item without a control.
    virtual bool IsEnabled(SdkFunctionId) const { return hasControl() && enabled_; }
    virtual bool IsVisible(SdkFunctionId) const { return hasControl() && visible_; }

    virtual SdkOptionState IsOptionEnabled(SdkFunctionId, uint32_t /*sdkValue*/) const {
        return SdkOptionState::HasNoOptions;
    }
    virtual SdkOptionState IsOptionShown(SdkFunctionId, uint32_t /*sdkValue*/) const {
        return SdkOptionState::HasNoOptions;
    }

protected:
    static constexpr const char* kNoValueText = "_";

    CmSvItem(const ItemSetup& setup, SettingKind kind, ControlType controlType);

    /// Shows or hides the control, `partner` and the related controls. Showing also enables.
    void ShowControls(HWND dialog, Refresh refresh, ControlId partner = ControlId::None) const;
    void EnableControls(HWND dialog, ControlId partner = ControlId::None) const;

    /// True when a preview click may change the value.
    bool acceptsInput() const { return enabled_ && !readOnly_; }

    /// Why a command may not change the value: the item is unsupported, or else disabled. Empty when it may.
    std::optional<SdkResult> refusalToChange() const;

    /// The standard get and set of a number, in the width that the descriptor announces.
    SdkResult WriteCommandValue(SdkBuffer buffer, uint32_t value) const;
    std::optional<uint32_t> ReadCommandValue(SdkBuffer buffer) const;

    /// Has the items of `descriptor().reloads` load from `record`.
    void ReloadSiblings(const WorkingSettingsRecord& record) const;

private:
    friend class CmSvConflict;

    void SetState(bool& state, bool value);

    CmSvConflict& manager_;
    DriverContext& context_;
    const ItemDescriptor& descriptor_;
    SettingKind kind_;
    ControlType controlType_;
    ControlId controlId_;
    bool supported_ = true;
    bool changed_ = false;
    bool visible_ = true;
    bool enabled_ = true;
    bool readOnly_;
    bool needsRedraw_ = false;
    HWND dialog_ = nullptr;
    std::string resultText_;
};

}  // namespace velmo
