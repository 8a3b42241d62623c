// The 8-bit form of the device-mode interface: everything is widened on the way in and narrowed on the way out.

#include <algorithm>
#include <cstring>
#include <functional>

#include "base/Trace.h"
#include "entry/devicemode/DeviceModeEngine.h"
#include "settings/commands/SdkCommand.h"

namespace velmo {
namespace {

constexpr size_t kNameCharacters = 32;
/// Longer printer names are refused rather than read on without end.
constexpr size_t kLongestName = MAX_PATH;

// The functions whose buffers hold texts.
constexpr uint32_t kModelName = std::to_underlying(SdkFunctionId::ModelName);
constexpr uint32_t kPaperSizes = std::to_underlying(SdkFunctionId::PaperSizes);
constexpr uint32_t kStamps = 0x10067;
constexpr uint32_t kPaperNames = 0x1007D;
constexpr uint32_t kPrinterLocation = 0x101CC;

// The sizes that the texts' functions announce, in both forms.
constexpr size_t kStampSize = 128;
constexpr size_t kPaperNameSize = 64;

/// The public fields of DEVMODEA and DEVMODEW are alike but for the two names.
constexpr size_t kAnsiMiddle = offsetof(DEVMODEA, dmSpecVersion);
constexpr size_t kWideMiddle = offsetof(DEVMODEW, dmSpecVersion);
constexpr size_t kMiddleSize = offsetof(DEVMODEA, dmFormName) - kAnsiMiddle;
constexpr size_t kAnsiTail = offsetof(DEVMODEA, dmLogPixels);
constexpr size_t kWideTail = offsetof(DEVMODEW, dmLogPixels);
constexpr size_t kTailSize = sizeof(DEVMODEA) - kAnsiTail;
static_assert(kMiddleSize == offsetof(DEVMODEW, dmFormName) - kWideMiddle);
static_assert(kTailSize == sizeof(DEVMODEW) - kWideTail);

/// A public part must at least hold its own sizes: with less, the private part that follows it would lie over them.
constexpr size_t kSmallestAnsiPublicPart = offsetof(DEVMODEA, dmFields);

std::wstring WidenField(const BYTE (&field)[kNameCharacters]) {
    return AnsiToWide(FieldText(std::span(reinterpret_cast<const char*>(field), kNameCharacters)));
}

std::span<char> CharField(BYTE (&field)[kNameCharacters]) {
    return {reinterpret_cast<char*>(field), kNameCharacters};
}

/// The caller's 8-bit printer name, read no further than its terminator; nothing when it has none in reach.
std::optional<std::wstring> WidenPrinterName(const char* name) {
    const size_t length = strnlen(name, kLongestName);
    if (length == kLongestName) return std::nullopt;
    return AnsiToWide({name, length});
}

/// The caller's 8-bit text in its buffer of `size` bytes, the size that the function announces, widened into a block
/// of at least as many bytes, which is what the wide command reads. A text that fills the buffer keeps no end, so
/// that the command refuses it as it refuses such a wide text. Nothing without a buffer.
std::optional<Bytes> WidenCallerText(const void* text, size_t size) {
    if (text == nullptr) return std::nullopt;
    const auto* chars = static_cast<const char*>(text);
    const std::wstring wide = AnsiToWide({chars, strnlen(chars, size)});
    Bytes copy(std::max((wide.size() + 1) * sizeof(wchar_t), size));
    std::memcpy(copy.data(), wide.data(), wide.size() * sizeof(wchar_t));
    return copy;
}

/// The bytes that the caller's record claims: dmSize + dmDriverExtra. Its fields are read by copy, as the record need
/// not be aligned.
MutableByteView ClaimedBytes(DEVMODEA* record) {
    const size_t publicSize = FieldAt<WORD>(record, offsetof(DEVMODEA, dmSize));
    const size_t privateSize = FieldAt<WORD>(record, offsetof(DEVMODEA, dmDriverExtra));
    return WritableBytesAt(record, publicSize + privateSize);
}

/// The public fields of the caller's record as far as it has them; the rest is 0.
DEVMODEA PublicFieldsOf(ByteView callers) {
    DEVMODEA fields{};
    const size_t publicSize = LoadAt<WORD>(callers, offsetof(DEVMODEA, dmSize)).value_or(0);
    CopyBytes(WritableBytesOf(fields), callers.first(std::min(publicSize, callers.size())));
    return fields;
}

/// The wide form of the caller's record, its private part copied after the DEVMODEW. Nothing for a record whose
/// public part does not hold its own sizes.
std::optional<Bytes> WidenRecord(ByteView callers) {
    const DEVMODEA ansi = PublicFieldsOf(callers);
    if (ansi.dmSize < kSmallestAnsiPublicPart) return std::nullopt;
    const size_t publicSize = std::min<size_t>(ansi.dmSize, sizeof(DEVMODEA));
    Bytes wide(sizeof(DEVMODEW) + ansi.dmDriverExtra);
    DEVMODEW fields{};
    CopyText(fields.dmDeviceName, WidenField(ansi.dmDeviceName));
    if (publicSize > offsetof(DEVMODEA, dmFormName)) CopyText(fields.dmFormName, WidenField(ansi.dmFormName));
    if (publicSize > kAnsiMiddle) {
        CopyBytes(WritableBytesOf(fields).subspan(kWideMiddle, kMiddleSize),
                  callers.subspan(kAnsiMiddle, std::min(kMiddleSize, publicSize - kAnsiMiddle)));
    }
    if (publicSize > kAnsiTail) {
        CopyBytes(WritableBytesOf(fields).subspan(kWideTail, kTailSize),
                  callers.subspan(kAnsiTail, publicSize - kAnsiTail));
    }
    fields.dmSize = sizeof(DEVMODEW);
    fields.dmDriverExtra = ansi.dmDriverExtra;
    CopyBytes(wide, BytesOf(fields));
    CopyBytes(MutableByteView(wide).subspan(sizeof(DEVMODEW)), callers.subspan(ansi.dmSize));
    return wide;
}

/// Puts the wide record back into the caller's, inside the caller's own dmSize + dmDriverExtra bytes, whose sizes it
/// leaves as they were.
void NarrowRecord(ByteView wideBytes, MutableByteView callers) {
    const auto wide = LoadAt<DEVMODEW>(wideBytes);
    const DEVMODEA ansi = PublicFieldsOf(callers);
    if (!wide || ansi.dmSize < kSmallestAnsiPublicPart) return;
    const size_t publicSize = std::min<size_t>(ansi.dmSize, sizeof(DEVMODEA));

    DEVMODEA fields{};
    WideToAnsiBounded(CharField(fields.dmDeviceName), FieldText(wide->dmDeviceName));
    WideToAnsiBounded(CharField(fields.dmFormName), FieldText(wide->dmFormName));
    CopyBytes(WritableBytesOf(fields).subspan(kAnsiMiddle, kMiddleSize),
              BytesOf(*wide).subspan(kWideMiddle, kMiddleSize));
    CopyBytes(WritableBytesOf(fields).subspan(kAnsiTail, kTailSize), BytesOf(*wide).subspan(kWideTail, kTailSize));
    fields.dmSize = ansi.dmSize;
    fields.dmDriverExtra = ansi.dmDriverExtra;

    const ByteView widePrivate = wideBytes.subspan(std::min(wideBytes.size(), size_t{wide->dmSize}));
    CopyBytes(callers.first(publicSize), BytesOf(fields));
    CopyBytes(callers.subspan(ansi.dmSize), widePrivate);
}

/// Writes a wide text field as 8-bit text into a field of the caller's.
void NarrowText(const std::byte* wide, size_t characters, void* output, size_t bytes) {
    std::wstring text(characters, L'\0');
    std::memcpy(text.data(), wide, characters * sizeof(wchar_t));
    WideToAnsiBounded({static_cast<char*>(output), bytes}, FieldText(std::span<const wchar_t>(text)));
}

/// The wide buffer that one command gets in place of the caller's, and what is done with its answer.
class BufferTranslation {
public:
    BufferTranslation(const AnsiDeviceModeCall& request, const std::function<uint32_t(uint32_t, void*)>& run)
        : request_(request) {
        const auto mode = static_cast<SdkMode>(request.mode);
        const auto count = [&] {
            uint32_t n = 0;
            return run(std::to_underlying(SdkMode::OptionCount), &n) == 0 ? n : 0;
        };
        const auto text = [&](size_t size) {
            if (auto wide = WidenCallerText(request.buffer, size)) return std::move(*wide);
            refused_ = true;
            return Bytes{};
        };
        switch (request.function) {
        case kModelName:
        case kPrinterLocation:
            if (mode == SdkMode::GetValue) wide_ = Bytes(64);
            break;
        case kPaperSizes:
            if (mode == SdkMode::OptionList) wide_ = Bytes(size_t{count()} * 72);
            break;
        case kStamps:
            if (mode == SdkMode::GetValue) wide_ = Bytes(kStampSize);
            if (mode == SdkMode::SetValue) wide_ = text(kStampSize);
            if (mode == SdkMode::OptionList) wide_ = Bytes(size_t{count()} * kStampSize);
            break;
        case kPaperNames:
            if (mode == SdkMode::SetValue) wide_ = text(kPaperNameSize);
            if (mode == SdkMode::OptionList) wide_ = Bytes(size_t{count()} * kPaperNameSize);
            break;
        default: break;
        }
    }

    /// What the engine is given: the wide buffer, or the caller's own.
    void* buffer() {
        if (refused_) return nullptr;
        return wide_ ? static_cast<void*>(wide_->data()) : request_.buffer;
    }

    /// Narrows the answer into the caller's buffer.
    void Return() const {
        void* out = request_.buffer;
        if (out == nullptr || refused_) return;
        const auto mode = static_cast<SdkMode>(request_.mode);
        auto* bytes = static_cast<std::byte*>(out);
        switch (request_.function) {
        case kModelName:
        case kPrinterLocation:
            if (mode == SdkMode::GetValue) NarrowText(wide_->data(), kNameCharacters, out, 64);
            break;
        case kPaperSizes:
            if (mode != SdkMode::OptionList) break;
            // Each entry keeps its place, its numbers and its size; only its name becomes 8-bit text.
            for (size_t at = 0; at + 72 <= wide_->size(); at += 72) {
                std::memcpy(bytes + at, wide_->data() + at, 4);
                NarrowText(wide_->data() + at + 4, kNameCharacters, bytes + at + 4, 32);
                std::memcpy(bytes + at + 68, wide_->data() + at + 68, 4);
            }
            break;
        case kStamps:
            if (mode == SdkMode::GetValue) {
                NarrowText(wide_->data(), kNameCharacters, bytes, 32);
                NarrowText(wide_->data() + 64, kNameCharacters, bytes + 64, 32);
            }
            if (mode == SdkMode::OptionList) {
                for (size_t at = 0; at < wide_->size() && wide_->at(at) != std::byte{0}; at += 128) {
                    NarrowText(wide_->data() + at, kNameCharacters, bytes + at, 64);
                    NarrowText(wide_->data() + at + 64, kNameCharacters, bytes + at + 64, 64);
                }
            }
            break;
        case kPaperNames:
            if (mode == SdkMode::GetValue) {
                // The wide answer was written into the caller's buffer, and is narrowed where it stands.
                std::array<std::byte, 64> wide{};
                std::memcpy(wide.data(), bytes, wide.size());
                std::memset(bytes, 0, wide.size());
                NarrowText(wide.data(), kNameCharacters, bytes, 64);
            }
            if (mode == SdkMode::OptionList) {
                for (size_t at = 0; at + 64 <= wide_->size(); at += 64) {
                    NarrowText(wide_->data() + at, kNameCharacters, bytes + at, 64);
                }
            }
            break;
        default: break;
        }
    }

private:
    const AnsiDeviceModeCall& request_;
    std::optional<Bytes> wide_;
    bool refused_ = false;
};

}  // namespace

uint32_t RunDeviceModeCommandA(const AnsiDeviceModeCall& request, CallResources& call) {
    TraceScope trace;
    if (request.settings == nullptr) return trace.Result(std::to_underlying(DeviceModeResult::Failed));

    const MutableByteView callers = ClaimedBytes(request.settings);
    std::optional<Bytes> wideRecord = WidenRecord(callers);
    if (!wideRecord) return trace.Result(std::to_underlying(DeviceModeResult::BadRecord));
    Bytes& wide = *wideRecord;
    std::wstring name;
    if (request.printerName != nullptr) {
        const auto widened = WidenPrinterName(request.printerName);
        if (!widened) return trace.Result(std::to_underlying(DeviceModeResult::Failed));
        name = *widened;
    }
    const auto run = [&](uint32_t mode, void* buffer) {
        CallResources own;
        return RunDeviceModeCommand({.printerName = name,
                                     .binding = request.binding,
                                     .mode = mode,
                                     .function = request.function,
                                     .settings = reinterpret_cast<DEVMODEW*>(wide.data()),
                                     .buffer = buffer},
                                    own);
    };

    BufferTranslation translation(request, run);
    const uint32_t result = RunDeviceModeCommand({.printerName = name,
                                                  .binding = request.binding,
                                                  .mode = request.mode,
                                                  .function = request.function,
                                                  .settings = reinterpret_cast<DEVMODEW*>(wide.data()),
                                                  .buffer = translation.buffer()},
                                                 call);
    if (result == 0) translation.Return();
    const auto mode = static_cast<SdkMode>(request.mode);
    if (mode == SdkMode::SetValue || mode == SdkMode::SetDefault || mode == SdkMode::Execute) {
        NarrowRecord(wide, callers);
    }
    return trace.Result(result);
}

}  // namespace velmo
