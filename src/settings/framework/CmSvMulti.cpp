/*
 * Keeps the option rows in a vector, with the selected and the original row as indexes into it,
 * and carries the selection to and from settings records, rule keywords and SDK command values.
 * The lookups give a row pointer, or null for no match, and Select turns that pointer into an
 * index. Loading a record and the SDK setters move only the index; StoreToRecord is the step that
 * writes a record. SetOptions finds both indexes again when it replaces the rows.
 */
#include "settings/framework/CmSvMulti.h"

#include <algorithm>
#include <utility>

namespace velmo {
namespace {

// The pointer leads into the caller's storage, so it lasts only until that is replaced or
// reallocated.
template <class Test>
const OptionRow* FindRow(std::span<const OptionRow> rows, Test test) {
    const auto row = std::ranges::find_if(rows, test);
    return row == rows.end() ? nullptr : &*row;
}

// A row that is the same in both respects wins, since several rows may share a value.
size_t FindAgain(std::span<const OptionRow> rows, const OptionRow& old, Reselect reselect) {
    const auto sameValue = [&](const OptionRow& row) { return row.value == old.value; };
    const auto sameKeyword = [&](const OptionRow& row) { return row.keyword == old.keyword; };

    // With rows A=1 and B=1 and B selected, a search by value alone would stop at A; this pass
    // keeps B.
    const OptionRow* found = FindRow(rows, [&](const OptionRow& row) { return sameValue(row) && sameKeyword(row); });
    if (!found) found = reselect == Reselect::ByValue ? FindRow(rows, sameValue) : FindRow(rows, sameKeyword);
    // Falls back to 0, also for an empty span, where rowOrBlank then supplies the blank row.
    return found ? static_cast<size_t>(found - rows.data()) : 0;
}

SdkOptionState StateOf(bool answer) {
    return answer ? SdkOptionState::Yes : SdkOptionState::No;
}

}  // namespace

std::vector<OptionRow> MakeRows(std::span<const Option> options) {
    std::vector<OptionRow> rows;
    rows.reserve(options.size());
    for (const Option& option : options) rows.push_back(OptionRow::From(option));
    return rows;
}

CmSvMulti::CmSvMulti(const ItemSetup& setup, ControlType controlType)
    : CmSvItem(setup, SettingKind::Enumerated, controlType), rows_(MakeRows(setup.descriptor.options)) {
    // The cast makes a negative initial index huge, so SelectIndex refuses it like any index past
    // the end and the selection stays on row 0.
    SelectIndex(static_cast<size_t>(setup.descriptor.initial));
}

void CmSvMulti::SetOptions(std::vector<OptionRow> rows, Reselect reselect) {
    if (!rows_.empty()) {
        // Both searches read the old rows, so they must run before the move below. They yield
        // indexes, which stay right once the vector is moved into rows_.
        current_ = FindAgain(rows, current(), reselect);
        original_ = FindAgain(rows, original(), reselect);
    }
    rows_ = std::move(rows);
    ++revision_;
    MarkForRedraw();
}

TaggedValue CmSvMulti::RefillOptions(std::vector<OptionRow> rows, Reselect reselect) {
    // A copy, since SetOptions destroys the row that holds this keyword.
    const std::string selected = current().keyword;
    SetOptions(std::move(rows), reselect);
    if (current().keyword != selected) MarkChanged();
    return keywordResult();
}

const OptionRow* CmSvMulti::findByValue(RecordValue value) const {
    // The binding decides what counts as the same value, whereas FindAgain and SaveOriginal
    // compare row values directly.
    return FindRow(rows_, [&](const OptionRow& row) { return descriptor().binding.isSame(row.value, value); });
}

const OptionRow* CmSvMulti::findBySdkValue(uint32_t sdkValue) const {
    return FindRow(rows_, [&](const OptionRow& row) { return row.sdkValue == sdkValue; });
}

const OptionRow* CmSvMulti::findShownBySdkValue(uint32_t sdkValue) const {
    return FindRow(rows_, [&](const OptionRow& row) { return row.shown && row.sdkValue == sdkValue; });
}

const OptionRow* CmSvMulti::findByKeyword(std::string_view keyword) const {
    return FindRow(rows_, [&](const OptionRow& row) { return row.keyword == keyword; });
}

void CmSvMulti::SetOptionShown(const OptionRow& row, bool shown) {
    // exchange stores the new state and yields the old one, so setting the same state again causes
    // no redraw.
    if (std::exchange(rows_.at(indexOf(row)).shown, shown) != shown) MarkForRedraw();
}

void CmSvMulti::SetOptionEnabled(const OptionRow& row, bool enabled) {
    if (std::exchange(rows_.at(indexOf(row)).enabled, enabled) != enabled) MarkForRedraw();
}

std::wstring CmSvMulti::displayText(const OptionRow& row) const {
    // The row's own text goes before its string resource; with neither, the result is empty.
    if (!row.displayText.empty() || row.text == StringId::None) return row.displayText;
    return context().text(row.text);
}

const OptionRow& CmSvMulti::rowOrBlank(size_t index) const {
    // Short strings only, so this takes nothing from the heap.
    static const OptionRow kBlank{.shown = false, .enabled = false};
    return index < rows_.size() ? rows_[index] : kBlank;
}

bool CmSvMulti::Select(const OptionRow* row) {
    // A failed lookup arrives here as null and leaves the selection alone.
    return row && SelectIndex(indexOf(*row));
}

bool CmSvMulti::SelectIndex(size_t index) {
    if (index >= rows_.size()) return false;
    current_ = index;
    return true;
}

// Really loads the record, notes the row that this selects and then moves the index back. The
// reference stays good because restoring the index does not touch the rows.
const OptionRow& CmSvMulti::OptionIn(const WorkingSettingsRecord& record) {
    const size_t held = current_;
    LoadFromRecord(record);
    const OptionRow& loaded = current();
    SelectIndex(held);
    return loaded;
}

bool CmSvMulti::LoadFromRecord(const WorkingSettingsRecord& record) {
    const RecordBinding& binding = descriptor().binding;
    return binding.canRead() && SelectValue(binding.Read(context(), record));
}

void CmSvMulti::StoreToRecord(WorkingSettingsRecord& record) {
    const RecordBinding& binding = descriptor().binding;
    // Without rows nothing is written, so the blank row's value does not reach the record.
    // Siblings are reloaded only after Write has returned true.
    if (hasValue() && binding.canWrite() && binding.Write(context(), record, current().value)) ReloadSiblings(record);
}

bool CmSvMulti::MatchesRecord(const WorkingSettingsRecord& record) {
    if (rows_.empty()) return false;
    const size_t held = current_;
    compared_ = current().value;
    // Compares values, not indexes, since rows may share a value. After a match the selection
    // stays on the row that the record selected, which may be another one with the same value;
    // otherwise the old index returns.
    const bool matches = LoadFromRecord(record) && current().value == compared_;
    if (!matches) SelectIndex(held);
    return matches;
}

void CmSvMulti::SaveOriginal(Original which) {
    // The current row is the fallback: it remains the original when no row has the compared value
    // any more.
    original_ = current_;
    if (rows_.empty()) return;
    if (which == Original::InRecord) original_ = indexOf(OptionIn(context().settings()));
    if (which == Original::Compared) {
        const OptionRow* row = FindRow(rows_, [&](const OptionRow& candidate) { return candidate.value == compared_; });
        if (row) original_ = indexOf(*row);
    }
}

std::optional<TaggedValue> CmSvMulti::GetTaggedValue() {
    if (rows_.empty() || current().keyword.empty()) return std::nullopt;
    return TaggedValue::Keyword(current().keyword.c_str());
}

std::string CmSvMulti::GetValueText() const {
    constexpr size_t kLongestWord = 31;
    return rows_.empty() ? kNoValueText : current().keyword.substr(0, kLongestWord);
}

std::string CmSvMulti::GetChangeText() {
    if (rows_.empty()) return kNoValueText;
    if (!changed()) return current().keyword;
    // Takes the original afresh from the settings record, so asking for this text changes
    // original_. With A in the record and B selected, the text is A->B.
    SaveOriginal(Original::InRecord);
    return original().keyword + "->" + current().keyword;
}

bool CmSvMulti::SetFromPreview(const PreviewClick& click) {
    const OptionRow* row = findByValue(click.detail);
    // Select comes last, so a refused click changes nothing. A click on the row already selected
    // gives false.
    return acceptsInput() && row && row->enabled && row != &current() && Select(row);
}

SdkResult CmSvMulti::GetOptionCount(SdkFunctionId, SdkBuffer buffer) {
    if (!descriptor().command.listsOptions || !supported()) return SdkResult::Unsupported;
    // Uses the same test as GetOptionList, so the count equals the number of values written there.
    return buffer.Write(std::ranges::count_if(rows_, &OptionRow::offered));
}

SdkResult CmSvMulti::GetOptionList(SdkFunctionId, SdkBuffer buffer) {
    if (!descriptor().command.listsOptions || !supported()) return SdkResult::Unsupported;
    if (!buffer) return SdkResult::Failed;
    for (const OptionRow& row : rows_) {
        if (!row.offered()) continue;
        // The buffer is a local copy that moves on by one value for each offered row, so skipped
        // rows leave no gap. A row without a command value is written as 0.
        WriteCommandValue(buffer, row.sdkValue.value_or(0));
        buffer = buffer.from(descriptor().command.valueType);
    }
    return SdkResult::Ok;
}

SdkResult CmSvMulti::GetValue(SdkFunctionId, SdkBuffer buffer) {
    return supported() ? WriteCommandValue(buffer, current().sdkValue.value_or(0)) : SdkResult::Unsupported;
}

SdkResult CmSvMulti::SetValue(SdkFunctionId, SdkBuffer buffer) {
    if (const auto refusal = refusalToChange()) return *refusal;
    const auto input = ReadCommandValue(buffer);
    // An unreadable buffer is Failed, while a number that no row has becomes a null row and so
    // Unsupported.
    return input ? SelectForCommand(findBySdkValue(*input)) : SdkResult::Failed;
}

SdkResult CmSvMulti::SetDefault(SdkFunctionId, SdkBuffer) {
    const auto& defaultValue = descriptor().command.defaultValue;
    if (!defaultValue) return SdkResult::Unsupported;
    if (const auto refusal = refusalToChange()) return *refusal;
    return SelectForCommand(findByValue(*defaultValue));
}

SdkResult CmSvMulti::SelectForCommand(const OptionRow* row) {
    if (!row) return SdkResult::Unsupported;
    // The enabled state binds only items with a control; others can be set to a disabled row.
    if (hasControl() && !row->enabled) return SdkResult::Disabled;
    Select(row);
    return SdkResult::Ok;
}

SdkResult CmSvMulti::SelectOfferedForCommand(const OptionRow* row) {
    // A hidden row is refused even when the item has no control. Null passes on and becomes
    // Unsupported.
    return row && !row->shown ? SdkResult::Disabled : SelectForCommand(row);
}

SdkOptionState CmSvMulti::IsOptionEnabled(SdkFunctionId, uint32_t sdkValue) const {
    const OptionRow* row = findBySdkValue(sdkValue);
    // Only the first row with this command value counts; an unknown value answers No.
    return StateOf(row && row->enabled);
}

SdkOptionState CmSvMulti::IsOptionShown(SdkFunctionId, uint32_t sdkValue) const {
    const OptionRow* row = findBySdkValue(sdkValue);
    return StateOf(row && row->shown);
}

}  // namespace velmo
