/*
 * Spreads a long value over numbered entries of the printer's data store and joins them again.
 * Writers work out the number of chunks from the data's size and the chunk size, and replacing a
 * value uses the same count to find where leftovers begin. Reading goes by the size of the
 * caller's buffer instead, so the caller must know the total beforehand. Pseudo handles branch off
 * before any chunk is touched.
 */
#include "base/SplitPrinterData.h"

#include <algorithm>

namespace velmo {
namespace {

constexpr size_t kLongestName = 64;
constexpr size_t kLargestChunk = 20480;
constexpr size_t kProfileTableChunk = 768;
constexpr size_t kMostChunks = 99;
constexpr size_t kMostChunksRead = 100;
constexpr size_t kMostChunksMeasured = 30;

// Returns false so that a caller can set the error and fail in one expression.
bool Refuse(DWORD error) {
    SetLastError(error);
    return false;
}

SplitFormat FormatOf(std::wstring_view name) {
    return name == printer_value::kDeviceOption ? SplitFormat{kLargestChunk} : SplitFormat{};
}

// An exact multiple gets an empty chunk at its end: with chunks of 1,024 bytes, 2,048 bytes make 3
// chunks, 2,047 make 2, and no data makes 1.
size_t ChunkCount(ByteView data, SplitFormat format) {
    return data.size() / format.chunkSize + 1;
}

// Stops at the first deletion that fails, so chunks beyond a gap in the numbering stay.
void DeleteChunksFrom(const Printer& printer, std::wstring_view name, size_t number) {
    while (number <= kMostChunks && printer.DeletePrinterDataValue(ChunkName(name, number))) ++number;
}

}  // namespace

std::wstring ChunkName(std::wstring_view name, size_t number) {
    return std::wstring(name) + (number < 10 ? L"0" : L"") + std::to_wstring(number);
}

bool WriteSplitPrinterData(const Printer& printer, std::wstring_view name, ByteView data) {
    return WriteSplitPrinterData(printer, name, data, FormatOf(name));
}

bool ReplaceSplitPrinterData(const Printer& printer, std::wstring_view name, ByteView data) {
    if (!WriteSplitPrinterData(printer, name, data)) return false;
    // Runs only after the whole write succeeded. With 3,000 bytes in chunks of 1,024, chunks 1 to
    // 3 are new and deletion starts at 4.
    if (!printer.isPseudo()) DeleteChunksFrom(printer, name, ChunkCount(data, FormatOf(name)) + 1);
    return true;
}

bool WriteSplitPrinterData(const Printer& printer, std::wstring_view name, ByteView data, SplitFormat format) {
    if (printer.isPseudo()) return name != printer_value::kDeviceOption || printer.pseudo()->deviceOption.Replace(data);

    const size_t count = ChunkCount(data, format);
    // Checked before the first chunk is written. At 1,024 bytes a chunk, 101,375 bytes still fit
    // in 99 chunks; one more byte needs 100.
    if (count > kMostChunks || name.size() > kLongestName) return Refuse(ERROR_INVALID_PARAMETER);
    ByteReader reader(data);
    for (size_t number = 1; number <= count; ++number) {
        const ByteView chunk = reader.Take(std::min(reader.remaining(), format.chunkSize));
        if (!printer.SetPrinterDataValue(ChunkName(name, number), format.type, chunk)) return false;
    }
    return true;
}

bool ReadSplitPrinterData(const Printer& printer, std::wstring_view name, MutableByteView buffer) {
    if (const PseudoPrinterHandle* block = printer.pseudo()) {
        if (name != printer_value::kDeviceOption || !block->deviceOption.data) return Refuse(ERROR_INVALID_DATA);
        CopyBytes(buffer, block->deviceOption.bytes());
        return true;
    }

    if (name.size() > kLongestName) return Refuse(ERROR_INVALID_PARAMETER);
    // The loop ends once the buffer is full, so an empty last chunk is not read, and an empty
    // buffer succeeds without any read.
    for (size_t number = 1; number <= kMostChunksRead && !buffer.empty(); ++number) {
        const auto size = printer.GetPrinterDataBytes(ChunkName(name, number), buffer);
        if (!size) return false;
        buffer = buffer.subspan(*size);
    }
    return buffer.empty() || Refuse(ERROR_INVALID_DATA);
}

std::optional<Bytes> ReadSplitPrinterData(const Printer& printer, std::wstring_view name, size_t size) {
    // Bounds the size before memory is allocated for it: 100 chunks of 20,480 bytes are 2,048,000.
    if (size > kMostChunksRead * kLargestChunk) {
        SetLastError(ERROR_INVALID_DATA);
        return std::nullopt;
    }
    Bytes value(size);
    if (!ReadSplitPrinterData(printer, name, value)) return std::nullopt;
    return value;
}

size_t GetSplitPrinterDataSize(const Printer& printer, std::wstring_view name) {
    if (name.size() > kLongestName) return 0;
    const HeapBlock probe(kLargestChunk);
    size_t total = 0;
    for (size_t number = 1; probe && number <= kMostChunksMeasured; ++number) {
        const auto size = printer.GetPrinterDataBytes(ChunkName(name, number), probe.bytes());
        // An empty chunk has a size of zero, which is not a failure, so only a failed read ends
        // the count.
        if (!size) break;
        total += *size;
    }
    return total;
}

bool DeleteSplitPrinterData(const Printer& printer, std::wstring_view name) {
    if (printer.isPseudo() || name.size() > kLongestName) return Refuse(ERROR_INVALID_PARAMETER);
    DeleteChunksFrom(printer, name, 1);
    return true;
}

bool WritePrinterDataChunks768(const Printer& printer, std::wstring_view name, ByteView data) {
    if (data.empty()) return printer.SetPrinterDataBinary(std::wstring(name), BytesOf(std::byte{0}));
    return WriteSplitPrinterData(printer, name, data, {.chunkSize = kProfileTableChunk});
}

}  // namespace velmo
