#pragma once

// The items that hold a switch, a number or a text. Used as they are, they are settings without a control.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "settings/framework/CmSvItem.h"

namespace velmo {

/// An item whose value is a `Value`, with the one that it had before.
template <class Value>
class CmSvValue : public CmSvItem {
public:
    /// The value that loading `record` would give; the present one when it gives none. The item stays as it is.
    Value ValueIn(const WorkingSettingsRecord& record) {
        Value loaded = value_;
        LoadFromRecord(record);
        std::swap(loaded, value_);
        return loaded;
    }

    bool MatchesRecord(const WorkingSettingsRecord& record) override {
        Value held = value_;
        const bool matches = LoadFromRecord(record) && value_ == held;
        value_ = std::move(held);
        return matches;
    }

    void SaveOriginal(Original which) override {
        original_ = which == Original::InRecord ? ValueIn(context().settings()) : value_;
    }

    bool hasValue() const override { return true; }
    bool differsFromOriginal() const override { return value_ != original_; }
    const Value& value() const { return value_; }
    const Value& original() const { return original_; }

    /// Changes only the item; true when the value is new.
    bool Assign(Value value) { return std::exchange(value_, std::move(value)) != value_; }

protected:
    CmSvValue(const ItemSetup& setup, SettingKind kind, ControlType controlType, Value initial)
        : CmSvItem(setup, kind, controlType), value_(std::move(initial)) {}

private:
    Value value_;
    Value original_{};
};

/// A switch. The rules see "ON" and "OFF".
class CmSvOnOff : public CmSvValue<bool> {
public:
    explicit CmSvOnOff(const ItemSetup& setup) : CmSvOnOff(setup, ControlType::None) {}

    static constexpr const char* AtomOf(bool on) { return on ? "ON" : "OFF"; }

    bool LoadFromRecord(const WorkingSettingsRecord& record) override;
    void StoreToRecord(WorkingSettingsRecord& record) override;
    std::optional<TaggedValue> GetTaggedValue() override { return TaggedValue::OnOff(value()); }
    std::string GetValueText() const override { return AtomOf(value()); }
    std::string GetChangeText() override;

    /// Takes the user's own switching, from the control or made as the user would make it; true when the value is
    /// new. The rules and the record change the value with `Assign`, so a subclass that must remember what the user
    /// chose does it here.
    virtual bool Choose(bool on) { return Assign(on); }

    SdkResult GetValue(SdkFunctionId function, SdkBuffer buffer) override;
    SdkResult SetValue(SdkFunctionId function, SdkBuffer buffer) override;
    SdkResult SetDefault(SdkFunctionId function, SdkBuffer buffer) override;

protected:
    CmSvOnOff(const ItemSetup& setup, ControlType controlType)
        : CmSvValue(setup, SettingKind::OnOff, controlType, setup.descriptor.initial != 0) {}
};

/// A whole number within a range.
class CmSvNumeric : public CmSvValue<int32_t> {
public:
    explicit CmSvNumeric(const ItemSetup& setup) : CmSvNumeric(setup, ControlType::None) {}

    int32_t minimum() const { return minimum_; }
    int32_t maximum() const { return maximum_; }
    bool inRange(int32_t number) const { return number >= minimum_ && number <= maximum_; }

    /// Replaces the descriptor's range. The value stays, even outside it.
    void SetRange(int32_t minimum, int32_t maximum);

    bool LoadFromRecord(const WorkingSettingsRecord& record) override;
    void StoreToRecord(WorkingSettingsRecord& record) override;
    std::optional<TaggedValue> GetTaggedValue() override { return TaggedValue::Number(value()); }
    std::string GetValueText() const override;
    std::string GetChangeText() override;

    SdkResult GetValue(SdkFunctionId function, SdkBuffer buffer) override;
    SdkResult SetValue(SdkFunctionId function, SdkBuffer buffer) override;
    SdkResult SetDefault(SdkFunctionId function, SdkBuffer buffer) override;

protected:
    CmSvNumeric(const ItemSetup& setup, ControlType controlType);

private:
    int32_t minimum_;
    int32_t maximum_;
};

/// A text of limited length. A subclass loads and stores it.
class CmSvString : public CmSvValue<std::wstring> {
public:
    explicit CmSvString(const ItemSetup& setup) : CmSvString(setup, ControlType::None) {}

    /// In characters, with the terminator.
    size_t capacity() const { return descriptor().textCapacity; }

    /// Takes as much of `text` as fits; true when the value is new.
    bool AssignText(std::wstring_view text);

    /// `text` in the 8-bit form that the rules read. It lasts like a `TextResult`.
    TaggedValue ForRules(std::wstring_view text);

    /// None without room for a text.
    std::optional<TaggedValue> GetTaggedValue() override {
        return capacity() == 0 ? std::nullopt : std::optional(ForRules(value()));
    }

    SdkResult GetValue(SdkFunctionId function, SdkBuffer buffer) override;
    SdkResult SetValue(SdkFunctionId function, SdkBuffer buffer) override;

protected:
    CmSvString(const ItemSetup& setup, ControlType controlType)
        : CmSvValue(setup, SettingKind::String, controlType, {}) {}
};

}  // namespace velmo
