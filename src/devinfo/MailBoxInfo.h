#pragma once

#include <array>
#include <cstdint>

#include "base/Text.h"
#include "base/Windows.h"

namespace velmo {

/// The names of the stored tables, the same in the printer's data and in the user's key.
namespace mailbox_value {
inline constexpr ZStringView kBoxName = L"BoxName";
inline constexpr ZStringView kProofPrint = L"ProofPrint";
inline constexpr ZStringView kBoxNameStringCode = L"BoxNameStringCode";
inline constexpr ZStringView kBoxTimeStamp = L"BoxTimeStamp";
}  // namespace mailbox_value

/// The mailboxes of a device, by number: their names, in the code page of each, which of them are proof-print boxes,
/// and when the table was stored. Stored as these arrays, one value each.
struct MailBoxInfo {
    static constexpr size_t kCapacity = 100;
    static constexpr size_t kNameSize = 66;  // with the terminator

    std::array<std::array<char, kNameSize>, kCapacity> names{};
    std::array<uint8_t, kCapacity> proofPrint{};
    std::array<uint32_t, kCapacity> codePages{};  // device character sets
    SYSTEMTIME stamp{};
};

}  // namespace velmo
