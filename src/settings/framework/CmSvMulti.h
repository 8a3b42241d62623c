#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "settings/framework/CmSvItem.h"

namespace velmo {

/// How the selection is found again among new rows. When it is gone, the first row is selected.
enum class Reselect { ByValue, ByKeyword };

/// The rows of a constant table, to be filtered or added to.
std::vector<OptionRow> MakeRows(std::span<const Option> options);

/// A choice of one among several options. Each item has its own copy of its rows. Used as it is, it has no control.
class CmSvMulti : public CmSvItem {
public:
    explicit CmSvMulti(const ItemSetup& setup) : CmSvMulti(setup, ControlType::None) {}

    // --- Rows

    std::span<const OptionRow> options() const { return rows_; }

    /// For changing texts, pictures and states. Keywords and values change only through `SetOptions`.
    std::span<OptionRow> options() { return rows_; }

    /// Replaces the rows and marks the control for redrawing. Pointers to the old rows become invalid.
    void SetOptions(std::vector<OptionRow> rows, Reselect reselect = Reselect::ByValue);
    void SetOptions(std::span<const Option> table, Reselect reselect = Reselect::ByValue) {
        SetOptions(MakeRows(table), reselect);
    }

    /// `SetOptions` for a rule action: marks the value as changed when another keyword ends up selected, and answers
    /// the selected keyword as the action's result.
    TaggedValue RefillOptions(std::vector<OptionRow> rows, Reselect reselect = Reselect::ByValue);

    /// Counts the calls of `SetOptions`.
    uint32_t optionsRevision() const { return revision_; }

    /// The first row that fits, or null.
    const OptionRow* findByValue(RecordValue value) const;
    const OptionRow* findBySdkValue(uint32_t sdkValue) const;
    /// The first shown row of that command value: a hidden row does not hide one behind it.
    const OptionRow* findShownBySdkValue(uint32_t sdkValue) const;
    const OptionRow* findByKeyword(std::string_view keyword) const;

    /// Each marks the control for redrawing when the state is new. `row` is one of `options()`.
    void SetOptionShown(const OptionRow& row, bool shown);
    void SetOptionEnabled(const OptionRow& row, bool enabled);

    /// The text that a list shows for `row`; empty when it has none.
    std::wstring displayText(const OptionRow& row) const;

    // --- Selection. It is always one of the rows, unless there are none.

    /// A blank row while there are no rows.
    const OptionRow& current() const { return rowOrBlank(current_); }
    const OptionRow& original() const { return rowOrBlank(original_); }
    size_t currentIndex() const { return current_; }
    size_t indexOf(const OptionRow& row) const { return static_cast<size_t>(&row - rows_.data()); }

    /// The selected keyword as the result of a rule action.
    TaggedValue keywordResult() { return TextResult(current().keyword); }

    /// Each changes only the item, and is false when there is no such row. `row` is one of `options()`, or null.
    bool Select(const OptionRow* row);
    bool SelectIndex(size_t index);
    bool SelectValue(RecordValue value) { return Select(findByValue(value)); }
    bool SelectKeyword(std::string_view keyword) { return Select(findByKeyword(keyword)); }

    /// The row that loading `record` would select; the current one when it selects none. The item stays as it is.
    const OptionRow& OptionIn(const WorkingSettingsRecord& record);

    bool LoadFromRecord(const WorkingSettingsRecord& record) override;
    void StoreToRecord(WorkingSettingsRecord& record) override;
    bool hasValue() const override { return !rows_.empty(); }
    bool MatchesRecord(const WorkingSettingsRecord& record) override;
    void SaveOriginal(Original which) override;
    bool differsFromOriginal() const override { return current_ != original_; }
    std::optional<TaggedValue> GetTaggedValue() override;
    std::string GetValueText() const override;
    std::string GetChangeText() override;

    /// Selects the enabled option whose record value was clicked, unless the control is disabled or read-only.
    bool SetFromPreview(const PreviewClick& click) override;

    SdkResult GetOptionCount(SdkFunctionId function, SdkBuffer buffer) override;
    SdkResult GetValue(SdkFunctionId function, SdkBuffer buffer) override;
    SdkResult SetValue(SdkFunctionId function, SdkBuffer buffer) override;
    SdkResult GetOptionList(SdkFunctionId function, SdkBuffer buffer) override;
    SdkResult SetDefault(SdkFunctionId function, SdkBuffer buffer) override;
    SdkOptionState IsOptionEnabled(SdkFunctionId function, uint32_t sdkValue) const override;
    SdkOptionState IsOptionShown(SdkFunctionId function, uint32_t sdkValue) const override;

protected:
    CmSvMulti(const ItemSetup& setup, ControlType controlType);

    /// Selects `row` for a command: Unsupported when it is null, Disabled when the rules have disabled it.
    SdkResult SelectForCommand(const OptionRow* row);
    /// The same, and Disabled too when the rules have hidden it.
    SdkResult SelectOfferedForCommand(const OptionRow* row);

private:
    const OptionRow& rowOrBlank(size_t index) const;

    std::vector<OptionRow> rows_;
    size_t current_ = 0;
    size_t original_ = 0;
    RecordValue compared_;  // the value of the selected row when `MatchesRecord` last ran
    uint32_t revision_ = 0;
};

}  // namespace velmo
