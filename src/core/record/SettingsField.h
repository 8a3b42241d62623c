#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

#include "base/Flags.h"
#include "core/record/WorkingSettingsRecord.h"

/// Names a field of the settings record for use in a table: `SETTINGS_FIELD(pdl.finishing.punchType)`.
#define SETTINGS_FIELD(member)                                                                                      \
    (::velmo::SettingsField<std::remove_cvref_t<decltype(std::declval<::velmo::WorkingSettingsRecord&>().member)>>{ \
        offsetof(::velmo::WorkingSettingsRecord, member)})

namespace velmo {

/// A field of type T of any settings record: a pointer to member that can reach into nested structs.
template <class T>
struct SettingsField {
    size_t offset;

    T& of(WorkingSettingsRecord& record) const {
        return *reinterpret_cast<T*>(reinterpret_cast<std::byte*>(&record) + offset);
    }
    const T& of(const WorkingSettingsRecord& record) const {
        return *reinterpret_cast<const T*>(reinterpret_cast<const std::byte*>(&record) + offset);
    }
};

/// A numeric field, or some bits of a flag word, with its type erased, so that rows of one table can bind to fields
/// of different types:
///
///     NumericField punch = SETTINGS_FIELD(pdl.finishing.punchType);
///     NumericField twoSided = {SETTINGS_FIELD(page.flags), PageFlag::TwoSided};
class NumericField {
public:
    template <class T>
        requires std::is_integral_v<T> || std::is_enum_v<T>
    constexpr NumericField(SettingsField<T> field)
        : offset_(static_cast<uint16_t>(field.offset)), size_(sizeof(T)), signed_(std::is_signed_v<T>) {}

    /// Only the bits in `bits`, all by default. They keep their places in the values read and written.
    template <class Bit>
    constexpr NumericField(
        SettingsField<Flags<Bit>> field,
        std::type_identity_t<Flags<Bit>> bits = Flags<Bit>::FromWord(static_cast<Flags<Bit>::Word>(kAllBits)))
        : offset_(static_cast<uint16_t>(field.offset)), size_(sizeof(Bit)), mask_(bits.word()) {}

    /// The value, sign-extended when the field's type is signed.
    int32_t Read(const WorkingSettingsRecord& record) const {
        const uint32_t value = word(record) & mask_;
        const int unusedBits = signed_ ? 32 - 8 * size_ : 0;
        return static_cast<int32_t>(value << unusedBits) >> unusedBits;
    }

    /// Stores the value cut to the field's width; bits outside the field's own stay as they are.
    void Write(WorkingSettingsRecord& record, int32_t value) const {
        const uint32_t merged = (word(record) & ~mask_) | (static_cast<uint32_t>(value) & mask_);
        std::memcpy(reinterpret_cast<std::byte*>(&record) + offset_, &merged, size_);
    }

    bool isOn(const WorkingSettingsRecord& record) const { return Read(record) != 0; }

    /// Sets or clears the bits of a flag field; a plain field becomes 1 or 0.
    void Switch(WorkingSettingsRecord& record, bool on) const {
        const int32_t onValue = mask_ == kAllBits ? 1 : static_cast<int32_t>(mask_);
        Write(record, on ? onValue : 0);
    }

    friend constexpr bool operator==(const NumericField&, const NumericField&) = default;

private:
    static constexpr uint32_t kAllBits = 0xFFFFFFFF;

    uint32_t word(const WorkingSettingsRecord& record) const {
        uint32_t value = 0;
        std::memcpy(&value, reinterpret_cast<const std::byte*>(&record) + offset_, size_);
        return value;
    }

    uint16_t offset_;
    uint8_t size_;
    bool signed_ = false;
    uint32_t mask_ = kAllBits;
};

}  // namespace velmo
