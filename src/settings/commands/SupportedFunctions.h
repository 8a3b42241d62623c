#pragma once

// Which functions a printer offers. The gate refuses the others before any handler sees them.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "settings/commands/SdkCommand.h"

namespace velmo {

class DriverContext;
struct SDK;

/// How a function is offered. Callers see these values; the driver itself only tells NotOffered from the rest.
enum class FunctionState : int8_t { Query = 0, Setting = -1, DependentSetting = -2, NotOffered = -128 };

/// A function that is offered, as SdkMode::IdsWithStates lists it.
struct OfferedFunction {
    SdkFunctionId function;
    int32_t state;
};
static_assert(sizeof(OfferedFunction) == 8);

/// The state of each of the first 500 functions. It ignores changes to any other.
class SupportedFunctionTable {
public:
    using Functions = std::initializer_list<SdkFunctionId>;

    SupportedFunctionTable() { states_.fill(FunctionState::NotOffered); }

    static bool covers(SdkFunctionId function) { return indexOf(function) < kSize; }

    bool offers(SdkFunctionId function) const {
        return covers(function) && states_[indexOf(function)] != FunctionState::NotOffered;
    }

    void Set(FunctionState state, Functions functions);

    /// In ascending order.
    std::vector<OfferedFunction> List() const;

private:
    static constexpr uint32_t kFirst = 0x10000;
    static constexpr uint32_t kSize = 500;

    static uint32_t indexOf(SdkFunctionId function) { return static_cast<uint32_t>(function) - kFirst; }

    std::array<FunctionState, kSize> states_{};
};

/// Works out what the device and the items of the command's context offer.
SupportedFunctionTable BuildSupportedFunctionTable(const SDK& command);

/// The gate. It passes every function that the table does not cover, and all of them in a context without items.
/// The table is built at the first question and then kept.
bool IsFunctionAvailable(DriverContext& context, SdkFunctionId function);

/// Has the table built anew, for another device.
void ForgetSupportedFunctions(DriverContext& context);

/// Takes the functions of `removed` out of an answer of the supported-function list, in the form of `mode`:
/// - SdkMode::OptionList and IdsWithStates: from the list of `count` ids, or of `count` functions with their states, in
///   `list`; each one found leaves its place to those behind it, and the last entry becomes 0.
/// - SdkMode::OptionCount: the number of supported functions, at most `count`, less those of `removed` among them, goes
///   to `count` and to `list`.
/// Nothing changes for another mode or when `count` is 0. The table is read as it is, without building it.
void FilterFunctionList(DriverContext& context, SdkMode mode, std::span<const SdkFunctionId> removed, uint32_t& count,
                        SdkBuffer list);

/// The handler of SdkFunctionId::SupportedFunctions. Its entry size is that of an `OfferedFunction`, which the list of
/// ids alone leaves half used.
SdkResult ListSupportedFunctions(const SDK& command);

}  // namespace velmo
