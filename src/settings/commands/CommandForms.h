#pragma once

// The forms that most commands have. Each answers Failed without a buffer, and Unsupported for a mode that it lacks.
//
//     {SdkFunctionId::SecondVersion, Constant<0x20032>},
//     {SdkFunctionId::MaxCopyForOffset, Query<GetMaxCopyCount>},
//     {SdkFunctionId::CallerChoice, Setting<GetCallerChoice, SetCallerChoice, kFirstChoice>},

#include <array>
#include <concepts>
#include <expected>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/record/SettingsField.h"
#include "settings/commands/CommandTable.h"
#include "settings/commands/SDK.h"

namespace velmo {

/// The value of a function, or the result that its command gives instead.
template <class Value>
using Answer = std::expected<Value, SdkResult>;

/// An entry of a list of values with their names.
struct NamedValue {
    uint32_t value;
    wchar_t name[32];
    uint32_t reserved;

    /// A name that is too long is cut.
    static NamedValue Of(uint32_t value, std::wstring_view name) {
        NamedValue entry{.value = value};
        CopyText(entry.name, name);
        return entry;
    }
};
static_assert(sizeof(NamedValue) == 72);

constexpr SdkResult OkOr(bool succeeded, SdkResult failure) {
    return succeeded ? SdkResult::Ok : failure;
}

/// Answers SdkMode::ValueType, or SdkMode::OptionCount.
inline SdkResult WriteSize(const SDK& command, size_t size) {
    return command.buffer.Write(static_cast<uint32_t>(size));
}

/// Answers the size, the count and the list. An empty list is answered with `whenEmpty`.
template <std::ranges::sized_range Entries>
SdkResult AnswerList(const SDK& command, const Entries& entries, SdkResult whenEmpty = SdkResult::Ok) {
    using Entry = std::ranges::range_value_t<Entries>;
    switch (command.mode) {
    case SdkMode::ValueType: return WriteSize(command, sizeof(Entry));
    case SdkMode::OptionCount: return WriteSize(command, entries.size());
    case SdkMode::OptionList:
        return command.buffer && entries.empty() ? whenEmpty : command.buffer.WriteList<Entry>(entries);
    default: return SdkResult::Unsupported;
    }
}

/// The same for a list of names, each in a field of `Capacity` characters. It ends at one that does not fit, and fails.
template <size_t Capacity>
SdkResult AnswerNames(const SDK& command, std::span<const std::wstring> names, SdkResult whenEmpty = SdkResult::Ok) {
    constexpr size_t kSize = Capacity * sizeof(wchar_t);
    if (command.mode == SdkMode::ValueType) return WriteSize(command, kSize);
    if (command.mode == SdkMode::OptionCount) return WriteSize(command, names.size());
    if (command.mode != SdkMode::OptionList) return SdkResult::Unsupported;
    if (!command.buffer) return SdkResult::Failed;

    for (size_t index = 0; index < names.size(); ++index) {
        const SdkResult written = command.buffer.from(index * kSize).WriteText(names[index], Capacity);
        if (written != SdkResult::Ok) return written;
    }
    return names.empty() ? whenEmpty : SdkResult::Ok;
}

namespace detail {

/// A getter takes the command or, when that is all it needs, the device record.
template <auto Get>
auto Ask(const SDK& command) {
    if constexpr (std::invocable<decltype(Get), const SDK&>) {
        return Get(command);
    } else {
        return Get(command.device());
    }
}

template <class Value>
std::type_identity<Value> Unwrap(Value);
template <class Value>
std::type_identity<Value> Unwrap(Answer<Value>);

/// What a getter gives, with or without an `Answer` around it.
template <auto Get>
using ValueOf = decltype(Unwrap(Ask<Get>(std::declval<const SDK&>())))::type;

template <const NumericField& Field>
uint32_t GetSwitch(const SDK& command) {
    return Field.isOn(command.settings());
}

template <const NumericField& Field>
SdkResult SetSwitch(const SDK& command, uint32_t on) {
    if (on > 1) return SdkResult::Unsupported;
    Field.Switch(command.settings(), on != 0);
    return SdkResult::Ok;
}

}  // namespace detail

/// A value that can only be read. The type that `Get` returns is what the caller's buffer holds.
template <auto Get>
SdkResult Query(const SDK& command) {
    using Value = detail::ValueOf<Get>;
    static_assert(sizeof(Value) % sizeof(uint32_t) == 0, "callers exchange whole words");

    if (command.mode == SdkMode::ValueType) return WriteSize(command, sizeof(Value));
    if (command.mode != SdkMode::GetValue) return SdkResult::Unsupported;
    if (!command.buffer) return SdkResult::Failed;
    const Answer<Value> value = detail::Ask<Get>(command);
    return value ? command.buffer.Write<Value>(*value) : value.error();
}

/// One or more words that never change.
template <uint32_t... Words>
SdkResult Constant(const SDK& command) {
    return Query<[](const SDK&) { return std::array{Words...}; }>(command);
}

/// A text that can only be read, in a field of `Capacity` characters. One that does not fit is cut, and fails.
template <auto Get, size_t Capacity>
SdkResult TextQuery(const SDK& command) {
    if (command.mode == SdkMode::ValueType) return WriteSize(command, Capacity * sizeof(wchar_t));
    if (command.mode != SdkMode::GetValue) return SdkResult::Unsupported;
    return command.buffer.WriteText(detail::Ask<Get>(command), Capacity);
}

/// A list, which `List` gives as a vector of its entries.
template <auto List, SdkResult WhenEmpty = SdkResult::Ok>
SdkResult ListQuery(const SDK& command) {
    return AnswerList(command, detail::Ask<List>(command), WhenEmpty);
}

/// A value that can only be set, with `Set(command, value)`.
template <PlainData Value, auto Set>
SdkResult Input(const SDK& command) {
    if (command.mode == SdkMode::ValueType) return WriteSize(command, sizeof(Value));
    if (command.mode != SdkMode::SetValue) return SdkResult::Unsupported;
    const auto value = command.buffer.Read<Value>();
    return value ? Set(command, *value) : SdkResult::Failed;
}

/// A value that can be read and set. `Default` is the value that SdkMode::SetDefault sets, or that mode's handler.
template <auto Get, auto Set, auto Default = nullptr>
SdkResult Setting(const SDK& command) {
    if (command.mode == SdkMode::SetValue) return Input<detail::ValueOf<Get>, Set>(command);
    if (command.mode != SdkMode::SetDefault) return Query<Get>(command);

    if constexpr (std::is_null_pointer_v<decltype(Default)>) {
        return SdkResult::Unsupported;
    } else if constexpr (std::invocable<decltype(Default), const SDK&>) {
        return Default(command);
    } else {
        return Set(command, Default);
    }
}

/// A bit of the settings record as 0 or 1.
template <const NumericField& Field, auto Default = 0U>
SdkResult Switch(const SDK& command) {
    return Setting<detail::GetSwitch<Field>, detail::SetSwitch<Field>, Default>(command);
}

}  // namespace velmo
