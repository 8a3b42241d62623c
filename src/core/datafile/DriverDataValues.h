#pragma once

// The values that the keywords of the driver data file stand for. Any of them may also be kUnknownKeyword.

#include <cstdint>

namespace velmo {

/// What a field holds when the file gives a keyword that its table lacks.
constexpr uint32_t kUnknownKeyword = 0xFFFF;

/// "FALSE" or "TRUE". An unknown keyword counts as true, and `value` still shows that it was unknown.
struct DataFlag {
    uint32_t value = 0;
    constexpr explicit operator bool() const { return value != 0; }
};

/// Whether a function is absent, present but off, or on.
enum class TriState : uint32_t { Disable = 0, Off = 1, On = 2 };

/// A page description language, or a job or device control language. Stored in settings records and device options.
/// Only those that the code tells apart are named.
enum class PdlCode : uint32_t {
    Zepl4 = 0,
    Zepl5 = 16,
    Trusk = 192,
    Pcl5e = 256,
    Pcl5c = 272,
    Pcl6 = 512,
    Pcl6Color = 528,
    PostScript2 = 4096,
    PostScript3 = 8192,
    Fenq = 8448,
    ZeplLX = 24576,
    Krv = 28672,
    GdiGm = 32768,
    Mobq = 36864,
    Pibo1 = 40960,
    Yorb3 = 45056,
    Welm = 49152,
};

/// The kind of print engine; it chooses the colour-profile library.
enum class EngineType : uint16_t { Qrt = 2, Wx = 4 };

/// The colour mode of a new job. Monochrome and Color are the values of `dmColor`.
enum class ColorMode : uint16_t { None = 0, Monochrome = 1, Color = 2, Auto = 3, Gray = 4 };

/// When the device changes between colour and monochrome.
enum class ColorSwitch : uint16_t { None = 0, Auto = 1, Job = 2, Page = 3 };

/// The colour space of the data sent to the device.
enum class ColorSpace : uint16_t { None = 0, Rgb = 1, Gray = 2, Cmyk = 3, Cmy = 4 };

/// The form in which the conflict rules are supplied.
enum class RuleSourceMode : uint32_t { Text = 0, ZipText = 1, FileName = 2, ZipFile = 3, BinaryFile = 4 };

}  // namespace velmo
