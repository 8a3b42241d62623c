#include "settings/conflict/RuleBridge.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/Trace.h"
#include "settings/conflict/RuleCallbacks.h"
#include "settings/conflict/RuleReadings.h"
#include "settings/framework/CmSvMulti.h"

namespace velmo {
namespace {

// Above every setting id.
constexpr uint32_t kFirstElementId = 0x10000;

std::string JoinElementKey(std::string_view owner, std::string_view keyword) {
    return std::string(owner).append("@").append(keyword);
}

}  // namespace

std::string ElementKey(const CmSvMulti& item, const OptionRow& row) {
    return JoinElementKey(item.key(), row.keyword);
}

namespace detail {

ElementDescriptor::ElementDescriptor(std::string key, SettingId id) : elementKey(std::move(key)) {
    elementDescriptor.key = elementKey.c_str();
    elementDescriptor.id = id;
}

}  // namespace detail

CmSvGUI::CmSvGUI(CmSvMulti& owner, std::string_view keyword, SettingId id)
    : ElementDescriptor(JoinElementKey(owner.key(), keyword), id),
      CmSvItem(ItemSetup{.manager = owner.manager(), .descriptor = elementDescriptor}, SettingKind::Element,
               ControlType::None),
      owner_(&owner),
      keyword_(keyword) {}

CmSvGUI* CmSvGUI::Of(CmSvItem* item) {
    return item && item->kind() == SettingKind::Element ? static_cast<CmSvGUI*>(item) : nullptr;
}

OptionRow* CmSvGUI::row() {
    const std::span<OptionRow> rows = owner_->options();
    if (lastIndex_ >= rows.size() || rows[lastIndex_].keyword != keyword_) {
        const OptionRow* found = owner_->findByKeyword(keyword_);
        if (!found) return nullptr;
        lastIndex_ = owner_->indexOf(*found);
    }
    return &rows[lastIndex_];
}

RuleBridge::RuleBridge(CmSvConflict& manager, rules::QvxOptionFlags options) : manager_(manager) {
    if (rules::QVX_init(engine_.put(), this, options) != rules::kQvxOk) return;
    rules::QVX_SetHandler(engine_.get(), &HandlersByName());
    rules::QVX_SetHandlerID(engine_.get(), &HandlersById());
}

void RuleBridge::Bind(const CmSvItem& item) {
    if (idleEngine()) rules::QVX_SetID(engine_.get(), item.key(), std::to_underlying(item.id()));
}

void RuleBridge::BindConstant(CmSvItem& item) {
    auto value = item.GetTaggedValue();
    if (!value || !idleEngine()) return;
    // The engine takes a keyword as a constant only in the form of a text.
    if (value->kind == SettingKind::Enumerated) value->kind = SettingKind::String;
    rules::QVX_SetConst(engine_.get(), item.key(), &*value);
}

void RuleBridge::MakeOptionElements(CmSvMulti& item, std::vector<CmSvGUI*>& made) {
    Choice& choice = choices_[item.id()];
    auto& known = choice.elementKeywords;
    // Each reload of the items comes here, mostly with the rows that were made entities the time before.
    const bool allKnown = choice.elementsRevision == item.optionsRevision();
    for (OptionRow& row : item.options()) {
        item.SetOptionShown(row, true);
        item.SetOptionEnabled(row, true);
        row.ruleControlled = true;
        if (allKnown || known.contains(row.keyword)) continue;

        const auto id = static_cast<uint32_t>(kFirstElementId + elements_.size());
        CmSvGUI& element = elements_.emplace_back(item, *known.insert(row.keyword).first, SettingId{id});
        made.push_back(&element);
        // An element made while the rules run, when a rule rebuilds the options, is not known to the engine by its id.
        if (idleEngine()) rules::QVX_SetID(engine_.get(), element.key(), id);
    }
    choice.elementsRevision = item.optionsRevision();
}

template <class Call>
void RuleBridge::Run(Call call) {
    if (!idleEngine()) return;
    running_ = true;
    const ScopeExit finish([this] {
        running_ = false;
        retiredTables_.clear();
        deferredChecks_.clear();
    });
    call(engine_.get());

    // By index, since each check may defer further ones. None is deferred twice, so this ends.
    for (size_t index = 0; index < deferredChecks_.size(); ++index) {
        rules::QVX_checkConflictID(engine_.get(), std::to_underlying(deferredChecks_[index]));
    }
}

bool RuleBridge::Load(std::string_view text) {
    bool loaded = false;
    Run([&](rules::QvxHandle* engine) { loaded = LoadRuleText(engine, text) == rules::kQvxOk; });
    // A rule text that the engine refuses is a fault of the installation; the trace says where it lies.
    if (!loaded) TraceNote(lastError().c_str());
    return loaded;
}

std::string RuleBridge::lastError() const {
    std::array<char, 512> text{};
    if (idleEngine()) rules::QVX_Error(engine_.get(), text.data(), text.size());
    return text.data();
}

void RuleBridge::CheckConflict(SettingId id) {
    if (!running_) {
        Run([id](rules::QvxHandle* engine) { rules::QVX_checkConflictID(engine, std::to_underlying(id)); });
    } else if (std::ranges::find(deferredChecks_, id) == deferredChecks_.end()) {
        deferredChecks_.push_back(id);
    }
}

RuleBridge::PreSetBatch::PreSetBatch(RuleBridge& bridge) : engine_(bridge.idleEngine()) {
    if (engine_) rules::QVX_PreSetBegin(engine_);
}

RuleBridge::PreSetBatch::~PreSetBatch() {
    if (engine_) rules::QVX_PreSetEnd(engine_);
}

void RuleBridge::PreSet(uint32_t entity) {
    Run([entity](rules::QvxHandle* engine) { rules::QVX_PreSetByID(engine, entity); });
}

RuleBridge::ExternalChange::ExternalChange(RuleBridge& bridge) : engine_(bridge.idleEngine()) {
    if (!engine_) return;
    rules::QVX_getOption(engine_, &options_);
    rules::QVX_setOption(engine_, options_ | rules::kQvxExternalChange);
}

RuleBridge::ExternalChange::~ExternalChange() {
    if (engine_) rules::QVX_setOption(engine_, options_);
}

uint32_t RuleBridge::GetReason(const char* key) const {
    uint32_t reason = 0;
    if (idleEngine()) rules::QVX_getReason(engine_.get(), key, &reason);
    return reason;
}

std::span<const rules::OptionRow> RuleBridge::OptionTableOf(const CmSvMulti& item) {
    Choice& choice = choices_[item.id()];
    if (choice.table.rows.empty() || choice.table.revision != item.optionsRevision()) {
        retiredTables_.push_back(std::exchange(choice.table, {item.optionsRevision(), {}}));
        choice.table.rows.reserve(item.options().size());
        for (const OptionRow& row : item.options()) {
            choice.table.rows.push_back({.keyword = choice.tableKeywords.insert(row.keyword).first->c_str(),
                                         .recordValue = row.value.as<uint64_t>()});
        }
    }
    return choice.table.rows;
}

}  // namespace velmo
