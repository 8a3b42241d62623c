#pragma once

// Asking a device over SNMP (version 1): GETNEXT walks of Printer MIB, Host Resources and Finisher MIB objects and of
// two objects of the maker's private subtree, each answer folded into a summary of the device.

#include <windows.h>

#include <snmp.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace velmo {

/// What a list of objects tells; it says how `ApplySnmpAnswer` reads their answers.
enum class SnmpWalkMode : uint32_t {
    Identity = 0,
    Colorants = 1,
    MediaPathSizes = 3,
    MediaPathTypes = 4,
    Storage = 5,
    Finisher = 6,
    InputTrays = 7,
    AddIn = 8,
};

/// One object to walk: its kind within the list (1 to 3) and its identifier as dotted text with a leading dot.
struct SnmpOidEntry {
    uint32_t kind = 0;
    const char* oid = nullptr;
};

/// Bits of `SnmpDeviceSummary::flags`.
namespace SnmpFlag {
inline constexpr uint32_t Maker = 0x1;        // the device is one of the maker's
inline constexpr uint32_t OtherVendor = 0x2;  // it answered the identification object of enterprise 641
inline constexpr uint32_t Monochrome = 0x4;
inline constexpr uint32_t FeedsA3 = 0x8;  // it feeds paper of 420 mm
inline constexpr uint32_t NoDuplex = 0x10;
inline constexpr uint32_t NoHardDisk = 0x20;
inline constexpr uint32_t Micrometres = 0x40;  // media path sizes are in micrometres
inline constexpr uint32_t Stitcher = 0x80;
inline constexpr uint32_t AddIn = 0x100;  // the maker's feature object answered 1
inline constexpr uint32_t Initial = Monochrome | NoDuplex | NoHardDisk | Micrometres;
}  // namespace SnmpFlag

struct SnmpDeviceSummary {
    uint32_t flags = SnmpFlag::Initial;
    char modelText[64] = {};
    uint32_t automaticTrays = 0;
};

/// The objects of a list, in the order walked.
[[nodiscard]] std::span<const SnmpOidEntry> SnmpWalkList(SnmpWalkMode mode);

/// Walks the subtree of `entry` on the agent at `address`, applying every answer to `summary`. True when the walk
/// ran, or did not start because the agent could not be reached for an object that need not answer.
bool SnmpWalkOid(const SnmpOidEntry* entry, SnmpWalkMode mode, const char* address, SnmpDeviceSummary* summary);

/// Folds one answer into the summary by its value type, the object's kind and the list's mode.
void ApplySnmpAnswer(const SnmpVarBind& answer, SnmpDeviceSummary* summary, uint32_t kind, SnmpWalkMode mode);

/// True when `pattern` occurs in the first 259 bytes of the value, letters A to Z compared without case.
[[nodiscard]] bool SnmpValueContains(std::span<const BYTE> value, std::string_view pattern);

/// The SNMP agent of one device.
class SnmpManager {
public:
    explicit SnmpManager(std::string address) : address_(std::move(address)) {}

    /// Walks every object of each list in turn into `summary`; false at the first walk that fails, which ends it.
    [[nodiscard]] bool Walk(std::span<const SnmpWalkMode> modes, SnmpDeviceSummary& summary) const;
    [[nodiscard]] bool Walk(SnmpWalkMode mode, SnmpDeviceSummary& summary) const { return Walk({&mode, 1}, summary); }

private:
    std::string address_;
};

}  // namespace velmo
