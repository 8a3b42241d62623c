#include "settings/commands/SDK.h"

#include "settings/commands/CmSvSDK.h"
#include "settings/commands/CommandTable.h"
#include "settings/commands/SupportedFunctions.h"
#include "settings/framework/CmSvMulti.h"

namespace velmo {

SdkResult SDK::Execute() const {
    if (!IsFunctionAvailable(context, function)) return SdkResult::Unsupported;

    const CommandRow* row = FindCommand(function);
    if (!row) return CmSvSDK(context).Execute(mode, function, buffer);

    const SdkResult result = row->run(*this);
    const bool changes = mode == SdkMode::SetValue || mode == SdkMode::SetDefault;
    if (changes && result == SdkResult::Ok && manager()) manager()->LoadItemsThatDiffer(settings());
    return result;
}

SdkResult SDK::RunNestedCommand(SdkMode nestedMode, SdkFunctionId nestedFunction, SdkBuffer nestedBuffer) const {
    return SDK{context, nestedMode, nestedFunction, nestedBuffer}.Execute();
}

SdkResult SDK::SetNested(SdkFunctionId nestedFunction, uint32_t value) const {
    return RunNestedCommand(SdkMode::SetValue, nestedFunction, SdkBuffer::Of(value));
}

std::optional<uint32_t> SDK::GetNested(SdkFunctionId nestedFunction, SdkMode nestedMode) const {
    uint32_t value = 0;
    if (RunNestedCommand(nestedMode, nestedFunction, SdkBuffer::Of(value)) != SdkResult::Ok) return std::nullopt;
    return value;
}

SdkResult SDK::GetFunctionState(SdkFunctionId bound) const {
    if (!manager() || !manager()->IsSdkFunctionSupported(bound)) return SdkResult::Unsupported;
    return manager()->IsSdkFunctionEnabled(bound) ? SdkResult::Ok : SdkResult::Disabled;
}

SdkResult SDK::GetControlState(SettingId setting) const {
    const CmSvItem* item = Find(setting);
    if (!item) return SdkResult::Failed;
    if (!item->supported()) return SdkResult::Unsupported;
    if (!item->hasControl()) return SdkResult::Failed;
    return item->visible() && item->enabled() ? SdkResult::Ok : SdkResult::Disabled;
}

void SDK::Commit(CmSvItem& item) const {
    const CmSvConflict::Silence silence(item.manager());
    CmSvConflict::Transaction(item.manager()).CommitAndRedraw(item);
}

bool SDK::SelectOptionByValue(SettingId id, RecordValue value) const {
    auto* item = Find<CmSvMulti>(id);
    if (!item || !item->SelectValue(value)) return false;
    Commit(*item);
    return true;
}

void SDK::ReloadAndCommit(SettingId id) const {
    CmSvItem* item = Find(id);
    if (!item) return;
    item->manager().LoadItemsThatDiffer(settings());
    Commit(*item);
}

void SDK::RefreshRuleGroup(GroupId group) const {
    CmSvConflict* rules = manager();
    if (!rules) return;
    const CmSvConflict::Silence silence(*rules);
    rules->LoadItemsThatDiffer(settings());
    rules->ReloadGroupFromRecord(nullptr, group);
}

void SDK::ReloadAllItems() const {
    if (manager()) manager()->ReloadAllFromRecord();
}

}  // namespace velmo
