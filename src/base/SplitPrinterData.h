#pragma once

// A value too long for the printer's data store is kept as the values NAME01, NAME02 and so on. The last chunk holds
// the remainder, even when that is nothing. The total size is not among them: its owner keeps it in a value of its own.
// A pseudo handle keeps "DeviceOption" and forgets every other name.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "base/Printer.h"

namespace velmo {

/// The name of a chunk, counted from 1: "NAME01".
std::wstring ChunkName(std::wstring_view name, size_t number);

/// How a split value is written. Reading needs neither.
struct SplitFormat {
    size_t chunkSize = 1024;
    DWORD type = REG_BINARY;
};

/// Writes `data` in chunks of the size that goes with `name`: 20,480 bytes for "DeviceOption", else 1,024.
/// Writes nothing when it would take more than 99 chunks or the name has more than 64 characters.
/// When a write fails, the chunks before it stay; so do the further chunks of an earlier, longer value.
bool WriteSplitPrinterData(const Printer& printer, std::wstring_view name, ByteView data);
bool WriteSplitPrinterData(const Printer& printer, std::wstring_view name, ByteView data, SplitFormat format);

/// Like `WriteSplitPrinterData`, and then deletes the further chunks of an earlier, longer value.
bool ReplaceSplitPrinterData(const Printer& printer, std::wstring_view name, ByteView data);

/// Fills `buffer`, whose size is the value's, from the chunks in order. False when one is missing or runs over the end.
/// A pseudo handle gives as much of its copy as fits.
bool ReadSplitPrinterData(const Printer& printer, std::wstring_view name, MutableByteView buffer);

/// The value of `size` bytes; never a part of it. A size that no split value can have is refused.
[[nodiscard]] std::optional<Bytes> ReadSplitPrinterData(const Printer& printer, std::wstring_view name, size_t size);

/// The sizes of the first 30 chunks added up, as far as the first that is missing.
[[nodiscard]] size_t GetSplitPrinterDataSize(const Printer& printer, std::wstring_view name);

/// Deletes the chunks as far as the first that is missing. False for a name that is too long and for a pseudo handle.
bool DeleteSplitPrinterData(const Printer& printer, std::wstring_view name);

/// The form of the profile table: chunks of 768 bytes, and for no data one zero byte under `name` itself.
bool WritePrinterDataChunks768(const Printer& printer, std::wstring_view name, ByteView data);

}  // namespace velmo
