// The conflict manager's answers to settings commands.

#include <algorithm>
#include <ranges>

#include "settings/conflict/CmSvConflict.h"
#include "settings/conflict/RuleBridge.h"
#include "settings/framework/CmSvMulti.h"

namespace velmo {
namespace {

SdkResult Ask(CmSvItem& item, SdkMode mode, SdkFunctionId function, SdkBuffer buffer) {
    switch (mode) {
    case SdkMode::ValueType: return item.GetValueType(function, buffer);
    case SdkMode::OptionCount: return item.GetOptionCount(function, buffer);
    case SdkMode::GetValue: return item.GetValue(function, buffer);
    case SdkMode::SetValue: return item.SetValue(function, buffer);
    case SdkMode::OptionList: return item.GetOptionList(function, buffer);
    case SdkMode::SetDefault: return item.SetDefault(function, buffer);
    case SdkMode::OptionTextsSize: return item.GetOptionTextsSize(function, buffer);
    case SdkMode::OptionTexts: return item.GetOptionTexts(function, buffer);
    default: return SdkResult::Unsupported;
    }
}

template <class Question>
SdkOptionState FirstYesOrLast(std::span<CmSvItem* const> items, Question question) {
    auto answer = SdkOptionState::No;
    for (const CmSvItem* item : items) {
        answer = question(*item);
        if (answer == SdkOptionState::Yes) break;
    }
    return answer;
}

}  // namespace

std::span<CmSvItem* const> CmSvConflict::itemsOf(SdkFunctionId function) const {
    const auto items = itemsByFunction_.find(function);
    if (items == itemsByFunction_.end()) return {};
    return items->second;
}

SdkResult CmSvConflict::RunCommand(SdkMode mode, SdkFunctionId function, SdkBuffer buffer) {
    if (mode == SdkMode::SetValue || mode == SdkMode::SetDefault) return RunChangingCommand(mode, function, buffer);

    auto result = SdkResult::Unsupported;
    for (CmSvItem* item : itemsOf(function)) result = Ask(*item, mode, function, buffer);
    return result;
}

SdkResult CmSvConflict::RunChangingCommand(SdkMode mode, SdkFunctionId function, SdkBuffer buffer) {
    const RuleBridge::ExternalChange external(*rules_);
    Transaction transaction(*this);

    auto result = SdkResult::Unsupported;
    for (CmSvItem* item : itemsOf(function)) {
        result = Ask(*item, mode, function, buffer);
        if (result == SdkResult::Ok) transaction.Commit(*item);
    }
    return result;
}

std::optional<uint32_t> CmSvConflict::SdkGetValue(SdkFunctionId function) {
    uint32_t value = 0;
    if (RunCommand(SdkMode::GetValue, function, SdkBuffer::Of(value)) != SdkResult::Ok) return std::nullopt;
    return value;
}

SdkResult CmSvConflict::SdkSetValue(SdkFunctionId function, uint32_t value) {
    return RunCommand(SdkMode::SetValue, function, SdkBuffer::Of(value));
}

bool CmSvConflict::IsSdkEnabled(SdkFunctionId function) const {
    return std::ranges::any_of(itemsOf(function), [&](const CmSvItem* item) { return item->IsEnabled(function); });
}

bool CmSvConflict::IsSdkVisible(SdkFunctionId function) const {
    return std::ranges::any_of(itemsOf(function), [&](const CmSvItem* item) { return item->IsVisible(function); });
}

bool CmSvConflict::IsSdkReadOnly(SdkFunctionId function) const {
    return std::ranges::any_of(itemsOf(function),
                               [](const CmSvItem* item) { return item->hasControl() && item->readOnly(); });
}

SdkOptionState CmSvConflict::IsSdkOptionEnabled(SdkFunctionId function, uint32_t sdkValue) const {
    return FirstYesOrLast(itemsOf(function),
                          [&](const CmSvItem& item) { return item.IsOptionEnabled(function, sdkValue); });
}

SdkOptionState CmSvConflict::IsSdkOptionShown(SdkFunctionId function, uint32_t sdkValue) const {
    return FirstYesOrLast(itemsOf(function),
                          [&](const CmSvItem& item) { return item.IsOptionShown(function, sdkValue); });
}

bool CmSvConflict::IsSdkFunctionEnabled(SdkFunctionId function) const {
    for (const CmSvItem* item : std::views::reverse(itemsOf(function))) {
        if (item->hasControl()) return item->enabled();
    }
    return false;
}

bool CmSvConflict::IsSdkFunctionSupported(SdkFunctionId function) const {
    const auto items = itemsOf(function);
    return !items.empty() && items.back()->supported();
}

uint32_t CmSvConflict::GetControlReason(GroupId group, ControlId control) {
    const CmSvItem* item = FindGroupControl(group, control);
    return item ? rules_->GetReason(item->key()) : 0;
}

uint32_t CmSvConflict::GetSdkReason(SdkFunctionId function) const {
    const auto items = itemsOf(function);
    const auto item = std::ranges::find_if(items, &CmSvItem::hasControl);
    return item == items.end() ? 0 : rules_->GetReason((*item)->key());
}

uint32_t CmSvConflict::GetSdkOptionReason(SdkFunctionId function, uint32_t sdkValue) const {
    for (const CmSvItem* item : std::views::reverse(itemsOf(function))) {
        const auto* choice = dynamic_cast<const CmSvMulti*>(item);
        if (const OptionRow* row = choice ? choice->findBySdkValue(sdkValue) : nullptr) {
            return rules_->GetReason(ElementKey(*choice, *row).c_str());
        }
    }
    return 0;
}

}  // namespace velmo
