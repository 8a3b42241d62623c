#pragma once

// The vocabulary of a settings command. All numbers are what calling programs pass and see.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>

#include "base/Bytes.h"
#include "settings/SdkFunctionId.h"

namespace velmo {

/// The version of the settings command interface: 5.0.
inline constexpr uint32_t kSdkVersion = 0x50000;

/// What a command does with its function.
enum class SdkMode : uint32_t {
    ValueType = 0,  ///< The size in bytes of the value, or of one entry of a list.
    OptionCount = 1,
    GetValue = 2,
    SetValue = 3,
    OptionList = 4,
    SetDefault = 6,
    IdsWithStates = 7,
    Execute = 8,
    OptionTextsSize = 9,
    OptionTexts = 10,
};

enum class SdkResult : uint32_t {
    Ok = 0,
    Failed = 1,       ///< No buffer, a text that does not fit, or an action that went wrong.
    Unsupported = 2,  ///< The function, the mode or the value.
    Disabled = 3,     ///< Not allowed in the present state.
};

/// The caller's buffer of a command. It may be missing and it has no alignment. It comes without a size: the caller
/// made it as large as `SdkMode::ValueType` and `SdkMode::OptionCount` announced, so touch no more than that.
/// Every write answers `SdkResult::Failed`, and every read nothing, when the buffer is missing.
class SdkBuffer {
public:
    constexpr SdkBuffer() = default;
    constexpr explicit SdkBuffer(void* data) : data_(static_cast<std::byte*>(data)) {}

    /// A variable of our own as the buffer of a nested command.
    template <PlainData T>
    static SdkBuffer Of(T& value) {
        return SdkBuffer(&value);
    }

    constexpr explicit operator bool() const { return data_ != nullptr; }

    /// The rest of the buffer from byte `offset` on; missing when this one is.
    constexpr SdkBuffer from(size_t offset) const { return data_ ? SdkBuffer(data_ + offset) : SdkBuffer(); }

    /// The first `size` bytes; empty when the buffer is missing.
    MutableByteView bytes(size_t size) const { return WritableBytesAt(data_, size); }

    /// Entry `index` of a buffer that holds `T`s.
    template <PlainData T = uint32_t>
    std::optional<T> Read(size_t index = 0) const {
        return LoadAt<T>(from(index * sizeof(T)).bytes(sizeof(T)));
    }

    /// Writes entry `index` of a buffer that holds `T`s. The type is never deduced, since it decides how many bytes
    /// of the caller's are written.
    template <PlainData T = uint32_t>
    SdkResult Write(const std::type_identity_t<T>& value, size_t index = 0) const {
        return StoreAt(from(index * sizeof(T)).bytes(sizeof(T)), 0, value) ? SdkResult::Ok : SdkResult::Failed;
    }

    /// Writes all of `entries`, one after the other.
    template <PlainData T = uint32_t, std::ranges::input_range Entries>
    SdkResult WriteList(Entries&& entries) const {
        size_t index = 0;
        for (const auto& entry : entries) Write<T>(entry, index++);
        return data_ ? SdkResult::Ok : SdkResult::Failed;
    }

    /// The wide text in a field of `capacity` characters. Nothing is read behind its terminator; a field without one
    /// gives nothing.
    std::optional<std::wstring> ReadText(size_t capacity) const;

    /// Writes `text` and a terminator into a field of `capacity` characters. Text that does not fit is cut, and fails.
    SdkResult WriteText(std::wstring_view text, size_t capacity) const;

private:
    std::byte* data_ = nullptr;
};

}  // namespace velmo
