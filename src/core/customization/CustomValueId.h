#pragma once

#include <cstdint>

namespace velmo {

/// A value of a customization file. The numbers are the file's tokens.
enum class CustomValueId : uint16_t {
    Descriptor = 2056,              // 0x808; exactly 320 bytes when present
    RuleText = 2061,                // 0x80D
    PreferredRuleText = 2062,       // 0x80E; used in place of RuleText
    CommonRuleVersion = 2063,       // 0x80F
    PdlRuleVersion = 2064,          // 0x810; also tells which of two files is newer
    DefaultSettings = 2065,         // 0x811; a serialized settings record
    DefaultDeviceOptions = 2066,    // 0x812
    ProfileName = 2067,             // 0x813; names DefaultSettings
    ProfileComment = 2068,          // 0x814
    Watermarks = 2069,              // 0x815
    WatermarkCount = 2070,          // 0x816
    DisabledControls = 2071,        // 0x817
    CustomCode = 2075,              // 0x81B
    Profiles = 2077,                // 0x81D
    ProfileCount = 2078,            // 0x81E
    SelectedProfileName = 2079,     // 0x81F
    Permissions = 2080,             // 0x820; "PermitSelect", then "PermitEdit"
    Preconfiguration = 2081,        // 0x821
    HiddenControls = 2083,          // 0x823
    CustomComment = 2084,           // 0x824
    PaperSourceCodes = 2086,        // 0x826; pairs of internal and external code
    ToolVersion = 2087,             // 0x827
    DisabledDeviceControls = 2088,  // 0x828
    HiddenDeviceControls = 2089,    // 0x829
    PrintCapabilities = 2090,       // 0x82A; the template, in UTF-8

    First = Descriptor,
    Last = PrintCapabilities,
};

/// How a value is written in the file. The size of a text includes its terminator.
enum class CustomValueKind : uint16_t {
    Binary = 2056,
    Invalid = 2057,
    AnsiText = 2058,
    WideText = 2059,
    Number = 2060,
};

}  // namespace velmo
