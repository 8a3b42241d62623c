#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/Bytes.h"
#include "base/Com.h"
#include "base/Text.h"

// clang-format off
#include <bidispl.h>
// clang-format on

namespace velmo {

// The platform's import libraries lack these.
inline constexpr CLSID kBidiSplClass{0x2A614240, 0xA4C5, 0x4C33, {0xBD, 0x87, 0x1B, 0xC7, 0x09, 0x33, 0x16, 0x39}};
inline constexpr CLSID kBidiRequestClass{0xB9162A23, 0x45F9, 0x47CC, {0x80, 0xF5, 0xFE, 0x0F, 0xE9, 0xB9, 0xE1, 0xA2}};
inline constexpr IID kBidiSplInterface{0xD580DC0E, 0xDE39, 0x4649, {0xBA, 0xA8, 0xBF, 0x0B, 0x85, 0xA0, 0x3A, 0x97}};
inline constexpr IID kBidiRequestInterface{
    0x8F348BD7, 0x4B47, 0x4755, {0x8A, 0x9D, 0x0F, 0x42, 0x2D, 0xF3, 0xDC, 0x89}};
inline constexpr CLSID kBidiRequestContainerClass{
    0xFC5B8A24, 0xDB05, 0x4A01, {0x83, 0x88, 0x22, 0xED, 0xF6, 0xC2, 0xBB, 0xBA}};
inline constexpr IID kBidiRequestContainerInterface{
    0xD752F6C0, 0x94A8, 0x4275, {0xA7, 0x7D, 0x8F, 0x1D, 0x1A, 0x11, 0x21, 0xAE}};

/// One value of a port monitor's answer.
struct BidiValue {
    std::wstring schema;
    DWORD type = BIDI_NULL;
    Bytes data;
};

/// The answer to one request of an exchange. `result` is the failure of reading it, after the values read before.
struct BidiAnswer {
    std::vector<BidiValue> values;
    HRESULT result = S_OK;
};

/// Bidirectional communication with a printer's port, on the calling thread.
class BidiConnection {
public:
    /// Binds as an administrator or, when that is refused, as a user. Every request fails when neither works.
    explicit BidiConnection(ZStringView printerName);
    BidiConnection(const BidiConnection&) = delete;
    BidiConnection& operator=(const BidiConnection&) = delete;
    ~BidiConnection();

    /// Sends a request with a `BIDI_ACTION_` and waits for the port. Nothing when any step fails.
    [[nodiscard]] std::optional<std::vector<BidiValue>> Send(ZStringView action, ZStringView schema,
                                                             DWORD inputType = BIDI_NULL, ByteView input = {}) const;

    /// Sends one request for each schema in one exchange with a `BIDI_ACTION_` and waits for the port. The answers come
    /// in the order of `schemas`; a request that could not be made has none. Nothing when the exchange fails.
    [[nodiscard]] std::optional<std::vector<BidiAnswer>> SendAll(ZStringView action,
                                                                 std::span<const std::wstring> schemas) const;

    [[nodiscard]] bool bound() const { return static_cast<bool>(spooler_); }

private:
    ComApartment apartment_;
    ComPtr<IBidiSpl> spooler_;  // empty unless bound
};

}  // namespace velmo
