#pragma once

// Where an item keeps its value. A binding names a field by its path:
//
//     .binding = BIND_SETTING(dm.dmCopies)                            a field of the settings record
//     .binding = BIND_SETTING(page.flags).Bits(PageFlag::TwoSided)    only some bits of one
//     .binding = BIND_DEVICE(sizeClass)                               a field of the device record
//     .binding = BIND_OPTION(spoolMode)                               a field of the device options' header
//     .binding = BIND_CONTEXT(userData().permissionLevel())           a fact of the context, which is never stored
//
// The path may end in a number, an enum, a word of `Flags` or an element of an array.

#include <climits>
#include <cstdint>
#include <type_traits>

#include "context/DriverContext.h"
#include "core/record/WorkingSettingsRecord.h"
#include "core/stores/DeviceOptionBlock.h"
#include "device/DeviceRecord.h"
#include "settings/framework/Option.h"

namespace velmo {

/// Reads and writes the value of one item. The empty binding loads nothing and stores nothing.
class RecordBinding {
public:
    using Reader = RecordValue (*)(DriverContext& context, const WorkingSettingsRecord& record);
    using Writer = void (*)(DriverContext& context, WorkingSettingsRecord& record, RecordValue value);

    constexpr RecordBinding() = default;

    /// A value that is worked out from, or spread over, several fields. Without a writer it is never stored.
    constexpr explicit RecordBinding(Reader reader, Writer writer = nullptr) : reader_(reader), writer_(writer) {}

    /// The field holds the item's value plus `bias`.
    constexpr RecordBinding Plus(int32_t bias) const {
        RecordBinding binding = *this;
        binding.bias_ = bias;
        return binding;
    }

    /// For a switch: the field holds `off` or `on`, and whatever is not `on` loads as off. Without this, any value
    /// but 0 is on.
    constexpr RecordBinding Switch(RecordValue off, RecordValue on) const {
        RecordBinding binding = *this;
        binding.switchValues_ = SwitchValues{off, on};
        return binding;
    }

    /// For a switch whose field says that it is off.
    constexpr RecordBinding Inverted() const {
        RecordBinding binding = *this;
        binding.inverted_ = true;
        return binding;
    }

    constexpr bool canRead() const { return reader_ != nullptr; }
    constexpr bool canWrite() const { return writer_ != nullptr; }

    /// True when the field cannot tell `a` from `b`.
    constexpr bool isSame(RecordValue a, RecordValue b) const {
        return (static_cast<uint64_t>(a.number() ^ b.number()) & widthMask_) == 0;
    }

    /// The reads need `canRead()` and the writes `canWrite()`. A write answers whether it changed the field.
    RecordValue Read(DriverContext& context, const WorkingSettingsRecord& record) const;
    bool Write(DriverContext& context, WorkingSettingsRecord& record, RecordValue value) const;
    bool ReadSwitch(DriverContext& context, const WorkingSettingsRecord& record) const;
    bool WriteSwitch(DriverContext& context, WorkingSettingsRecord& record, bool on) const;

private:
    template <class Field>
    friend class FieldBinding;

    static constexpr uint64_t kAllBits = ~uint64_t{0};

    struct SwitchValues {
        RecordValue off;
        RecordValue on;
    };

    Reader reader_ = nullptr;
    Writer writer_ = nullptr;
    uint64_t widthMask_ = kAllBits;
    uint64_t mask_ = kAllBits;
    std::optional<SwitchValues> switchValues_;
    int32_t bias_ = 0;
    bool inverted_ = false;
};

/// The binding to a field of type `Field`, as the macros below make it.
template <class Field>
class FieldBinding : public RecordBinding {
public:
    constexpr FieldBinding(Reader reader, Writer writer) : RecordBinding(reader, writer) {
        widthMask_ = kAllBits >> (sizeof(uint64_t) - sizeof(Field)) * CHAR_BIT;
    }

    /// Only these bits are the item's; the others stay as they are. Option values are compared in place, unshifted.
    /// A switch is on when any of the bits is set, and sets them all.
    constexpr RecordBinding Bits(Field mask) const {
        RecordBinding binding = *this;
        binding.mask_ = RecordValue(mask).as<uint64_t>();
        return binding;
    }
};

}  // namespace velmo

// Macros, because a pointer to member reaches neither into nested structs nor into arrays. A member path cannot stand
// in parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define VELMO_BINDING(Owner, owner, path)                                                                             \
    ::velmo::FieldBinding<std::remove_cvref_t<decltype(std::declval<Owner&>().path)>>(                                \
        []([[maybe_unused]] ::velmo::DriverContext& context,                                                          \
           [[maybe_unused]] const ::velmo::WorkingSettingsRecord& record) {                                           \
            return ::velmo::RecordValue(owner.path);                                                                  \
        },                                                                                                            \
        []([[maybe_unused]] ::velmo::DriverContext& context, [[maybe_unused]] ::velmo::WorkingSettingsRecord& record, \
           ::velmo::RecordValue value) { owner.path = value.as<std::remove_cvref_t<decltype(owner.path)>>(); })

#define BIND_SETTING(path) VELMO_BINDING(::velmo::WorkingSettingsRecord, record, path)
#define BIND_DEVICE(path) VELMO_BINDING(::velmo::DeviceRecord, context.device(), path)
#define BIND_OPTION(path) VELMO_BINDING(::velmo::DeviceOptionHeader, context.deviceOptions().header(), path)
#define BIND_CONTEXT(expression)                                                                        \
    ::velmo::RecordBinding([](::velmo::DriverContext& context, const ::velmo::WorkingSettingsRecord&) { \
        return ::velmo::RecordValue(context.expression);                                                \
    })
// NOLINTEND(bugprone-macro-parentheses)
