#include "settings/commands/SupportedFunctions.h"

#include <algorithm>
#include <optional>

#include "base/ScopeExit.h"
#include "settings/commands/CommandForms.h"

namespace velmo {
namespace {

struct Gate {
    std::optional<SupportedFunctionTable> table;
    bool building = false;  // the builder runs commands of its own, which must pass
};

Gate& GateOf(DriverContext& context) {
    return context.userData().GetWorkBlock<Gate>();
}

std::vector<OfferedFunction> ListOffered(DriverContext& context) {
    return GateOf(context).table.value_or(SupportedFunctionTable()).List();
}

SdkFunctionId IdOf(SdkFunctionId function) {
    return function;
}

SdkFunctionId IdOf(const OfferedFunction& offered) {
    return offered.function;
}

/// Takes each function of `removed` out of the `count` entries of `list`; those behind it move up.
template <PlainData Entry>
void RemoveEntries(SdkBuffer list, uint32_t count, std::span<const SdkFunctionId> removed) {
    std::vector<Entry> entries(count);
    for (uint32_t index = 0; index < count; ++index) entries[index] = list.Read<Entry>(index).value_or(Entry{});
    bool changed = false;
    for (const SdkFunctionId function : removed) {
        const auto found = std::ranges::find(entries, function, [](const Entry& entry) { return IdOf(entry); });
        if (found == entries.end()) continue;
        std::shift_left(found, entries.end(), 1);
        entries.back() = Entry{};
        changed = true;
    }
    if (changed) list.WriteList<Entry>(entries);
}

}  // namespace

void SupportedFunctionTable::Set(FunctionState state, Functions functions) {
    for (const SdkFunctionId function : functions) {
        if (covers(function)) states_[indexOf(function)] = state;
    }
}

std::vector<OfferedFunction> SupportedFunctionTable::List() const {
    std::vector<OfferedFunction> offered;
    for (uint32_t index = 0; index < kSize; ++index) {
        const SdkFunctionId function{kFirst + index};
        if (offers(function)) offered.push_back({function, std::to_underlying(states_[index])});
    }
    return offered;
}

bool IsFunctionAvailable(DriverContext& context, SdkFunctionId function) {
    if (!SupportedFunctionTable::covers(function) || !context.userData().conflict()) return true;

    Gate& gate = GateOf(context);
    if (gate.building) return true;
    if (!gate.table) {
        gate.building = true;
        const ScopeExit done{[&gate] { gate.building = false; }};
        gate.table = BuildSupportedFunctionTable({.context = context});
    }
    return gate.table->offers(function);
}

void ForgetSupportedFunctions(DriverContext& context) {
    GateOf(context).table.reset();
}

void FilterFunctionList(DriverContext& context, SdkMode mode, std::span<const SdkFunctionId> removed, uint32_t& count,
                        SdkBuffer list) {
    if (count == 0 || !list) return;
    switch (mode) {
    case SdkMode::OptionCount: {
        std::vector<OfferedFunction> offered = ListOffered(context);
        if (offered.size() > count) offered.resize(count);
        const auto isRemoved = [&removed](const OfferedFunction& entry) {
            return std::ranges::count(removed, entry.function) != 0;
        };
        count = static_cast<uint32_t>(offered.size() - std::ranges::count_if(offered, isRemoved));
        list.Write(count);
        break;
    }
    case SdkMode::OptionList: RemoveEntries<SdkFunctionId>(list, count, removed); break;
    case SdkMode::IdsWithStates: RemoveEntries<OfferedFunction>(list, count, removed); break;
    default: break;
    }
}

SdkResult ListSupportedFunctions(const SDK& command) {
    const auto offered = ListOffered(command.context);
    switch (command.mode) {
    // The size of one id: an entry of the list with states is an id and its state, twice this.
    case SdkMode::ValueType: return WriteSize(command, sizeof(SdkFunctionId));
    case SdkMode::IdsWithStates: return command.buffer.WriteList<OfferedFunction>(offered);
    default: return AnswerList(command, offered | std::views::transform(&OfferedFunction::function));
    }
}

}  // namespace velmo
