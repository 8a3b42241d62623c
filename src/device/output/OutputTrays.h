#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "core/PaperIds.h"

namespace velmo {

/// An output tray as a bit of the device record's tray words.
enum class OutputTrayBit : uint32_t {
    Right = 0x1,
    InnerFinisher = 0x2,
    InnerFinisherUpper = 0x4,
    FinisherUpper = 0x8,
    FinisherLower = 0x10,
    SampleUpper = 0x20,
    SampleLower = 0x40,
    OldFinisherUpper = 0x80,
    OldFinisherLower = 0x100,
    Inner = 0x200,
    InnerUpper = 0x400,
    DfdAdapter = 0x800,
    StackerAStack = 0x10000,
    StackerBStack = 0x20000,
    StackerASample = 0x40000,
    StackerBSample = 0x80000,
    OldStackerAStack = 0x100000,
    OldStackerBStack = 0x200000,
    OldStackerASample = 0x400000,
    OldStackerBSample = 0x800000,
};

/// A finishing that can be delivered to an output tray.
enum class TrayAbility : uint8_t {
    Shift = 0,
    Staple = 1,
    Punch2 = 2,
    Punch4 = 3,
    ZFold = 4,
    HalfFold = 5,
    EcoStaple = 6,
    Punch2Of2Or3 = 7,
    Punch3 = 8,
    ProPunch = 9,
    SwedishPunch4 = 10,
    DoublePunch = 11,
};

/// The stored abilities of one output tray.
struct OutputTrayAbility {
    uint8_t offered[80];  // by TrayAbility; 0 or 1

    constexpr bool has(TrayAbility ability) const {
        return std::to_underlying(ability) < sizeof(offered) && offered[std::to_underlying(ability)] != 0;
    }
};

struct OutputTrayInfo {
    OutputTray tray;
    OutputTrayBit bit;
    std::string_view keyword;    // in the rule texts
    std::wstring_view fileWord;  // in device type files
};

constexpr size_t kOutputTrayCount = 20;

/// The trays in the order of `DeviceRecord::trayAbilities`, which is not that of their bits.
std::span<const OutputTrayInfo, kOutputTrayCount> OutputTrayTable();

/// A value that names no single tray, OutputTray::Auto for one, stands for the first tray.
size_t GetOutputTrayIndex(OutputTray tray);
OutputTrayBit GetOutputTrayBit(OutputTray tray);

struct DeviceRecord;

bool IsOutputTrayAbilitySet(const DeviceRecord& device, OutputTray tray, TrayAbility ability);

}  // namespace velmo
