#include "settings/conflict/CmSvConflict.h"

#include <algorithm>
#include <utility>

#include "base/Handles.h"
#include "settings/conflict/RuleBridge.h"
#include "settings/framework/CmSvMulti.h"
#include "settings/framework/CmSvValues.h"

namespace velmo {
namespace {

void AddOnce(std::vector<CmSvItem*>& items, CmSvItem& item) {
    if (std::ranges::find(items, &item) == items.end()) items.push_back(&item);
}

/// Gives `variable` a value until the scope ends.
template <class T>
auto Override(T& variable, T value) {
    return ScopeExit([&variable, before = std::exchange(variable, value)] { variable = before; });
}

bool IsChoiceControl(ControlType control) {
    using enum ControlType;
    return control == RadioGroup || control == ComboBox || control == ListBox || control == ListView;
}

// Only options that somebody can choose, in a dialog or by a settings command, are worth being entities of their own.
bool HasOptionElements(const CmSvItem& item) {
    return item.kind() == SettingKind::Enumerated &&
           (IsChoiceControl(item.controlType()) || !item.descriptor().command.functions.empty());
}

}  // namespace

rules::QvxOptionFlags EngineOptions(ConflictMode mode) {
    switch (mode) {
    case ConflictMode::Win9x: return rules::kQvxCheckMode | rules::kQvxWin9x;
    case ConflictMode::WinNT: return rules::kQvxCheckMode | rules::kQvxWinNT;
    case ConflictMode::Win2k: return rules::kQvxCheckMode | rules::kQvxWin2k;
    default: return rules::kQvxCheckMode;
    }
}

CmSvConflict::CmSvConflict(DriverContext& context, Audience audience, ConflictMode mode)
    : context_(context), audience_(audience), rules_(std::make_unique<RuleBridge>(*this, EngineOptions(mode))) {}

CmSvConflict::~CmSvConflict() = default;

CmSvGroup& CmSvConflict::AddGroup(GroupId id, SharedControls shared) {
    return groups_.try_emplace(id, *this, id, shared).first->second;
}

CmSvItem& CmSvConflict::CreateItem(const ItemDescriptor& descriptor) {
    if (CmSvItem* existing = FindItem(descriptor.id)) return *existing;

    CmSvItem& item = *items_.emplace_back(descriptor.kind({*this, descriptor}));
    itemsById_.emplace(descriptor.id, &item);
    for (const SdkFunctionId function : descriptor.command.functions) itemsByFunction_[function].push_back(&item);
    if (descriptor.preview && !withoutDialogs()) itemsByPreview_[*descriptor.preview] = &item;
    rules_->Bind(item);
    return item;
}

void CmSvConflict::PrepareItem(CmSvGroup& group, CmSvItem& item) {
    InitializeItem(group, item);
    const bool loaded = item.LoadFromRecord(context_.settings());
    item.SaveOriginal(Original::Current);
    if (loaded && item.descriptor().constant) rules_->BindConstant(item);
}

void CmSvConflict::InitializeItem(CmSvGroup& group, CmSvItem& item) {
    item.Initialize(context_.settings());
    if (!HasOptionElements(item)) return;
    std::vector<CmSvGUI*> made;
    rules_->MakeOptionElements(static_cast<CmSvMulti&>(item), made);
    for (CmSvGUI* element : made) {
        itemsById_.emplace(element->id(), element);
        group.elementIds_.push_back(std::to_underlying(element->id()));
    }
}

bool CmSvConflict::LoadRules(std::initializer_list<std::string_view> texts) {
    bool loaded = true;
    for (const std::string_view text : texts) loaded &= text.empty() || rules_->Load(text);

    const auto loading = Override(rulesLoading_, true);
    PreSetAll();
    return loaded;
}

void CmSvConflict::RemoveGroup(GroupId id) {
    groups_.erase(id);
}

CmSvGroup* CmSvConflict::FindGroup(GroupId id) {
    const auto group = groups_.find(id);
    return group == groups_.end() ? nullptr : &group->second;
}

CmSvItem* CmSvConflict::FindItem(SettingId id) const {
    const auto item = itemsById_.find(id);
    return item == itemsById_.end() ? nullptr : item->second;
}

CmSvItem* CmSvConflict::FindGroupControl(GroupId group, ControlId control) {
    const CmSvGroup* found = FindGroup(group);
    return found ? found->FindControl(control) : nullptr;
}

// An option's element stands for the option, whose state the owner keeps in its row.
bool CmSvConflict::IsItemEnabled(SettingId id) const {
    CmSvItem* item = FindItem(id);
    if (CmSvGUI* element = CmSvGUI::Of(item)) return element->row() && element->row()->enabled;
    return item && item->hasControl() && item->enabled();
}

bool CmSvConflict::IsItemVisible(SettingId id) const {
    CmSvItem* item = FindItem(id);
    if (CmSvGUI* element = CmSvGUI::Of(item)) return element->row() && element->row()->shown;
    return item && item->hasControl() && item->visible();
}

CmSvConflict::Transaction::~Transaction() {
    if (--manager_.openTransactions_ == 0) manager_.pulledSet_.clear();
}

void CmSvConflict::Transaction::CommitAll(CmSvItem& item, bool redraw) {
    const auto commit = [&](CmSvItem& changed) {
        manager_.CommitItemChange(changed);
        if (redraw) changed.MarkForRedraw();
    };
    commit(item);

    // By index, since committing one item may pull further ones. None is pulled twice, so this ends.
    for (size_t index = 0; index < manager_.pulledSet_.size(); ++index) commit(*manager_.pulledSet_[index]);
}

CmSvConflict::Checkpoint::Checkpoint(CmSvConflict& manager)
    : manager_(manager),
      outer_(manager.checkpoint_),
      record_(std::make_unique<WorkingSettingsRecord>(manager.context_.settings())) {
    manager_.checkpoint_ = this;
}

CmSvConflict::Checkpoint::~Checkpoint() {
    manager_.checkpoint_ = outer_;
}

void CmSvConflict::Checkpoint::RollBack() {
    const std::vector<CmSvItem*> stored = std::exchange(stored_, {});
    WorkingSettingsRecord& record = manager_.context_.settings();
    record = *record_;
    if (stored.empty()) return;

    const auto reload = [&] {
        for (CmSvItem* item : stored) manager_.ReloadIfDifferent(*item);
    };
    const Silence silence(manager_);
    reload();
    manager_.PreSetAll();

    // The rules have now given back the rows that they had taken away, but may have stored a stand-in meanwhile.
    record = *record_;
    reload();
}

void CmSvConflict::Store(CmSvItem& item) {
    item.changed_ = false;
    if (!item.hasValue()) return;
    for (Checkpoint* checkpoint = checkpoint_; checkpoint; checkpoint = checkpoint->outer_) {
        AddOnce(checkpoint->stored_, item);
    }
    item.SaveOriginal(Original::InRecord);
    item.StoreToRecord(context_.settings());
}

void CmSvConflict::CommitItemChange(CmSvItem& item) {
    Store(item);
    rules_->CheckConflict(item.id());
    StoreQueuedChanges();
}

void CmSvConflict::QueueChange(CmSvItem& item) {
    item.MarkChanged();
    AddOnce(changeSet_, item);
}

void CmSvConflict::Pull(CmSvItem& item) {
    if (openTransactions_ != 0) AddOnce(pulledSet_, item);
}

void CmSvConflict::StoreQueuedChanges() {
    // A commit from inside a rule's action: the engine still needs the changed marks, and its caller stores them.
    if (rules_->isRunning()) return;

    // Storing one item may queue another, but each is stored only once, so that two cannot keep queueing each other.
    std::vector<CmSvItem*> stored;
    while (!changeSet_.empty()) {
        CmSvItem& item = *changeSet_.front();
        changeSet_.erase(changeSet_.begin());
        if (!item.changed()) continue;
        if (std::ranges::find(stored, &item) == stored.end()) {
            stored.push_back(&item);
            Store(item);
        }
        item.changed_ = false;
        item.MarkForRedraw();
    }
}

bool CmSvConflict::CommitIfChanged(CmSvItem* item, bool changed) {
    if (changed) Transaction(*this).CommitAndRedraw(*item);
    return changed;
}

bool CmSvConflict::SetMultiItemIndex(SettingId id, size_t index) {
    auto* item = Find<CmSvMulti>(id);
    return CommitIfChanged(item, item && index != item->currentIndex() && item->SelectIndex(index));
}

bool CmSvConflict::SetNumericItemValue(SettingId id, int32_t value) {
    auto* item = Find<CmSvNumeric>(id);
    return CommitIfChanged(item, item && item->Assign(value));
}

bool CmSvConflict::ChangeItemOptionByValue(SettingId id, RecordValue value) {
    const auto* item = Find<CmSvMulti>(id);
    const OptionRow* row = item ? item->findByValue(value) : nullptr;
    if (!row || !row->enabled || row->value == item->current().value) return false;
    if (!IsItemEnabled(id) || !IsItemVisible(id)) return false;

    const Silence silence(*this);
    return SetMultiItemIndex(id, item->indexOf(*row));
}

bool CmSvConflict::ApplyPreviewClick(PreviewCode code, const PreviewClick& click) {
    const auto found = itemsByPreview_.find(code);
    if (found == itemsByPreview_.end()) return false;

    Transaction transaction(*this);
    if (!found->second->SetFromPreview(click)) return false;
    transaction.CommitAndRedraw(*found->second);
    return true;
}

void CmSvConflict::ResetGroupToDefaults(GroupId id) {
    const CmSvGroup* group = FindGroup(id);
    if (!group) return;
    const Silence silence(*this);
    ResetOneGroup(id);
    for (const GroupId linked : group->linkedGroups()) ResetOneGroup(linked);
}

void CmSvConflict::ResetOneGroup(GroupId id) {
    const CmSvGroup* group = FindGroup(id);
    if (!group) return;

    const auto resetting = Override(resetDialog_, group->dialog_);
    const WorkingSettingsRecord& defaults = context_.defaultSettings();
    for (CmSvItem* item : group->items()) {
        if (!item->hasValue() || item->MatchesRecord(defaults)) continue;
        Transaction transaction(*this);
        item->SaveOriginal(Original::Current);
        item->LoadFromRecord(defaults);
        // Stored before the commit, so that the default is also what the rules see as the previous value.
        item->StoreToRecord(context_.settings());
        item->MarkForRedraw();
        transaction.Commit(*item);
    }
}

void CmSvConflict::LoadItemsFromRecord(const WorkingSettingsRecord& record, std::initializer_list<SettingId> ids) {
    for (const SettingId id : ids) LoadItemFromRecord(record, id);
}

void CmSvConflict::LoadItemFromRecord(const WorkingSettingsRecord& record, SettingId id) {
    CmSvItem* item = FindItem(id);
    if (!item) return;
    item->SaveOriginal(Original::Current);
    if (item->LoadFromRecord(record)) Pull(*item);
    if (item->differsFromOriginal()) item->MarkForRedraw();
}

// An item that kept its old value would answer with it, and put it back into the record at its next commit.
void CmSvConflict::LoadItemsThatDiffer(const WorkingSettingsRecord& record) {
    for (const auto& item : items_) {
        if (!item->MatchesRecord(record)) LoadItemFromRecord(record, item->id());
    }
}

void CmSvConflict::ReloadIfDifferent(CmSvItem& item, Original original) {
    if (item.MatchesRecord(context_.settings())) return;
    item.SaveOriginal(original);
    item.LoadFromRecord(context_.settings());
    item.MarkForRedraw();
}

void CmSvConflict::ReloadGroup(CmSvGroup& group) {
    for (CmSvItem* item : group.items()) {
        InitializeItem(group, *item);
        ReloadIfDifferent(*item, Original::Compared);
    }
}

void CmSvConflict::InitializePage(HWND dialog, GroupId group) {
    const auto refreshing = Override(refreshing_, true);
    ReloadAllFromRecord();
    UpdateGroupControls(dialog, group, Refresh::Change);
}

void CmSvConflict::ReloadGroupFromRecord(HWND dialog, GroupId group) {
    if (CmSvGroup* found = FindGroup(group)) ReloadGroup(*found);
    PreSetAll();
    if (dialog) UpdateGroupControls(dialog, group, Refresh::Change);
}

void CmSvConflict::ReloadAllFromRecord() {
    for (auto& [id, group] : groups_) ReloadGroup(group);
    PreSetAll();
}

void CmSvConflict::ReloadFromWorkingRecord() {
    for (const auto& [id, group] : groups_) {
        for (CmSvItem* item : group.items()) ReloadIfDifferent(*item);
    }
    PreSetAll();
}

void CmSvConflict::PreSetAll() {
    const RuleBridge::PreSetBatch batch(*rules_);
    for (const auto& [id, group] : groups_) {
        for (const CmSvItem* item : group.items()) PreSet(std::to_underlying(item->id()));
        // By index, since a store may reload the group, which can add elements.
        for (size_t index = 0; index < group.elementIds_.size(); ++index) PreSet(group.elementIds_[index]);
    }
}

void CmSvConflict::PreSet(uint32_t entity) {
    rules_->PreSet(entity);
    StoreQueuedChanges();
}

bool CmSvConflict::UpdateGroupControls(HWND dialog, GroupId group, Refresh refresh) {
    currentDialog_ = dialog;
    CmSvGroup* found = FindGroup(group);
    if (!found) return false;

    const auto refreshing = Override(refreshing_, true);
    found->dialog_ = dialog;
    if (found->includesSharedControls()) UpdateGroupControls(dialog, GroupId::SharedControls, refresh);
    for (CmSvItem* item : found->items()) {
        if (item->hasControl() && (refresh == Refresh::Fill || item->needsRedraw())) item->Redraw(dialog, refresh);
    }
    return true;
}

}  // namespace velmo
