#include "settings/commands/SupportedFunctions.h"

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

SdkResult ListSupportedFunctions(const SDK& command) {
    const auto offered = GateOf(command.context).table.value_or(SupportedFunctionTable()).List();
    switch (command.mode) {
    // A caller makes one buffer of this size for every form of the list, so it is that of the larger entry. The ids
    // alone fill the first half of it.
    case SdkMode::ValueType: return WriteSize(command, sizeof(OfferedFunction));
    case SdkMode::IdsWithStates: return command.buffer.WriteList<OfferedFunction>(offered);
    default: return AnswerList(command, offered | std::views::transform(&OfferedFunction::function));
    }
}

}  // namespace velmo
