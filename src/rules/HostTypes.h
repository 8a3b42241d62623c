#pragma once

#include <cstddef>
#include <cstdint>

namespace velmo::rules {

/// What sort of value a setting holds. The engine reads and writes the four kinds from `OnOff` to `String`.
enum class ValueKind : uint32_t {
    Element = 0,  ///< One option of an enumerated setting; it has a state but no value.
    OnOff = 1,
    Enumerated = 2,
    Numeric = 3,
    String = 4,
    Capability = 5,  ///< Answers questions through its action only.
    Unknown = 6,
};

/// A value of any kind on its way between the host and the engine. It owns nothing: a text stays with whoever made it.
struct TaggedValue {
    ValueKind kind = ValueKind::Unknown;
    uint64_t value = 0;

    static constexpr TaggedValue OnOff(bool on) { return {ValueKind::OnOff, on ? 1u : 0u}; }
    static constexpr TaggedValue Number(int32_t number) { return {ValueKind::Numeric, static_cast<uint32_t>(number)}; }
    static TaggedValue Keyword(const char* keyword) {
        return {ValueKind::Enumerated, reinterpret_cast<uintptr_t>(keyword)};
    }
    static TaggedValue Text(const char* text) { return {ValueKind::String, reinterpret_cast<uintptr_t>(text)}; }

    constexpr bool isOn() const { return static_cast<uint32_t>(value) != 0; }
    constexpr int32_t number() const { return static_cast<int32_t>(value); }
    /// The 8-bit text of an `Enumerated` or `String` value; may be null.
    const char* text() const { return reinterpret_cast<const char*>(static_cast<uintptr_t>(value)); }
};
static_assert(sizeof(TaggedValue) == 16 && offsetof(TaggedValue, value) == 8);

/// One option of an enumerated setting. The engine reads `keyword` and the low half of `recordValue`; the rest is the
/// host's. The 32-bit flags hold 0 or 1.
struct OptionRow {
    const char* keyword = nullptr;   ///< The option's name in the rules and in reports.
    wchar_t* displayText = nullptr;  ///< Filled from `stringId` when first displayed; owned by the item.
    uint64_t recordValue = 0;        ///< The code that the settings record stores for this option.
    uint32_t stringId = 0;
    uint32_t buttonControlId = 0;  ///< The option's radio button, or 0.
    uint32_t shown = 1;
    uint32_t enabled = 1;
    uint32_t shownChanged = 0;
    uint32_t enabledChanged = 0;
    const uint16_t* iconIds = nullptr;
    uint32_t hasSdkValue = 0;  ///< The option can be chosen through the settings command interface...
    uint32_t sdkValue = 0;     ///< ...by this value.
    uint32_t ruleControlled = 0;
};
static_assert(sizeof(OptionRow) == 72 && offsetof(OptionRow, recordValue) == 16 && offsetof(OptionRow, iconIds) == 48);

}  // namespace velmo::rules
